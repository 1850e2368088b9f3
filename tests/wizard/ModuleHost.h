#pragma once

#include "ModuleWindowHost.h"

// The evaluation module in a stand-in holder, with the child identifier
// 21316 the host gives it, and what the tests look at in its sheet.
class ModuleHost : public ModuleWindowHost
{
public:
    static constexpr std::uint32_t kControlId = 21316;

    explicit ModuleHost(const TempProgramFolder& folder);

    bool Loaded() const { return HasCoreExports() && m_copy && m_print; }

    int MakeCopy(const std::string& evaluationId);
    int PrintInterview(const std::string& evaluationId);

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

    void Press(int command) { Click(SheetButton(command)); }

private:
    ModuleContract::MakeCopyFn m_copy = nullptr;
    ModuleContract::PrintInterviewFn m_print = nullptr;
};
