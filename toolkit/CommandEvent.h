#pragma once

#include <QEvent>

#include <cstdint>

class QObject;

// A command message: the command identifier in the low 16 bits, the
// notification code in the high 16 bits.
class CommandEvent : public QEvent
{
public:
    static QEvent::Type eventType();

    explicit CommandEvent(std::uint32_t value) : QEvent(eventType()), m_value(value) {}

    std::uint32_t value() const { return m_value; }
    std::uint16_t commandId() const { return static_cast<std::uint16_t>(m_value & 0xFFFFu); }
    std::uint16_t notificationCode() const { return static_cast<std::uint16_t>(m_value >> 16); }

    static std::uint32_t makeValue(std::uint16_t commandId, std::uint16_t notificationCode)
    {
        return static_cast<std::uint32_t>(commandId) | (static_cast<std::uint32_t>(notificationCode) << 16);
    }

private:
    std::uint32_t m_value;
};

// Queued for the receiver's event loop.
void PostCommand(QObject* receiver, std::uint16_t commandId, std::uint16_t notificationCode);
// Delivered at once; returns whether the receiver handled it.
bool SendCommand(QObject* receiver, std::uint16_t commandId, std::uint16_t notificationCode);
