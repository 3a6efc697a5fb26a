/*
 * Turns successive power readings into at most one alert each and builds the banner for an alert.
 * evaluate() compares a reading with the one before it and remembers in reachedLowThreshold and
 * reachedFull what was already passed, so a level that hovers near a limit does not repeat its
 * banner. That memory moves on even when the matching option is off, so turning an option on later
 * does not announce a state already reached. Readings must arrive in time order, with now taken
 * from one clock.
 */
#include "activities/BatteryAlertTracker.h"

#include <QCoreApplication>

namespace lumrik {

QString BatteryAlert::levelSymbol(int level)
{
    // The limits lie halfway between the pictures, so the nearest quarter is chosen: 12 gives the
    // empty symbol, 13 the 25 percent one.
    if (level <= 12)
        return QStringLiteral("battery.0percent");
    if (level <= 37)
        return QStringLiteral("battery.25percent");
    if (level <= 62)
        return QStringLiteral("battery.50percent");
    if (level <= 87)
        return QStringLiteral("battery.75percent");
    return QStringLiteral("battery.100percent");
}

NotchNotification BatteryAlert::notification() const
{
    const bool power = !std::holds_alternative<Low>(kind);
    NotchNotification notice(power ? QStringLiteral("battery:power") : QStringLiteral("battery:low"));
    notice.subtitleLineLimit = 1;
    notice.showsCloseButton = true;
    notice.onTap = NotchNotification::Dismiss{};
    notice.duration = std::chrono::seconds(7);
    notice.pausesOnHover = true;
    notice.sound = NotchNotification::Sound::Default;
    if (const auto* unplugged = std::get_if<Unplugged>(&kind)) {
        notice.icon = NotchNotification::SymbolIcon{levelSymbol(unplugged->level), QColor(0x8e, 0x8e, 0x93)};
        notice.title = QCoreApplication::translate("BatteryAlert", "Charger disconnected");
        notice.subtitle =
            QCoreApplication::translate("BatteryAlert", "On battery, %1%").arg(unplugged->level);
    } else if (const auto* low = std::get_if<Low>(&kind)) {
        // The threshold carried by the alert picks the wording, colour and priority: Low{9, 10} is
        // very low with high priority, Low{18, 20} is low with normal priority.
        const bool veryLow = low->threshold <= BatteryAlertTracker::veryLowThreshold;
        notice.icon = NotchNotification::SymbolIcon{
            veryLow ? QStringLiteral("battery.0percent") : QStringLiteral("battery.25percent"),
            veryLow ? QColor(0xff, 0x3b, 0x30) : QColor(0xff, 0x95, 0x00)};
        notice.title = veryLow ? QCoreApplication::translate("BatteryAlert", "Battery very low")
                               : QCoreApplication::translate("BatteryAlert", "Battery low");
        notice.subtitle = QCoreApplication::translate("BatteryAlert", "%1% left. Connect your charger soon")
                              .arg(low->level);
        notice.priority = veryLow ? NotchNotification::Priority::High : NotchNotification::Priority::Normal;
    } else {
        notice.icon = NotchNotification::SymbolIcon{QStringLiteral("battery.100percent.bolt"),
                                                    QColor(0x34, 0xc7, 0x59)};
        notice.title = QCoreApplication::translate("BatteryAlert", "Fully charged");
        notice.subtitle = QCoreApplication::translate("BatteryAlert", "You can unplug your charger");
    }
    return notice;
}

std::optional<int> BatteryAlertTracker::crossedThreshold(std::optional<int> level)
{
    if (!level || *level > lowThreshold)
        return std::nullopt;
    return *level <= veryLowThreshold ? veryLowThreshold : lowThreshold;
}

std::vector<BatteryAlert> BatteryAlertTracker::evaluate(const PowerSourceState& state, double now,
                                                        const BatteryAlertOptions& options)
{
    // Copied before previous is overwritten. Storing the new reading here means that each early
    // return below still leaves it for the next comparison.
    const std::optional<PowerSourceState> old = previous;
    previous = state;
    // Without a battery or a level there is nothing to judge, so both marks are cleared.
    // lastUnpluggedAt stays, and a running quiet period still counts.
    if (!state.hasBattery || !state.batteryLevel) {
        reachedLowThreshold.reset();
        reachedFull = false;
        return {};
    }
    const int level = *state.batteryLevel;
    const bool fullNow = state.isOnAC && (level >= 100 || state.isCharged);
    // Three points of slack before the mark is raised: after 20 was reached, 22 keeps it and 23
    // clears it; after 10 was reached, 13 turns it back to 20, so a new fall to 10 is announced
    // again.
    if (reachedLowThreshold && level >= *reachedLowThreshold + 3)
        reachedLowThreshold = crossedThreshold(level);
    // The first reading with a battery only sets the starting point. Starting at 15 marks 20 as
    // passed, so the next low alert comes at 10.
    if (!old || !old->hasBattery) {
        reachedLowThreshold = crossedThreshold(level);
        reachedFull = fullNow;
        return {};
    }
    if (state.isOnAC) {
        if (!old->isOnAC) {
            reachedFull = fullNow; // connecting a full battery announces nothing
            return {};
        }
        if (fullNow) {
            if (reachedFull)
                return {};
            reachedFull = true;
            if (options.full)
                return {BatteryAlert{BatteryAlert::FullyCharged{}}};
            return {};
        }
        // From 95 to 99 the mark is kept, so a battery that drifts between 96 and 100 on the
        // charger is announced once. At 94 or less the next full charge counts again.
        if (level <= 94)
            reachedFull = false;
        return {};
    }
    reachedFull = false;
    std::vector<BatteryAlert> alerts;
    if (old->isOnAC) {
        // The time is renewed by quiet unpluggings too: with pulls at 0, 50 and 100 s only the
        // first is announced, as each later one comes 50 s after the last.
        const bool quiet = lastUnpluggedAt && now - *lastUnpluggedAt < kUnplugQuiet;
        lastUnpluggedAt = now;
        if (options.unplugged && !quiet)
            alerts.push_back({BatteryAlert::Unplugged{level}});
    }
    const std::optional<int> crossed = crossedThreshold(level);
    if (!crossed)
        return alerts;
    // Only a step to a lower threshold counts: 19 then 18 both map to 20 and add nothing, while 10
    // after that is new.
    if (!reachedLowThreshold || *crossed < *reachedLowThreshold) {
        reachedLowThreshold = crossed;
        // An unplugged banner takes the place of the low one, yet the threshold is already marked.
        // Pulling the charger at 15 for the first time gives Unplugged{15} alone, and 14
        // afterwards stays silent.
        if (options.low && alerts.empty())
            alerts.push_back({BatteryAlert::Low{level, *crossed}});
    }
    return alerts;
}

} // namespace lumrik
