// The accessory monitor and the scan over BlueZ as python-dbusmock's bluez5 template plays it, on a
// private bus.
#include "activities/AccessoryActivityCenter.h"
#include "activities/BluetoothAccessoryMonitor.h"
#include "activities/ProximityPairingMessage.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "platform/linux/BluezBluetoothBus.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>

using namespace lumrik;

namespace {

const QString kBluez = QStringLiteral("org.bluez");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kHeadset = QStringLiteral("11:22:33:44:55:66");
// BlueZ names a device object by its adapter's path, then dev_ and the address with colons turned
// into underscores. Change this together with kHeadset, or property updates go to an object that
// does not exist.
const QString kHeadsetPath = QStringLiteral("/org/bluez/hci0/dev_11_22_33_44_55_66");

// Fills both the sound player's and the announcer's place in the banner center, which is why the
// test passes the same object twice.
class Silent final : public NotchNotificationSoundPlayer, public AccessibilityAnnouncer {
public:
    void play(NotchNotificationSoundChoice) override {}
    void announce(const QString&) override {}
};

// Calls a method of the mock with arguments in GVariant text (gdbus parses them), and waits for its answer.
bool mockCall(const test::PrivateBus& bus, const QString& path, const QString& method,
              const QStringList& arguments)
{
    // A separate process makes the call, so it does not pass through the connection under test.
    // Typed text such as <byte 80> fixes the D-Bus type.
    QProcess gdbus;
    gdbus.start(QStringLiteral("gdbus"),
                QStringList{QStringLiteral("call"), QStringLiteral("--address"), bus.address(),
                            QStringLiteral("--dest"), kBluez, QStringLiteral("--object-path"), path,
                            QStringLiteral("--method"), method} +
                    arguments);
    // A process that fails to start, runs past 30 seconds or exits with an error lands here.
    // ADD_FAILURE does not stop the test, so callers must check the result, as with ASSERT_TRUE.
    if (!gdbus.waitForFinished(30000) || gdbus.exitCode() != 0) {
        ADD_FAILURE() << method.toStdString() << ": " << gdbus.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

bool startBluez(test::PrivateBus& bus)
{
    // Each step needs the one before: the mock must own org.bluez before AddAdapter can reach it,
    // and hci0 must exist before a device is added. The && chain stops at the first failure.
    return bus.isReady() && bus.startMock({QStringLiteral("-t"), QStringLiteral("bluez5")}, kBluez) &&
           mockCall(bus, QStringLiteral("/org/bluez"), QStringLiteral("org.bluez.Mock.AddAdapter"),
                    {QStringLiteral("hci0"), QStringLiteral("desk")});
}

// A paired headset of another maker, with its class and modalias set as BlueZ would.
bool addHeadset(test::PrivateBus& bus)
{
    // AddDevice makes the object at kHeadsetPath that the last call works on. The properties go in
    // after pairing, and the test reads the class number back as deviceClass.
    return mockCall(bus, QStringLiteral("/org/bluez"), QStringLiteral("org.bluez.Mock.AddDevice"),
                    {QStringLiteral("hci0"), kHeadset, QStringLiteral("Studio Headset")}) &&
           mockCall(bus, QStringLiteral("/org/bluez"), QStringLiteral("org.bluez.Mock.PairDevice"),
                    {QStringLiteral("hci0"), kHeadset, QStringLiteral("2360324")}) &&
           mockCall(
               bus, kHeadsetPath, kMock + QStringLiteral(".UpdateProperties"),
               {QStringLiteral("org.bluez.Device1"),
                QStringLiteral("{'Class': <uint32 2360324>, 'Modalias': <'bluetooth:v0075p0100d0001'>}")});
}

bool addBattery(test::PrivateBus& bus, int percent)
{
    const QString properties = QStringLiteral("{'Percentage': <byte %1>}").arg(percent);
    // AddProperties puts the battery interface on the device object; InterfacesAdded, emitted from
    // the object manager at /, then tells listeners that are already running. Both calls carry the
    // same level.
    return mockCall(bus, kHeadsetPath, kMock + QStringLiteral(".AddProperties"),
                    {QStringLiteral("org.bluez.Battery1"), properties}) &&
           mockCall(bus, QStringLiteral("/"), kMock + QStringLiteral(".EmitSignal"),
                    {QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("InterfacesAdded"),
                     QStringLiteral("oa{sa{sv}}"),
                     QStringLiteral("[<objectpath '%1'>, <{'org.bluez.Battery1': %2}>]")
                         .arg(kHeadsetPath, properties)});
}

} // namespace

TEST(BluezAccessories, ConnectShowsTheBatteryServiceLevel)
{
    test::PrivateBus bus;
    ASSERT_TRUE(startBluez(bus));
    ASSERT_TRUE(addHeadset(bus));

    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::TempDefaults defaults;
    Silent silent;
    AccessoryActivityCenter activities{scheduler, clock};
    NotchNotificationCenter banners{scheduler, silent, [] { return NotchNotificationSoundChoice::Glass; },
                                    silent};
    BluezBluetoothBus bluez(bus.connection());
    // Set before the monitor is built, so that the silence at the end of the test cannot be put
    // down to this setting being off.
    defaults->set(QStringLiteral("bluetooth.disconnectBanners"), true);
    BluetoothAccessoryMonitor monitor({bluez, *defaults, clock, scheduler, activities, banners, {}});
    monitor.start();
    // Replies arrive through the event loop, so the device list is checked after access is
    // settled. The size is an ASSERT because front() on an empty list is undefined.
    ASSERT_TRUE(test::waitUntil([&] { return monitor.access() == BluetoothAccessState::Allowed; }));
    ASSERT_EQ(bluez.pairedDevices().size(), 1u);
    EXPECT_EQ(bluez.pairedDevices().front().deviceClass, 2360324u);
    EXPECT_TRUE(bluez.isPowered());

    ASSERT_TRUE(addBattery(bus, 80));
    ASSERT_TRUE(test::waitUntil([&] { return bluez.device(kHeadset)->battery == 80; }));
    ASSERT_TRUE(mockCall(bus, QStringLiteral("/org/bluez"), QStringLiteral("org.bluez.Mock.ConnectDevice"),
                         {QStringLiteral("hci0"), kHeadset}));
    ASSERT_TRUE(test::waitUntil([&] { return activities.current().has_value(); }));
    EXPECT_EQ(activities.current()->accessory.name, QStringLiteral("Studio Headset"));
    EXPECT_EQ(activities.current()->accessory.kind, BluetoothAccessoryKind::Headphones);
    EXPECT_EQ(activities.current()->battery.single, 80);

    // The battery read asks the device with this address afresh.
    std::optional<int> read;
    bool answered = false;
    bluez.readBattery(kHeadset, [&](std::optional<int> level) {
        read = level;
        answered = true;
    });
    ASSERT_TRUE(test::waitUntil([&] { return answered; }));
    EXPECT_EQ(read, 80);
    // The flag is still true from the first read; without the reset the wait would end at once and
    // read would still hold 80.
    answered = false;
    // An address that belongs to no device still gets its callback, with an empty level, so a
    // caller waiting for the answer is not left hanging.
    bluez.readBattery(QStringLiteral("00:00:00:00:00:01"), [&](std::optional<int> level) {
        read = level;
        answered = true;
    });
    ASSERT_TRUE(test::waitUntil([&] { return answered; }));
    EXPECT_EQ(read, std::nullopt);

    // Bluetooth switched off: the disconnect that follows is not announced.
    scheduler.advance(20);
    // The manual clock has moved 20 seconds so that the connect activity has gone; otherwise the
    // last check could mistake it for a disconnect activity.
    ASSERT_FALSE(activities.current());
    ASSERT_TRUE(mockCall(bus, QStringLiteral("/org/bluez/hci0"), kMock + QStringLiteral(".UpdateProperties"),
                         {QStringLiteral("org.bluez.Adapter1"), QStringLiteral("{'Powered': <false>}")}));
    ASSERT_TRUE(test::waitUntil([&] { return !bluez.isPowered(); }));
    ASSERT_TRUE(mockCall(bus, QStringLiteral("/org/bluez"), QStringLiteral("org.bluez.Mock.DisconnectDevice"),
                         {QStringLiteral("hci0"), kHeadset}));
    // The recorded disconnect shows that the monitor has handled the event. Without this wait the
    // last check could pass merely because the signal had not arrived yet; the 5 seconds then give
    // a delayed activity time to appear.
    ASSERT_TRUE(test::waitUntil([&] { return monitor.debouncer().lastDisconnect(kHeadset).has_value(); }));
    scheduler.advance(5);
    EXPECT_FALSE(activities.current());
}

TEST(BluezAccessories, DiscoveryHandsOverAppleAdverts)
{
    test::PrivateBus bus;
    ASSERT_TRUE(startBluez(bus));
    BluezBluetoothBus bluez(bus.connection());
    QList<QPair<QByteArray, int>> adverts;
    QObject::connect(&bluez, &BluetoothBus::appleAdvert, [&](const QByteArray& data, int rssi) {
        adverts.append({data, rssi});
    });
    bluez.start();
    ASSERT_TRUE(test::waitUntil([&] { return bluez.isReady(); }));
    bluez.setDiscovering(true);
    // Asks the mock adapter itself, so the test sees the effect on the BlueZ side and not what the
    // bus object believes. Get wraps its value in a variant, hence the two steps of unpacking; an
    // error reply turns into false.
    const auto discovering = [&] {
        const QDBusMessage reply = bus.connection().call(
            QDBusMessage::createMethodCall(kBluez, QStringLiteral("/org/bluez/hci0"),
                                           QStringLiteral("org.freedesktop.DBus.Properties"),
                                           QStringLiteral("Get"))
            << QStringLiteral("org.bluez.Adapter1") << QStringLiteral("Discovering"));
        return reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
    };
    ASSERT_TRUE(test::waitUntil(discovering));

    // A stranger nearby: an AirPods Pro advert (BlueZ strips the company identifier).
    const QString stranger = QStringLiteral("/org/bluez/hci0/dev_AA_00_00_00_00_07");
    ASSERT_TRUE(mockCall(bus, QStringLiteral("/org/bluez"), QStringLiteral("org.bluez.Mock.AddDevice"),
                         {QStringLiteral("hci0"), QStringLiteral("AA:00:00:00:00:07"), QString()}));
    // Adverts come as PropertiesChanged of ManufacturerData and RSSI, as BlueZ sends them.
    ASSERT_TRUE(
        mockCall(bus, stranger, kMock + QStringLiteral(".EmitSignal"),
                 {QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                  QStringLiteral("sa{sv}as"),
                  QStringLiteral("[<'org.bluez.Device1'>, <{'ManufacturerData': <{uint16 76: <[byte 0x07, "
                                 "0x19, 0x01, 0x14, 0x20, 0x00, 0x55, 0x05, 0x08]>}>, 'RSSI': <int16 -52>}>, "
                                 "<@as []>]")}));
    ASSERT_TRUE(test::waitUntil([&] { return !adverts.isEmpty(); }));
    EXPECT_EQ(adverts.last().second, -52);
    const QByteArray data = adverts.last().first;
    // The span borrows the bytes of data, which is why the array is held in a local while it is
    // parsed.
    const auto message = ProximityPairingMessage::parseApplePayload(std::span(
        reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())));
    ASSERT_TRUE(message);
    // The advert's fourth and fifth bytes, 0x14 and 0x20, are read low byte first: 0x2014.
    EXPECT_EQ(message->model, 0x2014);
    EXPECT_TRUE(bluez.pairedDevices().empty());

    bluez.setDiscovering(false);
    ASSERT_TRUE(test::waitUntil([&] { return !discovering(); }));
}
