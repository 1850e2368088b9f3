/*
 * Writes the pending changes of a list of records in one transaction and returns every record to
 * clean, restoring the earlier states when a statement throws.
 */
#include "SqlTableHandler.h"

#include "DbConnection.h"

#include <algorithm>

namespace {

bool needsWrite(const CRecord* record)
{
    const auto state = record->getState();
    // Any other state, clean included, needs no statement.
    return state == RecordModified || state == RecordNew || state == RecordDeleted;
}

} // namespace

void WriteRecordChanges(CDbConnection& connection, const std::vector<CRecord*>& records)
{
    // With nothing to write, no transaction is opened; the records are still all marked clean.
    if (std::none_of(records.begin(), records.end(), needsWrite)) {
        for (CRecord* record : records)
            record->setState(RecordClean);
        return;
    }
    // States are kept so that a failure can undo the clean marks set below.
    std::vector<std::int32_t> before;
    before.reserve(records.size());
    for (const CRecord* record : records)
        before.push_back(record->getState());

    try {
        CDbTransaction transaction(connection);
        for (CRecord* record : records) {
            switch (record->getState()) {
            case RecordModified:
                RunStatement(connection, record->updateStatement());
                break;
            case RecordNew:
                RunStatement(connection, record->insertStatement());
                break;
            case RecordDeleted:
                RunStatement(connection, record->deleteStatement());
                break;
            default:
                break;
            }
            // Set right away, also for records that needed no statement.
            record->setState(RecordClean);
        }
        transaction.commit();
    } catch (...) {
        // Nothing was written, so nothing may look written.
        for (size_t i = 0; i < records.size(); ++i)
            records[i]->setState(before[i]);
        // The transaction has left scope before this runs; the error goes on to the caller.
        throw;
    }
}
