#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Status of a cursor move past the last row.
constexpr std::int32_t DB_S_ENDOFROWSET = 0x00040EC6;

// How the line breaks of a value come back. Every reader gets CR LF, except
// one that writes the value back and must leave its bytes alone: the
// conversion cannot be undone for CR CR and LF CR.
enum class LineBreaks { CrLf, AsStored };

// Everything one SELECT returned, as text, read through a cursor.
class CResultTable
{
public:
    virtual ~CResultTable() = default;

    void clear();
    void addValue(const std::string& value);
    void endRow();

    std::int32_t moveFirst();
    std::int32_t moveNext();
    // 1-based; the empty text beyond the column count. Line breaks come back
    // as CR LF unless asked for as stored.
    std::string getValue(int column, LineBreaks lineBreaks = LineBreaks::CrLf) const;

    std::int32_t reportedRowCount() const { return m_reportedRowCount; }
    std::int32_t columnCount() const { return m_columnCount; }
    void setReportedCounts(std::int32_t rows, std::int32_t columns);
    size_t rowCount() const { return m_rows.size(); }

private:
    std::vector<std::string> m_buildingRow;
    std::vector<std::vector<std::string>> m_rows;
    size_t m_cursor = 0;
    std::int32_t m_reportedRowCount = 0;
    std::int32_t m_columnCount = 0;
};
