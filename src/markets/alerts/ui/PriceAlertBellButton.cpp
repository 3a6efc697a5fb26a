/*
 * Draws a coin's alert bell and turns clicks into the host's action. Store changes, a new coin id
 * and the share sample switch all lead to refresh(), which recounts the active alerts and sets the
 * accessible name, the tooltip and the next paint from that one count. Hovering works apart from
 * it: enter and leave set a level between 0 and 1, at once or through a fader, and the paint reads
 * that level as the brightness of the unbadged bell.
 */
#include "markets/alerts/ui/PriceAlertBellButton.h"

#include "common/ui/DetailMotion.h"
#include "common/ui/PaintedElementAccessible.h"
#include "markets/alerts/PriceAlertStore.h"
#include "platform/Log.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik {

PriceAlertBellButton::PriceAlertBellButton(PriceAlertStore& store, QString coinId,
                                           std::function<void()> action, QWidget* parent)
    : QWidget(parent), m_store(store), m_coinId(std::move(coinId)), m_action(std::move(action))
{
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    announceAsButton(this, [this] {
        if (m_action)
            m_action();
    });
    m_observer.follow([this] { refresh(); });
}

// Defined here, where Fader is a complete type: the header only declares it, and unique_ptr needs
// the full type to delete it.
PriceAlertBellButton::~PriceAlertBellButton() = default;

void PriceAlertBellButton::setMotion(Clock& clock, Scheduler& scheduler)
{
    // Starts at the present hover state, so a fader given while the pointer is on the bell does
    // not fade in again.
    m_hover = std::make_unique<Fader>(clock, scheduler, m_hovered ? 1 : 0, [this] { update(); });
}

double PriceAlertBellButton::hoverLevel() const
{
    if (m_hover)
        return m_hover->value();
    return m_hovered ? 1 : 0;
}

void PriceAlertBellButton::setHovered(bool hovered)
{
    m_hovered = hovered;
    // A hidden bell takes its new level at once, so no fade is left to run when it shows.
    if (m_hover && isVisible())
        m_hover->animateTo(hovered ? 1 : 0, kHoverSeconds, easeOutTiming(kHoverSeconds));
    else if (m_hover)
        m_hover->jumpTo(hovered ? 1 : 0);
    update();
}

void PriceAlertBellButton::setCoinId(const QString& coinId)
{
    if (coinId == m_coinId)
        return;
    m_coinId = coinId;
    refresh();
}

void PriceAlertBellButton::setShareSample(bool sample)
{
    m_shareSample = sample;
    refresh();
}

QString PriceAlertBellButton::symbolName() const
{
    return m_activeCount > 0 ? QStringLiteral("bell.badge.fill") : QStringLiteral("bell");
}

void PriceAlertBellButton::refresh()
{
    const std::vector<PriceAlert> alerts = m_store.alertsFor(m_coinId);
    // A share sample counts as no active alerts, so the symbol, name, tooltip and drawing all
    // agree.
    m_activeCount = m_shareSample
                        ? 0
                        : static_cast<int>(std::count_if(alerts.begin(), alerts.end(),
                                                         [](const PriceAlert& a) { return a.isActive; }));
    const QString name =
        m_activeCount < 1 ? tr("Set a price alert") : tr("Price alerts, %1 active").arg(m_activeCount);
    setAccessibleName(name);
    setToolTip(name);
    update();
}

void PriceAlertBellButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool badged = m_activeCount > 0;
    QColor color = Qt::white;
    if (!badged)
        color.setAlphaF(static_cast<float>(bellOpacity()));
    paintAlertBell(painter, QRectF(rect()).adjusted(6, 6, -6, -6), color, badged);
    if (log::crypto().isDebugEnabled()) {
        // Where the bell is drawn on the screen (journeys click it).
        const QPoint centre = mapToGlobal(rect().center());
        // Paints repeat during a fade, so a line is written only when the place or the count
        // changes; the initial count of -1 makes the first paint count as a change.
        if (centre != m_loggedCentre || m_activeCount != m_loggedCount) {
            m_loggedCentre = centre;
            m_loggedCount = m_activeCount;
            qCDebug(log::crypto).noquote() << QStringLiteral("Alert bell of %1 at %2,%3 (%4 active)")
                                                  .arg(log::escaped(m_coinId))
                                                  .arg(centre.x())
                                                  .arg(centre.y())
                                                  .arg(m_activeCount);
        }
    }
}

void PriceAlertBellButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void PriceAlertBellButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void PriceAlertBellButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the bell and released outside does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_action)
        m_action();
}

void paintAlertBell(QPainter& painter, const QRectF& rect, const QColor& color, bool badged)
{
    const double side = std::min(rect.width(), rect.height());
    const QRectF box(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    // Maps unit coordinates into the square: with side 16, at(0.5, 0.1) lies 8 right of and 1.6
    // below its top left corner.
    const auto at = [&](double x, double y) { return QPointF(box.left() + x * side, box.top() + y * side); };
    QPainterPath bell;
    bell.moveTo(at(0.12, 0.76));
    bell.lineTo(at(0.88, 0.76));
    bell.cubicTo(at(0.76, 0.64), at(0.78, 0.5), at(0.78, 0.4));
    bell.cubicTo(at(0.78, 0.2), at(0.64, 0.1), at(0.5, 0.1));
    bell.cubicTo(at(0.36, 0.1), at(0.22, 0.2), at(0.22, 0.4));
    bell.cubicTo(at(0.22, 0.5), at(0.24, 0.64), at(0.12, 0.76));
    bell.closeSubpath();
    painter.save();
    if (badged) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPath(bell);
        painter.drawEllipse(at(0.5, 0.86), side * 0.09, side * 0.09);
        painter.setBrush(QColor(255, 69, 58));
        painter.drawEllipse(at(0.84, 0.18), side * 0.16, side * 0.16);
    } else {
        painter.setPen(QPen(color, std::max(1.2, side * 0.09), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(bell);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock, so this
        // draws the lower half of the ellipse as the clapper.
        painter.drawArc(QRectF(at(0.4, 0.78), at(0.6, 0.94)), 180 * 16, 180 * 16);
    }
    painter.restore();
}

} // namespace lumrik
