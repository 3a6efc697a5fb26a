#pragma once

#include "common/FrameTween.h"
#include "common/NotchAnimation.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QGraphicsOpacityEffect;
class QWidget;

namespace lumrik {

class Clock;
class Scheduler;

// How a fade runs: its length in seconds and its timing (the eased fraction at the seconds elapsed).
struct FadeMotion {
    double duration = 0;
    std::function<double(double)> timing;

    static FadeMotion spring(const NotchAnimation& spring);
    static FadeMotion easeOut(double duration);
};

// Shows and hides one widget with a fade of its opacity, frame by frame on the given clock and scheduler
// and only while it moves. Coming, the widget is shown at once and fades in; going, it fades out and is
// hidden at the end, so the layout closes the gap. A fade that turns back starts where it is. Unseen (its
// parent not shown) it is at its end at once, and hidden half-way it jumps there.
//
// With Room::follows the room the widget takes in its layout grows and shrinks on the same motion: from the
// height it is drawn with to its rest height coming (from nothing when it was hidden), down to nothing going,
// so what lies below it moves along and a window sized by its layout follows. The widget is held at each
// frame's height (it draws what fits, from its top); at rest its layout decides again.
//
// Opacity effects do not nest more than one deep. A widget whose insides fade or dim with effects of their
// own is faded as a picture instead: while it moves the widget itself is hidden (it takes no clicks) and a
// picture of it is drawn in its place.
class FrameFade : public QObject {
public:
    enum class Through { effect, picture };
    enum class Room { kept, follows };

    FrameFade(QWidget& widget, Clock& clock, Scheduler& scheduler, Through through = Through::effect,
              Room room = Room::kept);
    ~FrameFade() override;

    // Where it is headed; nothing when it is there or on its way.
    void setShown(bool shown, const FadeMotion& motion);
    bool isShown() const { return m_shown; }
    // The opacity it is drawn with now: 0 gone, 1 in place.
    double opacity() const { return m_opacity; }
    bool isFading() const { return m_tween.isRunning(); }
    // The height it is held at while its room follows the fade; -1 at rest (its layout decides).
    int heldHeight() const { return m_held; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOpacity(double opacity);
    void settle();
    void setWidgetVisible(bool visible);
    int shownHeight() const;
    int restHeight() const;
    void hold(int height);
    void release();

    QWidget& m_widget;
    Through m_through;
    Room m_room;
    int m_held = -1;
    int m_ownMinimum = 0;
    int m_ownMaximum = 0;
    FrameTween m_tween;
    bool m_shown;
    double m_opacity;
    bool m_selfChange = false;
    QPointer<QGraphicsOpacityEffect> m_effect;
    QPointer<QWidget> m_picture;
};

} // namespace lumrik
