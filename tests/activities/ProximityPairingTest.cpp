/*
 * Checks how raw earbud adverts are decoded and how a stream of them becomes one report per lid
 * opening. The helpers build payloads byte by byte, and the parser turns them into messages. These
 * are then compared with known battery levels, matched to paired accessories or handed to the lid
 * tracker together with a time in seconds. The tracker keeps state between calls, so the lines of
 * its tests form a timeline and cannot be reordered.
 */
#include "activities/ProximityLidTracker.h"
#include "activities/ProximityPairingMessage.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumrik;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::optional<ProximityPairingMessage> parse(const Bytes& bytes)
{
    return ProximityPairingMessage::parse(bytes);
}

// A payload of the AirPods Pro (0x200E) with the given status, levels, charge and lid bytes.
Bytes advert(std::uint8_t status, std::uint8_t buds, std::uint8_t caseByte, std::uint8_t lid,
             std::uint8_t model = 0x0E)
{
    // The model travels low byte first, so 0x0E, 0x20 reads as 0x200E. The record announces 0x19 =
    // 25 bytes but carries nine; the parser accepts such a cut record as long as seven bytes are
    // there.
    return {0x4C, 0x00, 0x07, 0x19, 0x01, model, 0x20, status, buds, caseByte, lid, 0x00, 0x00};
}

ProximityPairingMessage message(std::uint8_t status, std::uint8_t lid, std::uint8_t model = 0x0E)
{
    // Dereferences the result unchecked, so the arguments must form an advert that parses. The
    // levels are fixed because the tracker tests vary just the status, lid and model.
    return *parse(advert(status, 0x99, 0x8F, lid, model));
}

} // namespace

TEST(ProximityPairingMessage, DecodesTheKnownAdvert)
{
    const auto m = parse({0x4C, 0x00, 0x07, 0x19, 0x01, 0x0E, 0x20, 0x2B, 0x99, 0x8F, 0x01, 0x00});
    ASSERT_TRUE(m);
    // Traced through the bytes: 0x99 holds two nibbles of 9, so both buds are at 90. In 0x8F the
    // low nibble F is no level, and the high nibble has no charging bit set. Status 0x2B contains
    // 0x08 and 0x02, one for each ear, but not 0x04, the bit for both buds in the case. Lid byte
    // 0x01 has the closed bit 0x08 clear and a counter of 1.
    EXPECT_EQ(m->model, 0x200E);
    EXPECT_EQ(m->left, 90);
    EXPECT_EQ(m->right, 90);
    EXPECT_EQ(m->caseLevel, std::nullopt);
    EXPECT_FALSE(m->leftCharging || m->rightCharging || m->caseCharging);
    EXPECT_TRUE(m->leftInEar && m->rightInEar);
    EXPECT_FALSE(m->bothInCase);
    EXPECT_TRUE(m->isLidOpen);
    EXPECT_EQ(m->lidCount, 1);
}

TEST(ProximityPairingMessage, OrientationNibblesAndBits)
{
    // Orientation bit clear: left is the high nibble, left charging 0x20, left in ear 0x08.
    const auto plain = parse(advert(0x08 | 0x04, 0x3A, 0x60 | 0x04, 0x08));
    ASSERT_TRUE(plain);
    // 0x3A splits into 3 and A, giving 30 and 100. The case byte 0x64 is 0x20 for the left bud
    // charging, 0x40 for the case charging and a low nibble of 4 for 40.
    EXPECT_EQ(plain->left, 30);
    EXPECT_EQ(plain->right, 100);
    EXPECT_EQ(plain->caseLevel, 40);
    EXPECT_TRUE(plain->leftCharging);
    EXPECT_FALSE(plain->rightCharging);
    EXPECT_TRUE(plain->caseCharging);
    EXPECT_TRUE(plain->leftInEar);
    EXPECT_FALSE(plain->rightInEar);
    EXPECT_TRUE(plain->bothInCase);
    EXPECT_FALSE(plain->isLidOpen);
    // Bit 0x20 set swaps every pair.
    const auto flipped = parse(advert(0x20 | 0x08, 0x3A, 0x20, 0x00));
    ASSERT_TRUE(flipped);
    // The level byte is the same 0x3A as above. With the orientation bit set its high nibble now
    // belongs to the right bud, and so do the charging bit 0x20 and the ear bit 0x08.
    EXPECT_EQ(flipped->left, 100);
    EXPECT_EQ(flipped->right, 30);
    EXPECT_FALSE(flipped->leftCharging);
    EXPECT_TRUE(flipped->rightCharging);
    EXPECT_FALSE(flipped->leftInEar);
    EXPECT_TRUE(flipped->rightInEar);

    // A nibble of 0 reads as 5, not as empty or unknown. From 1 to A each step is worth 10, and
    // the values tried above A give no level.
    const std::pair<std::uint8_t, std::optional<int>> nibbles[] = {
        {0x0, 5}, {0x1, 10}, {0x5, 50}, {0xA, 100}, {0xB, std::nullopt}, {0xF, std::nullopt}};
    for (const auto& [nibble, level] : nibbles)
        EXPECT_EQ(parse(advert(0x00, 0x00, nibble, 0x00))->caseLevel, level) << int(nibble);
}

TEST(ProximityPairingMessage, RecordWalkAndMalformedData)
{
    struct Case {
        const char* what;
        Bytes data;
        std::optional<int> model;
    };
    // In the first case the walk reads type 0x10 with length 2, skips AA BB and lands on the 0x07
    // record. In the last one the length 0xFF leads past the end, so the walk stops and the 0x07
    // behind it is not taken for a record.
    const Case cases[] = {
        {"another record first",
         {0x4C, 0x00, 0x10, 0x02, 0xAA, 0xBB, 0x07, 0x07, 0x00, 0x14, 0x20, 0, 0x55, 0x55, 0},
         0x2014},
        {"record cut at the end", {0x4C, 0x00, 0x07, 0x19, 0x00, 0x14, 0x20, 0x00, 0x55, 0x55, 0x08}, 0x2014},
        {"cut below seven bytes", {0x4C, 0x00, 0x07, 0x19, 0x00, 0x14, 0x20, 0x00, 0x55, 0x55}, std::nullopt},
        {"six-byte payload",
         {0x4C, 0x00, 0x07, 0x06, 0x00, 0x14, 0x20, 0x00, 0x55, 0x55, 0x08},
         std::nullopt},
        {"model high byte not 0x20",
         {0x4C, 0x00, 0x07, 0x07, 0x00, 0x0E, 0x21, 0x00, 0x55, 0x55, 0x08},
         std::nullopt},
        {"other company", {0x4C, 0x01, 0x07, 0x07, 0x00, 0x0E, 0x20, 0x00, 0x55, 0x55, 0x08}, std::nullopt},
        {"three bytes", {0x4C, 0x00, 0x07}, std::nullopt},
        {"no pairing record", {0x4C, 0x00, 0x10, 0x02, 0xAA, 0xBB}, std::nullopt},
        {"length past the end", {0x4C, 0x00, 0x10, 0xFF, 0x07, 0x07}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse(c.data) ? std::optional<int>(parse(c.data)->model) : std::nullopt, c.model) << c.what;
}

TEST(ProximityPairingMessage, BlueZDataWithoutCompanyId)
{
    // BlueZ hands the value of company 0x004C without its identifier; both forms read alike.
    const Bytes bluez{0x07, 0x19, 0x01, 0x0E, 0x20, 0x2B, 0x99, 0x8F, 0x01};
    Bytes prefixed{0x4C, 0x00};
    prefixed.insert(prefixed.end(), bluez.begin(), bluez.end());
    ASSERT_TRUE(ProximityPairingMessage::parseApplePayload(bluez));
    EXPECT_EQ(ProximityPairingMessage::parseApplePayload(bluez), parse(prefixed));
}

TEST(ProximityPairingMessage, BatteriesAndAccessories)
{
    ProximityPairingMessage m;
    m.model = 0x2014;
    m.left = 60;
    m.leftCharging = true;
    BluetoothAccessoryBattery battery;
    battery.left = 80;
    // 80 against 60 is too far apart, while 80 against 65 below still agrees. A battery without
    // levels has nothing to contradict and is consistent as well.
    EXPECT_FALSE(m.isConsistent(battery));
    m.left = 65;
    EXPECT_TRUE(m.isConsistent(battery));
    EXPECT_TRUE(m.isConsistent(BluetoothAccessoryBattery::empty()));

    m.left = 70;
    battery.left = 0;
    const auto kept = mergingProximity(battery, m);
    EXPECT_EQ(kept.left, std::nullopt); // the battery's own 0 wins and is no level
    EXPECT_TRUE(kept.leftCharging);
    battery.left.reset();
    EXPECT_EQ(mergingProximity(battery, m).left, 70);

    const BluetoothAccessory pro{QStringLiteral("A"), QStringLiteral("Pro"),
                                 BluetoothAccessoryKind::AirPodsPro, std::nullopt};
    const BluetoothAccessory exact{QStringLiteral("B"), QStringLiteral("Exact"),
                                   BluetoothAccessoryKind::AirPods, 0x2014};
    // Both accessories fit 0x2014, as the next line shows for the first. The one with that exact
    // model number wins although it stands second in the list.
    EXPECT_EQ(pairedAccessory(m, -50, -60, {pro, exact})->address, QStringLiteral("B"));
    EXPECT_EQ(pairedAccessory(m, -50, -60, {pro})->address, QStringLiteral("A"));
    EXPECT_FALSE(pairedAccessory(m, -61, -60, {pro}));
    // A signal strength of 0 is refused although it lies above the floor of -60.
    EXPECT_FALSE(pairedAccessory(m, 0, -60, {pro}));
    EXPECT_EQ(proximityModels({exact}), QSet<int>{0x2014});
    // Without a known model number the accessory stands for the models of its kind; with one, as
    // in the line before, for that model alone.
    EXPECT_EQ(proximityModels({pro}), (QSet<int>{0x200E, 0x2014, 0x2024, 0x2027}));
    EXPECT_TRUE(ProximityPairingMessage::matches(0x2024, BluetoothAccessoryKind::AirPodsPro, std::nullopt));
    EXPECT_FALSE(ProximityPairingMessage::matches(0x2024, BluetoothAccessoryKind::AirPodsPro, 0x2014));
    EXPECT_FALSE(ProximityPairingMessage::matches(0x2099, BluetoothAccessoryKind::AirPodsPro, std::nullopt));
}

TEST(ProximityLidTracker, ReportsEachOpeningOnce)
{
    ProximityLidTracker tracker;
    const auto open = [](int count) { return message(0x00, static_cast<std::uint8_t>(count)); };
    // Same counter as open(1) with the closed bit 0x08 added, so only the lid differs.
    const auto closed = message(0x00, 0x08 | 1);
    EXPECT_TRUE(tracker.observe(open(1), 0));
    EXPECT_FALSE(tracker.observe(open(1), 10)); // still the same opening
    // The gap is counted from the sighting at 10, not from the report at 0: 32 - 10 = 22 s.
    // Unreported sightings therefore keep an opening alive.
    EXPECT_FALSE(tracker.observe(open(1), 32)); // within 23 s of the previous sighting
    EXPECT_FALSE(tracker.observe(closed, 40));
    EXPECT_TRUE(tracker.observe(open(1), 45));  // after a closed lid
    EXPECT_FALSE(tracker.observe(open(2), 47)); // a changed counter, but within 4 s of the last opening
    // 5 s after the report at 45, so the 4 s pause is over. The next line repeats the counter
    // exactly 23 s later, and that already counts as unseen.
    EXPECT_TRUE(tracker.observe(open(3), 50));  // a changed counter
    EXPECT_TRUE(tracker.observe(open(3), 73));  // 23 s unseen
    // A reset takes a lid still open as already reported.
    tracker.reset(200);
    // The last sighting was at 73, so without the reset the long gap would make this a new
    // opening.
    EXPECT_FALSE(tracker.observe(open(3), 201));
}

TEST(ProximityLidTracker, NonCandidatesAreRememberedOnly)
{
    ProximityLidTracker tracker;
    EXPECT_FALSE(tracker.observe(message(0x0A, 0x01), 0)); // both buds in ears
    ASSERT_TRUE(tracker.seen(0x200E));
    EXPECT_TRUE(tracker.seen(0x200E)->isLidOpen);
    EXPECT_FALSE(tracker.observe(message(0x00, 0x01, 0x0A), 0)); // AirPods Max: no case
    // 30 s after the last sighting an open lid would be reported, so it is the closed bit that
    // prevents it here.
    EXPECT_FALSE(tracker.observe(message(0x00, 0x09), 30));      // lid closed
    EXPECT_TRUE(tracker.seen(0x200A));
}
