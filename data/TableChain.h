#pragma once

#include "BizObjectCollection.h"
#include "SqlTableHandler.h"
#include "TraceTableHandler.h"

#include <sstream>

// The usual chain over one table: the SQL handler outside, a trace handler
// inside writing to a stream that lives only as long as the chain.
template <class Record>
class CTableChain
{
public:
    CTableChain(CDbConnection& connection, CBizObjectCollection<Record>& collection)
        : m_handler(new CTraceTableHandler<Record>(nullptr, &m_trace, &collection), &connection, &collection)
    {
    }
    CTableHandler& handler() { return m_handler; }

private:
    std::ostringstream m_trace;
    CSqlTableHandler<Record> m_handler;
};

template <class Record>
bool LoadTable(CDbConnection& connection, CBizObjectCollection<Record>& collection)
{
    return CTableChain<Record>(connection, collection).handler().load();
}

template <class Record>
bool SaveTable(CDbConnection& connection, CBizObjectCollection<Record>& collection)
{
    return CTableChain<Record>(connection, collection).handler().save();
}
