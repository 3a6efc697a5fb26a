/*
 * Draws the stock views' small line symbols and the empty state, and describes that state to
 * accessibility. Names without a path here go to NotchSymbol. Painting and the accessible button
 * both take their rectangle from emptyStateAddRect, so the drawn pill and the reported one agree
 * as long as callers give both the same content rectangle.
 */
#include "markets/stocks/ui/StockGlyphs.h"

#include "common/ui/NotchSymbol.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lumrik::StockGlyphs {

void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, double size)
{
    const QPointF c = rect.center();
    // Half the glyph's extent. The paths are laid out around the centre of rect, so rect places a
    // glyph but neither scales nor clips it.
    const double h = size / 2;
    QPainterPath path;
    if (name == QLatin1String("plus")) {
        path.moveTo(c.x() - h, c.y());
        path.lineTo(c.x() + h, c.y());
        path.moveTo(c.x(), c.y() - h);
        path.lineTo(c.x(), c.y() + h);
    } else if (name == QLatin1String("xmark")) {
        path.moveTo(c.x() - h, c.y() - h);
        path.lineTo(c.x() + h, c.y() + h);
        path.moveTo(c.x() + h, c.y() - h);
        path.lineTo(c.x() - h, c.y() + h);
    } else if (name == QLatin1String("checkmark")) {
        path.moveTo(c.x() - h, c.y());
        path.lineTo(c.x() - h / 3, c.y() + h * 0.7);
        path.lineTo(c.x() + h, c.y() - h * 0.7);
    } else if (name == QLatin1String("chevron.left") || name == QLatin1String("chevron.right")) {
        // Mirrors one shape for both directions: with size 8, "chevron.left" has its tip 2 left of
        // the centre and its ends 2 right of it; -1 swaps the sides.
        const double d = name == QLatin1String("chevron.left") ? 1 : -1;
        path.moveTo(c.x() + d * h / 2, c.y() - h);
        path.lineTo(c.x() - d * h / 2, c.y());
        path.lineTo(c.x() + d * h / 2, c.y() + h);
    } else {
        NotchSymbol::paint(painter, rect, name, color, size);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke grows with the glyph but not below 1.4: size 9 would give about 1.29 and gets
    // 1.4, size 14 gets 2.
    painter.setPen(QPen(color, std::max(1.4, size / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

namespace {

// Looked up on each call instead of stored, so width, painting and accessible name follow the
// current translation.
QString addText()
{
    return QCoreApplication::translate("StocksPageView", "Add");
}

QFont addFont()
{
    return notchBannerFont(9, QFont::DemiBold);
}

} // namespace

QFont emptyStateTitleFont()
{
    // A fallback font without a semibold face is drawn regular at 600 and emboldened only from bold up: where
    // the family draws its bold face for semibold anyway, ask for bold.
    const QFont font = notchBannerFont(9.5, QFont::DemiBold);
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    // Equal style names mean both weights resolve to the same face.
    return QFontInfo(font).styleName() == QFontInfo(bold).styleName() ? bold : font;
}

QRectF emptyStateAddRect(const QRectF& content)
{
    // As wide as its word needs in the language shown ("Hinzufügen"), and never narrower than 64.
    const double text = std::ceil(QFontMetricsF(addFont()).horizontalAdvance(addText()));
    // A word 50 wide asks for 82, which content 70 wide cuts to 70. The minimum of 64 holds even
    // when the content is narrower.
    const double width = std::min(std::max(64.0, 22 + text + 10), std::max(64.0, content.width()));
    return QRectF(content.center().x() - width / 2, content.center().y() + 14, width, 24);
}

void paintEmptyState(QPainter& painter, const QRectF& content, const QString& icon, const QString& title)
{
    const auto white = [](double opacity) { return QColor(255, 255, 255, static_cast<int>(opacity * 255)); };
    const QPointF center = content.center();
    paint(painter, QRectF(center.x() - 12, center.y() - 40, 24, 24), icon, white(0.45), 18);
    painter.setFont(emptyStateTitleFont());
    painter.setPen(white(0.7));
    painter.drawText(QRectF(content.left(), center.y() - 12, content.width(), 20), Qt::AlignCenter, title);
    const QRectF button = emptyStateAddRect(content);
    QPainterPath pill;
    pill.addRoundedRect(button, button.height() / 2, button.height() / 2);
    painter.fillPath(pill, white(0.12));
    paint(painter, QRectF(button.left() + 8, button.top() + 5, 14, 14), QStringLiteral("plus"), Qt::white, 9);
    painter.setPen(Qt::white);
    painter.setFont(addFont());
    // The insets take 28 of the width, while the button allows the word 32 more than its own
    // width; eliding therefore sets in only when the content limits the button.
    const QRectF label = button.adjusted(22, 0, -6, 0);
    painter.drawText(label, Qt::AlignCenter,
                     QFontMetricsF(addFont()).elidedText(addText(), Qt::ElideRight, label.width()));
}

// The callables are copied into the descriptions and run on each query, so whatever they refer to
// must outlive the descriptions. An open sheet hides the button but not the title.
std::vector<PaintedElementAccessible::Description> emptyStateElements(std::function<QString()> title,
                                                                      std::function<QRectF()> content,
                                                                      std::function<bool()> sheetShown,
                                                                      std::function<void()> add)
{
    const auto empty = [title] { return !title().isEmpty(); };
    PaintedElementAccessible::Description state;
    state.role = QAccessible::StaticText;
    state.exists = empty;
    state.name = title;
    state.rect = [content] { return content().toAlignedRect(); };
    PaintedElementAccessible::Description button;
    button.exists = [empty, sheetShown] { return empty() && !sheetShown(); };
    button.name = addText;
    button.rect = [content] { return emptyStateAddRect(content()).toAlignedRect(); };
    // Tests the state again at the press, since the title may have gone since the button was last
    // reported.
    button.press = [empty, add] {
        if (empty())
            add();
    };
    return {state, button};
}

} // namespace lumrik::StockGlyphs
