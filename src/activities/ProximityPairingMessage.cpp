/*
 * Walks the type-length records of manufacturer data to the first proximity record and unpacks its
 * bits into a message. parse and parseApplePayload differ in where the walk starts, and both end
 * in fromPayload. The functions after that are stateless: they pick the models to listen for, find
 * the paired accessory behind a message and turn its levels into a battery.
 */
#include "activities/ProximityPairingMessage.h"

#include <algorithm>
#include <cstdlib>

namespace lumrik {

namespace {

constexpr std::uint8_t kProximityPairingType = 0x07;
constexpr std::size_t kPayloadSize = 7;

// Levels come in steps of ten: 7 gives 70, while 0 gives 5 rather than an empty battery, and 11 to
// 15 give no level.
std::optional<int> levelOfNibble(int nibble)
{
    if (nibble == 0)
        return 5;
    if (nibble <= 10)
        return nibble * 10;
    return std::nullopt;
}

std::optional<ProximityPairingMessage> walkRecords(std::span<const std::uint8_t> d, std::size_t start)
{
    std::size_t i = start;
    // A record needs its type and length bytes.
    while (i + 2 <= d.size()) {
        const std::uint8_t type = d[i];
        const std::size_t length = d[i + 1];
        const std::size_t valueStart = i + 2;
        if (type == kProximityPairingType) {
            // The announced length may run past the data, so the value is cut at its end;
            // fromPayload then refuses it if fewer than 7 bytes remain.
            const std::size_t valueEnd = std::min(valueStart + length, d.size());
            return ProximityPairingMessage::fromPayload(d.subspan(valueStart, valueEnd - valueStart));
        }
        // A record at 2 with length 5 has its value at 4 and the next record at 9, which needs at
        // least 11 bytes of data.
        const std::size_t next = valueStart + length;
        // The next record's value must start within the data.
        if (next + 2 > d.size())
            return std::nullopt;
        i = next;
    }
    return std::nullopt;
}

} // namespace

std::optional<ProximityPairingMessage> ProximityPairingMessage::parse(std::span<const std::uint8_t> d)
{
    // Four bytes are the identifier and one record header, the least walkRecords can use.
    if (d.size() < 4 || d[0] != 0x4C || d[1] != 0x00)
        return std::nullopt;
    return walkRecords(d, 2);
}

std::optional<ProximityPairingMessage>
ProximityPairingMessage::parseApplePayload(std::span<const std::uint8_t> data)
{
    if (data.size() < 2)
        return std::nullopt;
    return walkRecords(data, 0);
}

std::optional<ProximityPairingMessage> ProximityPairingMessage::fromPayload(std::span<const std::uint8_t> p)
{
    // The size check covers p[6], the highest byte read below.
    if (p.size() < kPayloadSize || p[2] != 0x20)
        return std::nullopt;
    // When this bit is set the two sides trade places in the levels, charging and in-ear bits
    // alike. With p[4] = 0x85, left is 80 and right 50; flipped, left is 50 and right 80.
    const bool flipped = (p[3] & 0x20) != 0;
    const int high = p[4] >> 4;
    const int low = p[4] & 0x0F;
    ProximityPairingMessage message;
    // Only the low byte comes from the payload: 0x0E gives model 0x200E.
    message.model = 0x2000 | p[1];
    message.left = levelOfNibble(flipped ? low : high);
    message.right = levelOfNibble(flipped ? high : low);
    message.caseLevel = levelOfNibble(p[5] & 0x0F);
    message.leftCharging = (p[5] & (flipped ? 0x10 : 0x20)) != 0;
    message.rightCharging = (p[5] & (flipped ? 0x20 : 0x10)) != 0;
    message.caseCharging = (p[5] & 0x40) != 0;
    message.leftInEar = (p[3] & (flipped ? 0x02 : 0x08)) != 0;
    message.rightInEar = (p[3] & (flipped ? 0x08 : 0x02)) != 0;
    message.bothInCase = (p[3] & 0x04) != 0;
    // The lid bit is inverted: clear means open. The count below has three bits, so it stays
    // within 0 to 7.
    message.isLidOpen = (p[6] & 0x08) == 0;
    message.lidCount = p[6] & 0x07;
    return message;
}

bool ProximityPairingMessage::matches(int model, BluetoothAccessoryKind kind, std::optional<int> productID)
{
    // A known product id decides alone; a matching kind does not rescue a different id.
    if (productID)
        return *productID == model;
    return kindForProduct(model) == kind;
}

bool ProximityPairingMessage::isConsistent(const BluetoothAccessoryBattery& battery) const
{
    const auto close = [](std::optional<int> a, std::optional<int> b) {
        // A level missing on either side counts as agreeing, so a message without levels is
        // consistent with any battery.
        return !a || !b || std::abs(*a - *b) <= 15;
    };
    return close(left, battery.left) && close(right, battery.right) && close(caseLevel, battery.caseLevel);
}

BluetoothAccessoryBattery mergingProximity(const BluetoothAccessoryBattery& battery,
                                           const ProximityPairingMessage& message)
{
    using B = BluetoothAccessoryBattery;
    BluetoothAccessoryBattery merged;
    // The source is chosen before validLevel runs, so the message's level is used only where the
    // battery has none.
    merged.left = B::validLevel(battery.left ? battery.left : message.left);
    merged.right = B::validLevel(battery.right ? battery.right : message.right);
    merged.caseLevel = B::validLevel(battery.caseLevel ? battery.caseLevel : message.caseLevel);
    merged.single = B::validLevel(battery.single);
    merged.leftCharging = message.leftCharging;
    merged.rightCharging = message.rightCharging;
    merged.caseCharging = message.caseCharging;
    merged.budsInCase = battery.budsInCase;
    return merged;
}

BluetoothAccessoryBattery batteryFromProximity(const ProximityPairingMessage& message)
{
    using B = BluetoothAccessoryBattery;
    BluetoothAccessoryBattery battery;
    battery.left = B::validLevel(message.left);
    battery.right = B::validLevel(message.right);
    battery.caseLevel = B::validLevel(message.caseLevel);
    battery.leftCharging = message.leftCharging;
    battery.rightCharging = message.rightCharging;
    battery.caseCharging = message.caseCharging;
    battery.budsInCase = message.bothInCase;
    return battery;
}

QSet<int> proximityModels(const std::vector<BluetoothAccessory>& accessories)
{
    QSet<int> models;
    QSet<BluetoothAccessoryKind> kinds;
    for (const auto& accessory : accessories) {
        if (accessory.productID)
            models.insert(*accessory.productID);
        else
            kinds.insert(accessory.kind);
    }
    // An accessory without a product id could be any model of its kind, so all of them are
    // listened for.
    for (const auto& [model, kind] : bluetoothProductTable())
        if (kinds.contains(kind))
            models.insert(model);
    return models;
}

std::optional<BluetoothAccessory> pairedAccessory(const ProximityPairingMessage& message, int rssi,
                                                  int threshold,
                                                  const std::vector<BluetoothAccessory>& paired)
{
    if (rssi < threshold || rssi >= 0)
        return std::nullopt;
    // Exact ids are tried over the whole list first, so an accessory matched only by kind cannot
    // win by standing earlier in it.
    for (const auto& accessory : paired)
        if (accessory.productID == message.model)
            return accessory;
    const auto kind = kindForProduct(message.model);
    if (!kind)
        return std::nullopt;
    // An accessory with a different known id is passed over here even if its kind fits.
    for (const auto& accessory : paired)
        if (!accessory.productID && accessory.kind == *kind)
            return accessory;
    return std::nullopt;
}

} // namespace lumrik
