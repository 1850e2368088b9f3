/*
 * Tests ParseCsv and ReadCsvFile against tables of byte strings: each accepted case fixes the
 * header, rows, line of each row, detected encoding and separator, and each refused case fixes the
 * problem kind, line and field counts. Accepted cases cover byte-order marks, Windows-1252, UTF-16
 * in both byte orders, quoting, mixed line endings and the choice of separator; refusals cover
 * empty input, binary data, ragged rows and open quotes, and must leave header and rows empty.
 * Utf16 and WriteFile build the inputs, and the last two tests cover the file size limit and the
 * progress callback.
 */
#include "CsvReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

std::string Utf16(const std::u16string& text, bool littleEndian)
{
    // The byte-order mark comes first, then each unit in the chosen order; a character beyond 16
    // bits is already two surrogate units in std::u16string, so it needs no special case. For
    // example u"A" little-endian gives FF FE 41 00.
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        // The shift leaves high within 0 to 255, as char16_t is unsigned.
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode, so CR LF and NUL bytes are written as given.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

} // namespace

TEST(CsvReader, ReadsWhatSpreadsheetsAndAddressBooksWrite)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> header;
        Rows rows;
        std::vector<int> lines;
        std::string encoding;
        // The expected separators follow a count of candidates outside quotes, with comma winning
        // a tie: "A,B;C" has one of each and gives ','.
        char separator;
    };
    const Case cases[] = {
        {"commas, LF",
         "First,Last\nAnn,Lee\nBo,Diaz\n",
         {"First", "Last"},
         {{"Ann", "Lee"}, {"Bo", "Diaz"}},
         {2, 3},
         "UTF-8",
         ','},
        {"UTF-8 mark, CR LF, no break at the end",
         "\xEF\xBB\xBF"
         "First,Last\r\nZoë,Lee\r\nBo,Diaz",
         {"First", "Last"},
         {{"Zoë", "Lee"}, {"Bo", "Diaz"}},
         {2, 3},
         "UTF-8",
         ','},
        {"Windows-1252",
         "First;Last\nRen\xE9;O\x92"
         "Brien\n\x80;\x9F\xFF\n",
         {"First", "Last"},
         {{"René", "O’Brien"}, {"€", "Ÿÿ"}},
         {2, 3},
         "Windows-1252",
         ';'},
        {"UTF-16 LE with mark",
         Utf16(u"First\tLast\r\nÅsa\t\U0001F600\r\n", true),
         {"First", "Last"},
         {{"Åsa", "😀"}},
         {2},
         "UTF-16",
         '\t'},
        {"UTF-16 BE with mark",
         Utf16(u"First,Last\nÅsa,Lee", false),
         {"First", "Last"},
         {{"Åsa", "Lee"}},
         {2},
         "UTF-16",
         ','},
        {"quoted separators, quotes and line breaks",
         "Name,Note\n\"Lee, Ann\",\"say \"\"hi\"\"\"\n\"two\r\nlines\",\"a\nb\"\nx,y\n",
         {"Name", "Note"},
         {{"Lee, Ann", "say \"hi\""}, {"two\r\nlines", "a\nb"}, {"x", "y"}},
         {2, 3, 6},
         "UTF-8",
         ','},
        {"lone CR endings and blank lines",
         "A,B\r\r1,2\r\n\r\n3,4\n\n",
         {"A", "B"},
         {{"1", "2"}, {"3", "4"}},
         {3, 5},
         "UTF-8",
         ','},
        {"blank lines before the header", "\n\r\nFirst\nAnn\n", {"First"}, {{"Ann"}}, {4}, "UTF-8", ','},
        {"blanks kept in fields, trimmed from the header",
         " First ,\tLast \n Ann , Lee \n",
         {"First", "Last"},
         {{" Ann ", " Lee "}},
         {2},
         "UTF-8",
         ','},
        {"blanks around a quoted field", "A,B\n  \"x, y\"  ,z\n", {"A", "B"}, {{"x, y", "z"}}, {2}, "UTF-8", ','},
        {"empty fields", "A,B,C\n,,\n1,,3\n", {"A", "B", "C"}, {{"", "", ""}, {"1", "", "3"}}, {2, 3}, "UTF-8", ','},
        {"a quote inside an unquoted field",
         "A,B\nsay \"hi\",2\n",
         {"A", "B"},
         {{"say \"hi\"", "2"}},
         {2},
         "UTF-8",
         ','},
        {"more semicolons than commas",
         "Name;City, State;Zip\nAnn;Springfield, IL;62701\n",
         {"Name", "City, State", "Zip"},
         {{"Ann", "Springfield, IL", "62701"}},
         {2},
         "UTF-8",
         ';'},
        {"a tie goes to the comma", "A,B;C\n1,2;3\n", {"A", "B;C"}, {{"1", "2;3"}}, {2}, "UTF-8", ','},
        {"separators in a quoted header name", "\"a;b;c\",d\n1,2\n", {"a;b;c", "d"}, {{"1", "2"}}, {2}, "UTF-8", ','},
        {"the header alone", "First,Last\n", {"First", "Last"}, {}, {}, "UTF-8", ','},
        {"a stray control character", "A,B\n\x1b[1m,x\f\n", {"A", "B"}, {{"\x1b[1m", "x\f"}}, {2}, "UTF-8", ','},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvReadResult result = ParseCsv(c.bytes);
        ASSERT_EQ(result.problem, CsvProblem::None);
        // fileBytes is the raw input length, marks included.
        EXPECT_EQ(result.fileBytes, c.bytes.size());
        EXPECT_EQ(result.table.header, c.header);
        EXPECT_EQ(result.table.rows, c.rows);
        EXPECT_EQ(result.table.rowLines, c.lines);
        // Fields always come out as UTF-8 text; encoding names the source, so Windows-1252 input
        // such as byte 0x92 arrives as ’.
        EXPECT_EQ(result.table.encoding, c.encoding);
        EXPECT_EQ(result.table.separator, c.separator);
    }
}

TEST(CsvReader, RefusesWhatIsNoTable)
{
    struct Case {
        const char* what;
        std::string bytes;
        CsvProblem problem;
        int line;
        // line, expected and found stay zero where the problem has no line or count.
        std::size_t expected, found;
    };
    // A line of blanks is a one-field record and is refused, unlike an empty line, which is
    // skipped. An open quote reports the line where it opened. Single control characters pass in
    // the accepted cases, while this run of five is refused.
    const Case cases[] = {
        {"no byte", "", CsvProblem::Empty, 0, 0, 0},
        {"only a UTF-8 mark", "\xEF\xBB\xBF", CsvProblem::Empty, 0, 0, 0},
        {"only a UTF-16 mark", "\xFF\xFE", CsvProblem::Empty, 0, 0, 0},
        {"only blank lines", "\r\n\n\r\n", CsvProblem::Empty, 0, 0, 0},
        {"a NUL byte", std::string("A,B\n1\0,2\n", 9), CsvProblem::NotText, 0, 0, 0},
        {"UTF-16 without a mark", std::string("A\0,\0B\0\n\0", 8), CsvProblem::NotText, 0, 0, 0},
        {"a NUL character in UTF-16", Utf16(std::u16string(u"A,B\n1,\0\n", 8), true), CsvProblem::NotText, 0, 0, 0},
        {"control characters", "A,B\n\x01\x02\x03\x04\x05,x\n", CsvProblem::NotText, 0, 0, 0},
        {"a longer record", "A,B\n1,2\n1,2,3\n", CsvProblem::RaggedRow, 3, 2, 3},
        {"a shorter record", "A,B,C\r\n1,2,3\r\n1,2\r\n", CsvProblem::RaggedRow, 3, 3, 2},
        {"after a record of three lines", "A,B\n\"x\ny\nz\",2\n3\n", CsvProblem::RaggedRow, 5, 2, 1},
        {"after blank lines", "A,B\n\n\r\n1\n", CsvProblem::RaggedRow, 4, 2, 1},
        {"a line of blanks", "A,B\n1,2\n  \n", CsvProblem::RaggedRow, 3, 2, 1},
        {"an open quote", "A,B\n1,2\n\"open,3\n4,5\n", CsvProblem::UnclosedQuote, 3, 0, 0},
        {"an open quote in the header", "\"A,B\n", CsvProblem::UnclosedQuote, 1, 0, 0},
        {"an open quote after a quoted line break", "A\n\"x\r\ny\"\n\"z\n", CsvProblem::UnclosedQuote, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvReadResult result = ParseCsv(c.bytes);
        EXPECT_EQ(result.problem, c.problem);
        EXPECT_EQ(result.line, c.line);
        EXPECT_EQ(result.expectedFields, c.expected);
        EXPECT_EQ(result.foundFields, c.found);
        // Refusal must leave no partial table.
        EXPECT_TRUE(result.table.header.empty());
        EXPECT_TRUE(result.table.rows.empty());
    }
}

TEST(CsvReader, ReadsFilesAndRefusesThoseItCannotOrMustNotRead)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const std::string bytes = "First,Last\r\n\"O'Brien, Jr.\",Lee\r\n";
    WriteFile(folder + "staff.csv", bytes);
    const CsvReadResult read = ReadCsvFile(folder + "staff.csv");
    ASSERT_EQ(read.problem, CsvProblem::None);
    EXPECT_EQ(read.fileBytes, bytes.size());
    EXPECT_EQ(read.table.rows, (Rows{{"O'Brien, Jr.", "Lee"}}));

    EXPECT_EQ(ReadCsvFile(folder + "missing.csv").problem, CsvProblem::Unreadable);
    // A folder path is refused as Unreadable, like a missing file.
    EXPECT_EQ(ReadCsvFile(folder).problem, CsvProblem::Unreadable);

    // Sparse files of zeros: one byte over the limit is refused unread, one
    // at the limit is read and found to be no text.
    QFile huge(QString::fromStdString(folder + "huge.csv"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(static_cast<qint64>(kMaxCsvFileBytes) + 1));
    huge.close();
    const CsvReadResult tooLarge = ReadCsvFile(folder + "huge.csv");
    EXPECT_EQ(tooLarge.problem, CsvProblem::TooLarge);
    // The size is reported even when the file is refused unread.
    EXPECT_EQ(tooLarge.fileBytes, kMaxCsvFileBytes + 1);
    // At the limit the same zeros are read, and their NUL bytes give NotText, which shows the
    // limit is inclusive.
    ASSERT_TRUE(huge.resize(static_cast<qint64>(kMaxCsvFileBytes)));
    const CsvReadResult atLimit = ReadCsvFile(folder + "huge.csv");
    EXPECT_EQ(atLimit.problem, CsvProblem::NotText);
    EXPECT_EQ(atLimit.fileBytes, kMaxCsvFileBytes);
}

TEST(CsvReader, ReportsProgressNowAndThenUpToTheEnd)
{
    std::string bytes = "First,Last,Note\n";
    // Rows with a quoted comma are repeated past 1 MiB, so the parse is long enough to report
    // several times.
    while (bytes.size() < 1024 * 1024)
        bytes += "Ann,Lee,\"a note, with a comma\"\n";
    std::vector<double> shares;
    const CsvReadResult result = ParseCsv(bytes, [&shares](double share) { shares.push_back(share); });
    ASSERT_EQ(result.problem, CsvProblem::None);
    ASSERT_FALSE(shares.empty());
    // Any rate from 8 to 40 reports passes for this size; shares must never fall, must start above
    // zero and must end at exactly 1.0.
    EXPECT_GE(shares.size(), 8u);
    EXPECT_LE(shares.size(), 40u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GT(shares.front(), 0.0);
    EXPECT_EQ(shares.back(), 1.0);
}
