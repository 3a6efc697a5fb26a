#pragma once

#include "common/FrameTween.h"
#include "notch/NotchNotification.h"

#include <QWidget>

namespace lumrik {

class Clock;
class Scheduler;

// A ring gauge of a notch banner with its level below it. The ring fills after an entrance delay that
// grows with the gauge's order, so the rings of one banner fill one after the other.
class NotchNotificationGaugeView : public QWidget {
    Q_OBJECT
public:
    // The ring moves on clock and scheduler.
    NotchNotificationGaugeView(NotchNotification::Gauge gauge, int order, bool reduceMotion, Clock& clock,
                               Scheduler& scheduler, QWidget* parent = nullptr);

    const NotchNotification::Gauge& gauge() const { return m_gauge; }
    // Updates the level in place (same gauge id); the ring moves to it.
    void setGauge(NotchNotification::Gauge gauge);

    // The part of the ring the level stands for, 0 … 1.
    static qreal fraction(qint64 level);
    // The part shown now: the level once filled (or at once under reduced motion), else empty.
    static qreal shownFraction(qint64 level, bool isFilled, bool reduceMotion);
    // Green above 20 %, red at 20 % and below.
    static QColor ringColor(qint64 level);
    static QString levelText(qint64 level);
    // When the ring starts filling after the gauge comes on screen, in milliseconds.
    static int fillDelayMs(int order);

    bool isFilled() const { return m_isFilled; }
    qreal displayedFraction() const { return m_displayed; }
    void finishAnimations();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void animateTo(qreal target, double seconds, double delaySeconds);

    NotchNotification::Gauge m_gauge;
    int m_order;
    bool m_reduceMotion;
    bool m_isFilled = false;
    bool m_entered = false;
    qreal m_displayed = 0;
    FrameTween m_tween;
};

} // namespace lumrik
