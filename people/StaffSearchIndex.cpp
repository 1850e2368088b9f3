#include "StaffSearchIndex.h"

#include <algorithm>
#include <numeric>

namespace {

QString Folded(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toCaseFolded();
}

} // namespace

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

const std::vector<std::size_t>& StaffSearchIndex::Ordered(std::size_t count, const PartsOf& partsOf)
{
    if (m_rebuild || count < m_keys.size()) {
        m_keys.assign(count, Keys());
        for (std::size_t i = 0; i < count; ++i)
            Fold(i, partsOf(i));
        m_order.resize(count);
        std::iota(m_order.begin(), m_order.end(), std::size_t{0});
        std::sort(m_order.begin(), m_order.end(), [this](std::size_t a, std::size_t b) { return Before(a, b); });
        m_isStale.assign(count, false);
        m_stale.clear();
        m_rebuild = false;
        return m_order;
    }

    const std::size_t indexed = m_keys.size();
    if (m_stale.empty() && indexed == count)
        return m_order;

    // Entries whose names changed leave their place; they come back, with
    // the new entries, in one merge: a few edits cost one pass, not a sort.
    if (!m_stale.empty())
        m_order.erase(std::remove_if(m_order.begin(), m_order.end(), [this](std::size_t i) { return m_isStale[i]; }),
                      m_order.end());
    m_keys.resize(count);
    m_isStale.resize(count, false);
    for (std::size_t i = indexed; i < count; ++i)
        m_stale.push_back(i);
    for (std::size_t i : m_stale) {
        Fold(i, partsOf(i));
        m_isStale[i] = false;
    }
    const auto before = [this](std::size_t a, std::size_t b) { return Before(a, b); };
    std::sort(m_stale.begin(), m_stale.end(), before);
    const auto middle = static_cast<std::ptrdiff_t>(m_order.size());
    m_order.insert(m_order.end(), m_stale.begin(), m_stale.end());
    std::inplace_merge(m_order.begin(), m_order.begin() + middle, m_order.end(), before);
    m_stale.clear();
    return m_order;
}

bool StaffSearchIndex::Contains(std::size_t index, const QString& foldedSearch) const
{
    // "First Last" and "Last, First" hold the first and last names already.
    const Keys& k = m_keys[index];
    return k.firstLast.contains(foldedSearch) || k.lastFirst.contains(foldedSearch) ||
           k.middle.contains(foldedSearch) || k.email.contains(foldedSearch);
}

bool StaffSearchIndex::Before(std::size_t a, std::size_t b) const
{
    const Keys& x = m_keys[a];
    const Keys& y = m_keys[b];
    for (const QString Keys::*part : {&Keys::last, &Keys::first, &Keys::middle}) {
        const int order = QString::compare(x.*part, y.*part, Qt::CaseSensitive);
        if (order != 0)
            return order < 0;
    }
    // Equal names keep the order they were entered in.
    return a < b;
}

void StaffSearchIndex::Fold(std::size_t index, const NameParts& parts)
{
    Keys& k = m_keys[index];
    k.first = Folded(*parts[0]);
    k.middle = Folded(*parts[1]);
    k.last = Folded(*parts[2]);
    k.email = Folded(*parts[3]);
    k.firstLast = k.first + QLatin1Char(' ') + k.last;
    k.lastFirst = k.last + QLatin1String(", ") + k.first;
}
