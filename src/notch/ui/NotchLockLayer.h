#pragma once

#include "common/NotchAnimation.h"
#include "notch/LockNotchMetrics.h"

#include <QWidget>

#include <functional>

namespace lumrik {

class Clock;
class NotchViewState;
class Scheduler;

// What the notch tells its lock-screen layer on every render.
struct NotchLockLayerInputs {
    bool shown = false; // the lock-screen phase is not hidden
    LockNotchMetrics metrics;
    bool reduceMotion = false;
    bool liquidGlass = false;
    double animationSpeed = 1;
    NotchAnimation morph; // how the notch moves between the lock-screen phases
    bool operator==(const NotchLockLayerInputs&) const = default;
};

// The picture the notch shows while the lock-screen phase is not hidden (padlock, face glyph, unlock
// mark), drawn by the lock-screen feature over the whole drawn notch in place of the pages. The notch
// sizes it to its drawn shape (the horizontal centre on the notch's centre, the top on its top edge) and
// hides its pages meanwhile; the layer fades itself in and out. It never takes the mouse nor the keyboard.
class NotchLockLayer : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void follow(const NotchLockLayerInputs& inputs) = 0;
};

// Makes the lock-screen layer of one display's notch (its parent is the drawn notch) from the view's state,
// clock and frame scheduler.
using NotchLockLayerFactory =
    std::function<NotchLockLayer*(NotchViewState& state, Clock& clock, Scheduler& frames, QWidget* parent)>;

} // namespace lumrik
