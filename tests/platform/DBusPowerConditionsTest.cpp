/*
 * Checks that battery use and the power saver profile are read at the start and followed
 * afterwards, with UPower and the power profiles daemon mocked on a private bus. The conditions
 * sit on top of a DBusPowerSource, which has to outlive them here, and take the bus as well. A
 * second test leaves the bus empty.
 */
#include "platform/linux/DBusPowerConditions.h"
#include "platform/linux/DBusPowerSource.h"
#include "support/PrivateBus.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusVariant>

using namespace lumrik;

namespace {

// Changes a property the way any D-Bus client would. The service name doubles as the interface
// name, which holds for both daemons used here. A failed assertion leaves this helper but not the
// test that called it.
void setProperty(test::PrivateBus& bus, const QString& service, const QString& path, const QString& name,
                 const QVariant& value)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    // Set takes its value as a variant, so the value needs the extra wrapping.
    message.setArguments({service, name, QVariant::fromValue(QDBusVariant(value))});
    const QDBusMessage reply = bus.connection().call(message);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
}

} // namespace

TEST(DBusPowerConditions, ReadsAndFollowsBatteryAndThePowerSaverProfile)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    // The starting values are given with the mock, so they are in place before the source first
    // reads them.
    ASSERT_TRUE(bus.startMock({QStringLiteral("-t"), QStringLiteral("upower"), QStringLiteral("-p"),
                               QStringLiteral("{\"OnBattery\": true}")},
                              QStringLiteral("org.freedesktop.UPower")));
    ASSERT_TRUE(bus.startMock({QStringLiteral("-t"), QStringLiteral("power_profiles_daemon"),
                               QStringLiteral("-p"), QStringLiteral("{\"ActiveProfile\": \"power-saver\"}")},
                              QStringLiteral("net.hadess.PowerProfiles")));

    DBusPowerSource source(bus.connection());
    DBusPowerConditions power(source, bus.connection());
    int changes = 0;
    QObject::connect(&power, &PowerConditions::changed, [&] { ++changes; });
    // The battery state is an optional, so comparing it with true also waits out the time when
    // nothing is known yet.
    ASSERT_TRUE(test::waitUntil([&] { return power.isOnBattery() == true && power.isPowerSaver(); }));

    const QString profiles = QStringLiteral("net.hadess.PowerProfiles");
    setProperty(bus, profiles, QStringLiteral("/net/hadess/PowerProfiles"), QStringLiteral("ActiveProfile"),
                QStringLiteral("balanced"));
    EXPECT_TRUE(test::waitUntil([&] { return !power.isPowerSaver(); }));
    setProperty(bus, QStringLiteral("org.freedesktop.UPower"), QStringLiteral("/org/freedesktop/UPower"),
                QStringLiteral("OnBattery"), false);
    EXPECT_TRUE(test::waitUntil([&] { return power.isOnBattery() == false; }));
    // At least one signal for each of the two changes. The first readings may add their own, so
    // the exact number is left open.
    EXPECT_GE(changes, 2);
}

TEST(DBusPowerConditions, MissingServicesCountAsMainsPower)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    DBusPowerSource source(bus.connection());
    DBusPowerConditions power(source, bus.connection());
    // Nothing is known and nothing pauses.
    EXPECT_EQ(power.isOnBattery(), std::nullopt);
    // An unknown profile reads as no power saver, as this is a plain yes or no, while the battery
    // state can stay unknown.
    EXPECT_FALSE(power.isPowerSaver());
}
