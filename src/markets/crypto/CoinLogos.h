#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

// The coin logos that ship with the program: PNG files named after the lower-cased symbol in the
// resource folder "CoinIcons". Every answer, found or not, is remembered, so each symbol is read at most
// once; decentralised-exchange tokens and ids that do not parse have no logo. GUI thread only.
class CoinLogos {
public:
    // Reads the file of a lower-cased symbol (a null image when there is none).
    using Reader = std::function<QImage(const QString& key)>;

    explicit CoinLogos(Reader reader = {});
    static CoinLogos& shared();

    std::optional<QImage> bundledImage(const QString& coinId);
    int lookups() const { return m_lookups; }

private:
    Reader m_reader;
    QHash<QString, QImage> m_cache; // misses as null images
    int m_lookups = 0;
};

} // namespace lumrik
