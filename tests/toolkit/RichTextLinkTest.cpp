// Links: where they can be clicked, what a click opens, the hand cursor.
#include "CRichTextStatic.h"
#include "DialogUnits.h"
#include "MarkupImages.h"
#include "RegisteredMessage.h"

#include <QCursor>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace markup_images;

namespace {

// Addresses with this scheme go to the catcher rather than to the desktop's own handler.
const char* const kScheme = "tellomirtest";

// Takes the addresses the desktop is asked to open with the test's scheme.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // setUrlHandler calls the slot by name, hence Q_OBJECT and the moc file included at the end;
    // the destructor unregisters it so no later open reaches a destroyed object.
    UrlCatcher() { QDesktopServices::setUrlHandler(QString::fromLatin1(kScheme), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QString::fromLatin1(kScheme)); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class MessageCatcher : public QObject
{
public:
    QEvent::Type type = QEvent::None;
    std::vector<std::uintptr_t> parameters;

protected:
    // Records the first parameter of each message of the chosen type and consumes it.
    bool event(QEvent* e) override
    {
        if (e->type() == type) {
            parameters.push_back(static_cast<RegisteredMessageEvent*>(e)->wParam());
            return true;
        }
        return QObject::event(e);
    }
};

std::unique_ptr<CRichTextStatic> Control(const std::string& markup)
{
    auto c = std::make_unique<CRichTextStatic>();
    c->setFont(DialogFont());
    // 300 by 60 pixels keeps each test's links on one line.
    c->resize(300, 60);
    c->SetMarkup(markup);
    return c;
}

} // namespace

TEST(RichTextLink, HotSpotCoversTheLinkPieceAndKeepsItsTargetAsWritten)
{
    // A link holding bold text gives one hot spot per piece, both with the same target; the target
    // keeps its quotes as written, and the unquoted "HREF=two" gives "two".
    auto c = Control("go <a href=\"tellomirtest:one\">here<b>now</b></a> or <A HREF=two>there</a>");
    // Hot spots exist only once the control has been painted, which also starts the hover timer.
    EXPECT_FALSE(c->LinkTimerRunning());
    Render(*c);
    const QFont f = Base();
    const QFont b = Base(true);
    const int lh = LineHeight(f);
    const int x = Advance(f, "go ");
    ASSERT_EQ(c->HotSpots().size(), 3u);
    EXPECT_EQ(c->HotSpots()[0].rect, QRect(x, 0, Advance(f, "here"), lh));
    EXPECT_EQ(c->HotSpots()[0].target, "\"tellomirtest:one\"");
    EXPECT_EQ(c->HotSpots()[1].rect, QRect(x + Advance(f, "here"), 0, Advance(b, "now"), lh));
    EXPECT_EQ(c->HotSpots()[1].target, "\"tellomirtest:one\"");
    const int x2 = x + Advance(f, "here") + Advance(b, "now") + Advance(f, " or ");
    EXPECT_EQ(c->HotSpots()[2].rect, QRect(x2, 0, Advance(f, "there"), lh));
    EXPECT_EQ(c->HotSpots()[2].target, "two");
    // The first link drawn starts the hover check.
    EXPECT_TRUE(c->LinkTimerRunning());
}

TEST(RichTextLink, ClickOpensTheTargetWithTheDesktop)
{
    UrlCatcher catcher;
    // "&amp;" in the target is read as "&" before the address is opened.
    auto c = Control("x <a href=\"tellomirtest:page?a=1&amp;b=2\">link</a> y");
    c->show();
    Render(*c);
    ASSERT_EQ(c->HotSpots().size(), 1u);
    // Beside the link nothing happens.
    QTest::mouseClick(c.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 2));
    EXPECT_TRUE(catcher.urls.isEmpty());
    QTest::mouseClick(c.get(), Qt::LeftButton, Qt::NoModifier, c->HotSpots()[0].rect.center());
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl("tellomirtest:page?a=1&b=2"));
}

TEST(RichTextLink, ApplicationCommandsRunOnlyFromTheTable)
{
    UrlCatcher catcher;
    auto c = Control("<a href=\"APP:Refresh\">refresh</a>");
    c->show();
    Render(*c);
    ASSERT_EQ(c->HotSpots().size(), 1u);
    // The system registers no commands: the click does nothing at all.
    EXPECT_EQ(c->AppCommands().count(), 0);
    QTest::mouseClick(c.get(), Qt::LeftButton, Qt::NoModifier, c->HotSpots()[0].rect.center());
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_FALSE(c->OpenTarget("APP:Refresh"));
    EXPECT_FALSE(c->OpenTarget("\"app:anything\""));

    MessageCatcher window;
    window.type = RegisterWindowMessage("tellomir.test.refresh");
    // An entry names the receiver, the message type, the parameter sent and the command name; the
    // lookup ignores case and quotes, so both calls below and the click each post 42.
    c->AppCommands().add({&window, window.type, 42, "Refresh"});
    EXPECT_TRUE(c->OpenTarget("\"APP:refresh\""));
    EXPECT_TRUE(c->OpenTarget("APP:\"REFRESH\""));
    QTest::mouseClick(c.get(), Qt::LeftButton, Qt::NoModifier, c->HotSpots()[0].rect.center());
    EXPECT_EQ(window.parameters, (std::vector<std::uintptr_t>{42, 42, 42}));
    EXPECT_TRUE(catcher.urls.isEmpty());
}

TEST(RichTextLink, UnopenableTargetsReportFailure)
{
    auto c = Control("x");
    // An empty target, an empty quoted one and "APP:" with no name each fail.
    EXPECT_FALSE(c->OpenTarget(""));
    EXPECT_FALSE(c->OpenTarget("\"\""));
    EXPECT_FALSE(c->OpenTarget("APP:"));
}

TEST(RichTextLink, HandCursorWhileOverALink)
{
    QWidget page;
    page.resize(320, 80);
    auto c = Control("x <a href=\"tellomirtest:one\">link</a> y");
    c->setParent(&page);
    page.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    Render(*c);
    ASSERT_EQ(c->HotSpots().size(), 1u);

    QCursor::setPos(c->mapToGlobal(c->HotSpots()[0].rect.center()));
    // Some platforms ignore QCursor::setPos; the test cannot run there.
    if (QCursor::pos() != c->mapToGlobal(c->HotSpots()[0].rect.center()))
        GTEST_SKIP() << "this platform does not move the cursor";
    // Hovering is noticed by the control's timer, not by mouse events, hence the wait of up to two
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return c->Hovering(); }, 2000));
    EXPECT_EQ(c->cursor().shape(), Qt::PointingHandCursor);

    QCursor::setPos(c->mapToGlobal(QPoint(1, 40)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c->Hovering(); }, 2000));
    // Leaving the link unsets the widget's cursor rather than setting an arrow.
    EXPECT_FALSE(c->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(c->cursor().shape(), Qt::ArrowCursor);
    // Deleting the control while the page lives takes it out of the page's children, so the page's
    // destructor does not delete it again.
    c.reset();
}

#include "RichTextLinkTest.moc"
