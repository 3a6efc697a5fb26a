#pragma once

#include "switcher/AltTabWindow.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSizeF>

namespace lumrik {

// One window's preview: its pixels and a hash of them, so an unchanged preview is told apart without
// comparing pixels.
struct AltTabThumbnail {
    QImage image;
    quint64 fingerprint = 0;

    // A hash of the image's pixel size and every byte of its pixels.
    static quint64 fingerprintOf(const QImage& image);
    bool operator==(const AltTabThumbnail& other) const
    {
        return fingerprint == other.fingerprint && image.size() == other.image.size();
    }
};

// The latest preview of each window, kept from one opening of the switcher to the next so that an opening
// shows previews at once while fresh ones are taken. At most 48 previews and 3,072,000 pixels; the least
// recently stored or used goes first, and a single preview stays however large. GUI thread only; nothing
// is written to disk.
class AltTabThumbnailCache {
public:
    static constexpr int kCountLimit = 48;
    static constexpr qint64 kPixelBudget = 3'072'000;

    // What the window looked like when its preview was taken.
    struct Hint {
        QSizeF size;
        QString title;
        bool operator==(const Hint&) const = default;
    };
    struct Entry {
        AltTabThumbnail thumbnail;
        Hint hint;
        quint64 lastUse = 0;
    };

    static AltTabThumbnailCache& shared();

    // Stores a preview of window; true when it differs from the one kept (none, other fingerprint or size).
    bool store(const QImage& image, quint64 fingerprint, const AltTabWindow& window);
    // The preview was handed to an opening: it counts as recently used.
    void use(quint64 window);
    void remove(quint64 window);
    // Drops every preview of a window not in windows.
    void keepOnly(const QList<quint64>& windows);
    void clear();

    const QHash<quint64, Entry>& entries() const { return m_entries; }
    qint64 pixelCount() const { return m_pixelCount; }
    // Whether the window has no preview, or one taken when it had another size or title.
    bool isStale(const AltTabWindow& window) const;

private:
    static qint64 pixelsOf(const QImage& image) { return qint64(image.width()) * image.height(); }
    void evict();

    QHash<quint64, Entry> m_entries;
    quint64 m_clock = 0;
    qint64 m_pixelCount = 0;
};

} // namespace lumrik
