#include "Record.h"

#include "TextFunctions.h"

#include <cassert>

CRecord::CRecord(const TableDef& definition)
    : m_definition(&definition), m_values(definition.columns.size())
{
}

CRecord::CRecord(const TableDef& definition, std::vector<std::string> values)
    : m_definition(&definition), m_values(std::move(values))
{
    m_values.resize(definition.columns.size());
}

bool CRecord::setValue(int column, const std::string& value)
{
    std::string& stored = m_values[static_cast<size_t>(column)];
    if (stored != value) {
        stored = value;
        setState(RecordModified);
    }
    return true;
}

void CRecord::clearValues()
{
    for (auto& v : m_values)
        v.clear();
}

namespace {

// "a, b, c" from the pieces each position gives.
template <typename Piece>
std::string joined(size_t count, Piece piece)
{
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ", ";
        text += piece(i);
    }
    return text;
}

std::string columnList(const TableDef& definition)
{
    return joined(definition.columns.size(), [&](size_t i) { return std::string(definition.columns[i]); });
}

} // namespace

std::string CRecord::whereClause() const
{
    // Key values are escaped like every other literal: a key holding an
    // apostrophe must not break the statement. Identifiers contain none.
    std::string where = "WHERE ";
    const auto& keys = m_definition->keys;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            where += "AND ";
        where += m_definition->columns[static_cast<size_t>(keys[i])];
        where += " = '" + EscapeSqlText(value(keys[i])) + "' ";
    }
    return where;
}

std::string CRecord::updateStatement() const
{
    return std::string("UPDATE ") + m_definition->table + " SET " +
           joined(m_values.size(),
                  [&](size_t i) {
                      return std::string(m_definition->columns[i]) + " = '" + EscapeSqlText(m_values[i]) + "'";
                  }) +
           "  " + whereClause();
}

std::string CRecord::insertStatement() const
{
    return std::string("INSERT INTO ") + m_definition->table + "(" + columnList(*m_definition) + "  )VALUES (" +
           joined(m_values.size(), [&](size_t i) { return "'" + EscapeSqlText(m_values[i]) + "'"; }) + ")";
}

std::string CRecord::deleteStatement() const
{
    return std::string("DELETE FROM ") + m_definition->table + " " + whereClause();
}

std::string CRecord::selectStatement(const TableDef& definition)
{
    return "SELECT " + columnList(definition) + "  FROM " + definition.table;
}

void CRecord::writeKeyLines(std::ostream& out) const
{
    for (int key : m_definition->keys)
        out << m_definition->columns[static_cast<size_t>(key)] << " = " << value(key) << '\n';
}
