#include "lockscreen/LockNotchScene.h"

#include "lockscreen/FaceIDChoreography.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace lumrik {

using namespace GlyphCurves;
using Kind = LockScreenPhase::Kind;

LockNotchPose LockNotchPose::interpolated(const LockNotchPose& target, double t) const
{
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(expansion, target.expansion), mix(openness, target.openness),
            mix(faceGlyphOpacity, target.faceGlyphOpacity)};
}

LockNotchScene LockNotchScene::of(const LockScreenController& controller)
{
    LockNotchScene scene;
    scene.phase = controller.phase();
    scene.presentation = controller.presentation();
    scene.hint = controller.hint();
    scene.accessory = controller.accessory();
    scene.unlockedWithFace = controller.unlockedWithFace();
    scene.unlockCheckProgress = controller.unlockCheckProgress();
    scene.showsBlinkHint =
        !scene.phase.isHidden() && controller.showsBlinkHint() && !controller.expandsNotch();
    return scene;
}

LockNotchPose LockNotchScene::pose() const
{
    const bool face = accessory == Accessory::FaceID;
    const bool wing = presentation == Presentation::Wing;
    switch (phase.kind) {
    case Kind::Hidden:
    case Kind::Unlocked:
        return {0, 1, unlockedWithFace ? 1.0 : 0.0};
    case Kind::Locked:
        return {0, 0, face ? 0.55 : 0};
    case Kind::Tip:
        return {1, 0, face ? 0.55 : 0};
    case Kind::Scanning:
    case Kind::Failed:
        return wing ? LockNotchPose{0, 0, 1} : LockNotchPose{1, 0, face ? 0.55 : 0};
    case Kind::Recognized:
        return {wing ? 0.0 : 1.0, 0, 1};
    }
    return {};
}

FaceScanGlyph::Mode LockNotchScene::glyphMode() const
{
    using Mode = FaceScanGlyph::Mode;
    switch (phase.kind) {
    case Kind::Failed:
        return Mode::failure;
    case Kind::Hidden:
    case Kind::Unlocked:
        return unlockedWithFace ? Mode::success : Mode::idle;
    case Kind::Locked:
    case Kind::Tip:
        return Mode::idle;
    case Kind::Scanning:
        return Mode::scanning;
    case Kind::Recognized:
        return Mode::success;
    }
    return Mode::idle;
}

bool LockNotchScene::glyphPulsing() const
{
    return phase.kind == Kind::Scanning && presentation == Presentation::Wing;
}

double LockNotchScene::glyphShakeScale() const
{
    if (phase.kind == Kind::Tip)
        return 1;
    return presentation == Presentation::Wing ? 0.45 : 1;
}

QString LockNotchScene::tipText()
{
    return QCoreApplication::translate("LockScreenNotchView", "Look at your computer — or double-tap Ctrl",
                                       "Lock screen notch: the one-time tip of how a look for face unlock "
                                       "starts");
}

QString LockNotchScene::blinkText()
{
    return QCoreApplication::translate("LockScreenNotchView", "Blink to unlock");
}

QString LockNotchScene::caption() const
{
    if (presentation == Presentation::Wing)
        return phase.kind == Kind::Tip ? tipText() : QString();
    switch (phase.kind) {
    case Kind::Failed:
        switch (phase.failure) {
        case LockScreenFailure::NotRecognized:
            return QCoreApplication::translate("LockScreenNotchView", "Not recognized");
        case LockScreenFailure::PasswordNeeded:
            return QCoreApplication::translate("LockScreenNotchView", "Enter your password");
        case LockScreenFailure::FaceNeedsSetup:
            return QCoreApplication::translate(
                "LockScreenNotchView", "Face Unlock needs setting up again",
                "Lock screen notch: the saved face failed its check and was removed; type the password and "
                "set Face Unlock up again in Settings");
        case LockScreenFailure::KeyboardBusy:
            return QCoreApplication::translate("LockScreenNotchView", "Hands off the keyboard");
        case LockScreenFailure::Unavailable:
            return QCoreApplication::translate("LockScreenNotchView", "Face Unlock unavailable");
        }
        return {};
    case Kind::Tip:
        return tipText();
    case Kind::Scanning:
        switch (hint) {
        case FaceScanHint::scanning:
            return {};
        case FaceScanHint::lookAtScreen:
            return QCoreApplication::translate("LockScreenNotchView", "Look at your computer");
        case FaceScanHint::blink:
            return blinkText();
        }
        return {};
    case Kind::Hidden:
    case Kind::Locked:
    case Kind::Recognized:
    case Kind::Unlocked:
        return {};
    }
    return {};
}

QString LockNotchScene::accessibilityText() const
{
    const auto faceUnlock = [](const QString& what) {
        return QCoreApplication::translate("LockScreenNotchView", "Face Unlock, %1").arg(what);
    };
    switch (phase.kind) {
    case Kind::Hidden:
    case Kind::Locked:
        return QCoreApplication::translate("LockScreenNotchView", "Locked");
    case Kind::Tip:
        return QCoreApplication::translate("LockScreenNotchView", "Locked. %1").arg(tipText());
    case Kind::Scanning: {
        if (showsBlinkHint && presentation == Presentation::Wing)
            return faceUnlock(blinkText());
        const QString text = caption();
        return text.isEmpty() ? QCoreApplication::translate("LockScreenNotchView", "Face Unlock, scanning")
                              : faceUnlock(text);
    }
    case Kind::Recognized:
        return QCoreApplication::translate("LockScreenNotchView", "Face Unlock, recognized");
    case Kind::Unlocked:
        return QCoreApplication::translate("LockScreenNotchView", "Unlocked");
    case Kind::Failed: {
        // Shown in the wing a failure has no caption: the label names it as the opened notch would.
        QString text = caption();
        if (text.isEmpty()) {
            LockNotchScene opened = *this;
            opened.presentation = Presentation::Island;
            text = opened.caption();
        }
        return faceUnlock(text);
    }
    }
    return {};
}

std::optional<double> LockNotchScene::stageCheckProgress() const
{
    if ((phase.kind == Kind::Hidden || phase.kind == Kind::Unlocked) && !unlockedWithFace)
        return unlockCheckProgress;
    return std::nullopt;
}

bool LockNotchScene::showsHintStrip() const
{
    return phase.kind == Kind::Scanning && presentation == Presentation::Wing && showsBlinkHint;
}

double LockNotchStage::expansion() const
{
    return clamp01(pose.expansion);
}

double LockNotchStage::glyphX() const
{
    return metrics.lockGlyphX(expansion());
}

double LockNotchStage::glyphTop() const
{
    const double h = metrics.notchHeight;
    return (metrics.isIsland ? h / 2 + (31 - h / 2) * expansion() : h / 2) - 10;
}

QRectF LockNotchStage::padlockFrame() const
{
    return {-glyphX() - 10, glyphTop(), 20, 20};
}

LockNotchStage::FaceGlyphLayout LockNotchStage::faceGlyphLayout() const
{
    const double e = expansion();
    const double c = clamp01(pose.faceGlyphOpacity);
    if (!reduceMotion)
        return {metrics.faceGlyphFrame(e, hasCaption), c + (1 - c) * e};
    if (e >= 0.5)
        return {metrics.faceGlyphFrame(1, hasCaption), smoothstep((e - 0.6) / 0.4)};
    return {metrics.faceGlyphFrame(0, false), (1 - smoothstep(e / 0.4)) * c};
}

QRectF LockNotchStage::checkFrame() const
{
    return metrics.faceGlyphFrame(0, false);
}

QRectF LockNotchStage::captionFrame() const
{
    const double h = metrics.notchHeight;
    const double top = metrics.isIsland ? (h + 112 - 81) / 2 + 58 + 9 : h + 15.5 + 58 + 9;
    const double width = metrics.openWidth() - 24;
    return {-width / 2, top, width, 14};
}

double LockNotchStage::captionOpacity() const
{
    return smoothstep((expansion() - 0.75) * 4);
}

} // namespace lumrik
