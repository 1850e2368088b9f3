#pragma once

#include <memory>
#include <utility>
#include <vector>

// The ordered entries of one list of an evaluation, owned, with a cursor the
// pages move. Entries keep their address while they are in the list. After a
// removal the cursor is unset; callers position it again before reading.
template <class Entry>
class EntryList
{
public:
    int count() const { return static_cast<int>(m_entries.size()); }

    bool first() { return moveTo(0); }
    bool last() { return moveTo(count() - 1); }
    bool at(int index) { return moveTo(index); }
    bool next() { return m_cursor >= 0 && moveTo(m_cursor + 1); }
    bool previous() { return m_cursor > 0 && moveTo(m_cursor - 1); }

    // The entry under the cursor; null while the cursor is unset.
    Entry* current() { return m_cursor >= 0 ? m_entries[static_cast<size_t>(m_cursor)].get() : nullptr; }
    const Entry* current() const
    {
        return m_cursor >= 0 ? m_entries[static_cast<size_t>(m_cursor)].get() : nullptr;
    }

    // An entry with the defaults (a new identifier), under the cursor.
    Entry& appendNew()
    {
        m_entries.push_back(std::make_unique<Entry>());
        m_cursor = count() - 1;
        return *m_entries.back();
    }

    // A given entry, under the cursor.
    Entry& append(Entry entry)
    {
        m_entries.push_back(std::make_unique<Entry>(std::move(entry)));
        m_cursor = count() - 1;
        return *m_entries.back();
    }

    void removeLast()
    {
        if (!m_entries.empty())
            m_entries.pop_back();
        m_cursor = -1;
    }

    void removeAt(int index)
    {
        if (index >= 0 && index < count())
            m_entries.erase(m_entries.begin() + index);
        m_cursor = -1;
    }

    void clear()
    {
        m_entries.clear();
        m_cursor = -1;
    }

    // Reading without moving the cursor.
    const Entry& operator[](int index) const { return *m_entries.at(static_cast<size_t>(index)); }
    Entry& operator[](int index) { return *m_entries.at(static_cast<size_t>(index)); }

    template <class Value, class Base>
    class Iterator
    {
    public:
        explicit Iterator(Base position) : m_position(position) {}
        Value& operator*() const { return **m_position; }
        Value* operator->() const { return m_position->get(); }
        Iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_position != other.m_position; }
        bool operator==(const Iterator& other) const { return m_position == other.m_position; }

    private:
        Base m_position;
    };
    using iterator = Iterator<Entry, typename std::vector<std::unique_ptr<Entry>>::iterator>;
    using const_iterator = Iterator<const Entry, typename std::vector<std::unique_ptr<Entry>>::const_iterator>;

    iterator begin() { return iterator(m_entries.begin()); }
    iterator end() { return iterator(m_entries.end()); }
    const_iterator begin() const { return const_iterator(m_entries.begin()); }
    const_iterator end() const { return const_iterator(m_entries.end()); }

private:
    bool moveTo(int index)
    {
        if (index < 0 || index >= count())
            return false;
        m_cursor = index;
        return true;
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_cursor = -1;
};
