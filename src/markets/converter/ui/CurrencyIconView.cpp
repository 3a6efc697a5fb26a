/*
 * Draws a currency as a round icon: a flag or exchange sign for fiat; for a coin its bundled logo,
 * else a cached remote image, else a monogram. The query for the content kind and the painting
 * each walk this order on their own, so a change to one must be made in the other. Only painting
 * asks for a missing remote image.
 */
#include "markets/converter/ui/CurrencyIconView.h"

#include "common/ui/NotchSymbol.h"
#include "markets/MarketLogos.h"
#include "markets/crypto/CoinLogos.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "net/RemoteImageCache.h"

#include <QPainter>
#include <QPainterPath>

namespace lumrik {

namespace {

// Empty both for a missing URL and for one the image cache does not allow, so callers need a
// single test. The same string serves as key for lookup and prefetch.
std::optional<QString> remoteAddress(const ConvertibleCurrency& currency)
{
    if (!currency.iconURL || !RemoteImageCache::isAllowed(*currency.iconURL))
        return std::nullopt;
    return currency.iconURL->toString();
}

} // namespace

CurrencyIconView::Content CurrencyIconView::contentFor(const ConvertibleCurrency& currency,
                                                       const MarketLogos& logos)
{
    // An empty flag string counts as no flag.
    if (currency.isFiat)
        return currency.flagEmoji && !currency.flagEmoji->isEmpty() ? Content::Flag : Content::ExchangeSign;
    if (logos.bundled.bundledImage(currency.id))
        return Content::Logo;
    const std::optional<QString> address = remoteAddress(currency);
    if (address && logos.images.cached(*address))
        return Content::RemoteImage;
    return Content::Monogram;
}

void CurrencyIconView::paint(QPainter& painter, const QRectF& rect, const ConvertibleCurrency& currency,
                             const QColor& ring, double ringWidth, const MarketLogos& logos)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The outer save guards the caller's painter state; this inner one confines the circular clip,
    // so the ring can be drawn unclipped yet still antialiased. Intersecting keeps a clip the
    // caller has already set.
    painter.save();
    QPainterPath circle;
    circle.addEllipse(rect);
    painter.setClipPath(circle, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, qRound(255 * 0.07)));
    painter.drawEllipse(rect);

    if (currency.isFiat) {
        const bool hasFlag = currency.flagEmoji && !currency.flagEmoji->isEmpty();
        const QString mark = hasFlag ? *currency.flagEmoji : QString::fromUtf16(kExchangeSign);
        // The mark scales with the icon: a width of 40 gives a font size of 22.
        painter.setFont(notchBannerFont(rect.width() * 0.55, QFont::Normal));
        painter.setPen(Qt::white);
        painter.drawText(rect, Qt::AlignCenter, mark);
    } else {
        std::optional<QImage> image = logos.bundled.bundledImage(currency.id);
        // A bundled logo wins, and then the cache is not touched at all.
        if (const std::optional<QString> address = remoteAddress(currency); !image && address) {
            RemoteImageCache& cache = logos.images;
            image = cache.cached(*address);
            // The image is missing for this paint, so the monogram is drawn now and a later paint
            // can find the image in the cache.
            if (!image)
                cache.prefetch(*address);
        }
        if (image) {
            // Scaled to fit, centred.
            const QSizeF fitted = QSizeF(image->size()).scaled(rect.size(), Qt::KeepAspectRatio);
            // A 200 by 100 image in a 40 by 40 icon becomes 40 by 20, with 10 free above and
            // below.
            QRectF target(QPointF(), fitted);
            target.moveCenter(rect.center());
            painter.drawImage(target, *image);
        } else {
            CoinAvatar::paintMonogram(painter, rect, currency.symbol, true);
        }
    }

    painter.restore();
    if (ringWidth > 0) {
        // The ring lies inside the icon's edge.
        const double inset = ringWidth / 2;
        // A pen straddles its path, so a ring of width 2 is moved in by 1 for its outer side to
        // meet the rect.
        painter.setPen(QPen(ring, ringWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(rect.adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();
}

} // namespace lumrik
