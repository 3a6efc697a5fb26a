#pragma once

#include "common/FrameTween.h"
#include "onboarding/OnboardingStep.h"
#include "onboarding/TovelPose.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>

namespace lumrik {

class Clock;
class Scheduler;

// The bird picture at the top of the first-run window: a black notch with a wire, the step symbols and the
// bird standing at the current step. It swoops in the first time it shows, hops with every change of step
// and flies off when the tour is left. It redraws frame by frame only while a motion runs; at rest it
// draws the rest pose once and runs no timer. Under reduced motion nothing moves.
class TovelHero : public QWidget {
    Q_OBJECT
public:
    static constexpr double kSceneWidth = 320;
    static constexpr double kSceneHeight = 64;
    static constexpr double kCrossFade = 0.25;
    static constexpr double kGlowMargin = 40;

    TovelHero(QList<OnboardingStep> steps, int index, Clock& clock, Scheduler& scheduler,
              QWidget* parent = nullptr);

    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    void setIndex(int index);
    void setLeaving(bool leaving);

    int index() const { return m_index; }
    const std::optional<TovelMotion>& motion() const { return m_motion; }
    bool isRedrawing() const { return m_tween.isRunning(); }
    bool isCrossFading() const { return m_fadeFrom.has_value(); }
    // The pose drawn now: the running motion's, or the rest pose.
    TovelPose currentPose() const;
    TovelPose restPose() const;
    // The scene's rectangle in the widget (320 × 64, centred at the top).
    QRectF sceneRect() const;
    // Draws the whole picture (the benchmark draws frames with it).
    void paintScene(QPainter& painter, const TovelPose& pose) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    double now() const;
    void run(TovelTimeline timeline, double start);

    QList<OnboardingStep> m_steps;
    QList<TovelGlyph> m_glyphs;
    int m_index;
    bool m_leaving = false;
    bool m_reduceMotion = false;
    bool m_hasEntered = false;
    Clock& m_clock;
    FrameTween m_tween;
    std::optional<TovelMotion> m_motion;
    quint64 m_nextId = 1;
    std::optional<QImage> m_bird;
    mutable std::array<QImage, 21> m_glowImages;
    // Under reduced motion: the picture a change of step fades out.
    std::optional<TovelPose> m_fadeFrom;
    double m_fadeProgress = 1;
};

} // namespace lumrik
