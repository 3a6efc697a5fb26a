/*
 * Draws a playback bar with two time labels and turns pointer and assistive input into seeks. The
 * position on show comes from shownPosition(), which prefers m_dragPosition, the place the user
 * chose, to the time last given to setTimes(). A drag sets m_dragPosition directly; its release
 * and seekTo() both call scheduleSeek(), which asks the player later, and showChosen(), which
 * holds the chosen place and then clears it. The hover and drag flags feed isActive(), and the
 * look's follow() turns that into thickness and opacity. The accessible interface goes through the
 * bar's public methods, so its seeks obey the same limits.
 */
#include "music/ui/ProgressBarView.h"

#include "common/PlaybackTimeText.h"
#include "common/ui/PaintedElementAccessible.h"
#include "music/ui/SliderActiveLook.h"
#include "platform/Scheduler.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lumrik {

struct ProgressBarView::Tasks {
    ScheduledTask release;
};

namespace {

// What assistive technologies see of the bar: a slider from 0 to the track's length in seconds, its spoken
// value and the increase and decrease actions; a stop of the open notch's Tab, whose arrows move it. The two
// time labels under it are texts of their own.
class ProgressBarAccessible final : public PaintedElementsOwner, public QAccessibleValueInterface {
public:
    explicit ProgressBarAccessible(ProgressBarView* bar)
        : PaintedElementsOwner(bar, QAccessible::Slider, labels(bar))
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller casts the void pointer back to the value interface, and with two bases that
        // part of the object may lie at another address than this; hence the cast.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return PaintedElementsOwner::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return ProgressBarView::accessibilityValue(bar()->shownPosition(), bar()->duration());
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = PaintedElementsOwner::state();
        // The widget's own policy is Qt::NoFocus, from which the base state would not report it
        // focusable.
        state.focusable = true;
        applyKeyboardRing(bar(), state);
        return state;
    }

    QVariant currentValue() const override { return bar()->shownPosition(); }
    void setCurrentValue(const QVariant& value) override
    {
        bool ok = false;
        const double seconds = value.toDouble(&ok);
        if (ok)
            bar()->seekTo(seconds);
    }
    QVariant maximumValue() const override { return std::max(bar()->duration(), 0.0); }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return ProgressBarView::kAdjustStep; }
    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
    }
    void doAction(const QString& name) override
    {
        if (name == QAccessibleActionInterface::increaseAction())
            bar()->adjust(1);
        else if (name == QAccessibleActionInterface::decreaseAction())
            bar()->adjust(-1);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ProgressBarView* bar() const { return static_cast<ProgressBarView*>(widget()); }

    static std::vector<Element> labels(ProgressBarView* bar)
    {
        const auto area = [bar](bool left) {
            // The labels begin 1 px under the strip, at y = 15, as in paintEvent(); the two must
            // change together. At an odd width such as 201 each label gets 100 px and the middle
            // pixel belongs to neither.
            const int top = static_cast<int>(ProgressBarView::kStripHeight) + 1;
            const int half = bar->width() / 2;
            return QRect(left ? 0 : bar->width() - half, top, half, std::max(bar->height() - top, 1));
        };
        Element elapsed;
        elapsed.role = QAccessible::StaticText;
        elapsed.name = [bar] { return bar->elapsedText(); };
        elapsed.rect = [area] { return area(true); };
        Element remaining;
        remaining.role = QAccessible::StaticText;
        remaining.exists = [bar] { return !bar->remainingText().isEmpty(); };
        remaining.name = [bar] { return bar->remainingText(); };
        remaining.rect = [area] { return area(false); };
        return {elapsed, remaining};
    }
};

QAccessibleInterface* progressBarAccessible(const QString& className, QObject* object)
{
    // Qt asks by meta-object class name, namespace included, so renaming the class without this
    // string loses the interface with no compile error. Null leaves other classes to other
    // factories.
    if (className == QLatin1String("lumrik::ProgressBarView"))
        return new ProgressBarAccessible(static_cast<ProgressBarView*>(object));
    return nullptr;
}

} // namespace

ProgressBarView::ProgressBarView(Scheduler& scheduler, std::function<void(double)> onSeek, QWidget* parent)
    : QWidget(parent), m_scheduler(scheduler), m_onSeek(std::move(onSeek)),
      m_tasks(std::make_unique<Tasks>()), m_look(std::make_unique<SliderActiveLook>(*this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // Moves arrive only while a button is held, and mouseMoveEvent() relies on that: it takes a
    // move for a drag without looking at the buttons.
    setMouseTracking(false);
    // Before anything asks for the bar's accessible interface (setting its name may, and it is kept).
    static const bool installed = [] {
        QAccessible::installFactory(&progressBarAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(tr("Playback position"));
}

QString ProgressBarView::accessibilityValue(double elapsed, double duration)
{
    if (!(duration > 0))
        return formatPlaybackTime(elapsed);
    //: The spoken position of the playback bar: elapsed time of the track's length, both spelled out.
    return tr("%1 of %2").arg(formatPlaybackTime(elapsed), formatPlaybackTime(duration));
}

void ProgressBarView::adjust(int steps)
{
    if (!(m_duration > 0) || steps == 0)
        return;
    const double step = steps > 0 ? kAdjustStep : -kAdjustStep;
    // Counting from the shown position lets quick repeats add up: from 100 s two steps on give 110
    // and then 120, even before the player has moved.
    seekTo(shownPosition() + step);
}

void ProgressBarView::seekTo(double seconds)
{
    // std::clamp needs a lower bound no greater than the upper and would pass NaN through, so both
    // are ruled out first.
    if (!(m_duration > 0) || std::isnan(seconds))
        return;
    const double target = std::clamp(seconds, 0.0, m_duration);
    scheduleSeek(target);
    showChosen(target);
}

void ProgressBarView::showChosen(double position)
{
    // The chosen position shows (and is read) until the player's time has caught up with it.
    m_dragPosition = position;
    // The seek goes out after 0.1 s and the hold ends after 0.5 s, which leaves the player 0.4 s
    // to report the new time before the bar returns to it.
    m_tasks->release = ScheduledTask(m_scheduler, m_scheduler.schedule(kHoldAfterRelease, [this] {
        // A new drag begun during the hold owns m_dragPosition; clearing it would pull the bar
        // from under the pointer.
        if (m_dragging)
            return;
        m_dragPosition.reset();
        update();
    }));
    update();
    // A position the user chose is told; the time running on is not (it is read from the value when asked).
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, position);
        QAccessible::updateAccessibility(&changed);
    }
}

// Defined here, where Tasks and SliderActiveLook are complete types: the unique_ptr members could
// not delete them from the header alone.
ProgressBarView::~ProgressBarView() = default;

void ProgressBarView::setClock(Clock& clock)
{
    m_look->setTiming(clock, m_scheduler);
}

void ProgressBarView::setReduceMotion(bool reduce)
{
    m_look->setReduceMotion(reduce);
}

bool ProgressBarView::isMoving() const
{
    return m_look->isMoving();
}

double ProgressBarView::trackHeight() const
{
    return m_look->trackHeight();
}

double ProgressBarView::grooveOpacity() const
{
    return m_look->grooveOpacity();
}

double ProgressBarView::fillOpacity() const
{
    return m_look->fillOpacity();
}

double ProgressBarView::labelOpacity() const
{
    return 0.42 + 0.30 * m_look->amount();
}

void ProgressBarView::setTimes(double playbackTime, double duration)
{
    if (playbackTime == m_playbackTime && duration == m_duration)
        return;
    m_playbackTime = playbackTime;
    m_duration = duration;
    // The labels change once a second while playing: they are read afresh when asked, and a screen reader
    // is not told of each (the slider's value is where the position is).
    if (!m_dragPosition)
        update();
}

QString ProgressBarView::elapsedText() const
{
    return clockText(shownPosition());
}

QString ProgressBarView::remainingText() const
{
    if (!(m_duration > 0))
        return {};
    // Both labels drop fractions: at 10.5 s of 200 s they read 0:10 and -3:09, together one second
    // short of the length. A position past the end reads -0:00.
    return QLatin1Char('-') + clockText(std::max(m_duration - shownPosition(), 0.0));
}

QString ProgressBarView::clockText(double seconds)
{
    // Checked before the cast below, as converting NaN or a huge double to an integer is
    // undefined.
    const double value = std::isfinite(seconds) && seconds >= 0 ? std::min(seconds, 86'400.0) : 0.0;
    const auto whole = static_cast<long long>(value);
    const auto pad = [](long long number) {
        return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    };
    if (whole < 3600)
        return QString::number(whole / 60) + QLatin1Char(':') + pad(whole % 60);
    return QString::number(whole / 3600) + QLatin1Char(':') + pad((whole / 60) % 60) + QLatin1Char(':') +
           pad(whole % 60);
}

double ProgressBarView::fillFraction(double position, double duration)
{
    if (!(duration > 0) || std::isnan(position))
        return 0;
    return std::clamp(position / duration, 0.0, 1.0);
}

double ProgressBarView::positionAt(double x, double width, double duration)
{
    if (!(width > 0))
        return 0;
    // A drag may leave the strip: on 200 px and a 180 s track, x = 50 gives 45 s, x = 300 gives
    // 180 s and x = -20 gives 0.
    return duration * std::clamp(x / width, 0.0, 1.0);
}

void ProgressBarView::scheduleSeek(double position)
{
    if (!(m_duration > 0))
        return;
    // Not tied to the view: a seek asked for just before the page goes away still reaches the player.
    if (m_seekTask)
        m_scheduler.cancel(m_seekTask);
    // The callback holds copies and not this, so it can run after the view is destroyed; what
    // onSeek itself refers to must live that long.
    m_seekTask = m_scheduler.schedule(kSeekDelay, [onSeek = m_onSeek, position] {
        if (onSeek)
            onSeek(position);
    });
}

void ProgressBarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double thickness = trackHeight();
    const QRectF track(0, (kStripHeight - thickness) / 2, width(), thickness);
    QPainterPath capsule;
    capsule.addRoundedRect(track, thickness / 2, thickness / 2);
    painter.fillPath(capsule, QColor::fromRgbF(1, 1, 1, static_cast<float>(grooveOpacity())));
    // The fill is a plain rectangle; the clip gives it the capsule's round ends. It must be off
    // again before the labels, which lie outside the capsule.
    painter.setClipPath(capsule);
    const double fill = fillFraction(shownPosition(), m_duration);
    painter.fillRect(QRectF(track.left(), track.top(), track.width() * fill, track.height()),
                     QColor::fromRgbF(1, 1, 1, static_cast<float>(fillOpacity())));
    painter.setClipping(false);

    QFont font = this->font();
    font.setPixelSize(10);
    font.setWeight(QFont::Medium);
    font.setStyleHint(QFont::SansSerif);
    painter.setFont(font);
    painter.setPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(labelOpacity())));
    const QRectF labels(0, kStripHeight + 1, width(), height() - kStripHeight - 1);
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignTop, elapsedText());
    if (const QString remaining = remainingText(); !remaining.isEmpty())
        painter.drawText(labels, Qt::AlignRight | Qt::AlignTop, remaining);
}

void ProgressBarView::enterEvent(QEnterEvent*)
{
    m_hovering = true;
    m_look->follow(isActive());
}

void ProgressBarView::leaveEvent(QEvent*)
{
    // isActive() stays true during a drag, so leaving the widget then keeps the active look.
    m_hovering = false;
    m_look->follow(isActive());
}

void ProgressBarView::mousePressEvent(QMouseEvent* event)
{
    // Presses up to y = 18 count, 4 px below the strip; others are left to the parent widget.
    if (event->button() != Qt::LeftButton || event->position().y() > kStripHeight + 4) {
        event->ignore();
        return;
    }
    // A press is handled as the first move, so a click without movement also picks a position.
    mouseMoveEvent(event);
}

void ProgressBarView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(m_duration > 0))
        return;
    const bool started = !m_dragging;
    m_dragging = true;
    m_dragPosition = positionAt(event->position().x(), width(), m_duration);
    // follow() repaints by itself, so update() is needed for the later moves alone.
    if (started)
        m_look->follow(isActive());
    else
        update();
}

void ProgressBarView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_look->follow(isActive());
    if (!(m_duration > 0))
        return;
    // The last position shown is the one sought, so the player goes where the bar stood at the
    // release.
    const double target = m_dragPosition.value_or(positionAt(event->position().x(), width(), m_duration));
    scheduleSeek(target);
    showChosen(target);
}

} // namespace lumrik
