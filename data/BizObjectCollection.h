#pragma once

#include "BizBase.h"
#include "BizObject.h"

#include <memory>
#include <vector>

// The owning, ordered list of records of one class.
template <class Record>
class CBizObjectCollection : public CBizBase
{
public:
    using const_iterator = typename std::vector<Record*>::const_iterator;

    CBizObjectCollection() = default;
    CBizObjectCollection(const CBizObjectCollection&) = delete;
    CBizObjectCollection& operator=(const CBizObjectCollection&) = delete;
    ~CBizObjectCollection() override { clear(); }

    // A record the caller made, to be inserted; the collection owns it.
    void add(Record* record) { take(record, RecordNew, "CBizObjectCollection::add()"); }
    // A record read from the database; the collection owns it.
    void load(Record* record) { take(record, RecordClean, "CBizObjectCollection::load()"); }

    void clear()
    {
        trace("CBizObjectCollection::clear()");
        std::vector<Record*> records;
        records.swap(m_records);
        for (Record* record : records)
            delete record;
    }

    const_iterator begin() const { return m_records.begin(); }
    const_iterator end() const { return m_records.end(); }
    size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    Record* at(size_t index) const { return m_records.at(index); }

private:
    void take(Record* record, RecordState state, const char* what)
    {
        std::unique_ptr<Record> owned(record);
        trace(what);
        // Through the base: a record class may have a column named State.
        static_cast<CBizObject*>(owned.get())->setState(state);
        m_records.push_back(owned.get());
        owned.release();
    }

    std::vector<Record*> m_records;
};
