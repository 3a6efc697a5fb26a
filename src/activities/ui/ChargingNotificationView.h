#pragma once

#include "common/FrameTween.h"
#include "notch/ClosedNotchLayout.h"
#include "notch/NotchPageMotion.h"
#include "platform/Observation.h"

#include <QWidget>

namespace lumrik {

class BatteryMonitor;
class ClosedLevelRing;
class Clock;
class Scheduler;

// The charging heads-up of the closed notch: a pulsing green bolt badge in the leading wing and the
// battery level, as a green ring in the narrow wings or as a battery glyph in the wide ones. It reads the
// monitor's level by observation; the pulse runs only while the view shows (at most a few seconds) and
// not at all with reduced motion.
class ChargingNotificationView final : public QWidget {
    Q_OBJECT
public:
    ChargingNotificationView(BatteryMonitor& battery, Clock& clock, Scheduler& scheduler,
                             QWidget* parent = nullptr);
    ~ChargingNotificationView() override;

    void setFit(ClosedWingFit fit);
    void setLayout(const ClosedNotchLayout& layout);
    void setReduceMotion(bool reduceMotion);
    ClosedWingFit fit() const { return m_fit; }
    // In from 90 % and out to 90 %, fading; at once with reduced motion.
    static PageTransition transition(bool reduceMotion);

    // What is drawn, for tests.
    QRectF badgeRect() const;
    QRectF batteryIconOrigin() const; // the glyph's body (wide fits)
    ClosedLevelRing* ring() const { return m_ring; }
    double glowOpacity() const { return m_glowOpacity; }
    double pulseScale() const { return m_pulseScale; }
    double drawnLevel() const { return m_iconLevel; }
    bool isPulsing() const { return m_pulse.isRunning(); }
    // The text read aloud: "Charging" and the level.
    QString accessibleValue() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void place();
    void startPulse(bool outwards);

    BatteryMonitor& m_battery;
    ClosedNotchLayout m_layout;
    ClosedWingFit m_fit = ClosedWingFit::Full;
    bool m_reduceMotion = false;
    ClosedLevelRing* m_ring = nullptr;
    FrameTween m_pulse;
    FrameTween m_reveal;
    double m_glowOpacity = 0.3;
    double m_pulseScale = 1.0;
    double m_iconLevel = 0;
    int m_level = 100;
    Observer m_observer;
};

} // namespace lumrik
