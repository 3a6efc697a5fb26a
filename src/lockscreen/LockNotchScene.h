#pragma once

#include "lockscreen/FaceAuthenticationProgress.h"
#include "lockscreen/FaceScanGlyph.h"
#include "lockscreen/LockScreenController.h"
#include "notch/LockNotchMetrics.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace lumrik {

// Where the lock-screen notch's picture stands: how far the notch is opened, how far the padlock, and the
// opacity of the face glyph. One pose moves the whole picture: every place and opacity of the stage is a
// function of it, so interpolating the three values animates everything together.
struct LockNotchPose {
    double expansion = 0;
    double openness = 1;
    double faceGlyphOpacity = 0;

    bool operator==(const LockNotchPose&) const = default;
    // The pose a fraction t of the way from this one to target.
    LockNotchPose interpolated(const LockNotchPose& target, double t) const;
};

// What the lock-screen notch shows, from the lock-screen controller's fields; everything the notch draws
// and says follows from it. A hidden phase is drawn like an unlocked one.
struct LockNotchScene {
    using Phase = LockScreenController::Phase;
    using Presentation = LockScreenController::Presentation;
    using Accessory = LockScreenController::Accessory;

    Phase phase;
    Presentation presentation = Presentation::Island;
    FaceScanHint hint = FaceScanHint::scanning;
    Accessory accessory = Accessory::None;
    bool unlockedWithFace = false;
    bool showsBlinkHint = false;
    double unlockCheckProgress = 0;

    bool operator==(const LockNotchScene&) const = default;

    // The controller's fields now (read under observation); the blink hint counts only while the notch is
    // up and closed.
    static LockNotchScene of(const LockScreenController& controller);

    LockNotchPose pose() const;
    FaceScanGlyph::Mode glyphMode() const;
    bool glyphPulsing() const;
    double glyphShakeScale() const;
    // The one line under the large glyph (empty: none).
    QString caption() const;
    // The whole view's accessibility label.
    QString accessibilityText() const;
    // The check after an unlock not by face: its progress, nothing while no check is due.
    std::optional<double> stageCheckProgress() const;
    // The "Blink to unlock" strip under the closed notch.
    bool showsHintStrip() const;

    static QString tipText();
    static QString blinkText();
};

// The layout of the lock-screen notch for a pose: offsets from the top centre of the notch, in points.
struct LockNotchStage {
    LockNotchPose pose;
    LockNotchMetrics metrics;
    bool hasCaption = false;
    bool reduceMotion = false;

    double expansion() const;
    // The wing glyphs' distance from the centre and the top of the 20-point wing glyphs.
    double glyphX() const;
    double glyphTop() const;
    QRectF padlockFrame() const;
    // The face glyph's square and opacity; with reduced motion it fades between its two places instead of
    // travelling.
    struct FaceGlyphLayout {
        QRectF frame;
        double opacity = 0;
    };
    FaceGlyphLayout faceGlyphLayout() const;
    // The unlock check's square: the closed face glyph's place in the right wing.
    QRectF checkFrame() const;
    // The caption's line under the large glyph, and its opacity (only in the last quarter of the opening).
    QRectF captionFrame() const;
    double captionOpacity() const;
};

} // namespace lumrik
