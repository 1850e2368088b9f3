/*
 * Holds one text per column of a table described by a TableDef and turns them into SQL text.
 * UPDATE and DELETE share the WHERE clause built from the key columns, INSERT lists every column,
 * and SELECT needs only the definition. Every value goes in as a quoted literal escaped by
 * AppendEscapedSqlText. The record keeps only a pointer to its definition, so the definition must
 * outlive it.
 */
#include "Record.h"

#include "TextFunctions.h"

CRecord::CRecord(const TableDef& definition)
    : m_definition(&definition), m_values(definition.columns.size())
{
}

CRecord::CRecord(const TableDef& definition, std::vector<std::string> values)
    : m_definition(&definition), m_values(std::move(values))
{
    // Pads a short list with empty texts, or cuts a long one, so the statement builders find one
    // text per column.
    m_values.resize(definition.columns.size());
}

bool CRecord::setValue(int column, const std::string& value)
{
    // The column must be a valid position; it is not checked.
    std::string& stored = m_values[static_cast<size_t>(column)];
    // Only a real change marks the record modified, so storing the same text again keeps a clean
    // record out of the next save.
    if (stored != value) {
        stored = value;
        setState(RecordModified);
    }
    return true;
}

void CRecord::clearValues()
{
    // Keeps the number of texts and leaves the record state as it was.
    for (auto& v : m_values)
        v.clear();
}

namespace {

// Statements are built by appending into one buffer: saving a large
// collection builds thousands of them.

// "a, b, c", each piece appended by the given function.
template <typename AppendPiece>
void appendJoined(std::string& sql, size_t count, AppendPiece appendPiece)
{
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            sql += ", ";
        appendPiece(i);
    }
}

void appendColumnList(std::string& sql, const TableDef& definition)
{
    appendJoined(sql, definition.columns.size(), [&](size_t i) { sql += definition.columns[i]; });
}

void appendLiteral(std::string& sql, const std::string& value)
{
    sql += '\'';
    AppendEscapedSqlText(sql, value);
    sql += '\'';
}

size_t valuesSize(const std::vector<std::string>& values)
{
    size_t size = 0;
    for (const auto& v : values)
        size += v.size();
    return size;
}

} // namespace

void CRecord::appendWhereClause(std::string& sql) const
{
    // Key values are escaped like every other literal: a key holding an
    // apostrophe must not break the statement. Identifiers contain none.
    sql += "WHERE ";
    const auto& keys = m_definition->keys;
    // Example: keys {0, 2} over columns Id, Name, Kind with values 7, a, x give "WHERE Id = '7'
    // AND Kind = 'x' ".
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            sql += "AND ";
        sql += m_definition->columns[static_cast<size_t>(keys[i])];
        sql += " = ";
        appendLiteral(sql, value(keys[i]));
        sql += ' ';
    }
}

std::string CRecord::updateStatement() const
{
    std::string sql;
    // Leaves room for every value doubling under escaping, plus about 24 characters per column for
    // its name, quotes and separators.
    sql.reserve(64 + 2 * valuesSize(m_values) + 24 * m_values.size());
    sql += "UPDATE ";
    sql += m_definition->table;
    sql += " SET ";
    appendJoined(sql, m_values.size(), [&](size_t i) {
        sql += m_definition->columns[i];
        sql += " = ";
        appendLiteral(sql, m_values[i]);
    });
    sql += "  ";
    appendWhereClause(sql);
    return sql;
}

std::string CRecord::insertStatement() const
{
    std::string sql;
    sql.reserve(64 + valuesSize(m_values) + 24 * m_values.size());
    sql += "INSERT INTO ";
    sql += m_definition->table;
    sql += '(';
    appendColumnList(sql, *m_definition);
    sql += "  )VALUES (";
    appendJoined(sql, m_values.size(), [&](size_t i) { appendLiteral(sql, m_values[i]); });
    sql += ')';
    return sql;
}

std::string CRecord::deleteStatement() const
{
    std::string sql = std::string("DELETE FROM ") + m_definition->table + " ";
    appendWhereClause(sql);
    return sql;
}

std::string CRecord::selectStatement(const TableDef& definition)
{
    std::string sql = "SELECT ";
    appendColumnList(sql, definition);
    sql += "  FROM ";
    sql += definition.table;
    return sql;
}

void CRecord::writeKeyLines(std::ostream& out) const
{
    // Key values are written as stored, without quotes or escaping.
    for (int key : m_definition->keys)
        out << m_definition->columns[static_cast<size_t>(key)] << " = " << value(key) << '\n';
}
