/*
 * Tests how a Bluetooth accessory is shown in the closed notch, how its art is found and decoded,
 * and how its settings rows follow the monitor. Geometry and colours are checked as plain
 * functions, and animations on a manual clock that moves only when a test advances the scheduler.
 * The art test uses real files in a temporary folder and waits for a real background load. The
 * settings test drives a fake Bluetooth bus and sends the application's state signals itself.
 */
#include "activities/AccessoryActivityCenter.h"
#include "activities/BluetoothAccessoryMonitor.h"
#include "activities/ui/AccessoryArt.h"
#include "activities/ui/BluetoothAccessorySettingsRows.h"
#include "activities/ui/CompactAccessoryView.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"
#include "settings/ui/PermissionGatedSwitch.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"

#include "FakeBluetoothBus.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace lumrik;

namespace {

// Each call makes a new id, so a later state of the same activity has to be a changed copy, not a
// second call. No value for the level stands for a battery not yet known.
AccessoryActivity activity(std::optional<int> single,
                           BluetoothAccessoryEvent event = BluetoothAccessoryEvent::Connected,
                           bool animatesIn = true)
{
    AccessoryActivity a;
    a.id = QUuid::createUuid();
    a.accessory = {QStringLiteral("AA:BB:CC:DD:EE:01"), QStringLiteral("Headset"),
                   BluetoothAccessoryKind::Headphones, std::nullopt};
    a.event = event;
    a.battery.single = single;
    a.animatesIn = animatesIn;
    return a;
}

// Returns nothing because ASSERT_TRUE can only be used in a void function. A failure here ends
// this helper, not the test that called it.
void writeFrame(const QString& path, QColor color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(path, "PNG"));
}

} // namespace

TEST(CompactAccessoryView, Geometry)
{
    using V = CompactAccessoryView;
    const QSizeF size(300, 32);
    // Spread: the art in the middle of the left wing, the ring in the middle of the right one.
    auto g = V::geometryFor(size, ClosedNotchLayout{32, false}, ClosedWingFit::Full, 200);
    // The housing of 200 leaves 100 of the 300 points, so each wing is 50 wide and its middle lies
    // 25 from the outer end.
    EXPECT_EQ(g.art.center(), QPointF(25, 16));
    EXPECT_EQ(g.ring.center(), QPointF(275, 16));
    EXPECT_DOUBLE_EQ(g.art.width(), 22);
    EXPECT_DOUBLE_EQ(g.ring.width(), 18);
    // A negative housing leaves no gap; a notch under 4 points scales both to nothing.
    g = V::geometryFor(size, ClosedNotchLayout{32, false}, ClosedWingFit::Short, -10);
    // With the housing counted as 0 each wing is 150 wide, which puts the middle at 75.
    EXPECT_EQ(g.art.center(), QPointF(75, 16));
    g = V::geometryFor(QSizeF(300, 3), ClosedNotchLayout{3, false}, ClosedWingFit::Full, 200);
    // At height 3 the factor (3 − 4) / side would be negative; it has to stop at 0.
    EXPECT_DOUBLE_EQ(g.art.width(), 0);
    EXPECT_DOUBLE_EQ(g.ring.width(), 0);
    // Island: each unit framed to the height at its end, scaled by (h − 4) / side.
    g = V::geometryFor(QSizeF(200, 20), ClosedNotchLayout{20, true}, ClosedWingFit::Full, 100);
    // The art's centre is half the height, 10, from the end. Both units come out at 20 − 4 = 16,
    // whatever their own sides of 22 and 18.
    EXPECT_EQ(g.art.center(), QPointF(10, 10));
    EXPECT_DOUBLE_EQ(g.art.width(), 16);
    EXPECT_DOUBLE_EQ(g.ring.width(), 16);
    // Narrow wings: the wing boxes at the ends.
    const ClosedNotchLayout narrow{32, false};
    g = V::geometryFor(size, narrow, ClosedWingFit::Compact, 200);
    // Here the centre depends on the box side and not on the width of the wing, which would give
    // 25 as above.
    EXPECT_DOUBLE_EQ(g.art.center().x(), narrow.wingBoxSide() / 2);
    EXPECT_DOUBLE_EQ(g.ring.center().x(), 300 - narrow.wingBoxSide() / 2);
}

TEST(CompactAccessoryView, LevelFractionAndColour)
{
    using V = CompactAccessoryView;
    const QColor green(52, 199, 89), red(255, 59, 48);
    // 20 is the last red level and 21 the first green one. The flag in the second argument keeps
    // even 10 green.
    EXPECT_EQ(V::levelColor(20, false), red);
    EXPECT_EQ(V::levelColor(21, false), green);
    EXPECT_EQ(V::levelColor(10, true), green);
    EXPECT_EQ(V::levelColor(std::nullopt, false).alpha(), 77);
    // Levels outside 0 to 100 are held at the ends, and an unknown level fills nothing.
    EXPECT_DOUBLE_EQ(V::fraction(0), 0);
    EXPECT_DOUBLE_EQ(V::fraction(-5), 0);
    EXPECT_DOUBLE_EQ(V::fraction(140), 1);
    EXPECT_DOUBLE_EQ(V::fraction(std::nullopt), 0);
    EXPECT_DOUBLE_EQ(V::fraction(45), 0.45);
}

TEST(CompactAccessoryView, EntranceSpinnerAndLateLevel)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    // Drawn at once without an entrance.
    CompactAccessoryView still(activity(60, BluetoothAccessoryEvent::Connected, false), 100, clock,
                               scheduler);
    EXPECT_DOUBLE_EQ(still.shown(), 1);
    EXPECT_DOUBLE_EQ(still.fill(), 0.6);
    CompactAccessoryView gone(activity(60, BluetoothAccessoryEvent::Disconnected, false), 100, clock,
                              scheduler);
    // Without an entrance a disconnect starts in its final state: dimmed, and with an empty ring
    // although the activity carries a level of 60.
    EXPECT_DOUBLE_EQ(gone.dimmed(), 1);
    EXPECT_DOUBLE_EQ(gone.fill(), 0);

    // A connect without a level: pops in, the arc spins; a level stops it and the ring sweeps up.
    auto first = activity(std::nullopt);
    // The activity is kept in a variable so that the update below can be a copy with the same id.
    CompactAccessoryView view(first, 100, clock, scheduler);
    view.resize(300, 32);
    view.show();
    EXPECT_TRUE(view.isSpinning());
    scheduler.advance(0.1);
    // Loose bounds: at 0.1 s the art must be clearly visible but not yet at full size.
    EXPECT_GT(view.shown(), 0.3);
    EXPECT_LT(view.shown(), 1);
    // The entrance spring (response 0.45 s, damping 0.7) carries the art a little past full size near
    // 0.32 s before it settles.
    scheduler.advance(0.22);
    // A spring with damping 0.7 overshoots by exp(−0.7π / √(1 − 0.49)), about 0.046, so the peak
    // is near 1.046.
    EXPECT_GT(view.shown(), 1.03);
    EXPECT_LT(view.shown(), 1.06);
    scheduler.advance(0.18);
    // The steps so far add up to 0.5 s. At 1.2 s a turn that is 150 degrees, and starting from −90
    // the arc stands at 60.
    EXPECT_NEAR(view.spinAngle(), 0.5 / 1.2 * 360 - 90, 1);
    auto update = first;
    update.battery.single = 80;
    view.setActivity(update);
    // Checked before time moves on: the level itself stops the spinning, not a later tick.
    EXPECT_FALSE(view.isSpinning());
    // 0.3 s after the level came the entrance is over while the ring is still on its way; 0.4 s
    // later it must stand exactly at 0.8.
    scheduler.advance(0.3);
    EXPECT_DOUBLE_EQ(view.shown(), 1);
    EXPECT_GT(view.fill(), 0);
    EXPECT_LT(view.fill(), 0.8);
    scheduler.advance(0.4);
    EXPECT_DOUBLE_EQ(view.fill(), 0.8);
    EXPECT_EQ(view.accessibleDescription(), QStringLiteral("Connected. Battery 80%."));
    // The two views made earlier share this scheduler, so the check covers them as well.
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing ticks once the view stands still";

    // A disconnect dims both units after the pop-in.
    CompactAccessoryView leaving(activity(60, BluetoothAccessoryEvent::Disconnected), 100, clock, scheduler);
    leaving.resize(300, 32);
    leaving.show();
    EXPECT_FALSE(leaving.isSpinning());
    scheduler.advance(0.2);
    // At 0.2 s the pop-in is still running and dimming must not have begun; by 0.9 s it is
    // complete and the ring is empty.
    EXPECT_DOUBLE_EQ(leaving.dimmed(), 0);
    scheduler.advance(0.7);
    EXPECT_DOUBLE_EQ(leaving.dimmed(), 1);
    EXPECT_DOUBLE_EQ(leaving.fill(), 0);
}

TEST(AccessoryArt, FramesStillsAndFallback)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir dir(root.path());
    // The speaker folder is left empty on purpose, so that the lookup has to fall back to the
    // still picture of that name.
    ASSERT_TRUE(dir.mkpath(QStringLiteral("airpods-pro")) && dir.mkpath(QStringLiteral("speaker")) &&
                dir.mkpath(QStringLiteral("headphones")));
    // frame_000 … frame_004, a gap, frame_007: five frames; one of them cannot be decoded.
    for (int i : {0, 1, 2, 3, 4, 7})
        writeFrame(root.filePath(QStringLiteral("airpods-pro/frame_%1.png").arg(i, 3, 10, QLatin1Char('0'))),
                   QColor(i * 30, 0, 0));
    // Overwrites a good frame, so the name stays in the sequence while its content is no picture.
    QFile broken(root.filePath(QStringLiteral("airpods-pro/frame_002.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a png");
    broken.close();
    writeFrame(root.filePath(QStringLiteral("speaker.png")), Qt::blue); // a still beside the folders
    writeFrame(root.filePath(QStringLiteral("headphones/frame_000.png")), Qt::green);

    // Listing goes by file names: it counts the broken frame and stops at the gap, so frame 7 is
    // left out. Decoding then drops the broken one, which leaves 4.
    EXPECT_EQ(AccessoryArt::frameFiles(root.path(), QStringLiteral("airpods-pro")).size(), 5);
    EXPECT_EQ(
        AccessoryArt::decode(AccessoryArt::frameFiles(root.path(), QStringLiteral("airpods-pro"))).size(), 4);
    EXPECT_EQ(AccessoryArt::frameFiles(root.path(), QStringLiteral("speaker")),
              QStringList{root.filePath(QStringLiteral("speaker.png"))});
    EXPECT_EQ(AccessoryArt::frameFiles(root.path(), QStringLiteral("headphones")).size(), 1);
    EXPECT_TRUE(AccessoryArt::frameFiles(root.path(), QStringLiteral("beats-pill")).isEmpty());
    // One second is frame 24 at 24 frames a second, and the five frames wrap round to index 4. A
    // time before the start holds the first frame.
    EXPECT_EQ(AccessoryArt::frameIndex(1.0, 5), 24 % 5);
    EXPECT_EQ(AccessoryArt::frameIndex(-3, 5), 0);

    // Loaded off the GUI thread, once, into the cache.
    AccessoryArt::setRoot(root.path());
    AccessoryArt::clearCache();
    bool loaded = false;
    QObject context;
    AccessoryArt::load(QStringLiteral("airpods-pro"), &context, [&] { loaded = true; });
    // An assertion that stops the test, because the next line follows the cached entry, which
    // exists only after the load.
    ASSERT_TRUE(test::waitUntil([&] { return loaded; }));
    EXPECT_EQ(AccessoryArt::cached(QStringLiteral("airpods-pro"))->size(), 4);
    // The root and the cache belong to the whole process, so they are put back for the tests that
    // run after this one.
    AccessoryArt::setRoot(QStringLiteral(":/accessories"));
    AccessoryArt::clearCache();

    // Without pictures the kind's symbol draws.
    QImage canvas(24, 24, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this the count below would mean nothing.
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&canvas);
        AccessoryArt::paint(painter, QRectF(1, 1, 22, 22), BluetoothAccessoryKind::AirPodsPro, {}, 0, false);
    }
    int painted = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            painted += qAlpha(canvas.pixel(x, y)) > 0 ? 1 : 0;
    // A low bar out of 576 pixels: it proves that something was drawn without fixing the symbol's
    // shape.
    EXPECT_GT(painted, 20);
}

namespace {

// One object stands in for both the sound player and the announcer that the notification center
// asks for.
class Silent final : public NotchNotificationSoundPlayer, public AccessibilityAnnouncer {
public:
    void play(NotchNotificationSoundChoice) override {}
    void announce(const QString&) override {}
};

} // namespace

TEST(BluetoothAccessorySettingsRows, DependentRowsFollowTheMainSwitch)
{
    // The order matters: locals are destroyed in reverse, so the rows go before the monitor, and
    // the monitor before the bus, clock and centers it was given.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::FakeBluetoothBus bus;
    test::TempDefaults defaults;
    Silent silent;
    AccessoryActivityCenter activities{scheduler, clock};
    NotchNotificationCenter banners{scheduler, silent, [] { return NotchNotificationSoundChoice::Glass; },
                                    silent};
    BluetoothAccessoryMonitor monitor({bus, *defaults, clock, scheduler, activities, banners, {}});
    monitor.start();

    BluetoothAccessorySettingsRows rows(monitor, *defaults);
    rows.show();
    // AirPods are told apart by name and art, and any other Bluetooth headphones or speakers show too.
    EXPECT_EQ(rows.mainSwitch()->row()->title(), QStringLiteral("AirPods & Bluetooth"));
    // Nothing has been stored yet, so these are the defaults: connections and the open case on,
    // disconnections off.
    EXPECT_TRUE(rows.mainSwitch()->row()->isOn());
    EXPECT_FALSE(rows.disconnectionsRow()->isOn());
    EXPECT_TRUE(rows.caseOpenRow()->isOn());
    EXPECT_TRUE(rows.disconnectionsRow()->isEnabled());
    EXPECT_EQ(rows.mainSwitch()->promptForm(), PermissionGate::PromptForm::none);

    // One click has to store the choice, stop the monitor and disable both dependent rows.
    rows.mainSwitch()->row()->toggle()->click();
    EXPECT_EQ(defaults->boolValue(QStringLiteral("bluetooth.connectBanners")), false);
    EXPECT_FALSE(monitor.isWatching());
    EXPECT_FALSE(rows.disconnectionsRow()->isEnabled());
    EXPECT_FALSE(rows.caseOpenRow()->isEnabled());
    // No value, as opposed to false, shows that disabling the row did not write its setting.
    EXPECT_EQ(defaults->boolValue(QStringLiteral("bluetooth.caseOpenBattery")), std::nullopt)
        << "kept as it was";

    rows.mainSwitch()->row()->toggle()->click();
    EXPECT_TRUE(monitor.isWatching());
    EXPECT_TRUE(rows.caseOpenRow()->isEnabled());
    rows.disconnectionsRow()->toggle()->click();
    EXPECT_EQ(defaults->boolValue(QStringLiteral("bluetooth.disconnectBanners")), true);

    // A Bluetooth service that refuses this user disables the dependent rows.
    bus.accessState = BluetoothAccessState::Denied;
    // Setting the fake's state tells nobody; the rows follow only once this signal is sent.
    Q_EMIT bus.accessChanged();
    EXPECT_FALSE(rows.caseOpenRow()->isEnabled());

    // Whatever changed while the user was elsewhere is read again on coming back, without a click.
    bus.accessState = BluetoothAccessState::Allowed;
    EXPECT_FALSE(rows.caseOpenRow()->isEnabled()) << "not told yet";
    // Going inactive must not trigger the new reading; only the return to active does.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(rows.caseOpenRow()->isEnabled());
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(rows.caseOpenRow()->isEnabled());
    EXPECT_TRUE(monitor.isWatching());
}
