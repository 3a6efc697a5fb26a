/*
 * Paints a round avatar in three layers: an optional light disc, the logo clipped to the circle or
 * a monogram in its place, and a thin outline on top. The stock variant forwards to the relay
 * variant, which looks the logo up in the store and passes it on to the plain painter. A logo not
 * yet held is requested and the monogram is drawn in the same pass, so painting doesn't wait for
 * it.
 */
#include "markets/crypto/ui/StockLogoAvatar.h"

#include "markets/crypto/ui/CoinAvatar.h"

#include <QPainter>
#include <QPainterPath>

namespace lumrik::StockLogoAvatar {

void paint(QPainter& painter, const QRectF& rect, const QString& symbol, bool isSelected, const QImage& logo,
           bool fullBleed)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(rect);
    if (!logo.isNull()) {
        painter.setClipPath(circle);
        if (!fullBleed)
            painter.fillPath(circle, QColor(255, 255, 255, isSelected ? 255 : 230));
        // A 200 by 100 logo in a 20 by 20 rect becomes 40 by 20 when full bleed, with the sides
        // cut by the clip, and 20 by 10 otherwise, leaving disc visible above and below.
        QSizeF size =
            QSizeF(logo.size())
                .scaled(rect.size(), fullBleed ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(rect.center());
        painter.drawImage(target, logo);
        // The outline below is drawn unclipped, so the circle's clip can't cut into its
        // antialiased edge.
        painter.setClipping(false);
    } else {
        // The coin monogram's disc with the whole symbol on it: a stock's first letters are often another's
        // symbol (AAP for AAPL). Its colour follows the whole symbol, as a coin's does.
        CoinAvatar::paintMonogram(painter, rect, symbol, isSelected, CoinAvatar::Letters::WholeSymbol);
    }
    painter.setPen(QPen(QColor(255, 255, 255, isSelected ? 51 : 20), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void paintRelay(QPainter& painter, const QRectF& rect, LogoKind kind, const QString& id,
                const QString& symbol, bool isSelected, StockLogoStore& store)
{
    const std::optional<QImage> logo = store.image(kind, id);
    if (!logo)
        store.load(kind, id);
    // A missing logo is passed as a null image, which paint takes as its cue for the monogram; the
    // store is asked about full bleed only when it returned a logo.
    paint(painter, rect, symbol, isSelected, logo.value_or(QImage()), logo && store.isFullBleed(kind, id));
}

void paintStock(QPainter& painter, const QRectF& rect, const QString& symbol, bool isSelected,
                StockLogoStore& store)
{
    paintRelay(painter, rect, LogoKind::Stock, symbol, symbol, isSelected, store);
}

} // namespace lumrik::StockLogoAvatar
