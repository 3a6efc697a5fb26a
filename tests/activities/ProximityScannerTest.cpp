#include "activities/ProximityScanner.h"
#include "activities/ProximityScanRadio.h"
#include "platform/Clock.h"

#include "FakeBluetoothBus.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// The BlueZ form of an AirPods Pro (0x2014) advert: no company identifier.
QByteArray advert(std::uint8_t buds = 0x55, std::uint8_t model = 0x14)
{
    const char bytes[] = {0x07, 0x19, 0x01, static_cast<char>(model), 0x20, 0x00, static_cast<char>(buds),
                          0x05, 0x08};
    return QByteArray(bytes, sizeof bytes);
}

struct Rig {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::FakeBluetoothBus bus;
    std::vector<std::pair<ProximityPairingMessage, int>> passed;
    ProximityScanRadio radio{
        bus, clock, [this](const ProximityPairingMessage& m, int rssi) { passed.emplace_back(m, rssi); }};
    bool powerSaver = false;
    ProximityScanner scanner{radio, scheduler, [this] { return powerSaver; }};
};

} // namespace

TEST(ProximityScanner, DutyCycleFollowsPowerSaver)
{
    Rig rig;
    rig.scanner.setScanning(true, {0x2014});
    EXPECT_TRUE(rig.bus.discovering);
    rig.scheduler.advance(3.9);
    EXPECT_TRUE(rig.bus.discovering);
    rig.scheduler.advance(0.1);
    EXPECT_FALSE(rig.bus.discovering);
    rig.scheduler.advance(5.9);
    EXPECT_FALSE(rig.bus.discovering);
    rig.scheduler.advance(0.1);
    EXPECT_TRUE(rig.bus.discovering);
    // On power saver the off phase lasts 15 s.
    rig.powerSaver = true;
    rig.scheduler.advance(4);
    EXPECT_FALSE(rig.bus.discovering);
    rig.scheduler.advance(14.9);
    EXPECT_FALSE(rig.bus.discovering);
    rig.scheduler.advance(0.1);
    EXPECT_TRUE(rig.bus.discovering);
    EXPECT_EQ(rig.bus.discoverySwitches, (std::vector<bool>{true, false, true, false, true}));

    // Retargeting keeps the timing; an empty set ends the cycle and leaves nothing pending.
    rig.scheduler.advance(2);
    rig.scanner.setScanning(true, {0x2014, 0x200E});
    EXPECT_EQ(rig.radio.models(), (QSet<int>{0x2014, 0x200E}));
    rig.scheduler.advance(2);
    EXPECT_FALSE(rig.bus.discovering);
    rig.scanner.setScanning(true, {});
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);
    EXPECT_FALSE(rig.bus.discovering);
}

TEST(ProximityScanner, BurstInOffPhaseAndAlone)
{
    Rig rig;
    // Alone: 4 s on, then off with nothing left pending.
    rig.scanner.burst({0x2014});
    EXPECT_TRUE(rig.bus.discovering);
    rig.scanner.burst({0x200E}); // while a burst runs: nothing
    EXPECT_EQ(rig.radio.models(), QSet<int>{0x2014});
    rig.scheduler.advance(4);
    EXPECT_FALSE(rig.bus.discovering);
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);

    // In the cycle's off phase: on at once, and on until the next on phase ends; the burst's extra models
    // stay only until that on phase.
    rig.scanner.setScanning(true, {0x2014});
    rig.scheduler.advance(5); // off phase since 4 s
    rig.scanner.burst({0x200E});
    EXPECT_TRUE(rig.bus.discovering);
    EXPECT_EQ(rig.radio.models(), (QSet<int>{0x2014, 0x200E}));
    rig.scheduler.advance(4); // burst over at 9 s, the cycle turns on again at 10 s
    EXPECT_TRUE(rig.bus.discovering);
    rig.scheduler.advance(1);
    EXPECT_EQ(rig.radio.models(), QSet<int>{0x2014});
    rig.scheduler.advance(4);
    EXPECT_FALSE(rig.bus.discovering);

    rig.scanner.stop();
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);
}

TEST(ProximityScanRadio, FiltersAdverts)
{
    Rig rig;
    rig.radio.setWantsScan(true, {0x2014});
    struct Case {
        const char* what;
        QByteArray data;
        int rssi;
        double after;
        bool passes;
    };
    const Case cases[] = {
        {"rssi 127", advert(), 127, 0, false},
        {"rssi 0", advert(), 0, 0, false},
        {"rssi -80", advert(), -80, 0, false},
        {"rssi -75, far", advert(), -75, 0, true},
        {"same, far, 0.5 s", advert(), -70, 0.5, false},
        {"same, near", advert(), -55, 0, true},
        {"same, near, 1.2 s", advert(), -60, 1.2, true},
        {"changed levels", advert(0x66), -60, 0, true},
        {"unwanted model", advert(0x55, 0x0E), -60, 0, false},
        {"not an advert", QByteArray("\x10\x02\x01\x02", 4), -60, 0, false},
    };
    for (const auto& c : cases) {
        rig.clock.advance(c.after);
        const auto before = rig.passed.size();
        Q_EMIT rig.bus.appleAdvert(c.data, c.rssi);
        EXPECT_EQ(rig.passed.size() > before, c.passes) << c.what;
    }
    // Nothing passes once scanning is not wanted.
    rig.radio.shutDown();
    rig.clock.advance(5);
    const auto before = rig.passed.size();
    Q_EMIT rig.bus.appleAdvert(advert(0x77), -50);
    EXPECT_EQ(rig.passed.size(), before);
}
