#pragma once

#include <QHash>
#include <QList>
#include <QUuid>

#include <functional>
#include <memory>
#include <utility>

namespace lumrik {

class Clock;
class Fader;
class Scheduler;

// How far each listed row of the clipboard page is between its looks: the pointer over it (background and
// title brightness, a 0.15 s ease-out), the copy confirmation (check mark and "Copied", a lively spring,
// or a 0.15 s ease-out with reduced motion) and its pin's presence (a 0.15 s fade). The values move on
// the notch's frame scheduler; without motion they are at their targets at once. A row seen for the
// first time starts at its target. GUI thread only.
class ClipboardRowMotion {
public:
    struct Target {
        bool hovered = false;
        bool confirmed = false;
        bool pinShown = false;
    };
    // Each from 0 (off) to 1 (on); the confirmation may overshoot 1 a little.
    struct Look {
        qreal hover = 0;
        qreal confirm = 0;
        qreal pin = 0;
    };

    explicit ClipboardRowMotion(std::function<void()> changed);
    ~ClipboardRowMotion();

    void setMotion(Clock& clock, Scheduler& frames, bool reduceMotion);
    // The rows listed now and what each should show; rows no longer listed are forgotten.
    void follow(const QList<std::pair<QUuid, Target>>& rows);
    Look look(const QUuid& id) const;
    bool isMoving() const;
    // Every row at its target.
    void finish();

private:
    struct Row;
    std::unique_ptr<Row> makeRow(const Target& target) const;

    std::function<void()> m_changed;
    Clock* m_clock = nullptr;
    Scheduler* m_frames = nullptr;
    bool m_reduceMotion = false;
    QHash<QUuid, std::shared_ptr<Row>> m_rows;
};

} // namespace lumrik
