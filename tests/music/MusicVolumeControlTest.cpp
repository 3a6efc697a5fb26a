#include "FakeAudioSystem.h"
#include "music/SystemVolume.h"
#include "music/ui/MusicVolumeButton.h"
#include "music/ui/MusicVolumeSlider.h"
#include "music/ui/VolumeScrollCatcher.h"

#include <QApplication>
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
        std::optional<double> change;
    };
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
    EXPECT_EQ(MusicVolumeButton::symbol(0.004, false), S::speaker);
    EXPECT_EQ(MusicVolumeButton::symbol(0.2, false), S::wave1);
    EXPECT_EQ(MusicVolumeButton::symbol(0.5, false), S::wave2);
    EXPECT_EQ(MusicVolumeButton::symbol(2.0 / 3.0, false), S::wave3);
    EXPECT_EQ(MusicVolumeButton::symbol(0.9, true), S::slash);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(MusicVolumeButton::accessibilityValue(0.4, true), QStringLiteral("40%, muted"));
    EXPECT_EQ(MusicVolumeSlider::levelAt(30, 0), 1.0) << "a slider of no width counts as 1 wide";
    EXPECT_EQ(MusicVolumeSlider::trailingWipe(QRectF(0, 0, 100, 10), 0.25), QRectF(75, 0, 25, 10));
    EXPECT_EQ(MusicVolumeSlider::trailingWipe(QRectF(0, 0, 100, 10), 2), QRectF(0, 0, 100, 10));
}

TEST(MusicVolumeControl, ButtonAndSliderDriveTheOutputWhileOnScreen)
{
    FakeAudioSystem audio;
    SystemVolume volume(&audio);
    QWidget page;
    page.resize(300, 60);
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
    QApplication::sendEvent(button, &down);
    EXPECT_DOUBLE_EQ(volume.level(), 0.4375);
    EXPECT_TRUE(volume.isMuted());
    QSignalSpy dragging(slider, &MusicVolumeSlider::draggingChanged);
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_DOUBLE_EQ(volume.level(), 0.25);
    EXPECT_FALSE(volume.isMuted());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_EQ(dragging.count(), 2);

    // An output that cannot be set: the button does nothing and tells the page.
    QSignalSpy unsettable(button, &MusicVolumeButton::becameUnsettable);
    audio.change(AudioOutput{QStringLiteral("sink"), 0.3, false, false, false});
    EXPECT_EQ(unsettable.count(), 1);
    const qsizetype writes = audio.writes.size();
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::sendEvent(button, &down);
    EXPECT_EQ(audio.writes.size(), writes);

    // A refused write changes nothing.
    audio.change(AudioOutput{QStringLiteral("sink"), 0.3, false, true, true});
    audio.accepts = false;
    volume.setLevel(0.9, true);
    EXPECT_DOUBLE_EQ(volume.level(), 0.3);

    page.hide();
    EXPECT_FALSE(audio.following);
    EXPECT_EQ(volume.clients(), 0);
}
