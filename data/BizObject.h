#pragma once

#include "BizBase.h"

#include <cstdint>

// Where a record stands against the database.
enum RecordState : std::int32_t {
    RecordNone = 0,      // constructed, not yet in a collection
    RecordClean = 5,     // as in the database
    RecordNew = 10,      // to be inserted
    RecordModified = 15, // to be updated
    RecordDeleted = 20,  // to be deleted
};

// Base of every record class.
class CBizObject : public CBizBase
{
public:
    CBizObject() = default;
    // A copy is a new record: it has not been placed anywhere yet.
    CBizObject(const CBizObject&) : CBizBase() {}
    CBizObject& operator=(const CBizObject&) = default;

    std::int32_t getState() const { return m_state; }
    bool setState(std::int32_t state)
    {
        m_state = state;
        return true;
    }

private:
    std::int32_t m_state = RecordNone;
};

// The record state of any record, also of one with a column named State.
inline std::int32_t RecordStateOf(const CBizObject& record)
{
    return record.getState();
}
