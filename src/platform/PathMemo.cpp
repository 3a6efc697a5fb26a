/*
 * Keeps a short list of keys and paths behind one mutex and searches it linearly. path() moves a
 * hit to the front; on a miss it builds unlocked, then locks again to store the result.
 */
#include "platform/PathMemo.h"

#include "platform/SharedInstance.h"

#include <algorithm>

namespace lumrik {

PathMemo& PathMemo::shared()
{
    return sharedInstance<PathMemo>();
}

QPainterPath PathMemo::path(const Key& key, const std::function<QPainterPath()>& build)
{
    {
        std::lock_guard lock(m_mutex);
        if (auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                   [&key](const auto& entry) { return entry.first == key; });
            it != m_entries.end()) {
            // With the hit third, the order a b c becomes c a b.
            std::rotate(m_entries.begin(), it, it + 1);
            return m_entries.front().second;
        }
    }
    QPainterPath built = build();
    std::lock_guard lock(m_mutex);
    // Another thread may have stored this key during the unlocked build; erasing it first keeps
    // each key in the list once.
    std::erase_if(m_entries, [&key](const auto& entry) { return entry.first == key; });
    m_entries.insert(m_entries.begin(), {key, built});
    if (m_entries.size() > static_cast<size_t>(capacity))
        m_entries.resize(capacity);
    return built;
}

std::vector<PathMemo::Key> PathMemo::keys() const
{
    std::lock_guard lock(m_mutex);
    std::vector<Key> kept;
    kept.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        kept.push_back(entry.first);
    return kept;
}

void PathMemo::clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

} // namespace lumrik
