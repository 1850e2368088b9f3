/*
 * Gathers a query's rows through addValue and endRow, then reads them through a cursor. moveFirst
 * and moveNext return 0 on a row and DB_S_ENDOFROWSET past the last one. getValue is limited by
 * the column count set through setReportedCounts.
 */
#include "ResultTable.h"

#include "TextFunctions.h"

void CResultTable::clear()
{
    m_buildingRow.clear();
    m_rows.clear();
    m_cursor = 0;
}

void CResultTable::addValue(const std::string& value)
{
    m_buildingRow.push_back(value);
}

void CResultTable::endRow()
{
    m_rows.push_back(std::move(m_buildingRow));
    // Emptying the moved-from vector leaves the next row starting from nothing.
    m_buildingRow.clear();
}

std::int32_t CResultTable::moveFirst()
{
    if (m_rows.empty())
        return DB_S_ENDOFROWSET;
    m_cursor = 0;
    return 0;
}

std::int32_t CResultTable::moveNext()
{
    if (m_rows.empty())
        return DB_S_ENDOFROWSET;
    // The cursor stops at one past the last row, so further calls keep reporting the end.
    if (m_cursor < m_rows.size())
        ++m_cursor;
    return m_cursor >= m_rows.size() ? DB_S_ENDOFROWSET : 0;
}

std::string CResultTable::getValue(int column, LineBreaks lineBreaks) const
{
    // Until setReportedCounts gives a column count, every column reads as empty; with a count of
    // 2, column 3 is empty too.
    if (column > m_columnCount || column < 1 || m_cursor >= m_rows.size())
        return std::string();
    const auto& row = m_rows[m_cursor];
    if (static_cast<size_t>(column) > row.size())
        return std::string();
    std::string value = row[static_cast<size_t>(column) - 1];
    if (lineBreaks == LineBreaks::CrLf)
        ConvertLineBreaks(value, true);
    return value;
}

void CResultTable::setReportedCounts(std::int32_t rows, std::int32_t columns)
{
    m_reportedRowCount = rows;
    m_columnCount = columns;
}
