/*
 * Drives the volume button, the slider and their wheel arithmetic against a FakeAudioSystem, whose
 * recorded writes and replaceable output stand in for a sound server. Clicks, wheel events, drags
 * and accessibility actions enter through the widgets and meet in one shared SystemVolume, where
 * the level and mute state are checked. Changes also run the other way: audio.change() swaps the
 * output and the button must notice by itself. The widget tests declare the audio system, then the
 * volume, then the page, because each is used by the next and destruction runs in reverse.
 */
#include "FakeAudioSystem.h"
#include "music/SystemVolume.h"
#include "music/ui/MusicVolumeButton.h"
#include "music/ui/MusicVolumeSlider.h"
#include "music/ui/VolumeScrollCatcher.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/CapturedLog.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace lumrik;
using test::FakeAudioSystem;

TEST(VolumeScrollCatcher, WheelTable)
{
    struct Row {
        QPoint pixel, angle;
        bool inverted, momentum;
        // Empty means the event asks for no change at all, which is distinct from a change of 0.
        std::optional<double> change;
    };
    // Pixels win over the angle when both are given: 20 pixels with an angle of 120 give 20 / 400
    // = 0.05, not the notch's 0.0625. The longer axis decides, so {-40, 8} gives 40 / 400 = 0.1,
    // and inversion only flips the sign.
    const Row rows[] = {
        {{0, 0}, {0, 360}, false, false, 0.0625}, // a wheel notch, whatever its size
        {{0, 0}, {0, 360}, true, false, -0.0625}, // natural scrolling
        {{0, 0}, {0, -120}, false, false, -0.0625},
        {{0, 20}, {0, 120}, false, false, 0.05},        // touchpad pixels ÷ 400
        {{0, 20}, {0, 120}, false, true, std::nullopt}, // the coasting part of a flick
        {{-8, 8}, {0, 0}, false, false, 0.02},          // a tie counts as vertical
        {{-40, 8}, {0, 0}, false, false, 0.1},          // horizontal: -dx
        {{-40, 8}, {0, 0}, true, false, -0.1},
        {{0, 0}, {0, 0}, false, false, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(VolumeScrollCatcher::levelChange(row.pixel, row.angle, row.inverted, row.momentum),
                  row.change)
            << row.pixel.y() << " " << row.angle.y() << " " << row.inverted;
}

TEST(MusicVolumeControl, SymbolsAndSpokenValue)
{
    using S = MusicVolumeButton::Symbol;
    // A level that is not quite zero still gets no wave, in step with the "0%" it is spelled as.
    // Two thirds itself already belongs to the top symbol, and muting overrides the level, even at
    // 0.9.
    EXPECT_EQ(MusicVolumeButton::symbol(0.004, false), S::speaker);
    EXPECT_EQ(MusicVolumeButton::symbol(0.2, false), S::wave1);
    EXPECT_EQ(MusicVolumeButton::symbol(0.5, false), S::wave2);
    EXPECT_EQ(MusicVolumeButton::symbol(2.0 / 3.0, false), S::wave3);
    EXPECT_EQ(MusicVolumeButton::symbol(0.9, true), S::slash);
    // The default locale is process-wide and decides how a percentage is written, so it is pinned
    // before comparing text.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(MusicVolumeButton::accessibilityValue(0.4, true), QStringLiteral("40%, muted"));
    // 30 / 1 is far past the end and is clamped to 1.0.
    EXPECT_EQ(MusicVolumeSlider::levelAt(30, 0), 1.0) << "a slider of no width counts as 1 wide";
    // The strip keeps its right edge: 100 × 0.25 = 25 wide, so it starts at 100 - 25 = 75. A
    // fraction of 2 is held to the whole rectangle instead of starting at -100.
    EXPECT_EQ(MusicVolumeSlider::trailingWipe(QRectF(0, 0, 100, 10), 0.25), QRectF(75, 0, 25, 10));
    EXPECT_EQ(MusicVolumeSlider::trailingWipe(QRectF(0, 0, 100, 10), 2), QRectF(0, 0, 100, 10));
}

TEST(MusicVolumeControl, ButtonAndSliderDriveTheOutputWhileOnScreen)
{
    FakeAudioSystem audio;
    SystemVolume volume(&audio);
    QWidget page;
    page.resize(300, 60);
    // The page owns both widgets as their parent, so they go with it while the volume they refer
    // to still exists.
    auto* button = new MusicVolumeButton(volume, &page);
    button->setGeometry(0, 0, 33, 33);
    auto* slider = new MusicVolumeSlider(volume, &page);
    slider->setGeometry(40, 0, 200, 24);
    page.show();
    EXPECT_TRUE(audio.following);
    EXPECT_EQ(volume.level(), 0.5);

    // A click mutes, the next unmutes; each tells the page.
    QSignalSpy tapped(button, &MusicVolumeButton::tapped);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(volume.isMuted());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Unmute"));
    EXPECT_EQ(tapped.count(), 1);

    // Muted: scrolling down keeps it muted, up unmutes; drags unmute.
    QWheelEvent down(QPointF(10, 10), button->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // One notch down: 0.5 - 0.0625 = 0.4375. sendEvent delivers synchronously and leaves ownership
    // here, so the result can be checked at once and the same event sent again later.
    QApplication::sendEvent(button, &down);
    EXPECT_DOUBLE_EQ(volume.level(), 0.4375);
    EXPECT_TRUE(volume.isMuted());
    QSignalSpy dragging(slider, &MusicVolumeSlider::draggingChanged);
    // x = 50 on a slider 200 wide is 0.25. That is lower than 0.4375 and still unmutes, unlike a
    // wheel step down. The press and the release each signal a change of dragging, hence two.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_DOUBLE_EQ(volume.level(), 0.25);
    EXPECT_FALSE(volume.isMuted());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_EQ(dragging.count(), 2);

    // An output that cannot be set: the button does nothing and tells the page.
    QSignalSpy unsettable(button, &MusicVolumeButton::becameUnsettable);
    audio.change(AudioOutput{QStringLiteral("sink"), 0.3, false, false, false});
    // Counted before any click: the change of output alone must raise the signal.
    EXPECT_EQ(unsettable.count(), 1);
    // The earlier click, wheel step and drag have already written, so the count is compared with
    // this snapshot, not with zero.
    const qsizetype writes = audio.writes.size();
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::sendEvent(button, &down);
    EXPECT_EQ(audio.writes.size(), writes);

    // A refused write changes nothing and is logged as an error.
    audio.change(AudioOutput{QStringLiteral("sink"), 0.3, false, true, true});
    audio.accepts = false;
    {
        test::CapturedLog log("com.quorvanta.app.Music");
        volume.setLevel(0.9, true);
        EXPECT_EQ(log.levelOf(QStringLiteral("Could not set the volume")), QtCriticalMsg);
    }
    // The level stays what the output reports, not the 0.9 that was asked for.
    EXPECT_DOUBLE_EQ(volume.level(), 0.3);

    // Hiding the page withdraws both controls as clients, and with the last one gone the output is
    // no longer followed.
    page.hide();
    EXPECT_FALSE(audio.following);
    EXPECT_EQ(volume.clients(), 0);
}

// A screen reader reads the speaker button as the "Volume" button whose value is the level and whose
// description is what a press does; its increase and decrease step the level by a sixteenth, up unmuting.
TEST(MusicVolumeControl, AScreenReaderHearsTheLevelAsTheValueAndThePressAsTheHint)
{
    QLocale::setDefault(QLocale::c());
    FakeAudioSystem audio;
    SystemVolume volume(&audio);
    QWidget page;
    page.resize(100, 60);
    auto* button = new MusicVolumeButton(volume, &page);
    button->setGeometry(0, 0, 33, 33);
    page.show();
    // The interface belongs to Qt's accessibility cache and must not be deleted here. The same one
    // is read to the end, so its texts have to reflect the state at each query.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::Button);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Volume"));
    EXPECT_EQ(read->text(QAccessible::Value), QStringLiteral("50%"));
    EXPECT_EQ(read->text(QAccessible::Description), QStringLiteral("Mutes the sound"));
    QAccessibleValueInterface* value = read->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 0.5);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 1);
    QAccessibleActionInterface* actions = read->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(volume.isMuted());
    EXPECT_EQ(read->text(QAccessible::Value), QStringLiteral("50%, muted"));
    EXPECT_EQ(read->text(QAccessible::Description), QStringLiteral("Unmutes the sound"));
    // The same sixteenth as a wheel notch: 0.5 - 0.0625 = 0.4375, and the increase below returns
    // it to 0.5.
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_DOUBLE_EQ(volume.level(), 0.4375);
    EXPECT_TRUE(volume.isMuted()) << "down keeps it muted";
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_DOUBLE_EQ(volume.level(), 0.5);
    EXPECT_FALSE(volume.isMuted()) << "up unmutes";
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.5);

    // An output whose volume is fixed: it says so, and its actions do nothing.
    audio.change(AudioOutput{QStringLiteral("sink"), 0.3, false, false, false});
    EXPECT_EQ(read->text(QAccessible::Description), QStringLiteral("Unavailable for this output"));
    const qsizetype writes = audio.writes.size();
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(audio.writes.size(), writes);
}

TEST(MusicVolumeControl, TheSliderWipesInFromTheRightAndThickensWhileActive)
{
    // Clock and scheduler serve both passes and outlive every slider; the check for no pending
    // work at the end of a pass keeps the first from leaking into the second.
    ManualClock clock;
    ManualScheduler scheduler(clock);
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "springs");
        FakeAudioSystem audio;
        SystemVolume volume(&audio);
        volume.addClient(); // the speaker button beside it follows the output
        QWidget page;
        page.resize(300, 60);
        auto* slider = new MusicVolumeSlider(volume, &page);
        slider->setTiming(clock, scheduler);
        slider->setReduceMotion(reduceMotion);
        slider->setGeometry(40, 0, 200, 24);
        // An explicit hide is needed, since showing the page would otherwise show its children
        // too.
        slider->hide();
        page.show();

        slider->setRevealed(true);
        EXPECT_TRUE(slider->isVisible());
        if (!reduceMotion) {
            // Stopped mid-spring, so only the bounds are checked, not a value that depends on the
            // spring's curve.
            scheduler.advance(0.05);
            EXPECT_GT(slider->wipe(), 0);
            EXPECT_LT(slider->wipe(), 1);
            // Only the right-hand part shows while the wipe grows.
            QImage frame(slider->size(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined pixels, and rendering without the window background
            // leaves unpainted ones alone, so alpha 0 really means that nothing was drawn there.
            frame.fill(Qt::transparent);
            slider->render(&frame, {}, {}, QWidget::DrawChildren);
            EXPECT_EQ(qAlpha(frame.pixel(2, 12)), 0);
            EXPECT_GT(qAlpha(frame.pixel(198, 12)), 0);
        }
        scheduler.advance(1);
        EXPECT_EQ(slider->wipe(), 1);

        struct Look {
            double height, groove, fill;
        };
        const auto expectLook = [&](const Look& look) {
            EXPECT_NEAR(slider->trackHeight(), look.height, 1e-9);
            EXPECT_NEAR(slider->grooveOpacity(), look.groove, 1e-9);
            EXPECT_NEAR(slider->fillOpacity(), look.fill, 1e-9);
        };
        expectLook({4, 0.17, 0.85});
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(slider, &enter);
        // With reduced motion the new look applies at once and nothing is left to animate.
        EXPECT_EQ(slider->isMoving(), !reduceMotion);
        if (!reduceMotion) {
            scheduler.advance(0.05);
            EXPECT_GT(slider->trackHeight(), 4);
            EXPECT_LT(slider->trackHeight(), 7);
        }
        scheduler.advance(1);
        expectLook({7, 0.24, 1.0});
        volume.setMuted(true);
        // No time is advanced after muting: the fill dims immediately, while the height and groove
        // keep their active look.
        expectLook({7, 0.24, 0.35});
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(100, 12));
        expectLook({7, 0.24, 1.0}); // a drag unmutes and shows the full fill
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(100, 12));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(slider, &leave);
        scheduler.advance(1);
        expectLook({4, 0.17, 0.85});

        // Hiding wipes back out before the slider goes; at once when asked.
        slider->setRevealed(false);
        // With springs the slider must stay visible while it wipes out; with reduced motion it
        // goes straight away.
        EXPECT_EQ(slider->isVisible(), !reduceMotion);
        scheduler.advance(1);
        EXPECT_FALSE(slider->isVisible());
        EXPECT_EQ(slider->wipe(), 0);
        slider->setRevealed(true);
        // Passing false as the second argument skips the wipe even in the springs pass, cutting
        // off the reveal that has just begun and leaving nothing scheduled.
        slider->setRevealed(false, false);
        EXPECT_FALSE(slider->isVisible());
        EXPECT_FALSE(slider->isMoving());
        EXPECT_EQ(scheduler.pendingCount(), 0);
        volume.removeClient();
    }
}
