#pragma once

#include "BizObject.h"

#include <ostream>
#include <string>
#include <vector>

// What the statements of one table are built from.
struct TableDef {
    const char* table;
    std::vector<const char*> columns; // in statement order
    std::vector<int> keys;            // column positions, in WHERE and trace order
};

// A row of one table: one text per column, with the statements that write it.
// The record classes of every table derive from this and only add named
// accessors (see RecordClasses.h).
class CRecord : public CBizObject
{
public:
    const TableDef& definition() const { return *m_definition; }
    const std::string& value(int column) const { return m_values[static_cast<size_t>(column)]; }
    // Stores a different value and marks the record modified; the same value changes nothing.
    bool setValue(int column, const std::string& value);
    void clearValues();

    std::string updateStatement() const;
    std::string insertStatement() const;
    std::string deleteStatement() const;
    static std::string selectStatement(const TableDef& definition);

    // "Column = value" for each key column, one line each.
    void writeKeyLines(std::ostream& out) const;

protected:
    explicit CRecord(const TableDef& definition);
    CRecord(const TableDef& definition, std::vector<std::string> values);
    void copyValuesFrom(const CRecord& other) { m_values = other.m_values; }

private:
    void appendWhereClause(std::string& sql) const;

    const TableDef* m_definition;
    std::vector<std::string> m_values;
};
