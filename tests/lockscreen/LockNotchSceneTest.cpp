#include "lockscreen/LockNotchScene.h"
#include "lockscreen/LockScreenMusicController.h"
#include "lockscreen/LockScreenSpace.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrik;

namespace {

using Kind = LockScreenPhase::Kind;
using Presentation = LockScreenPresentation;
using Accessory = LockScreenController::Accessory;
using Mode = FaceScanGlyph::Mode;

// Leaves the other fields, such as the hint and unlockedWithFace, at their defaults; tests set the
// ones they need afterwards.
LockNotchScene scene(LockScreenPhase phase, Presentation presentation,
                     Accessory accessory = Accessory::FaceID)
{
    LockNotchScene s;
    s.phase = phase;
    s.presentation = presentation;
    s.accessory = accessory;
    return s;
}

} // namespace

TEST(LockNotchSceneTest, FaceGlyphFrame)
{
    for (const bool island : {false, true}) {
        const LockNotchMetrics metrics{150, 32, island};
        for (const bool caption : {false, true}) {
            // While closed, the caption makes no difference: the glyph is 14 points wide and sits
            // at half the notch height, 32 / 2 = 16.
            const QRectF closed = metrics.faceGlyphFrame(0, caption);
            EXPECT_EQ(closed.size(), QSizeF(14, 14));
            EXPECT_EQ(closed.center(), QPointF(metrics.lockGlyphX(0), 16));
        }
        const QRectF open = metrics.faceGlyphFrame(1, true);
        EXPECT_EQ(open.size(), QSizeF(58, 58));
        // x is measured from the middle of the notch, so 0 means centred.
        EXPECT_DOUBLE_EQ(open.center().x(), 0);
        // With a caption, an island centres the glyph at 60.5 and a notch at 76.5. Without one the
        // values are 72 and 88, lower because no text needs room underneath.
        EXPECT_DOUBLE_EQ(open.center().y(), island ? 16 + 44.5 : 32 + 44.5);
        // Without a caption the glyph is centred in the 112 points the opened notch adds.
        EXPECT_DOUBLE_EQ(metrics.faceGlyphFrame(1, false).center().y(), island ? (32 + 112) / 2.0 : 32 + 56);
        // Progress that is not a number counts as closed, and a value above 1, such as 7, counts
        // as fully open, so a stray animation value cannot throw the glyph off the notch.
        EXPECT_EQ(metrics.faceGlyphFrame(std::nan(""), true), metrics.faceGlyphFrame(0, true));
        EXPECT_EQ(metrics.faceGlyphFrame(7, true), open);
        const QRectF half = metrics.faceGlyphFrame(0.5, true);
        // Size and position follow different curves. Halfway, the size has covered a quarter of
        // its 44 points, 14 + 11 = 25, while the centre has made just an eighth of its way to the
        // middle.
        EXPECT_DOUBLE_EQ(half.width(), 58 - 44 * 0.75);
        EXPECT_DOUBLE_EQ(half.center().x(), 0.875 * metrics.lockGlyphX(0));
    }
}

TEST(LockNotchSceneTest, PosesAndGlyphSettingsPerPhase)
{
    struct Case {
        LockScreenPhase phase;
        Presentation presentation;
        Accessory accessory;
        bool byFace;
        // The first number is the expansion and the last the opacity of the closed face glyph. The
        // last is 0 in the rows without the accessory.
        LockNotchPose pose;
        // Follows the phase rather than the accessory: scanning stays scanning even when no face
        // glyph is shown. Unlocked gives success after an unlock by face and idle otherwise.
        Mode mode;
        // True just for scanning in the wing, where the notch stays closed and no opening shows
        // that something is going on.
        bool pulsing;
        // Reduced to 0.45 where the small glyph stays in the closed wing. The tip opens the notch
        // even in the wing presentation, so its row has the full 1.
        double shake;
    };
    const auto failed = LockScreenPhase::failed(LockScreenFailure::NotRecognized);
    // The island dims the face glyph to 0.55 while scanning and after a failure, and raises it to
    // 1 once the face is recognized. The wing shows it at 1 in all three phases.
    const Case cases[] = {
        {{Kind::Hidden}, Presentation::Island, Accessory::FaceID, false, {0, 1, 0}, Mode::idle, false, 1},
        {{Kind::Unlocked},
         Presentation::Wing,
         Accessory::FaceID,
         true,
         {0, 1, 1},
         Mode::success,
         false,
         0.45},
        {{Kind::Unlocked}, Presentation::Island, Accessory::None, false, {0, 1, 0}, Mode::idle, false, 1},
        {{Kind::Locked}, Presentation::Island, Accessory::FaceID, false, {0, 0, 0.55}, Mode::idle, false, 1},
        {{Kind::Locked}, Presentation::Wing, Accessory::None, false, {0, 0, 0}, Mode::idle, false, 0.45},
        {{Kind::Tip}, Presentation::Wing, Accessory::FaceID, false, {1, 0, 0.55}, Mode::idle, false, 1},
        {{Kind::Scanning},
         Presentation::Wing,
         Accessory::FaceID,
         false,
         {0, 0, 1},
         Mode::scanning,
         true,
         0.45},
        {{Kind::Scanning},
         Presentation::Island,
         Accessory::FaceID,
         false,
         {1, 0, 0.55},
         Mode::scanning,
         false,
         1},
        {{Kind::Scanning}, Presentation::Island, Accessory::None, false, {1, 0, 0}, Mode::scanning, false, 1},
        {failed, Presentation::Wing, Accessory::FaceID, false, {0, 0, 1}, Mode::failure, false, 0.45},
        {failed, Presentation::Island, Accessory::FaceID, false, {1, 0, 0.55}, Mode::failure, false, 1},
        {{Kind::Recognized},
         Presentation::Wing,
         Accessory::FaceID,
         false,
         {0, 0, 1},
         Mode::success,
         false,
         0.45},
        {{Kind::Recognized},
         Presentation::Island,
         Accessory::FaceID,
         false,
         {1, 0, 1},
         Mode::success,
         false,
         1},
    };
    // The rows have no names, so a failure message gives the row's number, counted from 0.
    int row = 0;
    for (const Case& c : cases) {
        LockNotchScene s = scene(c.phase, c.presentation, c.accessory);
        s.unlockedWithFace = c.byFace;
        EXPECT_EQ(s.pose(), c.pose) << "row " << row;
        EXPECT_EQ(s.glyphMode(), c.mode) << "row " << row;
        EXPECT_EQ(s.glyphPulsing(), c.pulsing) << "row " << row;
        EXPECT_EQ(s.glyphShakeScale(), c.shake) << "row " << row;
        ++row;
    }
    // The check is due only after an unlock not by face.
    LockNotchScene unlocked = scene({Kind::Unlocked}, Presentation::Wing, Accessory::None);
    unlocked.unlockCheckProgress = 0.4;
    EXPECT_EQ(unlocked.stageCheckProgress(), 0.4);
    // After an unlock by face the glyph itself shows success, so the separate check is withheld
    // although its progress is still set.
    unlocked.unlockedWithFace = true;
    EXPECT_FALSE(unlocked.stageCheckProgress());
    EXPECT_FALSE(scene({Kind::Locked}, Presentation::Wing).stageCheckProgress());
    EXPECT_TRUE(scene({Kind::Hidden}, Presentation::Wing).stageCheckProgress());
}

// The caption is the visible text and stays empty in a closed wing, while the accessibility label
// is filled for each phase. A failure in the wing therefore shows no text but is still read aloud.
TEST(LockNotchSceneTest, CaptionsAndAccessibilityLabels)
{
    struct Case {
        LockScreenPhase phase;
        Presentation presentation;
        FaceScanHint hint;
        // In the wing the label follows this flag: FaceScanHint::blink alone reads "scanning"
        // there, and the flag alone reads "Blink to unlock". On the island the hint decides.
        bool blinkHint;
        const char* caption;
        const char* label;
    };
    const auto failed = [](LockScreenFailure failure) { return LockScreenPhase::failed(failure); };
    const char* tip = "Look at your computer — or double-tap Ctrl";
    const Case cases[] = {
        {{Kind::Hidden}, Presentation::Island, FaceScanHint::scanning, false, "", "Locked"},
        {{Kind::Locked}, Presentation::Island, FaceScanHint::scanning, false, "", "Locked"},
        {{Kind::Tip},
         Presentation::Island,
         FaceScanHint::scanning,
         false,
         tip,
         "Locked. Look at your computer — or double-tap Ctrl"},
        {{Kind::Tip},
         Presentation::Wing,
         FaceScanHint::scanning,
         false,
         tip,
         "Locked. Look at your computer — or double-tap Ctrl"},
        {{Kind::Scanning}, Presentation::Island, FaceScanHint::scanning, false, "", "Face Unlock, scanning"},
        {{Kind::Scanning},
         Presentation::Island,
         FaceScanHint::lookAtScreen,
         false,
         "Look at your computer",
         "Face Unlock, Look at your computer"},
        {{Kind::Scanning},
         Presentation::Island,
         FaceScanHint::blink,
         false,
         "Blink to unlock",
         "Face Unlock, Blink to unlock"},
        {{Kind::Scanning},
         Presentation::Wing,
         FaceScanHint::scanning,
         true,
         "",
         "Face Unlock, Blink to unlock"},
        {{Kind::Scanning}, Presentation::Wing, FaceScanHint::blink, false, "", "Face Unlock, scanning"},
        {{Kind::Recognized},
         Presentation::Island,
         FaceScanHint::scanning,
         false,
         "",
         "Face Unlock, recognized"},
        {{Kind::Unlocked}, Presentation::Wing, FaceScanHint::scanning, false, "", "Unlocked"},
        {failed(LockScreenFailure::NotRecognized), Presentation::Wing, FaceScanHint::scanning, false, "",
         "Face Unlock, Not recognized"},
        {failed(LockScreenFailure::NotRecognized), Presentation::Island, FaceScanHint::scanning, false,
         "Not recognized", "Face Unlock, Not recognized"},
        {failed(LockScreenFailure::PasswordNeeded), Presentation::Island, FaceScanHint::scanning, false,
         "Enter your password", "Face Unlock, Enter your password"},
        {failed(LockScreenFailure::FaceNeedsSetup), Presentation::Island, FaceScanHint::scanning, false,
         "Face Unlock needs setting up again", "Face Unlock, Face Unlock needs setting up again"},
        {failed(LockScreenFailure::KeyboardBusy), Presentation::Island, FaceScanHint::scanning, false,
         "Hands off the keyboard", "Face Unlock, Hands off the keyboard"},
        {failed(LockScreenFailure::Unavailable), Presentation::Wing, FaceScanHint::scanning, false, "",
         "Face Unlock, Face Unlock unavailable"},
    };
    int row = 0;
    for (const Case& c : cases) {
        LockNotchScene s = scene(c.phase, c.presentation);
        s.hint = c.hint;
        s.showsBlinkHint = c.blinkHint;
        // Decoded as UTF-8 because the tip contains a dash outside ASCII.
        EXPECT_EQ(s.caption(), QString::fromUtf8(c.caption)) << "row " << row;
        EXPECT_EQ(s.accessibilityText(), QString::fromUtf8(c.label)) << "row " << row;
        ++row;
    }
    LockNotchScene strip = scene({Kind::Scanning}, Presentation::Wing);
    strip.showsBlinkHint = true;
    EXPECT_TRUE(strip.showsHintStrip());
    strip.presentation = Presentation::Island;
    // The strip belongs to the wing; an island has room for the same words in its caption.
    EXPECT_FALSE(strip.showsHintStrip());
}

TEST(LockNotchSceneTest, StageLayout)
{
    const LockNotchMetrics notch{150, 32, false};
    LockNotchStage stage{{0, 0, 0.55}, notch, false, false};
    // Padlock and check mirror each other: their centres lie at -88 and 88, which is 13 points
    // beyond the edges of a 150 point notch, both at height 16.
    EXPECT_EQ(stage.padlockFrame(), QRectF(-98, 6, 20, 20));
    EXPECT_EQ(stage.checkFrame(), QRectF(81, 9, 14, 14));
    const auto dimmed = stage.faceGlyphLayout();
    // The closed face glyph and the check share one place, so the two must not be visible
    // together.
    EXPECT_EQ(dimmed.frame, stage.checkFrame());
    EXPECT_DOUBLE_EQ(dimmed.opacity, 0.55);
    EXPECT_EQ(stage.captionOpacity(), 0);

    // Opened: the glyph reaches full opacity, the caption shows 9 points under it.
    stage.pose.expansion = 1;
    stage.hasCaption = true;
    // The pose still says 0.55; that dimming applies to the closed state and is gone once the
    // notch is fully open.
    EXPECT_DOUBLE_EQ(stage.faceGlyphLayout().opacity, 1);
    EXPECT_DOUBLE_EQ(stage.captionFrame().top(), stage.faceGlyphLayout().frame.bottom() + 9);
    EXPECT_EQ(stage.captionFrame().width(), 242 - 24);
    EXPECT_EQ(stage.captionOpacity(), 1);
    stage.pose.expansion = 0.8;
    // The caption comes in late: at 0.8 it is barely visible. 0.104 is the value of the smooth
    // curve 3t² - 2t³ at t = 0.2.
    EXPECT_NEAR(stage.captionOpacity(), 0.104, 1e-3);
    // On an island the wing glyphs move down to 31 points as it opens.
    LockNotchStage island{{1, 0, 0}, {150, 32, true}, true, false};
    // The top edge of a 20 point glyph centred at 31: 31 - 10 = 21. Closed, it was 16 - 10 = 6.
    EXPECT_EQ(island.glyphTop(), 21);
    EXPECT_DOUBLE_EQ(island.captionFrame().top(), island.faceGlyphLayout().frame.bottom() + 9);

    // Reduce Motion: the glyph never travels; it fades out in the wing by e = 0.4 and in from e = 0.6.
    LockNotchStage calm{{0, 0, 0.55}, notch, true, true};
    struct Case {
        double e;
        bool open;
        double opacity;
    };
    // Fading out at 0.2 gives 0.55 × (1 - 0.2 / 0.4) = 0.275; fading in at 0.8 gives (0.8 - 0.6) /
    // 0.4 = 0.5. The frame switches at 0.5, in the middle of the stretch where the opacity is 0,
    // so the jump cannot be seen.
    for (const Case& c :
         {Case{0, false, 0.55}, Case{0.2, false, 0.275}, Case{0.4, false, 0}, Case{0.49, false, 0},
          Case{0.5, true, 0}, Case{0.6, true, 0}, Case{0.8, true, 0.5}, Case{1, true, 1}}) {
        calm.pose.expansion = c.e;
        const auto layout = calm.faceGlyphLayout();
        EXPECT_EQ(layout.frame, c.open ? notch.faceGlyphFrame(1, true) : notch.faceGlyphFrame(0, false))
            << c.e;
        EXPECT_NEAR(layout.opacity, c.opacity, 1e-9) << c.e;
    }
}

TEST(LockScreenStandInsTest, NoSpaceAboveTheLockerAndNoMusicCard)
{
    // Static so that the handler below can use it without a capture; a lambda that captures does
    // not convert to the plain function pointer Qt expects.
    static QStringList lines;
    // Without this rule the debug message could be filtered out before it reaches the handler.
    QLoggingCategory::setFilterRules(QStringLiteral("com.quorvanta.app.Notch.debug=true"));
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (QString::fromUtf8(context.category).endsWith(QStringLiteral(".Notch")))
                lines << message;
        });
    // Three calls must leave a single line, so code that asks again and again does not fill the
    // log.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LockScreenSpace::shared(), nullptr);
    // Restored before the checks, since a failing ASSERT leaves the function at once and would
    // otherwise keep the test's handler installed for later tests.
    qInstallMessageHandler(previous);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(
        lines.front(),
        QStringLiteral("Nothing is drawn above a Linux screen locker: the notch stays off the lock screen"));
    LockScreenMusicController music;
    music.start();
    // Even after start() there is no card, so callers need no special case for this platform.
    EXPECT_FALSE(music.showsCard());
}
