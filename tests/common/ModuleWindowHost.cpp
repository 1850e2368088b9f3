/*
 * Hosts a module library inside a fixed-size widget for tests. The module and the resource library
 * are linked from the program folder into a temporary folder, loaded from there, and their
 * CreateInterview and DeleteSurvey exports resolved. The widget records each registered end
 * message the module sends it. Click and CreateInterview call Settle afterwards, so whatever the
 * module posted in response has been handled before the test looks.
 */
#include "ModuleWindowHost.h"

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
    // The name is appended to folder.path() with no separator added; a failed link, such as one
    // already present, is ignored.
    QFile::link(target, QString::fromStdString(folder.path()) + QLatin1String(name));
}

// Loaded once and never unloaded, as the host does: each library object is
// kept for the life of the process.
QLibrary* LibraryAt(const QString& path)
{
    // The map is allocated and never freed, so its libraries outlive static destruction;
    // operator[] makes an empty slot the first time a path is used.
    static std::map<QString, std::unique_ptr<QLibrary>>* libraries = new std::map<QString, std::unique_ptr<QLibrary>>;
    std::unique_ptr<QLibrary>& library = (*libraries)[path];
    if (!library)
        library = std::make_unique<QLibrary>(path);
    return library.get();
}

} // namespace

ModuleWindowHost::ModuleWindowHost(const TempProgramFolder& folder, const char* moduleFile, std::uint32_t controlId)
    : m_controlId(controlId)
{
    setObjectName(QStringLiteral("holder"));
    setFixedSize(kWidth, kHeight);
    LinkIntoFolder(folder, moduleFile);
    LinkIntoFolder(folder, "TLResource.so");
    m_endMessage = RegisterWindowMessage(QStringLiteral("TL_WIZARD_WIN_MSG"));
    m_library = LibraryAt(QString::fromStdString(folder.path()) + QLatin1String(moduleFile));
    // The links must exist before loading, because the library is loaded from the temporary
    // folder.
    if (m_library->load()) {
        m_create = Export<ModuleContract::CreateInterviewFn>("CreateInterview");
        m_delete = Export<ModuleContract::DeleteSurveyFn>("DeleteSurvey");
    }
    show();
}

ModuleWindowHost::~ModuleWindowHost()
{
    if (m_delete)
        m_delete();
}

void* ModuleWindowHost::ResolveExport(const char* name) const
{
    return m_library->isLoaded() ? reinterpret_cast<void*>(m_library->resolve(name)) : nullptr;
}

int ModuleWindowHost::CreateInterview(const std::string& id)
{
    // The module gets the whole host area, an empty second string and the host as its parent
    // window.
    const ModuleContract::Rect rect{0, 0, kWidth, kHeight};
    const int result = m_create(id.c_str(), "", &rect, this, m_controlId);
    Settle();
    return result;
}

int ModuleWindowHost::DeleteSurvey()
{
    return m_delete();
}

bool ModuleWindowHost::event(QEvent* event)
{
    // Matching events are kept as wParam and lParam pairs and consumed, not passed on to QWidget.
    if (m_endMessage != QEvent::None && event->type() == m_endMessage) {
        const auto* message = static_cast<RegisteredMessageEvent*>(event);
        endMessages.emplace_back(message->wParam(), message->lParam());
        return true;
    }
    return QWidget::event(event);
}

QWidget* ModuleWindowHost::ShownChild(const QString& objectName) const
{
    QWidget* child = findChild<QWidget*>(objectName, Qt::FindDirectChildrenOnly);
    return child && child->isVisible() ? child : nullptr;
}

void ModuleWindowHost::Click(QWidget* button)
{
    if (!button)
        return;
    // The press and release land at a third of the width and height from the top-left corner.
    const QPoint centre(button->width() / 3, button->height() / 3);
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, centre);
    Settle();
}

void ModuleWindowHost::Settle(int ms)
{
    // qWait keeps the event loop running for the given milliseconds before the posted events are
    // flushed.
    QTest::qWait(ms);
    // What a long command (a save behind the busy dialog) posted at its end.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

std::pair<std::uintptr_t, std::intptr_t> ModuleWindowHost::LastEndMessage() const
{
    // With no message received yet, the pair is (0, 0).
    return endMessages.empty() ? std::make_pair(std::uintptr_t(0), std::intptr_t(0)) : endMessages.back();
}

QImage ModuleWindowHost::Shot()
{
    return grab().toImage();
}
