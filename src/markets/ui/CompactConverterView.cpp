#include "markets/ui/CompactConverterView.h"

#include "markets/ConverterPageRules.h"
#include "notch/ui/NotchSymbol.h"

#include <QPainter>
#include <QPainterPath>

namespace lumrik {

namespace {

QColor white(double opacity)
{
    return QColor(255, 255, 255, qRound(255 * opacity));
}

bool isNarrow(ClosedWingFit fit)
{
    return fit == ClosedWingFit::Housing || fit == ClosedWingFit::Compact;
}

} // namespace

CompactConverterView::CompactConverterView(ConverterViewModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_observer.follow([this] {
        const QString label =
            m_model.fromCurrency().symbol + QStringLiteral(" \u2192 ") + m_model.toCurrency().symbol;
        m_model.convertedAmount();
        setAccessibleName(label);
        update();
    });
}

void CompactConverterView::setHousingWidth(double width)
{
    if (m_housingWidth != width) {
        m_housingWidth = width;
        update();
    }
}

void CompactConverterView::setWingFit(ClosedWingFit fit)
{
    if (m_fit != fit) {
        m_fit = fit;
        update();
    }
}

QString CompactConverterView::leadingText() const
{
    if (isNarrow(m_fit))
        return {};
    if (m_fit == ClosedWingFit::Short)
        return m_model.toCurrency().symbol;
    return m_model.fromCurrency().symbol + QStringLiteral(" \u2192 ") + m_model.toCurrency().symbol;
}

QString CompactConverterView::trailingText() const
{
    if (isNarrow(m_fit))
        return m_model.toCurrency().symbol;
    const auto amount = m_model.convertedAmount();
    return amount ? formatConverterValue(*amount) : QStringLiteral("\u2014");
}

void CompactConverterView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (isNarrow(m_fit)) {
        // One wing each side of the housing.
        const double wing = std::max(0.0, (bounds.width() - m_housingWidth) / 2);
        const QRectF left(0, 0, wing, bounds.height());
        const QRectF right(bounds.width() - wing, 0, wing, bounds.height());
        painter.save();
        painter.translate(left.center());
        const QPainterPath arrows = ConverterPageRules::swapArrows(5);
        painter.setPen(QPen(white(0.8), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(arrows);
        painter.restore();
        // The target symbol shrinks to 60 % of its size before it is cut.
        const QString symbol = trailingText();
        const QRectF box = right.adjusted(2, 0, -2, 0);
        double size = 9;
        QFont font = notchBannerFont(size, QFont::Bold);
        while (size > 9 * 0.6 && QFontMetricsF(font).horizontalAdvance(symbol) > box.width()) {
            size -= 0.5;
            font = notchBannerFont(size, QFont::Bold);
        }
        painter.setFont(font);
        painter.setPen(white(0.92));
        painter.drawText(box, Qt::AlignCenter,
                         QFontMetricsF(font).elidedText(symbol, Qt::ElideRight, box.width()));
        return;
    }
    // Two equal halves, 8 points apart, inside 6 points of padding.
    const QRectF content = bounds.adjusted(6, 0, -6, 0);
    const double half = std::max(0.0, (content.width() - 8) / 2);
    const QRectF left(content.left(), 0, half, bounds.height());
    const QRectF right(content.right() - half, 0, half, bounds.height());
    painter.setFont(notchBannerFont(11, QFont::Bold));
    painter.setPen(white(0.92));
    painter.drawText(left, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(leadingText(), Qt::ElideRight, qRound(left.width())));
    const bool present = m_model.convertedAmount().has_value();
    painter.setFont(notchBannerFont(11, QFont::DemiBold));
    painter.setPen(white(present ? 1.0 : 0.45));
    painter.drawText(right, Qt::AlignRight | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(trailingText(), Qt::ElideLeft, qRound(right.width())));
}

} // namespace lumrik
