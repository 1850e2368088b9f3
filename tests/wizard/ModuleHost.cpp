#include "ModuleHost.h"

#include "RegisteredMessage.h"
#include "TempProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QTest>

#include <map>
#include <memory>

namespace {

void LinkIntoFolder(const TempProgramFolder& folder, const char* name)
{
    const QString target = QStringLiteral(TELLOMIR_PROGRAM_FOLDER "/") + QLatin1String(name);
    QFile::link(target, QString::fromStdString(folder.path()) + QLatin1String(name));
}

// Loaded once and never unloaded, as the host does: each library object is
// kept for the life of the process.
QLibrary* LibraryAt(const QString& path)
{
    static std::map<QString, std::unique_ptr<QLibrary>>* libraries = new std::map<QString, std::unique_ptr<QLibrary>>;
    std::unique_ptr<QLibrary>& library = (*libraries)[path];
    if (!library)
        library = std::make_unique<QLibrary>(path);
    return library.get();
}

} // namespace

ModuleHost::ModuleHost(const TempProgramFolder& folder)
{
    setObjectName(QStringLiteral("holder"));
    setFixedSize(kWidth, kHeight);
    LinkIntoFolder(folder, "TEEvaluation.so");
    LinkIntoFolder(folder, "TLResource.so");
    m_endMessage = RegisterWindowMessage(QStringLiteral("TL_WIZARD_WIN_MSG"));
    m_library = LibraryAt(QString::fromStdString(folder.path()) + QStringLiteral("TEEvaluation.so"));
    if (m_library->load()) {
        m_create = reinterpret_cast<ModuleContract::CreateInterviewFn>(m_library->resolve("CreateInterview"));
        m_delete = reinterpret_cast<ModuleContract::DeleteSurveyFn>(m_library->resolve("DeleteSurvey"));
        m_copy = reinterpret_cast<ModuleContract::MakeCopyFn>(m_library->resolve("MakeCopy"));
        m_print = reinterpret_cast<ModuleContract::PrintInterviewFn>(m_library->resolve("PrintInterview"));
    }
    show();
}

ModuleHost::~ModuleHost()
{
    if (m_delete)
        m_delete();
}

int ModuleHost::CreateInterview(const std::string& evaluationId)
{
    const ModuleContract::Rect rect{0, 0, kWidth, kHeight};
    const int result = m_create(evaluationId.c_str(), "", &rect, this, kControlId);
    Settle();
    return result;
}

int ModuleHost::DeleteSurvey()
{
    return m_delete();
}

int ModuleHost::MakeCopy(const std::string& evaluationId)
{
    return m_copy(evaluationId.c_str(), "");
}

int ModuleHost::PrintInterview(const std::string& evaluationId)
{
    return m_print(evaluationId.c_str(), this);
}

bool ModuleHost::event(QEvent* event)
{
    if (m_endMessage != QEvent::None && event->type() == m_endMessage) {
        const auto* message = static_cast<RegisteredMessageEvent*>(event);
        endMessages.emplace_back(message->wParam(), message->lParam());
        return true;
    }
    return QWidget::event(event);
}

QWidget* ModuleHost::Sheet() const
{
    QWidget* sheet = findChild<QWidget*>(QStringLiteral("EvaluationInterviewSheet"), Qt::FindDirectChildrenOnly);
    return sheet && sheet->isVisible() ? sheet : nullptr;
}

QWidget* ModuleHost::ShownPage() const
{
    QWidget* sheet = Sheet();
    if (!sheet)
        return nullptr;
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
    return page ? page->findChild<QWidget*>(QString::number(controlId)) : nullptr;
}

QWidget* ModuleHost::SheetButton(int command) const
{
    QWidget* sheet = findChild<QWidget*>(QStringLiteral("EvaluationInterviewSheet"), Qt::FindDirectChildrenOnly);
    return sheet ? sheet->findChild<QWidget*>(QString::number(command), Qt::FindDirectChildrenOnly) : nullptr;
}

void ModuleHost::Click(QWidget* button)
{
    if (!button)
        return;
    const QPoint centre(button->width() / 3, button->height() / 3);
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, centre);
    Settle();
}

void ModuleHost::Settle(int ms)
{
    QTest::qWait(ms);
    // What a long command (a save behind the busy dialog) posted at its end.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

std::pair<std::uintptr_t, std::intptr_t> ModuleHost::LastEndMessage() const
{
    return endMessages.empty() ? std::make_pair(std::uintptr_t(0), std::intptr_t(0)) : endMessages.back();
}

QImage ModuleHost::Shot()
{
    return grab().toImage();
}
