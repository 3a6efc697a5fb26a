/*
 * Paints a coin's round picture from the best source at hand, without waiting for one to load.
 * paint() goes through the sources in order and takes the first that has a picture. If a picture
 * has yet to be fetched, it asks for it and draws the monogram for now, and a later paint finds
 * the picture. monogramText() settles the letters and their size, and paintMonogram() draws them
 * on a tinted disc.
 */
#include "markets/crypto/ui/CoinAvatar.h"

#include "common/ui/NotchSymbol.h"
#include "markets/MarketLogos.h"
#include "markets/crypto/CoinLogos.h"
#include "markets/crypto/CoinMonogram.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/ui/StockLogoAvatar.h"
#include "markets/data/AssetID.h"
#include "markets/stocks/StockLogoStore.h"
#include "net/RemoteImageCache.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace lumrik {

namespace {

// Leaves 8 percent of the width free on each side: a disc 50 wide has 42 for its text. Measuring
// and drawing both use this rectangle; if they differed, text that was found to fit could spill
// over.
QRectF monogramInner(const QRectF& rect)
{
    return rect.adjusted(rect.width() * 0.08, rect.width() * 0.08, -rect.width() * 0.08,
                         -rect.width() * 0.08);
}

} // namespace

std::pair<QString, QFont> CoinAvatar::monogramText(const QRectF& rect, const QString& symbol, Letters which)
{
    QString letters = which == Letters::WholeSymbol ? CoinMonogram::wholeSymbol(symbol)
                                                    : CoinMonogram::letters(symbol, rect.width());
    QFont font = notchBannerFont(CoinMonogram::fontSize(letters, rect.width()), QFont::Bold);
    const QRectF inner = monogramInner(rect);
    // Shrinks to at most 0.6 of its size to fit on one line.
    for (int step = 0; step < 4; ++step) {
        // Measured before each cut, so text that fits keeps its size. Four cuts give 0.88 to the
        // fourth power, about 0.6: a 20 point font ends near 12.
        if (QFontMetricsF(font).horizontalAdvance(letters) <= inner.width())
            break;
        font.setPointSizeF(font.pointSizeF() * 0.88);
    }
    // The size after the fourth cut is not measured in the loop, so this catches text that is
    // still too wide; text that fits comes back unchanged.
    if (which == Letters::WholeSymbol)
        letters = QFontMetricsF(font).elidedText(letters, Qt::ElideRight, inner.width());
    return {letters, font};
}

void CoinAvatar::paintMonogram(QPainter& painter, const QRectF& rect, const QString& symbol, bool isProminent,
                               Letters which)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Saturation and brightness are fixed, so discs differ only in the hue taken from the symbol
    // and, by the next line, in opacity.
    QColor disc = QColor::fromHsvF(static_cast<float>(CoinMonogram::hue(symbol)), 0.5f, 0.62f);
    disc.setAlphaF(isProminent ? 0.9f : 0.7f);
    painter.setBrush(disc);
    painter.drawEllipse(rect);
    // A white sheen over the same disc, strongest at the top and gone at the bottom.
    QLinearGradient shine(rect.topLeft(), rect.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 46));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(shine);
    painter.drawEllipse(rect);
    const QRectF inner = monogramInner(rect);
    const auto [letters, font] = monogramText(rect, symbol, which);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 242));
    painter.drawText(inner, Qt::AlignCenter, letters);
    painter.restore();
}

void CoinAvatar::paint(QPainter& painter, const QRectF& rect, const QString& coinId, const QString& symbol,
                       const std::optional<QString>& imageAddress, bool isSelected, const MarketLogos& logos)
{
    // A stock among the markets (the stocks and markets pages' strips): its logo, as the stock views draw it.
    if (const auto stock = MarketShelf::stockSymbol(coinId)) {
        // Returns here, so a stock does not go through the coin sources below.
        StockLogoAvatar::paintStock(painter, rect, *stock, isSelected, logos.relay);
        return;
    }
    std::optional<QImage> image = logos.bundled.bundledImage(coinId);
    // An image text that names no address counts as none.
    const bool hasAddress = imageAddress && QUrl(*imageAddress, QUrl::StrictMode).isValid() &&
                            !QUrl(*imageAddress, QUrl::StrictMode).scheme().isEmpty();
    // A valid address rules out the relay, even while its image is not loaded: such a coin shows
    // its monogram until then. A bundled picture skips both.
    if (!image && hasAddress) {
        RemoteImageCache& cache = logos.images;
        image = cache.cached(*imageAddress);
        // The image stays empty for this paint, which therefore ends in the monogram.
        if (!image)
            cache.prefetch(*imageAddress);
    } else if (!image) {
        // A listed coin without a picture of its own: the relay's logo of its symbol.
        StockLogoStore& relay = logos.relay;
        const auto asset = AssetID::parse(coinId);
        // The id may fail to parse, so asset is tested before it is used.
        if (asset && asset->isListed() && relay.isEnabled()) {
            const std::optional<QImage> logo = relay.image(LogoKind::Crypto, asset->symbol());
            if (logo) {
                // A relay logo is drawn by the stock avatar, which is told whether it is full
                // bleed, and does not reach the circle clip below.
                StockLogoAvatar::paint(painter, rect, symbol, isSelected, *logo,
                                       relay.isFullBleed(LogoKind::Crypto, asset->symbol()));
                return;
            }
            relay.load(LogoKind::Crypto, asset->symbol());
        }
    }
    if (!image) {
        // Being selected makes the disc more opaque, 0.9 instead of 0.7.
        paintMonogram(painter, rect, symbol, isSelected);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(rect);
    // The image is scaled to fill the whole rectangle and the clip cuts off its corners. restore()
    // lifts the clip again, or whatever the caller paints next would be cut to this circle.
    painter.setClipPath(circle);
    painter.drawImage(rect, *image);
    painter.restore();
}

} // namespace lumrik
