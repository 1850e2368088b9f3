/*
 * Provides named event types shared through a property of the application object, and posts or
 * sends events that carry them. RegisterWindowMessage keeps a name-to-type map in that property,
 * so each name is registered with Qt once per process. CommandEvent's type is one such name.
 */
#include "CommandEvent.h"
#include "RegisteredMessage.h"

#include <QCoreApplication>
#include <QVariant>
#include <QVariantMap>

namespace {

// Both event types live on the application object so that every copy of this
// code in the process agrees on them.
const char* const kMessageTableProperty = "tellomir.registeredMessages";
const char* const kCommandName = "tellomir.CommandEvent";

} // namespace

QEvent::Type RegisterWindowMessage(const QString& name)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || name.isEmpty())
        return QEvent::Type(0);
    // The map is copied out, changed and written back whole. A name seen before returns its stored
    // type without registering again.
    QVariantMap table = app->property(kMessageTableProperty).toMap();
    const auto known = table.constFind(name);
    if (known != table.constEnd())
        return static_cast<QEvent::Type>(known->toInt());
    // Qt returns -1 when it has no event types left. That case, a missing application and an empty
    // name all give type 0, which PostRegisteredMessage drops.
    const int type = QEvent::registerEventType();
    if (type < 0)
        return QEvent::Type(0);
    table.insert(name, type);
    app->setProperty(kMessageTableProperty, table);
    return static_cast<QEvent::Type>(type);
}

void PostRegisteredMessage(QObject* receiver, QEvent::Type type, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (receiver && type != QEvent::Type(0))
        QCoreApplication::postEvent(receiver, new RegisteredMessageEvent(type, wParam, lParam));
}

QEvent::Type CommandEvent::eventType()
{
    return RegisterWindowMessage(QString::fromLatin1(kCommandName));
}

void PostCommand(QObject* receiver, std::uint16_t commandId, std::uint16_t notificationCode)
{
    if (receiver)
        QCoreApplication::postEvent(receiver, new CommandEvent(CommandEvent::makeValue(commandId, notificationCode)));
}

bool SendCommand(QObject* receiver, std::uint16_t commandId, std::uint16_t notificationCode)
{
    if (!receiver)
        return false;
    CommandEvent event(CommandEvent::makeValue(commandId, notificationCode));
    // Delivered at once; the result is what the receiver's event handling returned.
    return QCoreApplication::sendEvent(receiver, &event);
}
