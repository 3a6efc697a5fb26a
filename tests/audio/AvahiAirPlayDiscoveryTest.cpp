/*
 * Runs AvahiAirPlayDiscovery and AirPlayReceiverBrowser against a fake daemon on a private D-Bus
 * bus. A bus test claims the daemon's name, starts the browser, waits until both service browsers
 * run, then sends signals and compares the speaker list as one string. Messages cross the bus
 * asynchronously, so an expected change is polled for with waitUntil, while an expected lack of
 * change needs a round trip first. The last test uses no bus and calls the static TXT and name
 * parsing directly.
 */
#include "platform/linux/AvahiAirPlayDiscovery.h"
#include "audio/AirPlayReceiverBrowser.h"
#include "audio/FakeAvahiDaemon.h"
#include "platform/Clock.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDBusPendingCall>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

const QString airplay = QStringLiteral("_airplay._tcp");
const QString raop = QStringLiteral("_raop._tcp");

// Members are built top to bottom and destroyed in reverse, so bus exists before the daemon and
// discovery that connect to it, and browser goes before the discovery it was given.
struct AvahiFixture : ::testing::Test {
    test::PrivateBus bus;
    test::FakeAvahiDaemon daemon{bus.address()};
    AvahiAirPlayDiscovery discovery{bus.connection()};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    AirPlayReceiverBrowser browser{&discovery, scheduler};

    void SetUp() override { ASSERT_TRUE(bus.isReady()); }
    // Before ServiceBrowserPrepare arrives browserOf is empty, and "Start " alone matches no
    // recorded call, since those end in a path.
    bool bothStarted()
    {
        return test::waitUntil([&] {
            return daemon.calls.contains(QStringLiteral("Start ") + daemon.browserOf(airplay)) &&
                   daemon.calls.contains(QStringLiteral("Start ") + daemon.browserOf(raop));
        });
    }
    // Everything the daemon sent before this has reached the test's connection and been handled.
    void roundTrip()
    {
        // Asynchronous because the fake answers from this process's own event loop, which a
        // blocking call would hold up. D-Bus keeps one sender's messages in order, so the reply
        // comes after earlier signals.
        const QDBusPendingCall call = bus.connection().asyncCall(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Avahi"), QStringLiteral("/"),
            QStringLiteral("org.freedesktop.Avahi.Server"), QStringLiteral("GetHostName")));
        ASSERT_TRUE(test::waitUntil([&] { return call.isFinished(); }));
        QCoreApplication::processEvents();
    }
    // A row reads "Old Speaker/AirPort10,115/raop", or "Living Room/-" with neither model nor
    // RAOP. Models contain commas too, so compare the text whole and do not split it.
    QString shown() const
    {
        QStringList rows;
        for (const auto& r : browser.receivers())
            rows << r.name + QLatin1Char('/') + r.model.value_or(QStringLiteral("-")) +
                        (r.hasRaop ? QStringLiteral("/raop") : QString());
        return rows.join(QLatin1Char(','));
    }
};

} // namespace

TEST_F(AvahiFixture, BrowsesBothKindsMergedByNameWithModels)
{
    ASSERT_TRUE(daemon.claim());
    // Set before the announcements, since the fake answers ResolveService from these records.
    // Kitchen has a different model under each kind, and the list expects the _airplay._tcp one.
    daemon.txt.insert(QStringLiteral("Kitchen") + airplay, {"deviceid=AA:BB", "model=AudioAccessory5,1"});
    daemon.txt.insert(QStringLiteral("AABBCCDDEEFF@Kitchen") + raop, {"am=AirPort10,115"});
    daemon.txt.insert(QStringLiteral("112233445566@Old Speaker") + raop, {"AM=AirPort10,115"});
    daemon.txt.insert(QStringLiteral("Living Room") + airplay, {"features=0x5A7FFFF7"});

    browser.start();
    EXPECT_TRUE(browser.isSearching());
    ASSERT_TRUE(bothStarted());
    daemon.announce(QStringLiteral("ItemNew"), airplay, QStringLiteral("Kitchen"));
    ASSERT_TRUE(test::waitUntil([&] { return !browser.receivers().empty(); }));
    // The first speaker ends the search.
    EXPECT_FALSE(browser.isSearching());

    daemon.announce(QStringLiteral("ItemNew"), raop, QStringLiteral("AABBCCDDEEFF@Kitchen"));
    daemon.announce(QStringLiteral("ItemNew"), airplay, QStringLiteral("Kitchen"), 3); // a second interface
    daemon.announce(QStringLiteral("ItemNew"), raop, QStringLiteral("112233445566@Old Speaker"));
    daemon.announce(QStringLiteral("ItemNew"), airplay, QStringLiteral("Living Room"));
    // Sent with flags 0x10, this one is expected to stay out: the text below has no row for it.
    daemon.announce(QStringLiteral("ItemNew"), airplay, QStringLiteral("This Computer"), 2, 0x10);
    const QString all =
        QStringLiteral("Kitchen/AudioAccessory5,1/raop,Old Speaker/AirPort10,115/raop,Living Room/-");
    ASSERT_TRUE(test::waitUntil([&] { return shown() == all; })) << shown().toStdString();
    EXPECT_EQ(browser.localHostName(), QStringLiteral("lumrik-box"));

    // A speaker goes only when it is gone from every interface and kind.
    daemon.announce(QStringLiteral("ItemRemove"), airplay, QStringLiteral("Kitchen"), 3);
    daemon.announce(QStringLiteral("ItemRemove"), raop, QStringLiteral("112233445566@Old Speaker"));
    // Kitchen is now gone from interfaces 2 and 3, but its RAOP entry alone keeps the row, model
    // included.
    daemon.announce(QStringLiteral("ItemRemove"), airplay, QStringLiteral("Kitchen"));
    ASSERT_TRUE(test::waitUntil([&] {
        return shown() == QStringLiteral("Kitchen/AudioAccessory5,1/raop,Living Room/-");
    })) << shown().toStdString();

    // Stopping frees both browsers; what comes later is not shown, the list stays.
    browser.stop();
    ASSERT_TRUE(test::waitUntil([&] { return daemon.calls.filter(QStringLiteral("Free ")).size() == 2; }));
    daemon.announce(QStringLiteral("ItemNew"), airplay, QStringLiteral("Late"));
    daemon.announce(QStringLiteral("ItemRemove"), airplay, QStringLiteral("Living Room"));
    // An unchanged list gives waitUntil nothing to wait for; without this the comparison could
    // pass before the two signals arrived.
    roundTrip();
    EXPECT_EQ(shown(), QStringLiteral("Kitchen/AudioAccessory5,1/raop,Living Room/-"));
}

TEST_F(AvahiFixture, FailuresEndTheSearchAndForgedSignalsAreIgnored)
{
    QSignalSpy failures(&discovery, &AirPlayDiscovery::failed);
    // No daemon on the bus.
    browser.start();
    // The daemon is connected but has not claimed its name, so calls to it find no owner. Two
    // kinds are browsed, yet one failure is expected.
    ASSERT_TRUE(test::waitUntil([&] { return failures.size() == 1; }));
    EXPECT_FALSE(browser.isSearching());
    browser.stop();

    ASSERT_TRUE(daemon.claim());
    browser.start();
    ASSERT_TRUE(bothStarted());
    // Another program on the bus sending the browser's signals is not listened to.
    QDBusMessage forged = QDBusMessage::createSignal(daemon.browserOf(airplay),
                                                     QStringLiteral("org.freedesktop.Avahi.ServiceBrowser"),
                                                     QStringLiteral("ItemNew"));
    forged << 2 << 0 << QStringLiteral("Forged") << airplay << QStringLiteral("local") << uint(0);
    // Path, interface and argument types match what announce sends; the sender differs, as this
    // leaves on the test's connection.
    bus.connection().send(forged);
    daemon.fail(raop, QStringLiteral("Resource limit reached"));
    ASSERT_TRUE(test::waitUntil([&] { return failures.size() == 2; }));
    EXPECT_EQ(failures.last().first().toString(), QStringLiteral("Resource limit reached"));
    EXPECT_FALSE(browser.isSearching());
    EXPECT_TRUE(browser.receivers().empty());
}

TEST(AvahiAirPlayDiscoveryTest, TxtValuesAndSpeakerNames)
{
    // The key ignores case but must be the whole text before the =, so "modelx=1" and a bare
    // "model" give nothing, as does an empty value. Control characters are dropped, and each of
    // the two invalid UTF-8 bytes becomes a replacement character.
    const std::vector<std::pair<QList<QByteArray>, std::optional<QString>>> txt{
        {{"model=AudioAccessory5,1"}, QStringLiteral("AudioAccessory5,1")},
        {{"Model=AppleTV11,1"}, QStringLiteral("AppleTV11,1")},
        {{"modelx=1", "model"}, std::nullopt},
        {{"model="}, std::nullopt},
        {{"model=Audio\nAccessory\x01"}, QStringLiteral("AudioAccessory")},
        {{"model=\xff\xfe"}, QString(2, QChar::ReplacementCharacter)},
        {{}, std::nullopt},
    };
    for (const auto& [records, expected] : txt)
        EXPECT_EQ(AvahiAirPlayDiscovery::txtValue(records, "model"), expected)
            << records.join(' ').toStdString();
    EXPECT_EQ(AvahiAirPlayDiscovery::txtValue({QByteArray("model=") + QByteArray(500, 'x')}, "model")->size(),
              64);

    // An @ alone does not cut a prefix: with isRaop set, "AABBCCDDEEFF@Kitchen" becomes "Kitchen",
    // but "Me@Home" and "@Kitchen" stay whole.
    const std::vector<std::tuple<const char*, bool, const char*>> names{
        {"AABBCCDDEEFF@Kitchen", true, "Kitchen"},
        {"AABBCCDDEEFF@Kitchen", false, "AABBCCDDEEFF@Kitchen"},
        {"Me@Home", true, "Me@Home"},
        {"@Kitchen", true, "@Kitchen"},
        {" Den\t", true, "Den"},
    };
    for (const auto& [service, isRaop, expected] : names)
        EXPECT_EQ(AvahiAirPlayDiscovery::speakerName(QString::fromUtf8(service), isRaop),
                  QString::fromUtf8(expected))
            << service;
}
