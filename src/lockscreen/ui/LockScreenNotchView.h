#pragma once

#include "common/FrameTween.h"
#include "lockscreen/FaceScanGlyph.h"
#include "lockscreen/LockNotchScene.h"
#include "notch/ui/NotchLockLayer.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QFont>
#include <QString>

#include <optional>
#include <utility>

namespace lumrik {

class Clock;
class LockScreenController;

// The lock-screen notch: the padlock in the left wing, the face glyph in the right wing (enlarged under
// the opened notch, with its caption) and, after an unlock not by face, the green check ring where the
// face glyph sits. On Linux it shows right after an armed lock ends, in the normal notch: the face
// success after a face unlock, else the check ring. It draws what the controller's fields say
// (LockNotchScene); a change moves the whole picture along the notch's lock-screen animation as one
// interpolated pose. It keeps frames going only while something visibly moves. GUI thread only.
class LockScreenNotchView : public NotchLockLayer {
    Q_OBJECT
public:
    LockScreenNotchView(LockScreenController& controller, Clock& clock, Scheduler& frames,
                        QWidget* parent = nullptr);
    ~LockScreenNotchView() override;

    void follow(const NotchLockLayerInputs& inputs) override;

    // What is drawn now, for tests.
    const LockNotchScene& scene() const { return m_scene; }
    const LockNotchPose& pose() const { return m_pose; }
    LockNotchStage stage() const;
    const FaceScanGlyph& faceGlyph() const { return m_glyph; }
    std::optional<double> checkProgress() const;
    double presence() const { return m_presence; }
    double hintStripPresence() const { return m_strip; }
    // Whether a frame is on its way (something moves).
    bool isAnimating() const;

    // A line of text for a width: its font shrunk down to minimumScale of its size when it does not fit,
    // and the text elided when it still does not.
    static std::pair<QFont, QString> fitLine(const QString& text, QFont font, double width,
                                             double minimumScale);

    // Paints the picture with its top centre at the origin (the view's paint, offscreen renders, benchmarks).
    void paintPicture(QPainter& painter, double now) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void sceneChanged(const LockNotchScene& scene);
    void startCheck();
    void setShown(bool shown);
    void scheduleGlyphFrame();
    double now() const;

    LockScreenController& m_controller;
    Clock& m_clock;
    Scheduler& m_frames;
    NotchLockLayerInputs m_inputs;
    LockNotchScene m_scene;
    LockNotchPose m_pose;
    LockNotchPose m_poseFrom;
    LockNotchPose m_poseTarget;
    FaceScanGlyph m_glyph;
    double m_check = 0;
    double m_presence = 0;
    // The caption that was shown before the current one, fading out while the new one fades in.
    QString m_leavingCaption;
    double m_captionSwap = 1;
    // The blink strip's presence 0…1 and where it is heading.
    double m_strip = 0;
    double m_stripTarget = 0;
    bool m_shown = false;
    FrameTween m_poseTween;
    FrameTween m_checkTween;
    FrameTween m_presenceTween;
    FrameTween m_captionTween;
    FrameTween m_stripTween;
    ScheduledTask m_glyphFrame;
    Observer m_observer;
};

} // namespace lumrik
