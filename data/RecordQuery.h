#pragma once

#include "BizObjectCollection.h"
#include "DbConnection.h"
#include "Record.h"
#include "SqlCommand.h"

#include <string>

// Loads the rows of a record's table that a condition selects (every row when
// the condition is empty), in the way the table handler loads them all: one
// clean record per row, appended.
template <class Record>
void LoadRecordsWhere(CDbConnection& connection, CBizObjectCollection<Record>& collection,
                      const std::string& condition, LineBreaks lineBreaks = LineBreaks::CrLf)
{
    std::string sql = CRecord::selectStatement(Record::tableDef());
    if (!condition.empty())
        sql += " WHERE " + condition;
    CResultTable table = RunStatement(connection, sql);
    ForEachRow(table, [&](CResultTable& row) {
        collection.load(new Record(RowValues(row, Record::ColumnCount, lineBreaks)));
    });
}
