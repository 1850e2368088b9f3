// The help book opened at a topic, from a program folder of the test's own.
#include "CHelpWindow.h"
#include "OpenHelp.h"
#include "TempProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Creates the help subfolder of the given program folder and writes topic.html there, with the
// title in the head and the body in one paragraph. An ASSERT_TRUE failure in this void helper
// returns only from the helper, not from the calling test.
void WritePage(const std::string& folder, int topic, const char* title, const char* body)
{
    QDir().mkpath(QString::fromStdString(folder + "help"));
    QFile page(QString::fromStdString(folder + "help/" + std::to_string(topic) + ".html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(QStringLiteral("<html><head><title>%1</title></head><body><p>%2</p></body></html>")
                   .arg(QString::fromUtf8(title), QString::fromUtf8(body))
                   .toUtf8());
}

} // namespace

TEST(Help, OpensTheTopicOfTheContextNumberInOneWindow)
{
    TempProgramFolder folder(false);
    WritePage(folder.path(), 1460, "Tellomir Help", "The top-level topic.");
    WritePage(folder.path(), 1610, "Dates", "Choosing the dates of the period.");
    const std::string helpFile = folder.path() + "TE_Help.chm";

    // The first request has no owner. It must still produce a CHelpWindow that is shown as a
    // top-level window, holding the page for topic 1610 and titled from that page's title element.
    QWidget* first = OpenHelp(nullptr, helpFile, HH_HELP_CONTEXT, 1610);
    auto* window = qobject_cast<CHelpWindow*>(first);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->source().toLocalFile().endsWith(QStringLiteral("/help/1610.html")));
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("Choosing the dates of the period.")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dates"));

    // The same window serves every later request; a topic without a page
    // shows the top-level topic.
    QWidget owner;
    owner.show();
    // No page was written for topic 1680, so the window shows the 1460 page instead. The same
    // widget comes back, even though the owner differs from the first call.
    EXPECT_EQ(OpenHelp(&owner, helpFile, HH_HELP_CONTEXT, 1680), first);
    EXPECT_TRUE(window->source().toLocalFile().endsWith(QStringLiteral("/help/1460.html")));
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("The top-level topic.")));
    EXPECT_EQ(OpenHelp(&owner, helpFile, HH_HELP_CONTEXT, kTopLevelHelpTopic), first);
    // The window is reused across requests, so it outlives this test; it is hidden here.
    window->hide();
}

TEST(Help, MissingBookOrOtherRequestsAreDroppedSilently)
{
    TempProgramFolder empty(false);
    // A help window may remain from an earlier test. Its visibility is recorded so the test can
    // later show that the dropped requests neither showed nor hid it.
    const bool shownBefore = CHelpWindow::ExistingInstance() && CHelpWindow::ExistingInstance()->isVisible();
    EXPECT_EQ(OpenHelp(nullptr, empty.path() + "TE_Help.chm", HH_HELP_CONTEXT, 1460), nullptr);
    EXPECT_EQ(HelpTopicPage(empty.path() + "TE_Help.chm", 1460), "");

    TempProgramFolder book(false);
    WritePage(book.path(), 1460, "Tellomir Help", "Top.");
    // A command value of 0 is dropped even though the book folder holds a page for the topic.
    EXPECT_EQ(OpenHelp(nullptr, book.path() + "TE_Help.chm", 0x0000, 1460), nullptr);
    const bool shownAfter = CHelpWindow::ExistingInstance() && CHelpWindow::ExistingInstance()->isVisible();
    EXPECT_EQ(shownAfter, shownBefore);
    // Topic 1600 has no page, so the lookup falls back to the 1460 page, which is the only one
    // written.
    EXPECT_EQ(HelpTopicPage(book.path() + "TE_Help.chm", 1600), book.path() + "help/1460.html");
}
