/*
 * Turns a coin id into a bundled logo by way of its lower-cased symbol, caching hits and misses
 * alike under that symbol.
 */
#include "markets/crypto/CoinLogos.h"

#include "markets/data/AssetID.h"

#include <QFile>

namespace lumrik {

CoinLogos::CoinLogos(Reader reader) : m_reader(std::move(reader))
{
    if (!m_reader)
        m_reader = [](const QString& key) {
            const QString path = QStringLiteral(":/CoinIcons/%1.png").arg(key);
            return QFile::exists(path) ? QImage(path, "png") : QImage();
        };
}

std::optional<QImage> CoinLogos::bundledImage(const QString& coinId)
{
    std::optional<AssetID> asset = AssetID::parse(coinId);
    // An unparsed "dex:" id must not be retried as a symbol, or a token could borrow a listed
    // coin's logo.
    if (!asset && !coinId.startsWith(QLatin1String("dex:")))
        asset = AssetID::fromSymbol(coinId); // a symbol as typed ("btc")
    if (!asset || !asset->isListed())
        return std::nullopt;
    const QString key = asset->symbol().toLower();
    auto found = m_cache.constFind(key);
    if (found == m_cache.constEnd()) {
        ++m_lookups;
        found = m_cache.insert(key, m_reader(key));
    }
    // A cached null image is a remembered miss, so the reader is not asked again.
    if (found->isNull())
        return std::nullopt;
    return *found;
}

} // namespace lumrik
