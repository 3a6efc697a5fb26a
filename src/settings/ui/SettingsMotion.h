#pragma once

#include "common/FrameTween.h"

#include <QObject>

#include <memory>
#include <optional>
#include <utility>

class QWidget;

namespace lumrik {

class Clock;
class Scheduler;
struct Spring;
class SystemClock;
class TimerScheduler;

// The clock and scheduler the motions inside a settings page run on. The settings window's detail makes its
// own known to the page tree it shows; a motion asks for them when it starts rather than when it is made, as
// a page's blocks are often made before they are placed in it. GUI thread only.
class SettingsMotion : public QObject {
    Q_OBJECT
public:
    // Makes clock and scheduler known to root and every widget under it, for root's life (both outlive it).
    static void provide(QWidget& root, Clock& clock, Scheduler& scheduler);
    // Those of the nearest widget from widget up that has them, or null (a page shown on its own).
    static const SettingsMotion* of(const QWidget& widget);

    // A system clock and a timer scheduler, made on first use: what a motion of a block shown outside a
    // settings window runs on.
    class Own {
    public:
        Own();
        ~Own();
        Own(const Own&) = delete;
        Own& operator=(const Own&) = delete;

    private:
        friend class SettingsMotion;
        std::unique_ptr<SystemClock> m_clock;
        std::unique_ptr<TimerScheduler> m_scheduler;
    };
    // The clock and scheduler a motion of widget starting now runs on: those of(widget) finds, else own's.
    static std::pair<Clock&, Scheduler&> forMotionOf(const QWidget& widget, Own& own);

    // A frame tween for a widget's motion, on the clock and scheduler forMotionOf finds when the motion
    // starts: made again when the widget has moved to another settings window (a running motion ends).
    class Tween {
    public:
        FrameTween& of(const QWidget& widget);
        bool isRunning() const { return m_tween && m_tween->isRunning(); }
        void stop()
        {
            if (m_tween)
                m_tween->stop();
        }

    private:
        Own m_own;
        // Declared after what it runs on: it goes first.
        std::optional<FrameTween> m_tween;
        const Clock* m_clock = nullptr;
        const Scheduler* m_scheduler = nullptr;
    };

    // Brings widget in from nothing on spring, through an opacity effect of its own that goes once it is at
    // rest, on tween (on the clock and scheduler of widget's settings window).
    static void fadeIn(QWidget& widget, const Spring& spring, Tween& tween);

    Clock& clock() const { return m_clock; }
    Scheduler& scheduler() const { return m_scheduler; }

private:
    SettingsMotion(QWidget& root, Clock& clock, Scheduler& scheduler);

    Clock& m_clock;
    Scheduler& m_scheduler;
};

} // namespace lumrik
