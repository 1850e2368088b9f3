#pragma once

#include <QEvent>
#include <QString>

#include <cstdint>

class QObject;

// A message known by name to every copy of the toolkit in the process (host
// and modules each link their own): the same name gives the same event type.
// Returns 0 when no type could be registered.
QEvent::Type RegisterWindowMessage(const QString& name);

// One registered message with its two parameters.
class RegisteredMessageEvent : public QEvent
{
public:
    RegisteredMessageEvent(QEvent::Type type, std::uintptr_t wParam, std::intptr_t lParam)
        : QEvent(type), m_wParam(wParam), m_lParam(lParam)
    {
    }
    std::uintptr_t wParam() const { return m_wParam; }
    std::intptr_t lParam() const { return m_lParam; }

private:
    std::uintptr_t m_wParam;
    std::intptr_t m_lParam;
};

void PostRegisteredMessage(QObject* receiver, QEvent::Type type, std::uintptr_t wParam, std::intptr_t lParam);
