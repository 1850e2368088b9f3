#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The names and e-mail of every staff entry folded to one letter case once,
// with the entries in list order, so that searching on every keystroke costs
// one pass of plain comparisons however many people there are. Entries whose
// names change are re-folded and moved to their place on the next search.
class StaffSearchIndex
{
public:
    // first, middle, last name and e-mail of one entry, as stored.
    using NameParts = std::array<const std::string*, 4>;
    using PartsOf = std::function<NameParts(std::size_t)>;

    // Every entry is folded again on the next search.
    void InvalidateAll();
    // This entry's names or e-mail changed.
    void Invalidate(std::size_t index);

    // Brings the index up to the list's count entries (those beyond the
    // indexed ones are new) and returns every entry in list order.
    const std::vector<std::size_t>& Ordered(std::size_t count, const PartsOf& partsOf);

    // Whether the entry's names or e-mail contain the folded text.
    bool Contains(std::size_t index, const QString& foldedSearch) const;

private:
    struct Keys {
        QString first, middle, last, email;
        QString firstLast; // "first last"
        QString lastFirst; // "last, first"
    };
    bool Before(std::size_t a, std::size_t b) const;
    void Fold(std::size_t index, const NameParts& parts);

    std::vector<Keys> m_keys;
    std::vector<std::size_t> m_order;
    std::vector<std::size_t> m_stale;
    std::vector<bool> m_isStale;
    bool m_rebuild = true;
};
