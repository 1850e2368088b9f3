/*
 * Prints review text through a QPrinter set to PDF at 300 dots per inch into a temporary
 * directory, then reads the file back with the poppler tools. pdftotext -bbox supplies word boxes,
 * and pdftoppm supplies a page image for checking the red rule. PdfPrinter rebuilds each page on
 * the fixed-pitch character grid: header, page number and body rows. Those are compared with what
 * the review lines should look like on paper. The geometry has to be measured from a started
 * CTextPrinter before the pages are read. The dialog tests answer modal dialogs from a polling
 * QTimer, because the print call blocks inside the dialog's event loop.
 */
#include "EvaluationFixtures.h"
#include "ReviewPrintDialog.h"
#include "ReviewPrinting.h"
#include "ReviewText.h"
#include "TextPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Printer resolution in dots per inch; printer measurements are converted to PDF points with 72 /
// kDpi.
const int kDpi = 300;

// Collects the command's standard output until end of file; gives an empty string when the pipe
// cannot be opened.
std::string RunTool(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

std::string Unescaped(std::string text)
{
    // "&amp;" is replaced last, so text such as "&amp;lt;" becomes "&lt;" and is not decoded a
    // second time into "<".
    for (auto [entity, c] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        for (size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, entity.size(), c);
    }
    return text;
}

// Counts code points rather than UTF-8 bytes, so per-character widths and tab stops stay correct
// for non-ASCII words.
size_t Characters(const std::string& utf8)
{
    return static_cast<size_t>(QString::fromStdString(utf8).toStdU32String().size());
}

// A word's box in PDF points as pdftotext reports it, with y growing down the page; the bottom
// edge is not kept.
struct Word {
    double xMin, yMin, xMax;
    std::string text;
};

// What one printed page shows, read back from the PDF: the header line, the
// page number with where it ends, and the body lines by their row under the
// top margin (rows without words are empty), in the fixed-pitch grid.
struct PrintedPage {
    std::string header;
    std::string pageNumber;
    double pageNumberRight = 0;
    std::vector<std::string> rows;
};

// The page geometry the printer measured, in points.
struct Geometry {
    double left = 0;       // the left margin inside the printable area
    double right = 0;      // where the right margin starts
    double lineHeight = 0;
    int charsPerLine = 0;
    int linesPerPage = 0;
};

class PdfPrinter
{
public:
    PdfPrinter()
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setResolution(kDpi);
        m_printer.setOutputFileName(QString::fromStdString(path()));
    }
    QPrinter& printer() { return m_printer; }
    std::string path() const { return m_dir.path().toStdString() + "/review.pdf"; }

    // The printer reports in device dots; at 300 dpi one dot is 72 / 300 = 0.24 points, so a
    // 150-dot margin is 36 points. Offsets are added to the left edge of the paint rectangle.
    // Lines per page use integer division: a 3000-dot page with 300-dot top margins and 50-dot
    // lines holds 2400 / 50 + 1 = 49 lines.
    Geometry geometry(const CTextPrinter& started) const
    {
        const double toPoints = 72.0 / kDpi;
        const QRectF paint = m_printer.pageLayout().paintRectPoints();
        Geometry g;
        g.left = paint.left() + started.leftMargin() * toPoints;
        g.right = paint.left() + (started.pageWidth() - started.leftMargin()) * toPoints;
        g.lineHeight = started.lineHeight() * toPoints;
        g.charsPerLine = started.charsPerLine();
        g.linesPerPage = (started.pageHeight() - 2 * started.topMargin()) / started.lineHeight() + 1;
        return g;
    }

    std::vector<std::vector<Word>> words() const
    {
        // The failure does not stop the test; the page list then comes out empty and the later
        // comparisons fail.
        const std::string html = RunTool("pdftotext -bbox '" + path() + "' - 2>/dev/null");
        if (html.empty())
            ADD_FAILURE() << "pdftotext read nothing from " << path() << " (is poppler-utils installed?)";
        std::vector<std::vector<Word>> pages;
        static const std::regex word(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>");
        size_t at = 0;
        while ((at = html.find("<page ", at)) != std::string::npos) {
            // When a closing page tag is missing, the page runs to the end of the output; starting
            // the next search at `end` keeps words from being counted twice.
            const size_t end = std::min(html.find("</page>", at), html.size());
            const std::string page = html.substr(at, end - at);
            pages.emplace_back();
            for (auto it = std::sregex_iterator(page.begin(), page.end(), word); it != std::sregex_iterator(); ++it)
                pages.back().push_back(
                    {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), Unescaped((*it)[4])});
            at = end;
        }
        return pages;
    }

    // Reads the pages back on the grid of the fixed-pitch font.
    std::vector<PrintedPage> pages(const Geometry& g) const
    {
        const auto allWords = words();
        // The pitch is the widest per-character width of any word on any page; every column is
        // measured in that unit.
        double charWidth = 0;
        double bodyTop = -1;
        for (const auto& page : allWords)
            for (const Word& w : page)
                charWidth = std::max(charWidth, (w.xMax - w.xMin) / Characters(w.text));
        std::vector<PrintedPage> pages;
        for (const auto& page : allWords) {
            PrintedPage printed;
            if (page.empty()) {
                pages.push_back(printed);
                continue;
            }
            const double headerY = std::min_element(page.begin(), page.end(), [](const Word& a, const Word& b) {
                                       return a.yMin < b.yMin;
                                   })->yMin;
            // The body top is fixed from the first page that has words, one and a half line
            // heights below its header, and later pages reuse it.
            if (bodyTop < 0)
                bodyTop = headerY + 1.5 * g.lineHeight;
            std::map<int, std::map<int, std::string>> grid; // row -> column -> word
            for (const Word& w : page) {
                // Rounds the offset from the left margin to whole characters: a word starting 3.1
                // pitches in lands in column 3.
                const int column = static_cast<int>(std::lround((w.xMin - g.left) / charWidth));
                // Words within a quarter line of the topmost word belong to the header line. A
                // digits-only word ending within eight characters of the right margin is taken as
                // the page number.
                if (std::abs(w.yMin - headerY) < 0.25 * g.lineHeight) {
                    if (w.xMax > g.right - charWidth * 8 && std::all_of(w.text.begin(), w.text.end(), ::isdigit)) {
                        printed.pageNumber = w.text;
                        printed.pageNumberRight = w.xMax;
                    } else {
                        grid[-1][column] = w.text;
                    }
                    continue;
                }
                // Body rows are counted from the body top in line heights, so row 0 is the first
                // body line.
                grid[static_cast<int>(std::lround((w.yMin - bodyTop) / g.lineHeight))][column] = w.text;
            }
            for (const auto& [row, columns] : grid) {
                std::string line;
                for (const auto& [column, text] : columns) {
                    // Pads with blanks up to the word's column. When earlier text already reaches
                    // past the column, the word is appended directly, and a negative column counts
                    // as 0.
                    line.resize(std::max(line.size(), static_cast<size_t>(std::max(0, column))), ' ');
                    line += text;
                }
                if (row < 0) {
                    printed.header = line;
                } else {
                    // Grows the row list so that skipped rows stay as empty strings.
                    printed.rows.resize(std::max(printed.rows.size(), static_cast<size_t>(row) + 1));
                    printed.rows[static_cast<size_t>(row)] = line;
                }
            }
            pages.push_back(printed);
        }
        return pages;
    }

    // Page `index` rendered at 72 dots per inch: one pixel per point.
    QImage render(int index) const
    {
        const std::string prefix = m_dir.path().toStdString() + "/page";
        // -f and -l take 1-based page numbers, and -singlefile writes prefix.png with no page
        // suffix, which is the file loaded next.
        RunTool("pdftoppm -r 72 -png -f " + std::to_string(index + 1) + " -l " + std::to_string(index + 1) +
                " -singlefile '" + path() + "' '" + prefix + "'");
        return QImage(QString::fromStdString(prefix + ".png"));
    }

private:
    // Removed, together with the PDF and rendered images, when the PdfPrinter is destroyed.
    QTemporaryDir m_dir;
    QPrinter m_printer{QPrinter::HighResolution};
};

// How a line of the review reads on paper: tabs to stops every eight
// columns, line breaks not drawn, trailing blanks invisible.
std::string AsPrinted(const std::string& line)
{
    std::string out;
    // A tab pads to the next multiple of eight characters: "ab\t" becomes "ab" plus six blanks.
    for (char c : line) {
        if (c == '\t')
            out.append(8 - Characters(out) % 8, ' ');
        else if (c != '\r' && c != '\n')
            out += c;
    }
    // Trailing blanks leave no words in the PDF, so they are dropped before comparing.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// The lines a review text is cut into at its CR LF pairs.
std::vector<std::string> ReviewLines(const std::string& text)
{
    std::vector<std::string> lines;
    // Leading CRs are skipped. Each CR ends a line, and the character after it is skipped as the
    // LF, so "a\r\nb" gives "a" and "b".
    size_t position = text.find_first_not_of('\r');
    for (;;) {
        const size_t end = text.find('\r', position);
        lines.push_back(text.substr(position, end == std::string::npos ? std::string::npos : end - position));
        if (end == std::string::npos)
            return lines;
        position = end + 2;
    }
}

std::vector<std::string> Trimmed(std::vector<std::string> rows)
{
    for (std::string& row : rows)
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
    // pages() only makes rows up to the last row that has a word, so trailing blanks and trailing
    // empty lines are removed from the expected rows too.
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

// Repeats the text and cuts it to exactly the given length: "word " to 7 characters gives "word
// wo".
std::string Repeated(const std::string& text, size_t characters)
{
    std::string out;
    while (out.size() < characters)
        out += text;
    return out.substr(0, characters);
}

// The page number's right edge must lie within half a point of the right margin.
void ExpectHeader(const PrintedPage& page, const std::string& header, int number, const Geometry& g)
{
    EXPECT_EQ(page.header, header);
    EXPECT_EQ(page.pageNumber, std::to_string(number));
    EXPECT_NEAR(page.pageNumberRight, g.right, 0.5) << "the page number ends at the right margin";
}

} // namespace

TEST(ReviewPrinting, FullReviewPrintsEveryLineUnderTheHeader)
{
    PdfPrinter pdf;
    const EvaluationRecordSet evaluation = FullEvaluation();
    const std::string text = BuildReviewText(evaluation);
    Geometry g;
    {
        CTextPrinter measure(&pdf.printer());
        measure.Start();
        g = pdf.geometry(measure);
        measure.End();
    }
    PrintReviewOn(pdf.printer(), text, evaluation.title);

    std::vector<std::string> expected;
    for (const std::string& line : ReviewLines(text))
        expected.push_back(AsPrinted(line));
    const auto pages = pdf.pages(g);
    const size_t perPage = static_cast<size_t>(g.linesPerPage);
    // Pages are the line count divided by lines per page, rounded up: 100 lines at 49 per page
    // make 3 pages.
    ASSERT_EQ(pages.size(), (expected.size() + perPage - 1) / perPage);
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        // The header is "Evaluation:" and two blanks before the title, and each page's rows are
        // its own slice of the expected lines.
        ExpectHeader(pages[p], "Evaluation:  " + evaluation.title, static_cast<int>(p) + 1, g);
        const auto first = expected.begin() + static_cast<long>(p * perPage);
        const auto last = expected.begin() + static_cast<long>(std::min(expected.size(), (p + 1) * perPage));
        EXPECT_EQ(pages[p].rows, Trimmed(std::vector<std::string>(first, last)));
    }
}

TEST(ReviewPrinting, EmptyEvaluationPrintsEveryHeading)
{
    PdfPrinter pdf;
    EvaluationRecordSet empty;
    PrintReviewOn(pdf.printer(), BuildReviewText(empty), empty.title);
    std::string printed;
    // Words are joined with blanks so that headings spanning several word boxes can still be found
    // as one string.
    for (const auto& page : pdf.words())
        for (const Word& w : page)
            printed += w.text + " ";
    for (const char* heading : {"PERFORMANCE PLAN AND REVIEW", "RESPONSIBILTIES AND ACCOMPLISHMENTS",
                                "GOALS FOR NEXT PERIOD", "STRENGTHS", "WEAKNESSES", "ADDITIONAL COMMENTS",
                                "Evaluation of", "For the period from", "Job Title:", "Prepared by:"})
        EXPECT_NE(printed.find(heading), std::string::npos) << heading;
}

TEST(ReviewPrinting, LinesWrapAtBlanksAndLongWordsAtTheWidth)
{
    PdfPrinter pdf;
    CTextPrinter printer(&pdf.printer());
    // The header is set before Start, which draws it on the first page.
    printer.header = "Wrapping";
    printer.Start();
    const Geometry g = pdf.geometry(printer);
    const size_t width = static_cast<size_t>(g.charsPerLine);
    // More than 20 columns leaves room for the eight-blank continuation indent in every case.
    ASSERT_GT(width, 20u);

    struct Case {
        const char* what;
        std::string line;
        std::vector<std::string> rows;
    };
    // width - 1 characters of repeated "word " plus "x" make exactly `width` characters, which
    // fits on one row.
    const std::string exact = Repeated("word ", width - 1) + "x";
    // One character over the width: the row breaks at the last blank, and the remainder continues
    // after the indent.
    const std::string oneMore = Repeated("word ", width - 1) + "xy";
    const std::string lastSpace = oneMore.substr(0, oneMore.rfind(' '));
    const std::string longWord = Repeated("abcdefghij", width * 3);
    const std::string indent(8, ' ');
    // A word cut into the first line's width, then pieces of the width less the indent.
    std::vector<std::string> longRows{longWord.substr(0, width)};
    // For a width of 80, the 240-character word prints as 80 characters, then 72, 72 and 16 after
    // indents.
    for (size_t at = width; at < longWord.size(); at += width - 8)
        longRows.push_back(indent + longWord.substr(at, width - 8));
    // The tab case is width + 1 characters with the tab counted as one, so " z" wraps even though
    // the printed first row expands the tab to eight columns.
    std::vector<Case> cases{
        {"exactly the width", exact, {exact}},
        {"one character more", oneMore, {lastSpace, indent + oneMore.substr(lastSpace.size() + 1)}},
        {"a word longer than the line", longWord, longRows},
        {"a long word after a short one",
         "short " + longWord.substr(0, width),
         {"short", indent + longWord.substr(0, width - 8), indent + longWord.substr(width - 8, 8)}},
        {"a tab counts as one character",
         "\t" + Repeated("tab ", width - 1).substr(0, width - 2) + " z",
         {AsPrinted("\t" + Repeated("tab ", width - 1).substr(0, width - 2)), indent + "z"}},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // All cases print one after another on the same page, so their expected rows are
        // concatenated in the same order.
        printer.PrintWrapped(c.line);
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    }
    printer.End();

    const auto pages = pdf.pages(g);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].rows, expected);
}

TEST(ReviewPrinting, LongTextContinuesOnNewPagesWithHeaderAndRule)
{
    PdfPrinter pdf;
    CTextPrinter printer(&pdf.printer());
    printer.header = "Evaluation:  Long";
    printer.Start();
    const Geometry g = pdf.geometry(printer);
    const int lines = g.linesPerPage * 2 + 3;
    std::vector<std::string> expected;
    for (int i = 1; i <= lines; ++i) {
        expected.push_back("Line " + std::to_string(i));
        printer.PrintWrapped(expected.back());
    }
    // Read before End, while the third page is still current.
    EXPECT_EQ(printer.pageNumber(), 3);
    printer.End();

    const auto pages = pdf.pages(g);
    ASSERT_EQ(pages.size(), 3u);
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        ExpectHeader(pages[p], "Evaluation:  Long", static_cast<int>(p) + 1, g);
        const size_t perPage = static_cast<size_t>(g.linesPerPage);
        const auto first = expected.begin() + static_cast<long>(p * perPage);
        const auto last = expected.begin() + static_cast<long>(std::min(expected.size(), (p + 1) * perPage));
        EXPECT_EQ(pages[p].rows, std::vector<std::string>(first, last));

        // The red rule runs between the header and the first line, from
        // margin to margin.
        const QImage image = pdf.render(static_cast<int>(p));
        ASSERT_FALSE(image.isNull());
        int redRow = -1;
        int redLeft = image.width(), redRight = -1;
        // Scans the top quarter of the page image. At 72 dpi one pixel is one point, so pixel
        // positions compare directly with the geometry.
        for (int y = 0; y < image.height() / 4; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Strongly red pixels only, so black text and antialiased edges are not counted;
                // the first such row is taken as the rule.
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90) {
                    redRow = redRow < 0 ? y : redRow;
                    redLeft = std::min(redLeft, x);
                    redRight = std::max(redRight, x);
                }
            }
        ASSERT_GE(redRow, 0) << "no red rule";
        EXPECT_NEAR(redLeft, g.left, 1.5);
        EXPECT_NEAR(redRight, g.right, 1.5);
    }
}

TEST(ReviewPrinting, WholeTextReachesThePrinterWhateverItsLineEnds)
{
    // A lone CR, a CR at the very end and a text without any line end.
    struct Case {
        std::string text;
        std::vector<std::string> rows;
    };
    // Lone CRs also split lines, and leading and trailing CRs add no rows. An empty text and a
    // text of only CRs still print a page with its header.
    for (const Case& c : std::vector<Case>{{"\r\nfirst\rsecond\r\nthird\r", {"first", "second", "third"}},
                                           {"only line", {"only line"}},
                                           {"", {}},
                                           {"\r\r\r", {}}}) {
        PdfPrinter pdf;
        Geometry g;
        {
            CTextPrinter measure(&pdf.printer());
            measure.Start();
            g = pdf.geometry(measure);
        }
        PrintReviewOn(pdf.printer(), c.text, "Ends");
        const auto pages = pdf.pages(g);
        ASSERT_EQ(pages.size(), 1u);
        ExpectHeader(pages[0], "Evaluation:  Ends", 1, g);
        EXPECT_EQ(pages[0].rows, c.rows);
    }
}

namespace {

// Answers the next modal dialog the way a person would: presses its button
// with the given caption once the dialog is up.
void PressWhenShown(const QString& caption, bool* pressed)
{
    // The timer has no parent. It polls every 20 ms because the print call blocks in the modal
    // dialog's own event loop, and it deletes itself after the click.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, caption, pressed] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        // Captions are compared with their '&' mnemonic markers removed. The flag is set before
        // the click, because the click can close the dialog and return from the blocking call.
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->text().remove(QLatin1Char('&')) == caption) {
                *pressed = true;
                button->click();
                timer->stop();
                timer->deleteLater();
                return;
            }
    });
    timer->start();
}

} // namespace

TEST(ReviewPrinting, CancellingThePrintDialogPrintsNothing)
{
    bool pressed = false;
    PressWhenShown("Cancel", &pressed);
    // Cancelling makes PrintReviewText return 0.
    EXPECT_EQ(PrintReviewText(BuildReviewText(FullEvaluation()), "Title"), 0);
    EXPECT_TRUE(pressed);
}

TEST(ReviewPrinting, PrintingFromTheDialogWithoutAPrinterWritesAPdf)
{
    // Without a printer installed the dialog offers a PDF file; the person
    // types where it goes and presses Print.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed: the dialog would send the job there";
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/printed.pdf");
    bool typed = false;
    // Polls until the modal dialog shows its visible "filename" line edit, types the path by key
    // clicks, then presses Print; `typed` confirms that the field took the text.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, path, &typed] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!fileName || !fileName->isVisible())
            return;
        fileName->setFocus();
        fileName->selectAll();
        QTest::keyClicks(fileName, path);
        typed = fileName->text() == path;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Print"))
                button->click();
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
    const EvaluationRecordSet evaluation = FullEvaluation();
    // A completed print makes PrintReviewText return 1.
    EXPECT_EQ(PrintReviewText(BuildReviewText(evaluation), evaluation.title), 1);
    EXPECT_TRUE(typed);
    const std::string printed = RunTool("pdftotext -raw '" + path.toStdString() + "' - 2>/dev/null");
    // pdftotext -raw puts single blanks between words, so the first line reads "Evaluation:", the
    // title and page number 1; rfind at position 0 checks that the output starts with it.
    EXPECT_EQ(printed.rfind("Evaluation: " + evaluation.title + " 1\n", 0), 0u) << printed.substr(0, 200);
    EXPECT_NE(printed.find("ADDITIONAL COMMENTS"), std::string::npos);
}
