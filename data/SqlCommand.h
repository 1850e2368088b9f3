#pragma once

#include "BizBase.h"
#include "ResultTable.h"

#include <string>
#include <vector>

class CDbConnection;

// Something that can be run once.
class ICommand
{
public:
    virtual ~ICommand() = default;
    virtual bool execute() = 0;
};

// One statement bound to a connection and a result table.
class CSqlCommand : public ICommand, public CBizBase
{
public:
    CSqlCommand(CDbConnection* connection, const std::string& sql);

    bool setResultTable(CResultTable* result);
    bool execute() override;

private:
    CDbConnection* m_connection;
    std::string m_sql;
    CResultTable* m_result = nullptr;
};

// Runs one statement the way every data operation does: a fresh command and
// a fresh result table, which the caller reads when it is a query.
CResultTable RunStatement(CDbConnection& connection, const std::string& sql);

// Columns 1 to count of the current row, in order.
std::vector<std::string> RowValues(const CResultTable& row, int count, LineBreaks lineBreaks = LineBreaks::CrLf);

// The one loop every reader of query results uses.
template <typename RowReader>
void ForEachRow(CResultTable& table, RowReader&& read)
{
    for (std::int32_t status = table.moveFirst(); status >= 0 && status != DB_S_ENDOFROWSET;
         status = table.moveNext())
        read(table);
}
