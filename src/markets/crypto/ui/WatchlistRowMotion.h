#pragma once

#include "common/NotchAnimation.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace lumrik {

class Clock;
class Fader;
class Scheduler;

// How far each row of the watchlist is between its looks: the pointer over it (a 0.15 s ease-out), lifted
// by a drag (a 0.15 s ease-out) and shifted aside while another row is dragged past it (the list animation:
// a spring, or a 0.2 s ease-in-out with reduced motion); plus the dropped row's glide into its slot. The
// values move frame by frame on the injected clock and scheduler, and frames run only while something
// moves. A row seen for the first time starts at its target. GUI thread only.
class WatchlistRowMotion {
public:
    static constexpr double kFadeSeconds = 0.15;

    struct Target {
        bool hovered = false;
        bool lifted = false;
        // Rows (−1, 0 or +1) the row stands shifted from its slot.
        int shift = 0;
    };
    struct Look {
        double hover = 0;
        double lift = 0;
        double shift = 0;
    };

    WatchlistRowMotion(Clock& clock, Scheduler& frames, std::function<void()> changed);
    ~WatchlistRowMotion();
    WatchlistRowMotion(const WatchlistRowMotion&) = delete;
    WatchlistRowMotion& operator=(const WatchlistRowMotion&) = delete;

    // Where frames come from (every value stops where it is); whether motion is reduced is asked
    // whenever something starts to move.
    void setMotion(Clock& clock, Scheduler& frames);
    void setReduceMotion(std::function<bool()> reduceMotion) { m_reduceMotion = std::move(reduceMotion); }
    // The list animation: a spring of response 0.3 and damping 0.86, or a 0.2 s ease-in-out.
    static NotchAnimation listAnimation(bool reduceMotion);

    // The rows listed now and what each should show; rows no longer listed are forgotten.
    void follow(const QList<std::pair<QString, Target>>& rows);
    // Sets a row's shift at once (a row that arrives shifted, or one whose shift ends without motion).
    void placeShift(const QString& id, double shift);
    Look look(const QString& id) const;

    // The dropped row glides from one offset (points) to another with the list animation; done runs once
    // it has arrived.
    void glide(double from, double to, std::function<void()> done);
    double glideOffset() const;
    // Drops a glide where it is; its done does not run.
    void stopGlide();
    bool isGliding() const;

    bool isMoving() const;
    // Everything at its target at once (a finished glide runs its done).
    void finish();

private:
    struct Row;
    std::unique_ptr<Row> makeRow(const Target& target) const;
    bool reduced() const { return m_reduceMotion && m_reduceMotion(); }

    std::function<void()> m_changed;
    Clock* m_clock;
    Scheduler* m_frames;
    std::function<bool()> m_reduceMotion;
    QHash<QString, std::shared_ptr<Row>> m_rows;
    std::unique_ptr<Fader> m_glide;
};

} // namespace lumrik
