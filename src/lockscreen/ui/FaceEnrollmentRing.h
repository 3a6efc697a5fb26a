#pragma once

#include "lockscreen/FaceEnrollmentProgress.h"
#include "platform/Observation.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <array>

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

// The live camera picture in a circle ringed by 48 ticks; on completion the picture gives way to the done
// mark. It only reads the scan, and repaints only when the scan's ticks or state change.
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
    bool isMoving() const { return m_frames.isActive(); }

    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePreview();
    void follow();
    void step();

    static constexpr double kTickResponse = 0.4;
    static constexpr double kTickDamping = 0.72;
    static constexpr double kDoneDelay = 0.1;
    static constexpr double kDoneSeconds = 0.45;

    FaceEnrollmentScan& m_scan;
    int m_side;
    CameraPreview* m_preview = nullptr;
    std::array<double, FaceEnrollmentProgress::kTicks> m_shown{};
    std::array<double, FaceEnrollmentProgress::kTicks> m_speed{};
    double m_done = 0; // the done mark: 0 not yet, 1 drawn in
    double m_doneClock = 0;
    QTimer m_frames;
    QElapsedTimer m_sinceFrame;
    Observer m_observer;
};

} // namespace lumrik
