/*
 * Tests the platform event helpers: command events posted or sent to a QObject, message types
 * registered by name and posted with two parameters, and the conversion of dialog units to pixels.
 * A Recorder object catches both kinds of event in its event() override and keeps their values for
 * the checks.
 */
#include "CommandEvent.h"
#include "DialogUnits.h"
#include "RegisteredMessage.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

namespace {

class Recorder : public QObject
{
public:
    std::vector<std::uint32_t> commands;
    std::vector<std::pair<std::uintptr_t, std::intptr_t>> messages;
    // Stays QEvent::None until a test stores a registered type, so until then no message is taken.
    QEvent::Type messageType = QEvent::None;

protected:
    // Returning true consumes the caught events; every other event goes on to QObject.
    bool event(QEvent* e) override
    {
        if (e->type() == CommandEvent::eventType()) {
            commands.push_back(static_cast<CommandEvent*>(e)->value());
            return true;
        }
        if (e->type() == messageType) {
            auto* m = static_cast<RegisteredMessageEvent*>(e);
            messages.emplace_back(m->wParam(), m->lParam());
            return true;
        }
        return QObject::event(e);
    }
};

} // namespace

TEST(PlatformEvents, CommandCarriesIdentifierLowAndCodeHigh)
{
    Recorder r;
    PostCommand(&r, 21619, 2);
    EXPECT_TRUE(r.commands.empty()) << "posted commands wait for the event loop";
    // Posted events wait in the queue until this delivers them to the recorder.
    QCoreApplication::sendPostedEvents(&r);
    ASSERT_EQ(r.commands.size(), 1u);
    // The identifier fills the low 16 bits and the code the high ones: 21619 | (2 << 16) = 152691.
    EXPECT_EQ(r.commands[0], 21619u | (2u << 16));
    CommandEvent e(r.commands[0]);
    EXPECT_EQ(e.commandId(), 21619);
    EXPECT_EQ(e.notificationCode(), 2);

    // SendCommand delivers at once, without the event loop; with code 0 the value is the
    // identifier alone.
    EXPECT_TRUE(SendCommand(&r, 43288, 0));
    ASSERT_EQ(r.commands.size(), 2u);
    EXPECT_EQ(r.commands[1], 43288u);
}

TEST(PlatformEvents, SameNameGivesSameMessageProcessWide)
{
    const QEvent::Type a = RegisterWindowMessage("TL_WIZARD_WIN_MSG");
    EXPECT_NE(a, QEvent::Type(0));
    EXPECT_EQ(RegisterWindowMessage("TL_WIZARD_WIN_MSG"), a);
    EXPECT_NE(RegisterWindowMessage("another message"), a);

    Recorder r;
    r.messageType = a;
    PostRegisteredMessage(&r, a, 1, 3);
    QCoreApplication::sendPostedEvents(&r);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].first, 1u);
    EXPECT_EQ(r.messages[0].second, 3);
}

TEST(PlatformEvents, DialogUnitsOfAnEightPointFont)
{
    // The figures scale x by 3/2 and y by 438/270 and drop fractions: 7 gives 10 across and 11
    // down, 14 down gives 22.
    EXPECT_EQ(DluToPixelsX(390), 585);
    EXPECT_EQ(DluToPixelsY(270), 438);
    EXPECT_EQ(DluRect(7, 7, 50, 14), QRect(10, 11, 75, 22));
}
