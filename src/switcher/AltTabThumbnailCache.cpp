/*
 * Keeps one preview per window in a hash, together with a running pixel total and a use counter.
 * Storing or using an entry gives it the next counter value, and evict drops the lowest values
 * until both limits hold or one entry is left. Every path that removes or replaces an entry must
 * adjust the total as well, or eviction would work from a wrong sum.
 */
#include "switcher/AltTabThumbnailCache.h"

#include <QHashFunctions>

namespace lumrik {

quint64 AltTabThumbnail::fingerprintOf(const QImage& image)
{
    const int size[2] = {image.width(), image.height()};
    // The size seeds the pixel hash, so that a 2 by 8 and a 4 by 4 image with the same bytes are
    // told apart. A null image hashes its size alone.
    size_t seed = qHashBits(size, sizeof size);
    if (!image.isNull())
        seed = qHashBits(image.constBits(), size_t(image.sizeInBytes()), seed);
    return quint64(seed);
}

bool AltTabThumbnailCache::store(const QImage& image, quint64 fingerprint, const AltTabWindow& window)
{
    const auto earlier = m_entries.constFind(window.id);
    bool changed = true;
    if (earlier != m_entries.cend()) {
        const QImage& before = earlier->thumbnail.image;
        changed = earlier->thumbnail.fingerprint != fingerprint || before.size() != image.size();
        // The old pixels leave the total before insert overwrites the entry: replacing 1,000
        // pixels with 1,200 adds 200.
        m_pixelCount -= pixelsOf(before);
    }
    ++m_clock;
    // Runs for an unchanged preview too, which renews its hint and its place in the eviction
    // order.
    m_entries.insert(window.id, Entry{{image, fingerprint}, {window.frame.size(), window.title}, m_clock});
    m_pixelCount += pixelsOf(image);
    evict();
    return changed;
}

void AltTabThumbnailCache::use(quint64 window)
{
    const auto entry = m_entries.find(window);
    if (entry == m_entries.end())
        return;
    entry->lastUse = ++m_clock;
}

void AltTabThumbnailCache::remove(quint64 window)
{
    const auto entry = m_entries.constFind(window);
    if (entry == m_entries.cend())
        return;
    m_pixelCount -= pixelsOf(entry->thumbnail.image);
    m_entries.erase(entry);
}

void AltTabThumbnailCache::keepOnly(const QList<quint64>& windows)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (windows.contains(it.key())) {
            ++it;
        } else {
            m_pixelCount -= pixelsOf(it->thumbnail.image);
            it = m_entries.erase(it);
        }
    }
}

void AltTabThumbnailCache::clear()
{
    m_entries.clear();
    m_pixelCount = 0;
}

bool AltTabThumbnailCache::isStale(const AltTabWindow& window) const
{
    const auto entry = m_entries.constFind(window.id);
    return entry == m_entries.cend() || entry->hint != Hint{window.frame.size(), window.title};
}

void AltTabThumbnailCache::evict()
{
    // The entry just stored has the highest lastUse, so with two or more entries it is never the
    // one dropped.
    while (m_entries.size() >= 2 && (m_entries.size() > kCountLimit || m_pixelCount > kPixelBudget)) {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        m_pixelCount -= pixelsOf(oldest->thumbnail.image);
        m_entries.erase(oldest);
    }
}

} // namespace lumrik
