/*
 * Paints the converter's pair and amount into the closed notch's wings. The observer repaints when
 * the model changes, and the two setters repaint when the notch's housing width or fit does.
 * paintEvent has two layouts: narrow fits place the wings around the housing width, while the
 * others split the whole widget into halves and don't use that width. The text methods choose by
 * the same fit, so what they return follows the layout.
 */
#include "markets/ui/CompactConverterView.h"

#include "markets/ConverterPageRules.h"
#include "notch/ui/NotchSymbol.h"
#include "platform/Log.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace lumrik {

namespace {

QColor white(double opacity)
{
    // Rounds to the nearest step: 0.92 gives 235.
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
    // Clicks pass through to whatever lies beneath, and the view takes no focus either.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_observer.follow([this] {
        const QString label =
            m_model.fromCurrency().symbol + QStringLiteral(" \u2192 ") + m_model.toCurrency().symbol;
        // The result is dropped; the read makes the observer follow the amount too, so a new rate
        // repaints the wing even when the pair stays the same.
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
    // No amount is a normal state and shows as an em dash; paintEvent makes the same check to dim
    // it.
    const auto amount = m_model.convertedAmount();
    return amount ? formatConverterValue(*amount) : QStringLiteral("\u2014");
}

void CompactConverterView::paintEvent(QPaintEvent*)
{
    const QString shown = leadingText() + QStringLiteral(" | ") + trailingText();
    // Logs only when the texts change, so repaints with the same texts add nothing. The position
    // in the log is the one at that moment.
    if (shown != m_loggedTexts) {
        m_loggedTexts = shown;
        const QPoint origin = mapToGlobal(QPoint(0, 0));
        qCDebug(log::crypto).noquote() << "Converter wings show" << log::escaped(shown) << "at" << origin.x()
                                       << origin.y() << width() << height();
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (isNarrow(m_fit)) {
        // One wing each side of the housing.
        const double wing = std::max(0.0, (bounds.width() - m_housingWidth) / 2);
        const QRectF left(0, 0, wing, bounds.height());
        const QRectF right(bounds.width() - wing, 0, wing, bounds.height());
        painter.save();
        // The arrows are drawn relative to the wing's centre; the restore below takes the shift
        // back before the symbol is placed in widget coordinates.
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
        // Sizes go down in half points from 9. As 5.5 is still above the limit of 5.4, the last
        // size tried is 5; a symbol too wide even then is elided when drawn.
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
    // Two equal halves, 8 points apart, inside 6 points of padding: the pair at the left end, the amount at
    // the right end, in the fonts and gaps the notch measured the wings with.
    const QRectF content = bounds.adjusted(kClosedConverterPadding, 0, -kClosedConverterPadding, 0);
    // At a width of 220 with padding 6, the content is 208 and each half 100: 6 to 106 and 114 to
    // 214.
    const double half = std::max(0.0, (content.width() - 8) / 2);
    const QRectF left(content.left(), 0, half, bounds.height());
    const QRectF right(content.right() - half, 0, half, bounds.height());
    const QFont symbolFont = closedConverterSymbolFont();
    const QFontMetricsF symbolMetrics(symbolFont);
    painter.setFont(symbolFont);
    painter.setPen(white(0.92));
    const QString to = m_model.toCurrency().symbol;
    if (m_fit == ClosedWingFit::Full) {
        const QString from = m_model.fromCurrency().symbol;
        double x = left.left();
        // Limited to the half, so a long source symbol is elided instead of running into the
        // amount.
        const double fromWidth = std::min(symbolMetrics.horizontalAdvance(from), left.width());
        painter.drawText(QRectF(x, 0, fromWidth + 1, bounds.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         symbolMetrics.elidedText(from, Qt::ElideRight, fromWidth + 1));
        // The extra point matches the one in the text's rectangle, which keeps a symbol that just
        // fits from being elided through rounding. A width of 20.4 moves x on by 22 plus the gap.
        x += std::ceil(fromWidth) + 1 + kClosedConverterPairGap;
        // The arrow: a short shaft with an open head, dimmed.
        const double y = bounds.height() / 2;
        const double arrowRight = x + kClosedConverterArrowWidth - 1;
        painter.save();
        painter.setPen(QPen(white(0.5), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The shaft stays a point inside the arrow's width at each end, leaving room for the round
        // caps; the head reaches 3 points back and 3 to either side.
        painter.drawLine(QPointF(x + 1, y), QPointF(arrowRight, y));
        painter.drawPolyline(QPolygonF{QPointF(arrowRight - 3, y - 3), QPointF(arrowRight, y),
                                       QPointF(arrowRight - 3, y + 3)});
        painter.restore();
        x += kClosedConverterArrowWidth + kClosedConverterPairGap;
        // A long source symbol can use up the half; the target then gets a width of zero, not a
        // negative one.
        const double room = std::max(0.0, left.right() - x);
        painter.drawText(QRectF(x, 0, room, bounds.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         symbolMetrics.elidedText(to, Qt::ElideRight, room));
    } else {
        painter.drawText(left, Qt::AlignLeft | Qt::AlignVCenter,
                         symbolMetrics.elidedText(to, Qt::ElideRight, left.width()));
    }
    const bool present = m_model.convertedAmount().has_value();
    const QFont amountFont = closedConverterAmountFont();
    painter.setFont(amountFont);
    painter.setPen(white(present ? 1.0 : 0.45));
    // Right-aligned, so the amount's end stays in place as its length changes.
    painter.drawText(right, Qt::AlignRight | Qt::AlignVCenter,
                     QFontMetricsF(amountFont).elidedText(trailingText(), Qt::ElideLeft, right.width()));
}

} // namespace lumrik
