/*
 * Chooses and draws a coin's picture, trying the bundled image first, then the cached remote one,
 * then a monogram. Painting with an uncached remote address requests the image and draws the
 * monogram meanwhile. The source query goes by the address alone, so it can answer Remote while
 * the monogram is still on screen.
 */
#include "markets/crypto/ui/WatchlistCoinLogo.h"

#include "markets/MarketLogos.h"
#include "markets/crypto/CoinLogos.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "net/RemoteImageCache.h"

#include <QPainter>
#include <QUrl>

namespace lumrik {

namespace {

bool formsAddress(const std::optional<QString>& url)
{
    if (!url)
        return false;
    const QUrl parsed(*url, QUrl::StrictMode);
    // A relative text such as "btc.png" also parses as a valid URL, so a scheme is required as
    // well.
    return parsed.isValid() && !parsed.scheme().isEmpty();
}

} // namespace

WatchlistCoinLogo::Source WatchlistCoinLogo::source(CoinLogos& bundled) const
{
    if (bundled.bundledImage(id))
        return Source::Bundled;
    return formsAddress(url) ? Source::Remote : Source::Monogram;
}

void WatchlistCoinLogo::paint(QPainter& painter, const QRectF& rect, const MarketLogos& logos) const
{
    QRectF square(0, 0, size, size);
    square.moveCenter(rect.center());
    std::optional<QImage> image = logos.bundled.bundledImage(id);
    if (!image && formsAddress(url)) {
        RemoteImageCache& cache = logos.images;
        image = cache.cached(*url);
        if (!image)
            cache.prefetch(*url);
    }
    // An image that is present but null also falls back to the monogram.
    if (!image || image->isNull()) {
        CoinAvatar::paintMonogram(painter, square, symbol, true);
        return;
    }
    // A 64 by 32 image in a square of 26 becomes 26 by 13, centred.
    const QSizeF fitted = QSizeF(image->size()).scaled(square.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(square.center());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *image);
    painter.restore();
}

} // namespace lumrik
