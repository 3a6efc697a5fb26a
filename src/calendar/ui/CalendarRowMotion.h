#pragma once

#include <QColor>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class Fader;
class Scheduler;

// How each event row of the calendar list stands between its looks, on the notch's frames: the pointer over
// it (a spring of response 0.2 s and damping 0.85; a 0.15 s ease-out with reduced motion) and its selection
// (the page's step: a spring of 0.38 s and damping 0.86; a 0.2 s ease-in-out with reduced motion), and where
// the one selection background stands as it glides from the row selected before to the one selected now
// (without reduced motion; with it each row's background fades on its own). A row seen for the first time,
// and every row of a new list, starts at its look. GUI thread only.
class CalendarRowMotion {
public:
    static constexpr double kHoverResponse = 0.2, kHoverDamping = 0.85, kHoverEaseSeconds = 0.15;
    static constexpr double kStepResponse = 0.38, kStepDamping = 0.86, kStepEaseSeconds = 0.2;

    struct Row {
        QString id;
        bool hovered = false;
        bool selected = false;
        QColor color; // the event's, which tints its selection
    };
    // The selection background: where it stands, in rows from the top of the list (a fraction while it
    // glides), how much it shows (0 … 1) and its tint.
    struct Glide {
        double row = 0;
        double presence = 0;
        QColor color;
    };

    CalendarRowMotion(Clock& clock, Scheduler& frames, std::function<void()> changed);
    ~CalendarRowMotion();

    // The rows listed now, in their order; newList: they replace another list (another day), and stand at
    // their looks at once. Rows no longer listed are forgotten.
    void follow(const std::vector<Row>& rows, bool reduceMotion, bool newList = false);
    // 0 … 1 (a spring may pass 1 a little): how hovered, how selected the row is drawn.
    double hover(const QString& id) const;
    double selection(const QString& id) const;
    // The gliding background; none with reduced motion, or while nothing is selected nor fading out.
    std::optional<Glide> glide() const;
    bool isMoving() const;
    // Every look at its end.
    void finish();

private:
    struct Look;
    Clock& m_clock;
    Scheduler& m_frames;
    std::function<void()> m_changed;
    bool m_reduceMotion = false;
    QHash<QString, std::shared_ptr<Look>> m_rows;
    std::unique_ptr<Fader> m_glideRow;
    std::unique_ptr<Fader> m_glidePresence;
    std::optional<QString> m_selectedID;
    int m_selectedRow = -1;
    QColor m_glideColor;
};

} // namespace lumrik
