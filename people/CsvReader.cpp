#include "CsvReader.h"

#include "CsvTextDecoding.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Control characters a text file may hold by accident (a stray escape, a
// vertical tab from an old database export) before it counts as binary.
const int kMaxStrayControls = 4;
// The share done is reported this often: often enough for a smooth bar,
// rarely enough to cost nothing.
const std::size_t kProgressStep = 64 * 1024;

bool IsLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool LooksBinary(const std::string& text)
{
    if (std::memchr(text.data(), '\0', text.size()))
        return true;
    int strays = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F)
            if (++strays > kMaxStrayControls)
                return true;
    }
    return false;
}

bool OnlyWhitespace(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n\f") == std::string::npos;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\f\v");
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(" \t\f\v");
    return text.substr(first, last - first + 1);
}

// The separator the header line uses most outside quotes; a comma when
// none does or when the comma ties with another.
char GuessSeparator(const std::string& text, std::size_t headerStart)
{
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (std::size_t i = headerStart; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (IsLineBreak(c))
            break;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
    }
    if (commas >= semicolons && commas >= tabs)
        return ',';
    return semicolons >= tabs ? ';' : '\t';
}

// Reads records from decoded text, counting physical lines as it goes so
// that a problem can name the line a person sees in an editor.
class CsvParser
{
public:
    CsvParser(const std::string& text, char separator, const CsvProgress& progress)
        : m_text(text)
        , m_separator(separator)
        , m_progress(progress)
    {
    }

    // Skips wholly empty lines; false at the end of the text.
    bool AtRecord()
    {
        while (m_pos < m_text.size() && IsLineBreak(m_text[m_pos]))
            SkipLineBreak();
        return m_pos < m_text.size();
    }

    int Line() const { return m_line; }

    // The fields of the record at the current position; false when the text
    // ends inside quotes, with the line the quoted field starts on.
    bool ReadRecord(std::vector<std::string>& fields, int& unclosedLine)
    {
        fields.clear();
        for (;;) {
            fields.emplace_back();
            if (!ReadField(fields.back(), unclosedLine))
                return false;
            if (m_pos < m_text.size() && m_text[m_pos] == m_separator) {
                ++m_pos;
                continue;
            }
            if (m_pos < m_text.size())
                SkipLineBreak();
            ReportProgress();
            return true;
        }
    }

private:
    bool ReadField(std::string& field, int& unclosedLine)
    {
        const std::size_t start = m_pos;
        std::size_t p = m_pos;
        while (p < m_text.size() && IsBlank(m_text[p]) && m_text[p] != m_separator)
            ++p;
        if (p < m_text.size() && m_text[p] == '"') {
            // Blanks written around a quoted field only lay the line out.
            m_pos = p + 1;
            if (!ReadQuoted(field, unclosedLine))
                return false;
            while (m_pos < m_text.size() && IsBlank(m_text[m_pos]) && m_text[m_pos] != m_separator)
                ++m_pos;
        } else {
            m_pos = start;
        }
        // Unquoted text, or whatever a careless writer put after the closing
        // quote: kept as it stands rather than lost.
        const std::size_t rest = m_pos;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == m_separator || IsLineBreak(c))
                break;
            ++m_pos;
        }
        field.append(m_text, rest, m_pos - rest);
        return true;
    }

    bool ReadQuoted(std::string& field, int& unclosedLine)
    {
        const int startLine = m_line;
        for (;;) {
            const std::size_t quote = m_text.find('"', m_pos);
            if (quote == std::string::npos) {
                unclosedLine = startLine;
                return false;
            }
            CountLines(m_pos, quote);
            field.append(m_text, m_pos, quote - m_pos);
            m_pos = quote + 1;
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                field += '"';
                ++m_pos;
                continue;
            }
            return true;
        }
    }

    // Line breaks held inside a quoted field: CR LF, LF and a lone CR each end a line.
    void CountLines(std::size_t from, std::size_t to)
    {
        for (std::size_t i = from; i < to; ++i) {
            const char c = m_text[i];
            if (c == '\n' || (c == '\r' && (i + 1 >= m_text.size() || m_text[i + 1] != '\n')))
                ++m_line;
        }
    }

    void SkipLineBreak()
    {
        if (m_text[m_pos] == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    void ReportProgress()
    {
        if (m_progress && m_pos >= m_nextReport) {
            m_nextReport = m_pos + kProgressStep;
            m_progress(static_cast<double>(m_pos) / static_cast<double>(m_text.size()));
        }
    }

    const std::string& m_text;
    const char m_separator;
    const CsvProgress& m_progress;
    std::size_t m_pos = 0;
    std::size_t m_nextReport = kProgressStep;
    int m_line = 1;
};

CsvReadResult ParseDecoded(const DecodedCsvText& decoded, const CsvProgress& progress)
{
    CsvReadResult result;
    const std::string& text = decoded.text;
    if (OnlyWhitespace(text)) {
        result.problem = CsvProblem::Empty;
        return result;
    }
    if (LooksBinary(text)) {
        result.problem = CsvProblem::NotText;
        return result;
    }

    const std::size_t headerStart = text.find_first_not_of("\r\n");
    CsvTable table;
    table.encoding = decoded.encoding;
    table.separator = GuessSeparator(text, headerStart);

    CsvParser parser(text, table.separator, progress);
    std::vector<std::string> fields;
    int unclosedLine = 0;
    bool header = true;
    while (parser.AtRecord()) {
        const int line = parser.Line();
        if (!parser.ReadRecord(fields, unclosedLine)) {
            result.problem = CsvProblem::UnclosedQuote;
            result.line = unclosedLine;
            return result;
        }
        if (header) {
            for (const std::string& name : fields)
                table.header.push_back(Trimmed(name));
            header = false;
            continue;
        }
        if (fields.size() != table.header.size()) {
            result.problem = CsvProblem::RaggedRow;
            result.line = line;
            result.expectedFields = table.header.size();
            result.foundFields = fields.size();
            return result;
        }
        table.rows.push_back(std::move(fields));
        table.rowLines.push_back(line);
        fields = std::vector<std::string>();
        fields.reserve(table.header.size());
    }
    if (progress)
        progress(1.0);
    result.table = std::move(table);
    return result;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

CsvReadResult ParseCsv(const std::string& bytes, const CsvProgress& progress)
{
    if (bytes.size() > kMaxCsvFileBytes) {
        CsvReadResult result;
        result.problem = CsvProblem::TooLarge;
        result.fileBytes = bytes.size();
        return result;
    }
    CsvReadResult result = ParseDecoded(DecodeCsvBytes(bytes), progress);
    result.fileBytes = bytes.size();
    return result;
}

CsvReadResult ReadCsvFile(const std::string& path, const CsvProgress& progress)
{
    CsvReadResult result;
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        result.problem = CsvProblem::Unreadable;
        return result;
    }
    result.fileBytes = static_cast<std::uint64_t>(status.st_size);
    // Refused before a byte is read: a mistaken choice of a huge file must
    // not fill the memory.
    if (result.fileBytes > kMaxCsvFileBytes) {
        result.problem = CsvProblem::TooLarge;
        return result;
    }

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        result.problem = CsvProblem::Unreadable;
        return result;
    }
    std::string bytes(static_cast<std::size_t>(result.fileBytes), '\0');
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get())) {
        result.problem = CsvProblem::Unreadable;
        return result;
    }
    bytes.resize(read);
    return ParseCsv(bytes, progress);
}
