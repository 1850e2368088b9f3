/*
 * Binds a statement to a connection and a result table and hands both to the connection on
 * execute. RunStatement and RowValues are the shared way to run a statement and read a row.
 */
#include "SqlCommand.h"

#include "DbConnection.h"

CSqlCommand::CSqlCommand(CDbConnection* connection, const std::string& sql)
    : m_connection(connection), m_sql(sql)
{
}

bool CSqlCommand::setResultTable(CResultTable* result)
{
    m_result = result;
    return true;
}

bool CSqlCommand::execute()
{
    return m_connection->execute(m_sql, m_result);
}

CResultTable RunStatement(CDbConnection& connection, const std::string& sql)
{
    CResultTable result;
    CSqlCommand command(&connection, sql);
    command.setResultTable(&result);
    command.execute();
    // The table is returned by value, and the command that pointed at it is gone by then.
    return result;
}

std::vector<std::string> RowValues(const CResultTable& row, int count, LineBreaks lineBreaks)
{
    std::vector<std::string> values;
    values.reserve(static_cast<size_t>(count));
    // A column past the reported count comes back empty.
    for (int column = 1; column <= count; ++column)
        values.push_back(row.getValue(column, lineBreaks));
    return values;
}
