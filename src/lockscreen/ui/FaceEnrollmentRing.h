#pragma once

#include "lockscreen/FaceEnrollmentProgress.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "settings/ui/SettingsMotion.h"

#include <QWidget>

#include <array>
#include <optional>

namespace lumrik {

class CameraPreview;
class FaceEnrollmentScan;

// One tick of the enrolment ring: it grows and turns green as the scan sees the head from its direction.
namespace EnrollmentTick {
// In points of the 260-point design square.
inline constexpr double kInnerRadius = 112;
inline constexpr double kWidth = 3;
double length(double fill);       // 10 empty, 17 full
double greenOpacity(double fill); // 0.55 × fill, 1 once full
// Clockwise from 12 o'clock: tick 0 points to 3 o'clock, the index runs counter-clockwise 7.5° apart.
double angleDegrees(int index);
} // namespace EnrollmentTick

// The live camera picture in a circle ringed by 48 ticks; on completion the picture fades and shrinks to
// 88 % while the face symbol grows in from 60 % (a spring of 0.5 s, damping 0.8) and, 0.1 s later, plays
// its success. Each tick springs to its fill (0.4 s, damping 0.72). It moves frame by frame on the clock and
// scheduler of the settings window it is in (SettingsMotion), only while something moves, and shows every
// end at once while hidden or under reduced motion. It only reads the scan.
class FaceEnrollmentRing : public QWidget {
    Q_OBJECT
public:
    static constexpr double kDesignSide = 260;
    static constexpr double kPreviewSide = 196;
    static constexpr double kGlyphSide = 84;

    FaceEnrollmentRing(FaceEnrollmentScan& scan, int ringSize, QWidget* parent = nullptr);

    CameraPreview* preview() const { return m_preview; }
    double scale() const { return width() / kDesignSide; }
    // What the ring reads aloud: "Face scan", "N percent".
    QString spokenValue() const;
    // The fill each tick is drawn with now, and whether anything is still moving.
    const std::array<double, FaceEnrollmentProgress::kTicks>& shownFills() const { return m_shown; }
    bool isMoving() const { return m_frame.isPending(); }
    // How far the completion has come: 0 the picture, 1 the face symbol in its place (may overshoot).
    double completion() const { return m_completion; }
    // The seconds of the face symbol's success played so far.
    double glyphTime() const { return m_glyphTime; }

    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placePreview();
    void follow();
    void step();
    void scheduleFrame();
    void showEnds();

    static constexpr double kTickResponse = 0.4;
    static constexpr double kTickDamping = 0.72;
    static constexpr double kGlyphDelay = 0.1;

    FaceEnrollmentScan& m_scan;
    int m_side;
    CameraPreview* m_preview = nullptr;
    std::array<double, FaceEnrollmentProgress::kTicks> m_shown{};
    std::array<double, FaceEnrollmentProgress::kTicks> m_speed{};
    bool m_complete = false;
    // Seconds since the scan completed, while its completion plays.
    std::optional<double> m_completedFor;
    double m_completion = 0;
    double m_glyphTime = 0;
    SettingsMotion::Own m_own;
    Clock* m_clock = nullptr;
    Scheduler* m_scheduler = nullptr;
    double m_lastFrame = 0;
    ScheduledTask m_frame;
    Observer m_observer;
};

} // namespace lumrik
