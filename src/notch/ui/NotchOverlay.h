#pragma once

#include "common/NotchAnimation.h"
#include "notch/NotchClosedRow.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;
class NotchViewState;
class Scheduler;

// What the notch tells its overlay on every render.
struct NotchOverlayInputs {
    bool enabled = false; // reduced motion off, no share-card samples, the music page open or last open
    double fallback = 1;  // 1: the closed row shows no music artwork, the cover heads for the housing
    NotchClosedRow row;
    std::optional<double> openWidth;
    double maximumFlight = 1.5; // seconds
};

// A layer over the notch's whole view that a feature draws in while the notch opens or closes (the music
// area's flying album cover). It follows the notch's own animation: target 0 is open, 1 closed. It never
// takes the mouse nor the keyboard.
class NotchOverlay : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void follow(double target, const std::optional<NotchAnimation>& animation,
                        const NotchOverlayInputs& inputs) = 0;
};

// Makes the overlay of one display's notch view (its parent) from the view's state, clock and frame
// scheduler.
using NotchOverlayFactory =
    std::function<NotchOverlay*(NotchViewState& state, Clock& clock, Scheduler& frames, QWidget* parent)>;

} // namespace lumrik
