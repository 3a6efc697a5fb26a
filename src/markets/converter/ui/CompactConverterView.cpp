#include "markets/converter/ui/CompactConverterView.h"

#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "markets/converter/ConverterPageRules.h"
#include "platform/Log.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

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

CompactConverterView::CompactConverterView(ConverterViewModel& model, Clock& clock, Scheduler& scheduler,
                                           QWidget* parent)
    : QWidget(parent), m_model(model), m_pairTween(clock, scheduler), m_amount(clock, scheduler),
      m_quotes(model, scheduler)
{
    // The pair is read as the text it shows ("USD → BTC"): it takes no clicks.
    announceAsText(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_observer.follow([this] { modelChanged(); });
}

void CompactConverterView::modelChanged()
{
    const ConvertibleCurrency& from = m_model.fromCurrency();
    const ConvertibleCurrency& to = m_model.toCurrency();
    setAccessibleName(from.symbol + QStringLiteral(" \u2192 ") + to.symbol);
    // Only the wide fits show the pair and the amount; the narrow ones and a hidden view change at once.
    const bool animate = isVisible() && !isNarrow(m_fit);
    Pair pair{from.id + QLatin1Char('-') + to.id, from.symbol, to.symbol};
    if (m_pair && m_pair->id == pair.id) {
        m_pair = std::move(pair);
        m_quotes.follow();
    } else {
        // A new pair is asked for at once.
        m_quotes.restart();
        std::optional<Pair> before = std::exchange(m_pair, std::move(pair));
        // A swap sets one side and then the other in one turn: the change runs from the pair on screen.
        if (m_pairTween.isRunning() && m_pairProgress == 0)
            before = m_previousPair;
        if (before && animate && before->id != m_pair->id) {
            // The new pair takes the old one's place on the page spring (a short fade under reduced motion).
            const ConverterPageRules::Motion motion = ConverterPageRules::motion(0.32, 0.85, m_reduceMotion);
            m_previousPair = std::move(before);
            m_pairProgress = 0;
            m_pairTween.start(
                motion.duration, motion.curve,
                [this](double value) {
                    m_pairProgress = value;
                    update();
                },
                [this] {
                    m_previousPair.reset();
                    update();
                });
        } else {
            m_pairTween.stop();
            m_previousPair.reset();
            m_pairProgress = 1;
        }
    }
    // The amount's digits roll on a quick spring; an amount that comes or goes (the em dash) does not.
    const auto amount = m_model.convertedAmount();
    std::optional<ConverterPageRules::Motion> roll;
    if (animate && !m_reduceMotion)
        roll = ConverterPageRules::motion(0.28, 1.0, false);
    m_amount.setText(amount ? formatConverterAmount(*amount, m_model.toCurrency()) : QString(), roll,
                     [this] { update(); });
    update();
}

std::optional<QString> CompactConverterView::replacedPairId() const
{
    if (!m_previousPair)
        return std::nullopt;
    return m_previousPair->id;
}

void CompactConverterView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_quotes.start();
}

void CompactConverterView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_quotes.stop();
    m_pairTween.finish();
    m_amount.finish();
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
    return amount ? formatConverterAmount(*amount, m_model.toCurrency()) : QStringLiteral("\u2014");
}

void CompactConverterView::paintPair(QPainter& painter, const Pair& pair, const QRectF& left) const
{
    const QFont symbolFont = closedConverterSymbolFont();
    const QFontMetricsF symbolMetrics(symbolFont);
    painter.setFont(symbolFont);
    painter.setPen(white(0.92));
    if (m_fit != ClosedWingFit::Full) {
        painter.drawText(left, Qt::AlignLeft | Qt::AlignVCenter,
                         symbolMetrics.elidedText(pair.to, Qt::ElideRight, left.width()));
        return;
    }
    double x = left.left();
    const double fromWidth = std::min(symbolMetrics.horizontalAdvance(pair.from), left.width());
    painter.drawText(QRectF(x, left.top(), fromWidth + 1, left.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     symbolMetrics.elidedText(pair.from, Qt::ElideRight, fromWidth + 1));
    x += std::ceil(fromWidth) + 1 + kClosedConverterPairGap;
    // The arrow: a short shaft with an open head, dimmed.
    const double y = left.center().y();
    const double arrowRight = x + kClosedConverterArrowWidth - 1;
    painter.save();
    painter.setPen(QPen(white(0.5), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(x + 1, y), QPointF(arrowRight, y));
    painter.drawPolyline(
        QPolygonF{QPointF(arrowRight - 3, y - 3), QPointF(arrowRight, y), QPointF(arrowRight - 3, y + 3)});
    painter.restore();
    x += kClosedConverterArrowWidth + kClosedConverterPairGap;
    const double room = std::max(0.0, left.right() - x);
    painter.drawText(QRectF(x, left.top(), room, left.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     symbolMetrics.elidedText(pair.to, Qt::ElideRight, room));
}

void CompactConverterView::paintEvent(QPaintEvent*)
{
    const QString shown = leadingText() + QStringLiteral(" | ") + trailingText();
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
    // Two equal halves, 8 points apart, inside 6 points of padding: the pair at the left end, the amount at
    // the right end, in the fonts and gaps the notch measured the wings with.
    const QRectF content = bounds.adjusted(kClosedConverterPadding, 0, -kClosedConverterPadding, 0);
    const double half = std::max(0.0, (content.width() - 8) / 2);
    const QRectF left(content.left(), 0, half, bounds.height());
    const QRectF right(content.right() - half, 0, half, bounds.height());
    if (m_pair) {
        painter.save();
        painter.setClipRect(left.adjusted(-1, 0, 1, 0));
        const double opacity = painter.opacity();
        // The old pair leaves upwards and the new one rises from below, both fading (in place under
        // reduced motion).
        const double travel = m_reduceMotion ? 0 : bounds.height();
        if (m_previousPair) {
            painter.setOpacity(opacity * (1 - m_pairProgress));
            paintPair(painter, *m_previousPair, left.translated(0, -travel * m_pairProgress));
        }
        painter.setOpacity(opacity * (m_previousPair ? m_pairProgress : 1.0));
        paintPair(painter, *m_pair,
                  left.translated(0, travel * (1 - (m_previousPair ? m_pairProgress : 1.0))));
        painter.restore();
    }
    const bool present = m_model.convertedAmount().has_value();
    const QFont amountFont = closedConverterAmountFont();
    painter.setFont(amountFont);
    painter.setPen(white(present ? 1.0 : 0.45));
    const QString amount = trailingText();
    if (present && QFontMetricsF(amountFont).horizontalAdvance(amount) <= right.width() &&
        m_amount.text() == amount) {
        m_amount.paint(painter, right, Qt::AlignRight);
        return;
    }
    painter.drawText(right, Qt::AlignRight | Qt::AlignVCenter,
                     QFontMetricsF(amountFont).elidedText(amount, Qt::ElideLeft, right.width()));
}

} // namespace lumrik
