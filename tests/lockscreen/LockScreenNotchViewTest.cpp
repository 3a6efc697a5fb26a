#include "lockscreen/ui/LockScreenNotchView.h"
#include "lockscreen/FaceIDChoreography.h"
#include "lockscreen/LockScreenController.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

using Kind = LockScreenPhase::Kind;
using Presentation = LockScreenPresentation;

// A lock-screen notch over a controller of its own, on a manual clock; the view spans a 420 × 200
// stage with the notch's top centre at (210, 0).
struct Fixture {
    // The session's lock as the desktop reports it, and how face unlock answers at its end (set before the
    // controller, which asks for the lock as it is made).
    bool locked = false;
    std::pair<bool, bool> unlock{true, false}; // armed, by face

    ManualClock clock;
    ManualScheduler scheduler{clock};
    LockScreenController controller{services()};
    LockScreenNotchView view{controller, clock, scheduler};
    NotchLockLayerInputs inputs;

    LockScreenController::Services services()
    {
        LockScreenController::Services s;
        s.clock = &clock;
        s.scheduler = &scheduler;
        s.isScreenLocked = [this] { return locked; };
        s.didUnlock = [this] { return unlock; };
        return s;
    }
    // An armed lock ends, as on Linux: the notch was never on the lock screen, the unlock plays after it.
    void lockAndUnlock(bool byFace)
    {
        unlock = {true, byFace};
        locked = true;
        controller.systemActivityChanged();
        locked = false;
        controller.systemActivityChanged();
    }

    explicit Fixture(bool island = false, bool reduceMotion = false)
    {
        view.resize(420, 200);
        inputs.shown = true;
        inputs.metrics = {180, 32, island};
        inputs.reduceMotion = reduceMotion;
        inputs.morph = NotchAnimation::spring(0.5, 0.8);
    }
    void show() { view.follow(inputs); }
    void settle(double seconds = 3) { scheduler.advance(seconds); }
    void setPhase(LockScreenPhase phase, Presentation presentation)
    {
        controller.setPresentation(presentation);
        controller.setPhase(phase);
    }
    QImage render()
    {
        QImage image = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        if (const char* dir = std::getenv("LUMRIK_TEST_RENDER_DIR")) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            static int serial = 0;
            // On black, as in the notch, to look at.
            QImage shown(image.size(), QImage::Format_ARGB32);
            shown.fill(Qt::black);
            QPainter(&shown).drawImage(0, 0, image);
            shown.save(
                QDir(QString::fromUtf8(dir))
                    .filePath(
                        QStringLiteral("%1-%2.png").arg(QString::fromUtf8(test->name())).arg(++serial)));
        }
        return image;
    }
    // Opaque, bright pixels (the glyphs' white or green) inside a rectangle of the stage (offsets from the
    // notch's top centre).
    static int litPixels(const QImage& image, const QRectF& stageRect, bool greenOnly = false)
    {
        const QRect rect = stageRect.translated(210, 0).toAlignedRect() & image.rect();
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 100 || c.value() < 120)
                    continue;
                if (!greenOnly || (c.green() > c.red() + 20 && c.green() > c.blue() + 20))
                    ++count;
            }
        return count;
    }
};

} // namespace

TEST(LockScreenNotchViewTest, EachPhaseDrawsItsGlyphsInWingAndIsland)
{
    const auto failed = LockScreenPhase::failed(LockScreenFailure::NotRecognized);
    struct Case {
        LockScreenPhase phase;
        Presentation presentation;
        bool faceInWing;    // the small face glyph in the right wing
        bool faceOpened;    // the large glyph under the opened notch
        bool captionOpened; // a caption under it
    };
    const Case cases[] = {
        // No camera accessory (as on Linux, where the notch is never on the lock screen): no dimmed glyph.
        {{Kind::Locked}, Presentation::Wing, false, false, false},
        {{Kind::Tip}, Presentation::Wing, false, true, true},
        {{Kind::Scanning}, Presentation::Wing, true, false, false},
        {{Kind::Scanning}, Presentation::Island, false, true, false},
        {failed, Presentation::Wing, true, false, false},
        {failed, Presentation::Island, false, true, true},
        {{Kind::Recognized}, Presentation::Wing, true, false, false},
        {{Kind::Recognized}, Presentation::Island, false, true, false},
    };
    for (const bool island : {false, true}) {
        int row = 0;
        for (const Case& c : cases) {
            Fixture f(island);
            f.controller.setPhase({Kind::Locked});
            f.show();
            f.setPhase(c.phase, c.presentation);
            f.settle();
            const QImage image = f.render();
            const LockNotchStage stage = f.view.stage();
            const QRectF padlock = stage.padlockFrame();
            EXPECT_GT(Fixture::litPixels(image, padlock), 30)
                << "padlock, row " << row << " island " << island;
            const QRectF wing = f.inputs.metrics.faceGlyphFrame(0, false).adjusted(-3, -3, 3, 3);
            const QRectF opened = f.inputs.metrics.faceGlyphFrame(1, c.captionOpened);
            EXPECT_EQ(Fixture::litPixels(image, wing) > 10, c.faceInWing)
                << "row " << row << " island " << island;
            EXPECT_EQ(Fixture::litPixels(image, opened) > 100, c.faceOpened)
                << "row " << row << " island " << island;
            // The caption's line, below where an uncaptioned glyph could reach.
            QRectF caption = stage.captionFrame();
            caption.setTop(f.inputs.metrics.faceGlyphFrame(1, false).bottom() + 2);
            EXPECT_EQ(Fixture::litPixels(image, caption) > 10, c.captionOpened)
                << "row " << row << " island " << island;
            ++row;
        }
    }
}

TEST(LockScreenNotchViewTest, UnlockedByFacePlaysTheSuccessAndStops)
{
    Fixture f;
    f.lockAndUnlock(true);
    ASSERT_EQ(f.controller.phase().kind, Kind::Unlocked);
    f.show();
    // The face glyph plays its success in the wing, then freezes on the green ring.
    f.settle(0.05);
    EXPECT_EQ(f.view.faceGlyph().mode(), FaceScanGlyph::Mode::success);
    EXPECT_TRUE(f.view.isAnimating());
    EXPECT_FALSE(f.view.checkProgress()) << "no check ring after an unlock by face";
    EXPECT_EQ(f.view.pose(), (LockNotchPose{0, 1, 1}));
    EXPECT_EQ(f.view.accessibleName(), QStringLiteral("Unlocked"));
    f.settle(1.3);
    EXPECT_FALSE(f.view.isAnimating()) << "the choreography stops after 1.25 s";
    const QImage image = f.render();
    EXPECT_GT(Fixture::litPixels(image, f.view.stage().checkFrame().adjusted(-4, -4, 4, 4), true), 20)
        << "a green ring in the wing";
    // The controller hides the phase after its hold; the notch then takes the picture away.
    f.settle(2);
    EXPECT_TRUE(f.controller.phase().isHidden());
}

TEST(LockScreenNotchViewTest, UnlockNotByFaceDrawsTheCheckRing)
{
    Fixture f;
    f.show();
    f.lockAndUnlock(false);
    EXPECT_EQ(f.view.checkProgress(), 0.0);
    EXPECT_EQ(f.view.pose(), (LockNotchPose{0, 1, 0}));
    f.settle(0.4);
    EXPECT_GT(*f.view.checkProgress(), 0.4);
    EXPECT_LT(*f.view.checkProgress(), 0.6);
    f.settle(1);
    EXPECT_EQ(f.view.checkProgress(), 1.0);
    const QImage image = f.render();
    EXPECT_GT(Fixture::litPixels(image, f.view.stage().checkFrame().adjusted(-4, -4, 4, 4), true), 20);
    EXPECT_FALSE(f.view.isAnimating());
    EXPECT_EQ(f.view.accessibleName(), QStringLiteral("Unlocked"));

    // The lock phase ends: the picture fades out and stops.
    f.inputs.shown = false;
    f.view.follow(f.inputs);
    f.settle(1);
    EXPECT_TRUE(f.view.isHidden());
    EXPECT_FALSE(f.view.isAnimating());
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}

TEST(LockScreenNotchViewTest, PoseMovesAlongTheMorphAndReduceMotionFades)
{
    Fixture f;
    f.controller.setPhase({Kind::Locked});
    f.show();
    f.setPhase({Kind::Tip}, Presentation::Wing);
    f.settle(0.1);
    const double midway = f.view.pose().expansion;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    f.settle(3);
    EXPECT_EQ(f.view.pose().expansion, 1);

    // Reduce Motion: the face glyph does not travel on the way back, it fades in place.
    Fixture calm(false, true);
    calm.controller.setPhase({Kind::Tip});
    calm.show();
    calm.setPhase({Kind::Locked}, Presentation::Island);
    for (int i = 0; i < 60 && calm.view.isAnimating(); ++i) {
        calm.settle(1.0 / 60);
        const auto layout = calm.view.stage().faceGlyphLayout();
        EXPECT_TRUE(layout.frame.width() == 14 || layout.frame.width() == 58) << layout.frame.width();
    }
}

TEST(LockScreenNotchViewTest, ANewCaptionCrossFadesWithTheOldOne)
{
    Fixture f;
    f.controller.setPresentation(Presentation::Island);
    f.controller.setPhase(LockScreenPhase::failed(LockScreenFailure::NotRecognized));
    f.show();
    f.settle();
    f.controller.setPhase(LockScreenPhase::failed(LockScreenFailure::KeyboardBusy));
    f.settle(0.1);
    EXPECT_TRUE(f.view.isAnimating()) << "the captions cross-fade";
    f.settle(0.2);
    EXPECT_FALSE(f.view.isAnimating());
    EXPECT_EQ(f.view.scene().caption(), QStringLiteral("Hands off the keyboard"));
}

TEST(LockScreenNotchViewTest, ALongCaptionShrinksThenElidesWithinTheNotch)
{
    QFont font;
    font.setPixelSize(11);
    const double width = 218; // a 242-point open notch less 24
    const QString fits = QStringLiteral("Not recognized");
    EXPECT_EQ(LockScreenNotchView::fitLine(fits, font, width, 0.85).second, fits);
    EXPECT_EQ(LockScreenNotchView::fitLine(fits, font, width, 0.85).first.pixelSize(), 11);
    const QString longer =
        QString(QStringLiteral("Gesichtsentsperrung muss neu eingerichtet werden, bitte ")).repeated(3);
    const auto [fitted, shown] = LockScreenNotchView::fitLine(longer, font, width, 0.85);
    EXPECT_GE(fitted.pixelSize(), 9) << "shrunk to 85 % at most";
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(shown), width);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << "elided";
}

TEST(LockScreenNotchViewTest, TheBlinkStripComesUpUnderTheClosedNotchAndGoes)
{
    Fixture f;
    f.controller.setPhase({Kind::Locked});
    f.show();
    f.setPhase({Kind::Scanning}, Presentation::Wing);
    f.controller.setShowsBlinkHint(true);
    f.settle(0.1);
    EXPECT_GT(f.view.hintStripPresence(), 0);
    EXPECT_LT(f.view.hintStripPresence(), 1);
    f.settle(0.5);
    EXPECT_EQ(f.view.hintStripPresence(), 1);
    EXPECT_EQ(f.view.accessibleName(), QStringLiteral("Face Unlock, Blink to unlock"));
    const QImage image = f.render();
    EXPECT_GT(Fixture::litPixels(image, QRectF(-60, 32, 120, 28)), 20) << "the strip's text under the notch";
    f.controller.setShowsBlinkHint(false);
    f.settle(0.5);
    EXPECT_EQ(f.view.hintStripPresence(), 0);
}
