#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lumrik {

// What a Bluetooth audio accessory is; the order is the order of allBluetoothAccessoryKinds().
enum class BluetoothAccessoryKind {
    AirPods,
    AirPods3,
    AirPods4,
    AirPodsPro,
    AirPodsMax,
    BeatsHeadphones,
    BeatsEarphones,
    Powerbeats,
    PowerbeatsPro,
    BeatsStudioBuds,
    BeatsFitPro,
    BeatsSoloBuds,
    BeatsPill,
    Headphones,
    Speaker,
};

enum class BudSide { Left, Right };

const std::vector<BluetoothAccessoryKind>& allBluetoothAccessoryKinds();
// Earbuds that live in a charging case.
bool hasChargingCase(BluetoothAccessoryKind kind);
// Apple's product numbers (also the model numbers of proximity advertisements) and their kinds.
const std::vector<std::pair<int, BluetoothAccessoryKind>>& bluetoothProductTable();
std::optional<BluetoothAccessoryKind> kindForProduct(int product);
// The kind a product name names ("AirPods Pro", "Beats Flex", …), tried most specific first.
std::optional<BluetoothAccessoryKind> kindForProductName(const QString& name);

// Symbol names, best first.
QStringList symbolNames(BluetoothAccessoryKind kind);
QStringList budSymbolNames(BluetoothAccessoryKind kind, BudSide side);
QStringList caseSymbolNames(BluetoothAccessoryKind kind);
// The first name the program has a symbol for; the last name when none is drawn; "headphones" for an
// empty list. Without a check, the program's own symbols are asked.
QString firstAvailableSymbol(const QStringList& names,
                             const std::function<bool(const QString&)>& isAvailable = {});

} // namespace lumrik
