/*
 * Draws round avatars for stocks and coins. paintStock hands its symbol to paintRelay as the id,
 * paintRelay asks the store for a logo and starts a load on a miss, and paint draws what came
 * back, with a null image meaning the monogram. No state is kept here, so a view has to repaint
 * once the store reports a logo.
 */
#include "markets/stocks/ui/StockLogoAvatar.h"

#include "common/ui/NotchSymbol.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QPainterPath>

namespace lumrik::StockLogoAvatar {

QString monogram(const QString& symbol, double size)
{
    // Other characters are skipped rather than ending the scan: "BRK.B" gives "BRK" at 40 points
    // and "B" at 18.
    const int wanted = size >= 34 ? 3 : 1;
    QString letters;
    for (const QChar c : symbol.toUpper()) {
        if (letters.size() == wanted)
            break;
        if (c.isLetterOrNumber())
            letters.append(c);
    }
    return letters.isEmpty() ? QStringLiteral("?") : letters;
}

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
        // Fits or fills the circle's square: a 200 x 100 logo in an 18-point avatar becomes 18 x
        // 9, or 36 x 18 when full bleed, where the clip cuts the sides.
        QSizeF size =
            QSizeF(logo.size())
                .scaled(rect.size(), fullBleed ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(rect.center());
        painter.drawImage(target, logo);
        painter.setClipping(false);
    } else {
        const QByteArray hash = QCryptographicHash::hash(symbol.toUtf8(), QCryptographicHash::Md5);
        // Maps the byte 0..255 to a hue of 0..358, inside the 0..359 that fromHsv accepts; 128
        // gives 180. The same symbol gets the same hue on every run.
        const int hue = (static_cast<unsigned char>(hash.at(0)) * 360) / 256;
        painter.fillPath(circle, QColor::fromHsv(hue, isSelected ? 150 : 110, isSelected ? 200 : 150));
        painter.setPen(Qt::white);
        const QString letters = monogram(symbol, rect.width());
        painter.setFont(notchBannerFont(rect.width() * (letters.size() > 1 ? 0.24 : 0.42), QFont::Bold));
        painter.drawText(rect, Qt::AlignCenter, letters);
    }
    painter.setPen(QPen(QColor(255, 255, 255, isSelected ? 51 : 20), 1));
    painter.setBrush(Qt::NoBrush);
    // Half a point inside rect, so that the 1-point pen's outer edge falls on the circle's edge
    // and not beyond it.
    painter.drawEllipse(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void paintRelay(QPainter& painter, const QRectF& rect, LogoKind kind, const QString& id,
                const QString& symbol, bool isSelected, StockLogoStore& store)
{
    const std::optional<QImage> logo = store.image(kind, id);
    if (!logo)
        store.load(kind, id);
    paint(painter, rect, symbol, isSelected, logo.value_or(QImage()), logo && store.isFullBleed(kind, id));
}

void paintStock(QPainter& painter, const QRectF& rect, const QString& symbol, bool isSelected,
                StockLogoStore& store)
{
    paintRelay(painter, rect, LogoKind::Stock, symbol, symbol, isSelected, store);
}

} // namespace lumrik::StockLogoAvatar
