#pragma once

#include "BizObjectCollection.h"
#include "DbConnection.h"
#include "Record.h"
#include "SqlCommand.h"

#include <string>
#include <utility>
#include <vector>

// Loads the rows of a record's table that a condition selects, in the way the
// table handler loads them all: one clean record per row, appended.
template <class Record>
void LoadRecordsWhere(CDbConnection& connection, CBizObjectCollection<Record>& collection,
                      const std::string& condition)
{
    CResultTable table = RunStatement(connection, CRecord::selectStatement(Record::tableDef()) + " WHERE " + condition);
    ForEachRow(table, [&](CResultTable& row) {
        std::vector<std::string> values(Record::ColumnCount);
        for (int i = 0; i < Record::ColumnCount; ++i)
            values[static_cast<size_t>(i)] = row.getValue(i + 1);
        collection.load(new Record(std::move(values)));
    });
}
