// A stand-in for a module of the family, for the host's tests: each export
// writes one line to "calls.txt" in the program folder, with its arguments,
// and a module window holds a button that ends the wizard with the end
// message of the number in its name ("End 3" posts (1, 3)).
#include "ModuleContract.h"
#include "ProgramFolder.h"
#include "RegisteredMessage.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <string>

// Unmangled names with default visibility, so the host can look each export up by name in the
// shared library.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using Rect = ModuleContract::Rect;

// The single module window shared by all exports. QPointer turns null when the widget is destroyed
// elsewhere, for example with its parent, so the later deletes of data() then delete null, which
// does nothing.
QPointer<QWidget>& Window()
{
    static QPointer<QWidget> window;
    return window;
}

// Appends one line per call, so calls.txt keeps every call in order across exports.
// FAKE_MODULE_NAME prefixes each line, as in "TLSurveyInterviewDLL: DeleteSurvey()". If the file
// cannot be opened, the line is dropped.
void Record(const std::string& line)
{
    QFile file(QString::fromStdString(ProgramFolderPath()) + QStringLiteral("calls.txt"));
    if (file.open(QIODevice::Append))
        file.write((FAKE_MODULE_NAME ": " + line + "\n").c_str());
}

std::string Text(const char* text)
{
    // Quoting keeps an empty string, shown as "", apart from a null pointer, shown as null.
    return text ? "\"" + std::string(text) + "\"" : "null";
}

std::string Describe(const Rect* rect)
{
    // Writes the edges in left, top, right, bottom order, for example "0,0,640,630".
    return rect ? std::to_string(rect->left) + "," + std::to_string(rect->top) + "," + std::to_string(rect->right) +
                      "," + std::to_string(rect->bottom)
                : "null";
}

void OpenWindow(QWidget* parent, const Rect* rect, std::uint32_t controlId)
{
    // Any earlier window is deleted first, so at most one exists.
    delete Window().data();
    auto* window = new QWidget(parent);
    window->setObjectName(QStringLiteral("FakeWizard"));
    window->setProperty("controlId", controlId);
    if (rect)
        window->setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    for (int how : {1, 2, 3, 4}) {
        auto* end = new QPushButton(QStringLiteral("End %1").arg(how), window);
        end->setObjectName(QStringLiteral("End%1").arg(how));
        // The buttons stack 40 pixels apart, at y = 40, 80, 120 and 160.
        end->move(10, 40 * how);
        QObject::connect(end, &QPushButton::clicked, window, [parent, how] {
            // Posts the registered message with 1 and the button's number to the parent given at
            // creation, not to the module window.
            PostRegisteredMessage(parent, RegisterWindowMessage(QStringLiteral("TL_WIZARD_WIN_MSG")), 1, how);
        });
    }
    window->show();
    Window() = window;
}

} // namespace

#ifndef FAKE_WITHOUT_CREATE_INTERVIEW
FAKE_EXPORT std::int32_t CreateInterview(const char* id, const char* secondKey, const Rect* rect, QWidget* parent,
                                         std::uint32_t controlId)
{
    Record("CreateInterview(" + Text(id) + ", " + Text(secondKey) + ", " + Describe(rect) + ", " +
           (parent ? parent->objectName().toStdString() : "null") + ", " + std::to_string(controlId) + ")");
    OpenWindow(parent, rect, controlId);
    return 1;
}
#endif

FAKE_EXPORT std::int32_t ShowSurveyResults(const char* id, const Rect* rect, QWidget* parent, std::uint32_t controlId)
{
    Record("ShowSurveyResults(" + Text(id) + ", " + Describe(rect) + ", " +
           (parent ? parent->objectName().toStdString() : "null") + ", " + std::to_string(controlId) + ")");
    OpenWindow(parent, rect, controlId);
    return 1;
}

FAKE_EXPORT std::int32_t DeleteSurvey()
{
    Record("DeleteSurvey()");
    // DeleteSurvey and EndSurveyResults both close the module window; the other exports only
    // record.
    delete Window().data();
    return 1;
}

FAKE_EXPORT std::int32_t MakeCopy(const char* id, const char* secondKey)
{
    Record("MakeCopy(" + Text(id) + ", " + Text(secondKey) + ")");
    return 1;
}

FAKE_EXPORT std::int32_t PrintInterview(const char* id, QWidget* mainView)
{
    Record("PrintInterview(" + Text(id) + ", " + (mainView ? mainView->objectName().toStdString() : "null") + ")");
    return 1;
}

FAKE_EXPORT std::int32_t PrintSurveyResults(const char* id, QWidget* mainView)
{
    Record("PrintSurveyResults(" + Text(id) + ", " + (mainView ? mainView->objectName().toStdString() : "null") +
           ")");
    return 1;
}

FAKE_EXPORT std::int32_t EndSurveyResults(const char* id)
{
    Record("EndSurveyResults(" + Text(id) + ")");
    delete Window().data();
    return 1;
}
