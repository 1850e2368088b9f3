#pragma once

#include "BizObjectCollection.h"
#include "Record.h"
#include "TableHandler.h"

#include <ostream>

// Writes the operation and the keys of every record to a text stream.
template <class Record>
class CTraceTableHandler : public CTableHandler
{
public:
    CTraceTableHandler(CTableHandler* inner, std::ostream* out, CBizObjectCollection<Record>* collection)
        : CTableHandler(inner), m_out(out), m_collection(collection)
    {
    }

    bool dump() override { return report(CTableHandler::dump(), "dump"); }
    bool save() override { return report(CTableHandler::save(), "save"); }
    bool load() override { return report(CTableHandler::load(), "load"); }
    bool validate() override { return report(CTableHandler::validate(), "validate"); }

private:
    bool report(bool /*innerResult*/, const char* operation)
    {
        // Every record class reports under the one class name.
        *m_out << "CCoreValue::" << operation << "() " << '\n';
        if (m_collection)
            for (const Record* record : *m_collection)
                record->writeKeyLines(*m_out);
        return true;
    }

    std::ostream* m_out;
    CBizObjectCollection<Record>* m_collection;
};
