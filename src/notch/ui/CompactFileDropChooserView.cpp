#include "notch/ui/CompactFileDropChooserView.h"

#include "common/Palette.h"
#include "common/ui/NotchSymbol.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace lumrik::CompactFileDropChooserView {

namespace {
QColor white(double opacity)
{
    QColor color(Qt::white);
    color.setAlphaF(float(opacity));
    return color;
}

QColor withAlpha(QColor color, double opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

// Between two colours, a fraction t of the way.
QColor mixed(const QColor& from, const QColor& to, double t)
{
    const auto between = [t](float a, float b) { return float(a + (b - a) * t); };
    return QColor::fromRgbF(between(from.redF(), to.redF()), between(from.greenF(), to.greenF()),
                            between(from.blueF(), to.blueF()), between(from.alphaF(), to.alphaF()));
}

void paintLine(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
               const QColor& color, Qt::Alignment alignment)
{
    painter.setFont(font);
    painter.setPen(color);
    const QString elided = QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, rect.width());
    painter.drawText(rect, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), elided);
}
} // namespace

void paint(QPainter& painter, const QRectF& area, const CompactFileDropChooser& chooser, bool liquidGlass)
{
    const CompactFileDropChooser::Layout layout = CompactFileDropChooser::layout(area);
    const double active = chooser.drawnActivity();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.save();
    const double scale = chooser.drawnScale();
    const QPointF center = layout.card.center();
    painter.translate(center);
    painter.scale(scale, scale);
    painter.translate(-center);
    QPainterPath card;
    card.addRoundedRect(layout.card, CompactFileDropChooser::kCardCornerRadius,
                        CompactFileDropChooser::kCardCornerRadius);
    painter.fillPath(card, mixed(white(0.06), withAlpha(Palette::accentCrimson, 0.18), active));
    // A 1-point border inside the shape.
    QPainterPath border;
    border.addRoundedRect(layout.card.adjusted(0.5, 0.5, -0.5, -0.5),
                          CompactFileDropChooser::kCardCornerRadius - 0.5,
                          CompactFileDropChooser::kCardCornerRadius - 0.5);
    painter.setPen(QPen(mixed(white(0.09), withAlpha(Palette::accentCoral, 0.75), active), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(border);

    painter.setPen(Qt::NoPen);
    painter.setBrush(mixed(white(0.09), QColor(Palette::accentCrimson), active));
    painter.drawRoundedRect(layout.icon, CompactFileDropChooser::kIconCornerRadius,
                            CompactFileDropChooser::kIconCornerRadius);
    const QRectF glyph(layout.icon.center() - QPointF(9, 9), QSizeF(18, 18));
    NotchSymbol::paint(painter, glyph, chooser.symbol(), mixed(white(0.8), QColor(Qt::white), active), 15);

    paintLine(painter, layout.title, chooser.cardTitle(), notchBannerFont(13.5, QFont::DemiBold), white(0.96),
              Qt::AlignLeft);
    paintLine(painter, layout.subtitle, chooser.cardSubtitle(), notchBannerFont(11, QFont::Medium),
              white(chooser.subtitleOpacity(liquidGlass)), Qt::AlignLeft);
    painter.restore();

    paintLine(painter, layout.header, chooser.headerText(), notchBannerFont(11, QFont::Medium),
              white(CompactFileDropChooser::headerOpacity(liquidGlass)), Qt::AlignHCenter);
    painter.restore();
}

} // namespace lumrik::CompactFileDropChooserView
