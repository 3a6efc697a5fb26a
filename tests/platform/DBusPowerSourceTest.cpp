/*
 * Checks how UPower's readings become one power state, first as a plain conversion without a bus,
 * then live against a UPower mock. The live tests change the mock's devices and wait until the
 * source's current state shows it. One of them follows the devices to see a property change, the
 * other relies on the daemon's own signals for batteries that come and go.
 */
#include "platform/linux/DBusPowerSource.h"
#include "support/PrivateBus.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <cmath>

using namespace lumrik;

namespace {

const QString kUPower = QStringLiteral("org.freedesktop.UPower");
const QString kUPowerPath = QStringLiteral("/org/freedesktop/UPower");

QDBusMessage callMock(test::PrivateBus& bus, const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        kUPower, kUPowerPath, QStringLiteral("org.freedesktop.DBus.Mock"), method);
    message.setArguments(arguments);
    return bus.connection().call(message);
}

// Builds a device that is present. With powerSupply false it is one that does not feed the
// computer, such as a mouse with a battery of its own.
UPowerDevice device(uint type, uint state, double percentage, bool powerSupply = true)
{
    UPowerDevice d;
    d.type = type;
    d.state = state;
    d.percentage = percentage;
    d.isPresent = true;
    d.powerSupply = powerSupply;
    return d;
}

} // namespace

TEST(PowerSourceState, FromUPowerReadings)
{
    struct Case {
        const char* name;
        UPowerReading reading;
        PowerSourceState expected;
    };
    UPowerReading none;
    none.onBattery = false;
    UPowerReading mouseOnly;
    // OnBattery is taken at its word even though the mouse does not count: the result is no
    // battery and no mains either.
    mouseOnly.onBattery = true;
    mouseOnly.devices[QStringLiteral("/mouse")] = device(2, 2, 40, false);
    UPowerReading charging;
    charging.onBattery = false;
    charging.lidIsPresent = true;
    charging.lidIsClosed = true;
    // The level is cut, not rounded: 57.9 becomes 57.
    charging.devices[QStringLiteral("/bat")] = device(2, 1, 57.9);
    // A copy, so the battery at 57.9 and the closed lid are still in it. The expected 100 and the
    // end of charging can come from the display device alone.
    UPowerReading display = charging;
    display.display = device(2, 4, 100.0);
    UPowerReading odd;
    // OnBattery stays unset here. The battery's own state then decides that the computer is not on
    // mains, and a level that is not a number becomes no level.
    odd.devices[QStringLiteral("/bat")] = device(2, 2, std::nan(""));
    UPowerReading high;
    high.onBattery = true;
    // Held to the top of the range: 140 becomes 100.
    high.devices[QStringLiteral("/bat")] = device(2, 2, 140);

    // The defaults are the state of a computer without a battery: on mains, with nothing else set.
    PowerSourceState desktop;
    PowerSourceState onBatteryWithoutBattery;
    onBatteryWithoutBattery.isOnAC = false;
    PowerSourceState chargingState{true, true, true, false, 57, true, true};
    PowerSourceState displayState{true, true, false, true, 100, true, true};
    PowerSourceState oddState{true, false, false, false, std::nullopt, false, false};
    PowerSourceState highState{true, false, false, false, 100, false, false};
    const Case cases[] = {
        {"no devices", none, desktop},
        {"only a mouse's battery", mouseOnly, onBatteryWithoutBattery},
        {"charging battery, level floored, lid closed", charging, chargingState},
        {"the display device speaks for the batteries", display, displayState},
        {"NaN level, OnBattery unknown", odd, oddState},
        {"level above 100 held", high, highState},
    };
    for (const Case& c : cases)
        EXPECT_EQ(powerSourceState(c.reading), c.expected) << c.name;
}

TEST(DBusPowerSource, FollowsABatteryOfTheUPowerMock)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    ASSERT_TRUE(bus.startMock({QStringLiteral("-t"), QStringLiteral("upower")}, kUPower));
    DBusPowerSource source(bus.connection());
    // There is no current state until the first reading has come in, so everything below has to
    // wait for it.
    ASSERT_TRUE(test::waitUntil([&] { return source.current().has_value(); }));
    EXPECT_FALSE(source.current()->hasBattery);
    EXPECT_TRUE(source.current()->isOnAC);

    // Following has to be on before the battery's properties change further down, as that change
    // is to one device and not to the list of devices.
    source.follow();
    EXPECT_TRUE(source.followsDevices());
    // The number types matter, since D-Bus sends a double and a 64-bit integer under different
    // signatures.
    const QDBusMessage added =
        callMock(bus, QStringLiteral("AddDischargingBattery"),
                 {QStringLiteral("mock_BAT"), QStringLiteral("Mock Battery"), 30.0, qint64(1200)});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return source.current() && source.current()->hasBattery; }));
    EXPECT_EQ(source.current()->batteryLevel, 30);
    EXPECT_FALSE(source.current()->isCharging);

    // Plugging in: the daemon's OnBattery and the battery's state and level.
    const QString path = added.arguments().value(0).toString();
    // The mock names the new device's object path in its reply. It comes as a string and is
    // wrapped as an object path when it is sent back.
    ASSERT_FALSE(path.isEmpty());
    // The state is sent as an unsigned number, the type UPower gives this property.
    QVariantMap properties{{QStringLiteral("State"), QVariant::fromValue(uint(1))},
                           {QStringLiteral("Percentage"), 31.5}};
    const QDBusMessage set = callMock(bus, QStringLiteral("SetDeviceProperties"),
                                      {QVariant::fromValue(QDBusObjectPath(path)), properties});
    ASSERT_EQ(set.type(), QDBusMessage::ReplyMessage) << set.errorMessage().toStdString();
    // State and level go out in one call, so once charging shows, the level can be checked without
    // another wait: 31.5 is cut to 31.
    ASSERT_TRUE(test::waitUntil([&] { return source.current()->isCharging; }));
    EXPECT_EQ(source.current()->batteryLevel, 31);
    EXPECT_TRUE(source.current()->isOnAC) << "OnBattery is false in the mock";
    EXPECT_EQ(PowerSource::shared(), nullptr) << "not the program's shared source";
    // Ends what follow began.
    source.unfollow();
    EXPECT_FALSE(source.followsDevices());
}

// Without following the devices, the daemon's DeviceAdded and DeviceRemoved alone bring a battery that is
// plugged in, pulled out and plugged in again (under the same object path).
TEST(DBusPowerSource, ABatteryThatLeavesAndComesBackIsReadAgain)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    ASSERT_TRUE(bus.startMock({QStringLiteral("-t"), QStringLiteral("upower")}, kUPower));
    DBusPowerSource source(bus.connection());
    ASSERT_TRUE(test::waitUntil([&] { return source.current().has_value(); }));
    ASSERT_FALSE(source.followsDevices());

    const QVariantList battery{QStringLiteral("mock_BAT"), QStringLiteral("Mock Battery"), 30.0,
                               qint64(1200)};
    const QDBusMessage added = callMock(bus, QStringLiteral("AddDischargingBattery"), battery);
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    // The battery shows up although no device is followed: its arrival alone makes the source read
    // it.
    ASSERT_TRUE(test::waitUntil([&] { return source.current()->hasBattery; }));
    EXPECT_EQ(source.current()->batteryLevel, 30);

    const QString path = added.arguments().value(0).toString();
    const QDBusMessage removed =
        callMock(bus, QStringLiteral("RemoveDevice"), {QVariant::fromValue(QDBusObjectPath(path))});
    ASSERT_EQ(removed.type(), QDBusMessage::ReplyMessage) << removed.errorMessage().toStdString();
    // The source has to forget the device here, or the next wait for a battery would be met by the
    // old one.
    ASSERT_TRUE(test::waitUntil([&] { return !source.current()->hasBattery; }));

    const QDBusMessage again =
        callMock(bus, QStringLiteral("AddChargingBattery"),
                 {QStringLiteral("mock_BAT"), QStringLiteral("Mock Battery"), 64.0, qint64(600)});
    ASSERT_EQ(again.type(), QDBusMessage::ReplyMessage) << again.errorMessage().toStdString();
    // The same path is what makes this case hard: a reading kept under it would pass for the new
    // battery. The level of 64 against 30, and charging against discharging, tell the two apart.
    ASSERT_EQ(again.arguments().value(0).toString(), path);
    ASSERT_TRUE(test::waitUntil([&] { return source.current()->hasBattery; }));
    EXPECT_EQ(source.current()->batteryLevel, 64);
    EXPECT_TRUE(source.current()->isCharging);
}
