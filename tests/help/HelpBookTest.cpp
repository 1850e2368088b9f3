// The help book in the built program folder: every topic the programs open has
// a page of its own, every link leads to a page (and anchor) of the book, and
// the contents lead to every page.
#include "CHelpWindow.h"
#include "OpenHelp.h"

#include <QDir>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A trailing slash is added so file names can be appended directly.
const std::string kProgramFolder = std::string(TELLOMIR_PROGRAM_FOLDER) + "/";
const QString kBookFolder = QString::fromStdString(kProgramFolder) + QStringLiteral("help/");
// The contents page: every other page must link back to it, and it must link to every page.
const QString kContents = QStringLiteral("1460.html");

// What one page holds once the help window's browser has read it.
struct Page
{
    // The document title, trimmed; the tests require it to be non-empty.
    QString title;
    // The text of each non-empty heading block, in document order.
    QStringList headings;
    // Each distinct href once, in the order first met.
    QStringList links;
    // The anchor names defined on the page, which the "#anchor" parts of links are checked
    // against.
    QSet<QString> anchors;
};

// Loads the page into a QTextBrowser, so it is parsed the way the help window shows it. It then
// walks every block and every fragment in it: a heading block adds its text, and an anchor
// fragment can add both an href and the names it defines.
Page ReadPage(const QString& name)
{
    QTextBrowser browser;
    browser.setSource(QUrl::fromLocalFile(kBookFolder + name));
    Page page;
    page.title = browser.documentTitle().trimmed();
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && !block.text().trimmed().isEmpty())
            page.headings << block.text().trimmed();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor())
                continue;
            // Repeated hrefs are kept once, so a link used twice on a page is checked once.
            if (!format.anchorHref().isEmpty() && !page.links.contains(format.anchorHref()))
                page.links << format.anchorHref();
            for (const QString& anchor : format.anchorNames())
                page.anchors.insert(anchor);
        }
    }
    return page;
}

QStringList PagesIn(const QString& folder)
{
    // Sorting by name makes two listings of the same files compare equal.
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Every page of the built help folder, read and keyed by file name.
std::map<QString, Page> TheBook()
{
    std::map<QString, Page> book;
    for (const QString& name : PagesIn(kBookFolder))
        book[name] = ReadPage(name);
    return book;
}

// A link of the book: a page of the book, optionally with an anchor on it.
struct Target
{
    QString page;
    QString anchor;
};

// Splits at the first '#'. For example, "1610.html#dates" gives page "1610.html" with anchor
// "dates", "#dates" gives an empty page meaning the same page, and an href without '#' is all
// page.
Target TargetOf(const QString& href)
{
    const int hash = href.indexOf(QLatin1Char('#'));
    return hash < 0 ? Target{href, QString()} : Target{href.left(hash), href.mid(hash + 1)};
}

} // namespace

TEST(HelpBook, EveryTopicTheProgramsOpenHasAPageOfItsOwn)
{
    // The topics of the host's Help and of the modules' pages.
    const struct
    {
        int topic;
        const char* what;
    } topics[] = {
        {1460, "top level and contents"},
        {1340, "the wizard in general"},
        {1600, "person, earlier evaluations, goal archive, comments, finish"},
        {1610, "dates"},
        {1620, "title, job title, preparer"},
        {1630, "responsibilities tree"},
        {1640, "responsibility entry"},
        {1650, "goal entry"},
        {1660, "goals tree"},
        {1670, "strengths"},
        {1680, "areas needing improvement"},
        {1700, "the staff module"},
    };
    // The help file path the programs pass; the test expects its topics to resolve to pages in the
    // help folder beside it.
    const std::string helpFile = kProgramFolder + "TE_Help.chm";
    for (const auto& t : topics) {
        SCOPED_TRACE(std::to_string(t.topic) + ": " + t.what);
        const std::string page = kProgramFolder + "help/" + std::to_string(t.topic) + ".html";
        // Its own page, not the top level standing in for a missing one.
        EXPECT_EQ(HelpTopicPage(helpFile, static_cast<std::uintptr_t>(t.topic)), page);

        // qobject_cast gives null unless OpenHelp returned a CHelpWindow. The ASSERT then ends the
        // whole test.
        auto* window = qobject_cast<CHelpWindow*>(OpenHelp(nullptr, helpFile, HH_HELP_CONTEXT, t.topic));
        ASSERT_NE(window, nullptr);
        // The window's source must be the very page HelpTopicPage named, and its window title must
        // be the page's title.
        EXPECT_EQ(window->source().toLocalFile().toStdString(), page);
        EXPECT_FALSE(window->documentTitle().trimmed().isEmpty());
        EXPECT_EQ(window->windowTitle(), window->documentTitle());
        const Page read = ReadPage(QString::number(t.topic) + QStringLiteral(".html"));
        EXPECT_FALSE(read.headings.isEmpty());
        window->hide();
    }
}

TEST(HelpBook, TheBuiltBookHoldsEveryPageWritten)
{
    // The literal joins with "/help" at compile time. Checking that the list is non-empty stops
    // two empty folders from passing.
    const QStringList written = PagesIn(QStringLiteral(TELLOMIR_SOURCE_DIR "/help"));
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(PagesIn(kBookFolder), written) << "a page not listed in help/CMakeLists.txt is not shipped";
}

TEST(HelpBook, EveryLinkLeadsToAPageAndAnchorOfTheBookAndBackToTheContents)
{
    const std::map<QString, Page> book = TheBook();
    // The later checks look the contents up, so the test stops here if it is missing.
    ASSERT_TRUE(book.count(kContents));
    for (const auto& [name, page] : book) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(page.title.isEmpty());
        EXPECT_FALSE(page.headings.isEmpty());
        for (const QString& href : page.links) {
            SCOPED_TRACE(href.toStdString());
            // The book is read offline: no address outside it.
            EXPECT_TRUE(QUrl(href).isRelative());
            const Target target = TargetOf(href);
            // An href made only of an anchor points into the page it is on.
            const QString file = target.page.isEmpty() ? name : target.page;
            const auto found = book.find(file);
            // ASSERT stops the test at the first link to a missing page, so pages after it are not
            // checked in that run.
            ASSERT_NE(found, book.end()) << "no such page";
            if (!target.anchor.isEmpty()) {
                EXPECT_TRUE(found->second.anchors.contains(target.anchor)) << "no such anchor";
            }
        }
        // The contents page needs no link to itself.
        if (name != kContents) {
            EXPECT_TRUE(page.links.contains(kContents)) << "no way back to the contents";
        }
    }
}

TEST(HelpBook, TheContentsLeadToEveryPage)
{
    const std::map<QString, Page> book = TheBook();
    ASSERT_TRUE(book.count(kContents));
    QSet<QString> listed;
    // Only the page part of each link counts, so a link to an anchor on a page also lists that
    // page.
    for (const QString& href : book.at(kContents).links)
        listed.insert(TargetOf(href).page);
    for (const auto& entry : book) {
        if (entry.first != kContents) {
            EXPECT_TRUE(listed.contains(entry.first)) << entry.first.toStdString() << " is not in the contents";
        }
    }
}
