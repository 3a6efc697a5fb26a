/*
 * Turns the monitor's timers into a clickable symbol with a badge on the left and a ring or
 * countdown on the right. The observer's callback takes the ring's share, the seconds and the
 * count of further timers from the monitor and hands them to followCountdown and followBadge,
 * which compare them with what was last shown and either start a tween or jump. The tweens write
 * plain numbers such as m_digits, m_badge and m_hover and ask for a repaint, and paintEvent draws
 * from those. The ring is a child that place() shows in narrow wings only; paintEvent draws the
 * countdown in the others. Mouse handling hit-tests against controlRect, and a click and the
 * accessible action both end in openClock.
 */
#include "activities/ui/CompactClockTimerView.h"

#include "activities/ClockTimerMonitor.h"
#include "common/NotchAnimation.h"
#include "common/PlaybackTimeText.h"
#include "common/ui/NotchSymbol.h"
#include "notch/ClosedWingText.h"
#include "notch/ui/ActivityWings.h"
#include "notch/ui/ClosedCompactWings.h"
#include "platform/Log.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// Shared by the symbol, hover disc, badge and ring, so they stay one colour.
const QColor kOrange(0xff, 0x95, 0x00);
// The countdown's change: its digits roll, or its ring eases, over a quarter second.
constexpr double kCountdownSeconds = 0.25;

// Takes elapsed seconds, not a share of the duration, as the tweens' other curves do. The curve is
// built for kCountdownSeconds, so a tween using it must run for that same time to end at its
// target.
double easeInOut(double seconds)
{
    static const NotchAnimation ease = NotchAnimation::easeInOut(kCountdownSeconds);
    return ease.progress(seconds);
}

QFont badgeFont()
{
    QFont font = closedWingFont(QFont::Black);
    // Turns 7.5 pixels at 96 per inch into points at 72 per inch: 7.5 * 0.75 = 5.625 points.
    font.setPointSizeF(7.5 * 72.0 / 96.0);
    return font;
}

// One element for assistive technology, its children ignored, with the one action the control has.
class ClockTimerAccessible final : public QAccessibleWidget {
public:
    explicit ClockTimerAccessible(CompactClockTimerView* view) : QAccessibleWidget(view, QAccessible::Button)
    {}

    // The ring is a child widget, so without these two overrides it would be exposed as an element
    // of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        // The value is worked out when asked for, so it follows the monitor and not the last
        // painted frame.
        if (kind == QAccessible::Value)
            return view()->accessibilityValueText();
        return QAccessibleWidget::text(kind);
    }
    // The translated label is also the action's identifier: doAction compares against the same
    // function, so both must keep using it or the action stops matching.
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
    // Qt offers a factory objects of many classes. The exact name check makes the cast below
    // valid, and a null result leaves other objects to the remaining factories.
    if (className == QLatin1String("lumrik::CompactClockTimerView"))
        return new ClockTimerAccessible(static_cast<CompactClockTimerView*>(object));
    return nullptr;
}

} // namespace

CompactClockTimerView::CompactClockTimerView(ClockTimerMonitor& monitor, Clock& clock, Scheduler& scheduler,
                                             std::function<void(bool)> onControlHoverChanged,
                                             std::function<void()> onControlTap, QWidget* parent)
    : QWidget(parent), m_monitor(monitor), m_onHover(std::move(onControlHoverChanged)),
      m_onTap(std::move(onControlTap)), m_hoverTween(clock, scheduler), m_badgeTween(clock, scheduler),
      m_digitTween(clock, scheduler), m_ringTween(clock, scheduler)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, move events arrive only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    // Before anything asks for the view's accessible interface (setting its name may, and it is kept).
    static const bool installed = [] {
        // The static initialiser runs once per process, so further views don't install the factory
        // again.
        QAccessible::installFactory(&clockTimerAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(tr("Timer"));
    setToolTip(openClockActionName());
    m_ring = new ClosedLevelRing(1, kOrange, m_layout, this);
    // The ring would otherwise take the pointer's events over its own area, and this view would
    // miss the moves there.
    m_ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Comes after the ring is created, because followCountdown sets the ring's fraction.
    m_observer.follow([this] {
        // The monitor's progress counts up while the ring empties: a timer a quarter done gives
        // 0.75.
        const double fraction = 1 - m_monitor.progress();
        followCountdown(remainingSeconds(), fraction);
        followBadge(furtherTimers());
        setAccessibleDescription(accessibilityValueText());
        update();
    });
    place();
}

CompactClockTimerView::~CompactClockTimerView() = default;

PageTransition CompactClockTimerView::transition(bool reduceMotion)
{
    return ActivityWings::scaleAndFade(0.94, 0.96, reduceMotion);
}

void CompactClockTimerView::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    // Tweens already under way are brought to their end values; later changes see the flag and
    // jump.
    if (reduceMotion)
        settle();
}

bool CompactClockTimerView::isMoving() const
{
    return m_hoverTween.isRunning() || m_badgeTween.isRunning() || m_digitTween.isRunning() ||
           m_ringTween.isRunning();
}

// Everything that moves jumps to where it is heading.
void CompactClockTimerView::settle()
{
    for (FrameTween* tween : {&m_badgeTween, &m_digitTween, &m_ringTween}) {
        if (tween->isRunning())
            tween->finish();
    }
}

void CompactClockTimerView::followCountdown(int seconds, double fraction)
{
    // Stored before the early return because a running ring tween reads this member in each frame.
    // Halfway from 0.5 to 0.4 the ring stands at 0.45; if the target becomes 0.3 meanwhile, the
    // same moment gives 0.4 and the ease still ends on the newest share.
    m_ringTarget = fraction;
    if (seconds == m_shownSeconds) {
        // The same second: the ring takes a new share at once, unless it is easing there anyway.
        if (!m_ringTween.isRunning())
            m_ring->setFraction(fraction);
        return;
    }
    // A negative value means no second has been shown yet. The empty text then makes the first
    // countdown appear in place, with nothing to roll from.
    const QString before = m_shownSeconds < 0 ? QString() : clockCountdownText(m_shownSeconds);
    m_shownSeconds = seconds;
    const bool moves = !before.isEmpty() && isVisible() && !m_reduceMotion;
    const bool narrow = ActivityWings::isNarrow(m_fit);
    // Only what is drawn moves: the digits in the wide wings, the ring in the narrow ones.
    if (moves && !narrow) {
        m_previousCountdown = before;
        m_digitTween.start(kCountdownSeconds, &easeInOut, [this](double value) {
            m_digits = value;
            update();
        });
    } else {
        // With m_digits at 1, paintCountdown ignores the previous text and draws the current one
        // at rest.
        m_digitTween.stop();
        m_digits = 1;
    }
    if (moves && narrow) {
        // Starts from what the ring shows now, so a new second that interrupts an ease causes no
        // jump.
        const double from = m_ring->fraction();
        m_ringTween.start(kCountdownSeconds, &easeInOut, [this, from](double value) {
            m_ring->setFraction(from + (m_ringTarget - from) * value);
        });
    } else {
        m_ringTween.stop();
        // Also reached in wide wings, where the ring is hidden. Keeping its fraction current means
        // it is right as soon as place() shows it.
        m_ring->setFraction(fraction);
    }
}

void CompactClockTimerView::followBadge(int further)
{
    if (further == m_shownFurther)
        return;
    // Must be read before m_shownFurther is overwritten. Going from 0 to 2 further timers brings
    // the badge in, while 2 to 1 only changes its text.
    const bool had = m_shownFurther > 0;
    m_shownFurther = further;
    // Left alone when the count drops to 0, so the departing badge still has text to draw.
    if (further > 0)
        m_badgeText = badgeText();
    if (had == (further > 0))
        return; // another count in the badge that stays
    const double to = further > 0 ? 1 : 0;
    if (!isVisible() || m_reduceMotion) {
        m_badgeTween.stop();
        m_badge = to;
        return;
    }
    // In and out with opacity and a scale from 0.5, on a spring.
    const double from = m_badge;
    const NotchAnimation spring = NotchAnimation::spring(0.35, 0.75);
    m_badgeTween.start(
        spring.settleTime(), [spring](double t) { return spring.progress(t); },
        [this, from, to](double value) {
            m_badge = from + (to - from) * value;
            // The badge ends 1 past the control's right edge and grows beyond its size when the
            // spring overshoots, so the repainted area reaches past the control.
            update(controlRect().adjusted(-2, -2, 12, 2).toAlignedRect());
        });
}

QString CompactClockTimerView::openClockActionName()
{
    return tr("Open Clock");
}

void CompactClockTimerView::openClock()
{
    if (m_onTap)
        m_onTap();
}

// Rounds up, so 0.2 seconds left still reads as 1 and 0 appears only when the time is used up. An
// empty list, a time that isn't finite and a negative time give 0. The cap at 1e9 keeps the
// conversion within the range of int.
int CompactClockTimerView::remainingSeconds() const
{
    const QList<ClockTimerSnapshot>& timers = m_monitor.timers();
    if (timers.isEmpty() || !std::isfinite(timers.first().remainingTime) || timers.first().remainingTime <= 0)
        return 0;
    return static_cast<int>(std::min(std::ceil(timers.first().remainingTime), 1e9));
}

int CompactClockTimerView::furtherTimers() const
{
    // The first timer is the one counted down, so it is left out; an empty list would give -1 and
    // is held at 0.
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

// The notch height less the inset on both sides, held between 16 and 20. A height of 26 with an
// inset of 4 would give 18.
double CompactClockTimerView::controlDiameter() const
{
    const double icon =
        m_layout.notchHeight - 2 * ClosedNotchLayout::contentInset(m_layout.notchHeight, m_layout.isIsland);
    return std::clamp(icon, 16.0, 20.0);
}

// Starts at the view's left edge and spans its full height. It is the hit area, the basis of the
// partial repaints and the badge's anchor, so changing it moves all three.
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
    // The ring keeps a layout of its own, which has to change along with this one.
    m_ring->setLayout(layout);
    place();
}

void CompactClockTimerView::place()
{
    const bool narrow = ActivityWings::isNarrow(m_fit);
    m_ring->setVisible(narrow);
    // A hidden ring needs no geometry, since a change back to narrow wings comes through here
    // again. Rounding outwards to whole pixels keeps a fractional box from being cut.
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
    // Set before the tween and the callback, so both run once per change however many move events
    // arrive.
    m_hovering = hovering;
    // The disc grows in (or shrinks away) over 0.18 s, easing out.
    const double from = m_hover;
    const double to = hovering ? 1 : 0;
    // A cubic ease-out from the present value: after 0.09 s it has covered 1 - 0.5^3 = 0.875 of
    // the way. Starting at m_hover lets a quick leave and return reverse without a jump.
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
    // An ignored press goes on to the parent widget, so clicks beside the control still reach what
    // lies behind it.
    event->setAccepted(m_pressed);
}

void CompactClockTimerView::mouseReleaseEvent(QMouseEvent* event)
{
    // Press and release must both fall on the control, so dragging off it before letting go
    // cancels the click.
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
    // A view that goes while the pointer rests on it leaves no hover behind; nothing moves off screen.
    setHovering(false);
    settle();
}

void CompactClockTimerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF control = controlRect();
    if (log::app().isDebugEnabled()) {
        // Where the journeys click the control.
        const QPoint centre = mapToGlobal(control.center().toPoint());
        // Logs only when the control has moved; otherwise each animation frame would add a line.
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
        // The disc grows from 60 % of the control to all of it: with a diameter of 20 and half the
        // hover reached it is 16 wide.
        const double d = c * (0.6 + 0.4 * m_hover);
        painter.drawEllipse(centre, d / 2, d / 2);
    }
    const double symbol = 0.62 * c * (m_hovering && !m_reduceMotion ? 0.9 : 1.0);
    NotchSymbol::paint(painter, QRectF(centre - QPointF(c / 2, c / 2), QSizeF(c, c)), QStringLiteral("timer"),
                       kOrange, symbol);
    if (m_badge > 0 && !m_badgeText.isEmpty()) {
        const QRectF pill = badgeRect(m_badgeText);
        painter.save();
        // The spring can overshoot 1, which opacity must not. The scale below does follow it: 1.1
        // gives 1.05.
        painter.setOpacity(std::min(m_badge, 1.0));
        const double scale = 0.5 + 0.5 * m_badge;
        // Moving the origin to the pill's centre and back makes it scale about its middle, not the
        // view's corner.
        painter.translate(pill.center());
        painter.scale(scale, scale);
        painter.translate(-pill.center());
        painter.setPen(Qt::NoPen);
        painter.setBrush(kOrange);
        painter.drawRoundedRect(pill, 5.5, 5.5);
        painter.setPen(Qt::black);
        painter.setFont(badgeFont());
        painter.drawText(pill, Qt::AlignCenter, m_badgeText);
        painter.restore();
    }
    if (!ActivityWings::isNarrow(m_fit)) {
        const double inset = m_layout.isIsland ? 12 : 4;
        paintCountdown(painter, QRectF(0, 0, width() - inset, height()));
    }
}

QRectF CompactClockTimerView::badgeRect(const QString& text) const
{
    // Grows leftwards from a fixed right edge and is never narrower than it is high. Text 12 wide
    // makes a pill of 17, while text 4 wide still gets 11.
    const double w = std::max(11.0, QFontMetricsF(badgeFont()).horizontalAdvance(text) + 5);
    return {controlRect().right() + 1 - w, (height() - controlDiameter()) / 2 - 3, w, 11};
}

// The countdown, right-aligned one character at a time: while a new second comes in, each character
// that changed rolls up, the old one rising out and fading as the new one rises in from below.
void CompactClockTimerView::paintCountdown(QPainter& painter, const QRectF& area) const
{
    painter.save();
    const QFont font = closedWingFont(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetricsF metrics(font);
    const QString after = countdownText();
    // Once the roll is over both texts are the same, so each character takes the plain path below.
    const QString before = m_digits < 1 ? m_previousCountdown : after;
    const double rise = metrics.height() * 0.6;
    const double p = std::clamp(m_digits, 0.0, 1.0);
    double right = area.right();
    // Counts from the right so that equal places line up when the length changes. With "10:00"
    // before and "9:59" after, the colon stays still, 0 rolls to 9 and the leading 1 rises out
    // with nothing replacing it.
    for (qsizetype i = 1; i <= std::max(after.size(), before.size()); ++i) {
        const QChar now = i <= after.size() ? after.at(after.size() - i) : QChar();
        const QChar was = i <= before.size() ? before.at(before.size() - i) : QChar();
        // The wider of the two characters sets the cell, so neither is cramped and the places to
        // its left don't shift during a roll.
        const double width = std::max(now.isNull() ? 0.0 : metrics.horizontalAdvance(now),
                                      was.isNull() ? 0.0 : metrics.horizontalAdvance(was));
        const QRectF cell(right - width, area.top(), width, area.height());
        right -= width;
        if (now == was) {
            painter.drawText(cell, Qt::AlignCenter, QString(now));
            continue;
        }
        // With a rise of 12 and a quarter of the roll done, the old character is 3 up at 75 %
        // opacity and the new one 9 below at 25 %.
        if (!was.isNull()) {
            painter.setOpacity(1 - p);
            painter.drawText(cell.translated(0, -rise * p), Qt::AlignCenter, QString(was));
        }
        if (!now.isNull()) {
            painter.setOpacity(p);
            painter.drawText(cell.translated(0, rise * (1 - p)), Qt::AlignCenter, QString(now));
        }
        // Restored so that an unchanged character further left isn't drawn faded.
        painter.setOpacity(1);
    }
    painter.restore();
}

} // namespace lumrik
