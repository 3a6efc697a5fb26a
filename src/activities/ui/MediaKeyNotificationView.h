#pragma once

#include "common/FrameTween.h"
#include "notch/ClosedNotchLayout.h"
#include "notch/NotchPageMotion.h"
#include "platform/Observation.h"

#include <QWidget>

namespace lumrik {

class ClosedLevelRing;
class Clock;
class MediaKeyMonitor;
class Scheduler;

// The volume or brightness heads-up of the closed notch: a symbol that follows the level and the level
// itself, as a ring in the narrow wings or as a bar in the wide ones. The drawn level starts at the level
// and then follows it on a spring; the symbol switches at once. A screen reader reads it as a level
// indicator named "Volume" or "Brightness" whose value is the level.
class MediaKeyNotificationView final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Volume, Brightness };

    MediaKeyNotificationView(Kind kind, MediaKeyMonitor& monitor, Clock& clock, Scheduler& scheduler,
                             QWidget* parent = nullptr);
    ~MediaKeyNotificationView() override;
    Kind kind() const { return m_kind; }

    void setFit(ClosedWingFit fit);
    void setLayout(const ClosedNotchLayout& layout);
    // With reduced motion the drawn level jumps to each new level.
    void setReduceMotion(bool reduceMotion);
    // In from 90 % and out to 90 %, fading; at once with reduced motion.
    static PageTransition transition(bool reduceMotion);

    // The symbol of a kind at a level.
    static QString symbolName(Kind kind, double level);
    // The width of the bar's fill for a level (never below 0).
    static double barFillWidth(double level);
    // The text read aloud as the value: "Muted" for a volume of 0 or below, else the level in percent.
    static QString accessibleValue(Kind kind, double level);

    double level() const { return m_level; }
    double animatedValue() const { return m_animated; }
    ClosedLevelRing* ring() const { return m_ring; }
    QRectF barRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    void setAnimated(double value);

    Kind m_kind;
    MediaKeyMonitor& m_monitor;
    ClosedNotchLayout m_layout;
    ClosedWingFit m_fit = ClosedWingFit::Full;
    ClosedLevelRing* m_ring = nullptr;
    FrameTween m_tween;
    double m_level = 0;
    double m_animated = 0;
    bool m_hasLevel = false;
    bool m_reduceMotion = false;
    Observer m_observer;
};

} // namespace lumrik
