#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The names and e-mail of every staff entry folded to one letter case once
// and laid end to end in one UTF-8 text, with the entries in list order. A
// search on every keystroke is then one sweep of the C library's byte
// search over that text however many people there are (a valid UTF-8 text
// found in valid UTF-8 always starts and ends on whole characters), and
// showing the list needs no sorting. Entries whose names change are folded
// again and moved to their place on the next search.
class StaffSearchIndex
{
public:
    // first, middle, last name and e-mail of one entry, as stored.
    using NameParts = std::array<const std::string*, 4>;
    using PartsOf = std::function<NameParts(std::size_t)>;

    // Every entry is folded again on the next refresh.
    void InvalidateAll();
    // This entry's names or e-mail changed.
    void Invalidate(std::size_t index);

    // Brings the index up to the list's count entries; those beyond the
    // indexed ones are new.
    void Refresh(std::size_t count, const PartsOf& partsOf);
    // Every entry in list order: last name, first name, middle name, each
    // without letter case; equal names in the order they were entered.
    const std::vector<std::size_t>& Order() const { return m_order; }
    // Sets hits[i] for every entry whose first, middle or last name, whole
    // name ("first last", "last, first") or e-mail contains the text, given
    // folded to one letter case and in UTF-8 as the entries are.
    void FindAll(std::string_view foldedSearch, std::vector<char>& hits) const;

    // The text folded the way the index folds every entry.
    static std::string Folded(const std::string& text);

private:
    // Where one entry's text lies: "first last", "last, first", middle and
    // e-mail, each followed by kBreak.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t first = 0, last = 0, middle = 0, email = 0; // lengths
        std::uint32_t Size() const { return 2 * (first + last) + 3 + middle + email + 4; }
    };
    std::string_view Part(const Span& span, int part) const;
    std::string_view First(const Span& span) const;
    std::string_view Last(const Span& span) const;
    bool Before(std::size_t a, std::size_t b) const;
    void Fold(std::size_t index, const NameParts& parts);
    void Rebuild(std::size_t count, const PartsOf& partsOf);

    std::string m_text;
    std::vector<Span> m_spans; // by entry
    // Entries by where their text starts; an entry folded again leaves its
    // old text behind, recognised by an offset its span no longer has.
    std::vector<std::pair<std::uint32_t, std::size_t>> m_byOffset;
    std::size_t m_liveChars = 0;
    std::vector<std::size_t> m_order;
    std::vector<std::size_t> m_stale;
    std::vector<bool> m_isStale;
    bool m_rebuild = true;
};
