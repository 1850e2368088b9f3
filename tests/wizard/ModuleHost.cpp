/*
 * Wraps the evaluation module that ModuleWindowHost loads from TEEvaluation.so under kControlId,
 * adding its MakeCopy and PrintInterview exports and lookups into the interview sheet. Pages are
 * direct children of the sheet named by a number in 21000–21999, and controls are named by their
 * own number, so each lookup parses or builds those names.
 */
#include "ModuleHost.h"

ModuleHost::ModuleHost(const TempProgramFolder& folder) : ModuleWindowHost(folder, "TEEvaluation.so", kControlId)
{
    // Loaded() checks both pointers, so a missing export shows up there rather than at the call.
    m_copy = Export<ModuleContract::MakeCopyFn>("MakeCopy");
    m_print = Export<ModuleContract::PrintInterviewFn>("PrintInterview");
}

int ModuleHost::MakeCopy(const std::string& evaluationId)
{
    return m_copy(evaluationId.c_str(), "");
}

int ModuleHost::PrintInterview(const std::string& evaluationId)
{
    return m_print(evaluationId.c_str(), this);
}

QWidget* ModuleHost::Sheet() const
{
    return ShownChild(QStringLiteral("EvaluationInterviewSheet"));
}

QWidget* ModuleHost::ShownPage() const
{
    QWidget* sheet = Sheet();
    if (!sheet)
        return nullptr;
    // Children whose names are not numbers, such as "list", fail toInt and are skipped; the first
    // visible page in range wins.
    for (QWidget* child : sheet->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        bool isNumber = false;
        const int id = child->objectName().toInt(&isNumber);
        if (isNumber && id >= 21000 && id <= 21999 && child->isVisible())
            return child;
    }
    return nullptr;
}

int ModuleHost::ShownPageId() const
{
    QWidget* page = ShownPage();
    return page ? page->objectName().toInt() : 0;
}

QWidget* ModuleHost::Control(int pageId, int controlId) const
{
    QWidget* sheet = findChild<QWidget*>(QStringLiteral("EvaluationInterviewSheet"), Qt::FindDirectChildrenOnly);
    QWidget* page = sheet ? sheet->findChild<QWidget*>(QString::number(pageId), Qt::FindDirectChildrenOnly) : nullptr;
    // Pages and sheet buttons must be direct children, while controls are searched at any depth
    // below their page.
    return page ? page->findChild<QWidget*>(QString::number(controlId)) : nullptr;
}

QWidget* ModuleHost::SheetButton(int command) const
{
    QWidget* sheet = findChild<QWidget*>(QStringLiteral("EvaluationInterviewSheet"), Qt::FindDirectChildrenOnly);
    return sheet ? sheet->findChild<QWidget*>(QString::number(command), Qt::FindDirectChildrenOnly) : nullptr;
}

