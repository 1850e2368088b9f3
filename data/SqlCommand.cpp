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
    return result;
}
