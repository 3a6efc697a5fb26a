#pragma once

#include "activities/AccessoryActivityCenter.h"
#include "common/FrameTween.h"
#include "notch/ClosedNotchLayout.h"
#include "notch/NotchPageMotion.h"
#include "platform/Observation.h"

#include <QImage>
#include <QList>
#include <QUuid>
#include <QWidget>

namespace lumrik {

class Clock;
class Scheduler;

// A Bluetooth accessory event in the closed notch: the accessory's art in the leading wing and a battery
// ring in the trailing one (a spinning arc while no level is known yet). It shows no text; its name and
// summary reach assistive technologies. A new activity gets a new view with its own entrance; a battery
// update keeps the view and sweeps the ring.
class CompactAccessoryView final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kArtSize = 22;
    static constexpr double kRingSize = 18;
    static constexpr double kRingLine = 2.5;
    static constexpr double kSpinPeriod = 1.2;

    CompactAccessoryView(const AccessoryActivity& activity, double housingWidth, Clock& clock,
                         Scheduler& scheduler, QWidget* parent = nullptr);
    ~CompactAccessoryView() override;

    const QUuid& activityID() const { return m_activity.id; }
    const AccessoryActivity& activity() const { return m_activity; }
    // A battery update of the same activity: the ring follows the new level.
    void setActivity(const AccessoryActivity& activity);
    // Follows the centre's battery updates of this activity.
    void follow(AccessoryActivityCenter& center);
    void setFit(ClosedWingFit fit);
    void setLayout(const ClosedNotchLayout& layout);
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }

    // Where the two units sit, and their scales, for a size of the view.
    struct Geometry {
        QRectF art;  // the art's 22-point box, scaled
        QRectF ring; // the ring's 18-point box, scaled
    };
    static Geometry geometryFor(const QSizeF& size, const ClosedNotchLayout& layout, ClosedWingFit fit,
                                double housingWidth);
    // The filled part of the ring for a level: 0 for none or below 1, else min(level, 100) / 100.
    static double fraction(std::optional<int> level);
    // Green at 21 % or more or while charging, red below, faint white without a level.
    static QColor levelColor(std::optional<int> level, bool charging);
    // Its own entrance brings the view in; it leaves fading and shrinking to 96 % (fading alone with
    // reduced motion) with the spring that ends an accessory event.
    static PageTransition transition(bool reduceMotion);

    // What is drawn now, for tests.
    double shown() const { return m_shown; }
    double dimmed() const { return m_dimmed; }
    double fill() const { return m_fill; }
    bool isSpinning() const { return m_spin.isRunning(); }
    double spinAngle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void enter();
    void sweepTo(double fill, double delay);
    void updateSpinner();
    void updateAccessibility();

    AccessoryActivity m_activity;
    double m_housingWidth;
    Clock& m_clock;
    ClosedNotchLayout m_layout;
    ClosedWingFit m_fit = ClosedWingFit::Full;
    bool m_reduceMotion = false;
    bool m_entered = false;
    double m_shown = 0;
    double m_dimmed = 0;
    double m_fill = 0;
    double m_spinStart = 0;
    FrameTween m_entrance;
    FrameTween m_dim;
    FrameTween m_sweep;
    FrameTween m_spin;
    QList<QImage> m_frames;
    Observer m_observer;
};

} // namespace lumrik
