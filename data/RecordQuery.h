#pragma once

#include "BizObjectCollection.h"
#include "DbConnection.h"
#include "Record.h"
#include "SqlCommand.h"

#include <string>

// Loads the rows of a record's table that a condition selects, in the way the
// table handler loads them all: one clean record per row, appended.
template <class Record>
void LoadRecordsWhere(CDbConnection& connection, CBizObjectCollection<Record>& collection,
                      const std::string& condition)
{
    CResultTable table = RunStatement(connection, CRecord::selectStatement(Record::tableDef()) + " WHERE " + condition);
    ForEachRow(table, [&](CResultTable& row) { collection.load(new Record(RowValues(row, Record::ColumnCount))); });
}
