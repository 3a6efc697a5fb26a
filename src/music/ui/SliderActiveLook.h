#pragma once

#include <memory>

class QWidget;

namespace lumrik {

class Clock;
class FrameTween;
class Scheduler;

// How far a thin slider of the music page (the playback bar, the level slider) shows its active look, from
// 0 at rest to 1 while hovered or dragged: the track thickens from 4 to 7 px and brightens. A change springs
// (response 0.2 s, critically damped) and repaints the slider on every frame; with reduced motion, without
// timing or while the slider is hidden it jumps. Frames run only while it moves. GUI thread.
class SliderActiveLook {
public:
    static constexpr double kResponse = 0.2;

    explicit SliderActiveLook(QWidget& slider);
    ~SliderActiveLook();
    SliderActiveLook(const SliderActiveLook&) = delete;
    SliderActiveLook& operator=(const SliderActiveLook&) = delete;

    void setTiming(Clock& clock, Scheduler& scheduler);
    void setReduceMotion(bool reduce) { m_reduceMotion = reduce; }
    // Heads for the active or the resting look (repainting the slider when it is already there).
    void follow(bool active);
    bool isMoving() const;

    double amount() const { return m_amount; }
    double trackHeight() const { return 4 + 3 * m_amount; }
    double grooveOpacity() const { return 0.17 + 0.07 * m_amount; }
    double fillOpacity() const { return 0.85 + 0.15 * m_amount; }

private:
    QWidget& m_slider;
    std::unique_ptr<FrameTween> m_tween;
    double m_amount = 0;
    bool m_reduceMotion = false;
};

} // namespace lumrik
