#pragma once

#include "common/FrameTween.h"

#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

namespace lumrik {

class Clock;
class Scheduler;

// Scrolls a horizontal strip from code: to an offset clamped to the strip's content, at once or over
// 0.5 s with a quick start and a long soft landing. One per strip, kept by the strip's owner; the
// strip's finder hands it the scroll area. Without a scroll area (not found yet, or gone) scrolling
// does nothing and the offset counts as 0. GUI thread only.
class StripScrollDriver : public QObject {
    Q_OBJECT
public:
    static constexpr double kAnimationDuration = 0.5;

    StripScrollDriver(Clock& clock, Scheduler& scheduler, QObject* parent = nullptr);

    QScrollArea* scrollView() const { return m_scrollView; }
    void setScrollView(QScrollArea* scrollView);

    // Scrolls so that the visible area starts at x (clamped); the vertical offset never changes.
    void scrollTo(double x, bool animated);
    // The strip's horizontal offset now (0 without a scroll area).
    double currentOffset() const;
    bool isAnimating() const { return m_tween.isRunning(); }

    // x clamped to 0 … max(content width − visible width, 0).
    static double clampedOffset(double x, double contentWidth, double visibleWidth);
    // The easing of the animated scroll: the cubic Bézier with control points (0.22, 0.86) and
    // (0.24, 1.0), over progress 0 … 1.
    static double scrollCurve(double progress);

private:
    void setOffset(double x);

    QPointer<QScrollArea> m_scrollView;
    FrameTween m_tween;
};

// An invisible widget placed inside a strip's content: once it is in a window it finds the scroll area
// that encloses it and hands it to the strip's driver. It never takes the mouse.
class StripScrollFinder : public QWidget {
    Q_OBJECT
public:
    StripScrollFinder(StripScrollDriver& driver, QWidget* parent = nullptr);
    // The nearest scroll area among the ancestors, or nothing.
    static QScrollArea* enclosingScrollArea(const QWidget* widget);

protected:
    bool event(QEvent* event) override;

private:
    QPointer<StripScrollDriver> m_driver;
};

} // namespace lumrik
