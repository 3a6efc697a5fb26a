#pragma once

#include "common/FrameTween.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <deque>
#include <functional>
#include <optional>

class QWidget;

namespace lumrik {

class Clock;
class Scheduler;
class StripInteractionSink;
class StripScrollDriver;

// The press under way on a strip item: whether it has moved more than 4 points from where it began.
struct StripPress {
    bool moved = false;
    bool operator==(const StripPress&) const = default;
};

// The pan under way: the strip's offset at the start of the pan plus the pointer's travel then.
struct StripMousePan {
    std::optional<double> anchorX;
    bool operator==(const StripMousePan&) const = default;
};

// Turns mouse presses on one strip item into a tap (the item's action) or, once the pointer has moved
// more than 4 points, into a pan of the whole strip that follows the pointer one to one, ending in a
// fling of at most 400 points. Presses are reported to the notch (pressBegan, pressEnded) through the
// sink. While pressed and not moved, the item's scale springs to pressedScale (reported through
// onScaleChanged). Installed as an event filter on the item; never takes the mouse from the strip.
// GUI thread only.
class StripPressOrDrag : public QObject {
    Q_OBJECT
public:
    static constexpr double kMoveThreshold = 4;
    static constexpr double kFlingLimit = 400;
    // The travel a release predicts: the release speed carried on for this long.
    static constexpr double kPredictionSeconds = 0.25;

    StripPressOrDrag(QWidget* item, StripScrollDriver& driver, double pressedScale,
                     std::function<void()> action, StripInteractionSink* sink, Clock& clock,
                     Scheduler& scheduler);
    ~StripPressOrDrag() override;

    const std::optional<StripPress>& press() const { return m_press; }
    const StripMousePan& pan() const { return m_pan; }
    bool isPressed() const { return m_press && !m_press->moved; }
    double pressedScale() const { return m_pressedScale; }
    void setPressedScale(double scale) { m_pressedScale = scale; }
    // The scale the item shows now (it springs towards pressedScale or 1).
    double scale() const { return m_scale; }
    std::function<void(double)> onScaleChanged;

    // The drag's steps, in points of travel from where the press began.
    void dragChanged(const QPointF& translation);
    void dragEnded(const QPointF& translation, const QPointF& predictedEndTranslation);
    // The item went away: a press under way ends.
    void itemDisappeared();

    // The fling of a release: predicted − current travel, within ±400 points.
    static double flingDistance(double predicted, double translation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(bool began);
    void animateScale();
    QPointF predictedTranslation(const QPointF& translation) const;

    QPointer<QWidget> m_item;
    QPointer<StripScrollDriver> m_driver;
    double m_pressedScale;
    std::function<void()> m_action;
    StripInteractionSink* m_sink;
    Clock& m_clock;
    std::optional<StripPress> m_press;
    StripMousePan m_pan;
    double m_scale = 1;
    bool m_scaleTargetPressed = false;
    FrameTween m_scaleTween;
    // The drag in progress: where it began (global) and recent samples (uptime, global position).
    std::optional<QPointF> m_dragStart;
    std::deque<std::pair<double, QPointF>> m_samples;
};

} // namespace lumrik
