#pragma once

#include <QPointer>

class QWidget;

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

private:
    static QPointer<Window>& Pointer()
    {
        static QPointer<Window> window;
        return window;
    }
};
