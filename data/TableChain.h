#pragma once

#include "BizObjectCollection.h"
#include "SqlTableHandler.h"
#include "TraceTableHandler.h"

#include <sstream>

// The usual chain over one table: the SQL handler outside, a trace handler
// inside writing to a stream that lives only for the operation.
template <class Record>
bool LoadTable(CDbConnection& connection, CBizObjectCollection<Record>& collection)
{
    std::ostringstream traceStream;
    CSqlTableHandler<Record> handler(new CTraceTableHandler<Record>(nullptr, &traceStream, &collection),
                                     &connection, &collection);
    return handler.load();
}

template <class Record>
bool SaveTable(CDbConnection& connection, CBizObjectCollection<Record>& collection)
{
    std::ostringstream traceStream;
    CSqlTableHandler<Record> handler(new CTraceTableHandler<Record>(nullptr, &traceStream, &collection),
                                     &connection, &collection);
    return handler.save();
}
