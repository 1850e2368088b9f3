#pragma once

#include "ModuleContract.h"
#include "ShowMessageBox.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>

// The one window a module keeps alive between its exports. The host's holder
// may take the window with it when it closes; the pointer then clears itself.
template <class Window>
class LiveModuleWindow
{
public:
    static Window* Get() { return Pointer().data(); }

    static void Destroy()
    {
        delete Pointer().data();
        Pointer().clear();
    }

    // A new window in place of the old one.
    static Window* Replace(QWidget* parent = nullptr)
    {
        Destroy();
        auto* window = new Window(parent);
        Pointer() = window;
        return window;
    }

    // A new window filling the rectangle the host gave, not yet shown.
    static Window* ReplaceIn(QWidget* parent, const ModuleContract::Rect* rect, std::uint32_t controlId)
    {
        Window* window = Replace(parent);
        window->setProperty("controlId", controlId);
        if (rect)
            window->setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
        return window;
    }

    // The body of a module's CreateInterview: a new window in the host's
    // rectangle, started (and shown) by start. A window that cannot start is
    // explained with failureText and ends as cancelled, which tells the host.
    // Nothing thrown leaves it.
    template <class Start>
    static std::int32_t OpenForHost(QWidget* parent, const ModuleContract::Rect* rect, std::uint32_t controlId,
                                    Start start, const char* failureText, const char* closeCaption) noexcept
    {
        try {
            Window* window = ReplaceIn(parent, rect, controlId);
            try {
                start(*window);
            } catch (...) {
                ShowMessageBox(parent, failureText, closeCaption);
                window->Cancel();
            }
            if (parent)
                parent->update();
        } catch (...) {
        }
        return 1;
    }

    // The body of a module's DeleteSurvey: nothing thrown leaves it.
    static std::int32_t DestroyForHost() noexcept
    {
        try {
            Destroy();
        } catch (...) {
        }
        return 1;
    }

private:
    static QPointer<Window>& Pointer()
    {
        static QPointer<Window> window;
        return window;
    }
};
