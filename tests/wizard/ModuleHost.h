#pragma once

#include "ModuleContract.h"

#include <QEvent>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QLibrary;
class TempProgramFolder;

// A stand-in for the host's holder window: loads the built evaluation module
// by file name from a program folder, calls its exports with the holder's
// client rectangle and the child identifier 21316, and records the end
// messages the module posts. Only the module's exports and Qt's own classes
// cross the boundary, as with the real host.
class ModuleHost : public QWidget
{
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 630;
    static constexpr std::uint32_t kControlId = 21316;

    // The module and the image library are linked into the folder, which
    // then is the program folder of both the test and the module.
    explicit ModuleHost(const TempProgramFolder& folder);
    ~ModuleHost() override;

    bool Loaded() const { return m_create && m_delete && m_copy && m_print; }

    int CreateInterview(const std::string& evaluationId);
    int DeleteSurvey();
    int MakeCopy(const std::string& evaluationId);
    int PrintInterview(const std::string& evaluationId);

    std::vector<std::pair<std::uintptr_t, std::intptr_t>> endMessages;
    // (0, 0) while there is none.
    std::pair<std::uintptr_t, std::intptr_t> LastEndMessage() const;

    // The sheet window, while one is shown.
    QWidget* Sheet() const;
    // The page shown now, and its template number (0 when none).
    QWidget* ShownPage() const;
    int ShownPageId() const;
    QWidget* Control(int pageId, int controlId) const;
    template <class T>
    T* ControlAs(int pageId, int controlId) const
    {
        return qobject_cast<T*>(Control(pageId, controlId));
    }
    QWidget* SheetButton(int command) const;

    // Clicks a sheet button or a page button as a person would, then lets the
    // posted command run.
    void Click(QWidget* button);
    void Press(int command) { Click(SheetButton(command)); }
    // Lets posted events run for a while.
    static void Settle(int ms = 30);

    // A picture of the holder as it is drawn now.
    QImage Shot();

protected:
    bool event(QEvent* event) override;

private:
    QLibrary* m_library = nullptr;
    ModuleContract::CreateInterviewFn m_create = nullptr;
    ModuleContract::DeleteSurveyFn m_delete = nullptr;
    ModuleContract::MakeCopyFn m_copy = nullptr;
    ModuleContract::PrintInterviewFn m_print = nullptr;
    QEvent::Type m_endMessage = QEvent::None;
};
