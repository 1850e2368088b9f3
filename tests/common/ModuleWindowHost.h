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

// A stand-in for the host's holder window: loads a built module by file name
// from a program folder, calls its exports with the holder's client rectangle
// and a child identifier, and records the end messages the module posts.
// Only the module's exports and Qt's own classes cross the boundary, as with
// the real host.
class ModuleWindowHost : public QWidget
{
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 630;

    // The module and the image library are linked into the folder, which
    // then is the program folder of both the test and the module.
    ModuleWindowHost(const TempProgramFolder& folder, const char* moduleFile, std::uint32_t controlId);
    ~ModuleWindowHost() override;

    int CreateInterview(const std::string& id);
    int DeleteSurvey();
    // An export of the module, null when it has none.
    template <class Function>
    Function Export(const char* name) const
    {
        return reinterpret_cast<Function>(ResolveExport(name));
    }

    std::vector<std::pair<std::uintptr_t, std::intptr_t>> endMessages;
    // (0, 0) while there is none.
    std::pair<std::uintptr_t, std::intptr_t> LastEndMessage() const;

    // The module's window of that object name while it is shown.
    QWidget* ShownChild(const QString& objectName) const;

    // Clicks a button as a person would, then lets the posted command run.
    void Click(QWidget* button);
    // Lets posted events run for a while.
    static void Settle(int ms = 30);

    // A picture of the holder as it is drawn now.
    QImage Shot();

protected:
    bool event(QEvent* event) override;
    bool HasCoreExports() const { return m_create && m_delete; }

private:
    void* ResolveExport(const char* name) const;

    QLibrary* m_library = nullptr;
    std::uint32_t m_controlId;
    ModuleContract::CreateInterviewFn m_create = nullptr;
    ModuleContract::DeleteSurveyFn m_delete = nullptr;
    QEvent::Type m_endMessage = QEvent::None;
};
