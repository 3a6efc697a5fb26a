#include "activities/ui/CompactClockTimerView.h"

#include "activities/ClockTimerMonitor.h"
#include "activities/ui/ActivityWings.h"
#include "common/ui/NotchSymbol.h"
#include "music/PlaybackTimeText.h"
#include "notch/ClosedWingText.h"
#include "notch/ui/ClosedCompactWings.h"
#include "platform/Log.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

const QColor kOrange(0xff, 0x95, 0x00);

// One element for assistive technology, its children ignored, with the one action the control has.
class ClockTimerAccessible final : public QAccessibleWidget {
public:
    explicit ClockTimerAccessible(CompactClockTimerView* view) : QAccessibleWidget(view, QAccessible::Button)
    {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return view()->accessibilityValueText();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {CompactClockTimerView::openClockActionName()}; }
    QString localizedActionName(const QString& name) const override { return name; }
    QString localizedActionDescription(const QString& name) const override { return name; }
    void doAction(const QString& name) override
    {
        if (name == CompactClockTimerView::openClockActionName())
            view()->openClock();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    CompactClockTimerView* view() const { return static_cast<CompactClockTimerView*>(widget()); }
};

QAccessibleInterface* clockTimerAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::CompactClockTimerView"))
        return new ClockTimerAccessible(static_cast<CompactClockTimerView*>(object));
    return nullptr;
}

} // namespace

CompactClockTimerView::CompactClockTimerView(ClockTimerMonitor& monitor, Clock& clock, Scheduler& scheduler,
                                             std::function<void(bool)> onControlHoverChanged,
                                             std::function<void()> onControlTap, QWidget* parent)
    : QWidget(parent), m_monitor(monitor), m_onHover(std::move(onControlHoverChanged)),
      m_onTap(std::move(onControlTap)), m_hoverTween(clock, scheduler)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    // Before anything asks for the view's accessible interface (setting its name may, and it is kept).
    static const bool installed = [] {
        QAccessible::installFactory(&clockTimerAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(tr("Timer"));
    setToolTip(openClockActionName());
    m_ring = new ClosedLevelRing(1, kOrange, m_layout, this);
    m_ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_observer.follow([this] {
        m_ring->setFraction(1 - m_monitor.progress());
        m_monitor.timers();
        setAccessibleDescription(accessibilityValueText());
        update();
    });
    place();
}

CompactClockTimerView::~CompactClockTimerView() = default;

QString CompactClockTimerView::openClockActionName()
{
    return tr("Open Clock");
}

void CompactClockTimerView::openClock()
{
    if (m_onTap)
        m_onTap();
}

int CompactClockTimerView::remainingSeconds() const
{
    const QList<ClockTimerSnapshot>& timers = m_monitor.timers();
    if (timers.isEmpty() || !std::isfinite(timers.first().remainingTime) || timers.first().remainingTime <= 0)
        return 0;
    return static_cast<int>(std::min(std::ceil(timers.first().remainingTime), 1e9));
}

int CompactClockTimerView::furtherTimers() const
{
    return std::max<int>(0, static_cast<int>(m_monitor.timers().size()) - 1);
}

QString CompactClockTimerView::badgeText() const
{
    const int further = furtherTimers();
    return further > 0 ? tr("+%1").arg(further) : QString();
}

QString CompactClockTimerView::countdownText() const
{
    return clockCountdownText(remainingSeconds());
}

QString CompactClockTimerView::accessibilityValueText() const
{
    const QString base = tr("%1 left").arg(formatPlaybackTime(remainingSeconds()));
    const int further = furtherTimers();
    if (further == 0)
        return base;
    if (further == 1)
        return tr("%1, 1 more timer").arg(base);
    return tr("%1, %2 more timers").arg(base).arg(further);
}

double CompactClockTimerView::controlDiameter() const
{
    const double icon =
        m_layout.notchHeight - 2 * ClosedNotchLayout::contentInset(m_layout.notchHeight, m_layout.isIsland);
    return std::clamp(icon, 16.0, 20.0);
}

QRectF CompactClockTimerView::controlRect() const
{
    return {0, 0, controlDiameter() + 8, static_cast<double>(height())};
}

void CompactClockTimerView::setFit(ClosedWingFit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    place();
}

void CompactClockTimerView::setLayout(const ClosedNotchLayout& layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    m_ring->setLayout(layout);
    place();
}

void CompactClockTimerView::place()
{
    const bool narrow = ActivityWings::isNarrow(m_fit);
    m_ring->setVisible(narrow);
    if (narrow)
        m_ring->setGeometry(ActivityWings::trailingBox(rect(), m_layout).toAlignedRect());
    update();
}

void CompactClockTimerView::resizeEvent(QResizeEvent*)
{
    place();
}

void CompactClockTimerView::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    // The disc grows in (or shrinks away) over 0.18 s, easing out.
    const double from = m_hover;
    const double to = hovering ? 1 : 0;
    m_hoverTween.start(
        0.18, [](double t) { return 1 - std::pow(1 - std::clamp(t / 0.18, 0.0, 1.0), 3); },
        [this, from, to](double value) {
            m_hover = from + (to - from) * value;
            update(controlRect().adjusted(0, 0, 8, 0).toAlignedRect());
        });
    if (m_onHover)
        m_onHover(hovering);
}

void CompactClockTimerView::mouseMoveEvent(QMouseEvent* event)
{
    setHovering(controlRect().contains(event->position()));
}

void CompactClockTimerView::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton && controlRect().contains(event->position());
    event->setAccepted(m_pressed);
}

void CompactClockTimerView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tap =
        m_pressed && event->button() == Qt::LeftButton && controlRect().contains(event->position());
    m_pressed = false;
    event->setAccepted(tap);
    if (tap)
        openClock();
}

void CompactClockTimerView::leaveEvent(QEvent*)
{
    setHovering(false);
}

void CompactClockTimerView::hideEvent(QHideEvent*)
{
    // A view that goes while the pointer rests on it leaves no hover behind.
    setHovering(false);
}

void CompactClockTimerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF control = controlRect();
    if (log::app().isDebugEnabled()) {
        // Where the journeys click the control.
        const QPoint centre = mapToGlobal(control.center().toPoint());
        if (centre != m_loggedControl) {
            m_loggedControl = centre;
            qCDebug(log::app).noquote() << QStringLiteral("Clock timer control at %1 %2, %3")
                                               .arg(centre.x())
                                               .arg(centre.y())
                                               .arg(countdownText());
        }
    }
    const double c = controlDiameter();
    const QPointF centre = control.center();
    if (m_hover > 0) {
        QColor disc = kOrange;
        disc.setAlphaF(0.22f * static_cast<float>(m_hover));
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        const double d = c * (0.6 + 0.4 * m_hover);
        painter.drawEllipse(centre, d / 2, d / 2);
    }
    const double symbol = 0.62 * c * (m_hovering && !m_reduceMotion ? 0.9 : 1.0);
    NotchSymbol::paint(painter, QRectF(centre - QPointF(c / 2, c / 2), QSizeF(c, c)), QStringLiteral("timer"),
                       kOrange, symbol);
    if (const QString badge = badgeText(); !badge.isEmpty()) {
        QFont font = closedWingFont(QFont::Black);
        font.setPointSizeF(7.5 * 72.0 / 96.0);
        const QFontMetricsF metrics(font);
        const double w = std::max(11.0, metrics.horizontalAdvance(badge) + 5);
        const QRectF pill(control.right() + 1 - w, (height() - c) / 2 - 3, w, 11);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kOrange);
        painter.drawRoundedRect(pill, 5.5, 5.5);
        painter.setPen(Qt::black);
        painter.setFont(font);
        painter.drawText(pill, Qt::AlignCenter, badge);
    }
    if (!ActivityWings::isNarrow(m_fit)) {
        painter.setPen(Qt::white);
        painter.setFont(closedWingFont(QFont::DemiBold));
        const double inset = m_layout.isIsland ? 12 : 4;
        painter.drawText(QRectF(0, 0, width() - inset, height()), Qt::AlignRight | Qt::AlignVCenter,
                         countdownText());
    }
}

} // namespace lumrik
