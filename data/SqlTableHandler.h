#pragma once

#include "BizObjectCollection.h"
#include "Record.h"
#include "SqlCommand.h"
#include "TableHandler.h"

#include <string>
#include <vector>

class CDbConnection;

// Writes every new, changed and deleted record of the list with its own
// statement, all in one transaction, and marks them clean. Should a statement
// fail, the transaction is rolled back and the records keep their states.
void WriteRecordChanges(CDbConnection& connection, const std::vector<CRecord*>& records);

// Moves a whole table between the database and a collection.
template <class Record>
class CSqlTableHandler : public CTableHandler
{
public:
    CSqlTableHandler(CTableHandler* inner, CDbConnection* connection, CBizObjectCollection<Record>* collection)
        : CTableHandler(inner), m_connection(connection), m_collection(collection)
    {
    }

    bool dump() override
    {
        CTableHandler::dump();
        return false;
    }
    bool validate() override
    {
        CTableHandler::validate();
        return false;
    }

    bool save() override
    {
        CTableHandler::save();
        if (!m_collection)
            return false;
        WriteRecordChanges(*m_connection, std::vector<CRecord*>(m_collection->begin(), m_collection->end()));
        return true;
    }

    bool load() override
    {
        CTableHandler::load();
        if (!m_collection)
            return false;
        m_collection->clear();
        CResultTable table = RunStatement(*m_connection, CRecord::selectStatement(Record::tableDef()));
        ForEachRow(table, [this](CResultTable& row) {
            m_collection->load(new Record(RowValues(row, Record::ColumnCount)));
        });
        return true;
    }

private:
    CDbConnection* m_connection;
    CBizObjectCollection<Record>* m_collection;
};
