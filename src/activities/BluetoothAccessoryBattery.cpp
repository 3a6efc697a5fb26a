/*
 * Reduces up to four optional battery percentages to the forms the rest of the program needs: one
 * level to compare, the rows to draw, and a yes or no on whether two readings differ enough.
 * Unknown levels stay unset throughout, so no row or comparison is made from a made-up zero. The
 * rows take their symbols from the accessory kind's lists, resolved to a drawable name as each row
 * is built.
 */
#include "activities/BluetoothAccessoryBattery.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace lumrik {

// The lower bud wins because it runs out first: left 80 and right 65 give 65. The case has no part
// in it.
std::optional<int> BluetoothAccessoryBattery::comparisonLevel() const
{
    if (left && right)
        return std::min(*left, *right);
    if (left)
        return left;
    if (right)
        return right;
    return single;
}

std::vector<NotchNotification::Gauge> BluetoothAccessoryBattery::gauges(BluetoothAccessoryKind kind) const
{
    std::vector<NotchNotification::Gauge> rows;
    // Dereferences the level of the side asked for, so call it only for a bud whose level is
    // known.
    const auto budRow = [&](BudSide side) {
        const bool isLeft = side == BudSide::Left;
        return NotchNotification::Gauge{
            isLeft ? QStringLiteral("left") : QStringLiteral("right"),
            firstAvailableSymbol(budSymbolNames(kind, side)), isLeft ? *left : *right,
            isLeft ? QCoreApplication::translate("BluetoothAccessoryBattery", "Left")
                   : QCoreApplication::translate("BluetoothAccessoryBattery", "Right")};
    };
    if (left) {
        // Equal buds share one row: 80 and 80 give "buds" at 80, while 80 and 79 give two rows.
        if (right && *right == *left) {
            rows.push_back({QStringLiteral("buds"), firstAvailableSymbol(symbolNames(kind)), *left,
                            QCoreApplication::translate("BluetoothAccessoryBattery", "Left and right")});
        } else {
            rows.push_back(budRow(BudSide::Left));
            if (right)
                rows.push_back(budRow(BudSide::Right));
        }
    } else if (right) {
        rows.push_back(budRow(BudSide::Right));
    }
    if (caseLevel) {
        rows.push_back({QStringLiteral("case"), firstAvailableSymbol(caseSymbolNames(kind)), *caseLevel,
                        QCoreApplication::translate("BluetoothAccessoryBattery", "Case")});
    } else if (rows.empty() && single) {
        rows.push_back({QStringLiteral("single"), firstAvailableSymbol(symbolNames(kind)), *single,
                        QCoreApplication::translate("BluetoothAccessoryBattery", "Battery")});
    }
    return rows;
}

bool BluetoothAccessoryBattery::differsNotably(const BluetoothAccessoryBattery& before,
                                               const BluetoothAccessoryBattery& after)
{
    // A reading that has lost its levels is not news; 78 to 69 is a change of 9 and stays quiet,
    // 78 to 68 counts.
    if (after.hasLevel()) {
        const auto oldLevel = before.comparisonLevel();
        const auto newLevel = after.comparisonLevel();
        if (!before.hasLevel())
            return true;
        if (oldLevel && newLevel && std::abs(*oldLevel - *newLevel) >= 10)
            return true;
    }
    if (!after.caseLevel)
        return false;
    if (!before.caseLevel)
        return true;
    return std::abs(*before.caseLevel - *after.caseLevel) >= 10;
}

// 0 is dropped like 101, so a reported zero counts as unknown.
std::optional<int> BluetoothAccessoryBattery::validLevel(std::optional<int> level)
{
    if (level && *level >= 1 && *level <= 100)
        return level;
    return std::nullopt;
}

} // namespace lumrik
