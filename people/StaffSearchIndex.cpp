#include "StaffSearchIndex.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// Ends every part of every entry: a byte no UTF-8 text holds, so that no
// search can match across two parts or two entries.
const char kBreak = '\xFF';

std::uint32_t Length(const std::string& text)
{
    return static_cast<std::uint32_t>(text.size());
}

} // namespace

std::string StaffSearchIndex::Folded(const std::string& text)
{
    const QByteArray folded =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toCaseFolded().toUtf8();
    return std::string(folded.constData(), static_cast<std::size_t>(folded.size()));
}

void StaffSearchIndex::InvalidateAll()
{
    m_rebuild = true;
}

void StaffSearchIndex::Invalidate(std::size_t index)
{
    // Entries not indexed yet are folded when they arrive.
    if (m_rebuild || index >= m_isStale.size() || m_isStale[index])
        return;
    m_isStale[index] = true;
    m_stale.push_back(index);
}

void StaffSearchIndex::Refresh(std::size_t count, const PartsOf& partsOf)
{
    if (m_rebuild || count < m_spans.size()) {
        Rebuild(count, partsOf);
        return;
    }
    const std::size_t indexed = m_spans.size();
    if (m_stale.empty() && indexed == count)
        return;

    // Entries whose names changed leave their place; they come back, with
    // the new entries, in one merge: a few edits cost one pass, not a sort.
    if (!m_stale.empty())
        m_order.erase(std::remove_if(m_order.begin(), m_order.end(), [this](std::size_t i) { return m_isStale[i]; }),
                      m_order.end());
    for (const std::size_t i : m_stale)
        m_liveChars -= m_spans[i].Size();

    // Text left behind by entries folded again is dropped once it outweighs
    // the text in use, so that edits cannot make the search slower and slower.
    if (m_text.size() - m_liveChars > m_liveChars + 65536) {
        std::string text;
        text.reserve(m_liveChars);
        m_byOffset.clear();
        for (std::size_t i = 0; i < indexed; ++i) {
            if (m_isStale[i])
                continue;
            Span& span = m_spans[i];
            const auto offset = static_cast<std::uint32_t>(text.size());
            text.append(m_text, span.offset, span.Size());
            span.offset = offset;
            m_byOffset.emplace_back(offset, i);
        }
        m_text.swap(text);
    }

    m_spans.resize(count);
    m_isStale.resize(count, false);
    for (std::size_t i = indexed; i < count; ++i)
        m_stale.push_back(i);
    for (const std::size_t i : m_stale) {
        Fold(i, partsOf(i));
        m_isStale[i] = false;
    }
    const auto before = [this](std::size_t a, std::size_t b) { return Before(a, b); };
    std::sort(m_stale.begin(), m_stale.end(), before);
    const auto middle = static_cast<std::ptrdiff_t>(m_order.size());
    m_order.insert(m_order.end(), m_stale.begin(), m_stale.end());
    std::inplace_merge(m_order.begin(), m_order.begin() + middle, m_order.end(), before);
    m_stale.clear();
}

void StaffSearchIndex::FindAll(std::string_view foldedSearch, std::vector<char>& hits) const
{
    hits.assign(m_spans.size(), 0);
    if (foldedSearch.empty())
        return;
    const char* const text = m_text.data();
    const std::size_t size = m_text.size();
    // Hits come in text order, so the entry holding each one is found by
    // walking forward, never by searching from the start.
    auto holder = m_byOffset.begin();
    for (std::size_t from = 0; from < size;) {
        const void* hit = ::memmem(text + from, size - from, foldedSearch.data(), foldedSearch.size());
        if (!hit)
            break;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
        while (holder + 1 != m_byOffset.end() && (holder + 1)->first <= at)
            ++holder;
        const Span& span = m_spans[holder->second];
        if (span.offset == holder->first) {
            hits[holder->second] = 1;
            from = span.offset + span.Size(); // one hit is enough
        } else {
            // Text an entry left behind: nothing to find there.
            from = holder + 1 == m_byOffset.end() ? size : (holder + 1)->first;
        }
    }
}

std::string_view StaffSearchIndex::Part(const Span& span, int part) const
{
    const std::uint32_t lengths[4] = {span.first + 1 + span.last, span.last + 2 + span.first, span.middle, span.email};
    std::size_t offset = span.offset;
    for (int p = 0; p < part; ++p)
        offset += lengths[p] + 1;
    return std::string_view(m_text).substr(offset, lengths[part]);
}

std::string_view StaffSearchIndex::First(const Span& span) const
{
    return std::string_view(m_text).substr(span.offset, span.first);
}

std::string_view StaffSearchIndex::Last(const Span& span) const
{
    return std::string_view(m_text).substr(span.offset + span.first + 1, span.last);
}

bool StaffSearchIndex::Before(std::size_t a, std::size_t b) const
{
    const Span& x = m_spans[a];
    const Span& y = m_spans[b];
    int order = Last(x).compare(Last(y));
    if (order == 0)
        order = First(x).compare(First(y));
    if (order == 0)
        order = Part(x, 2).compare(Part(y, 2));
    // Equal names keep the order they were entered in.
    return order != 0 ? order < 0 : a < b;
}

void StaffSearchIndex::Fold(std::size_t index, const NameParts& parts)
{
    const std::string first = Folded(*parts[0]), middle = Folded(*parts[1]), last = Folded(*parts[2]),
                      email = Folded(*parts[3]);
    Span& span = m_spans[index];
    span.offset = static_cast<std::uint32_t>(m_text.size());
    span.first = Length(first);
    span.last = Length(last);
    span.middle = Length(middle);
    span.email = Length(email);
    m_text.append(first).append(1, ' ').append(last).append(1, kBreak);
    m_text.append(last).append(", ").append(first).append(1, kBreak);
    m_text.append(middle).append(1, kBreak).append(email).append(1, kBreak);
    m_byOffset.emplace_back(span.offset, index);
    m_liveChars += span.Size();
}

void StaffSearchIndex::Rebuild(std::size_t count, const PartsOf& partsOf)
{
    m_text.clear();
    m_byOffset.clear();
    m_byOffset.reserve(count);
    m_spans.assign(count, Span());
    m_liveChars = 0;
    for (std::size_t i = 0; i < count; ++i)
        Fold(i, partsOf(i));
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
    std::sort(m_order.begin(), m_order.end(), [this](std::size_t a, std::size_t b) { return Before(a, b); });
    m_isStale.assign(count, false);
    m_stale.clear();
    m_rebuild = false;
}
