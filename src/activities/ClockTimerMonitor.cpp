#include "activities/ClockTimerMonitor.h"

#include "notch/ClosedNotchLayout.h"
#include "notch/ClosedWingText.h"
#include "platform/SharedInstance.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

ClockTimerMonitor& ClockTimerMonitor::shared()
{
    return sharedInstance<ClockTimerMonitor>();
}

void ClockTimerMonitor::setTimers(QList<ClockTimerSnapshot> timers)
{
    const bool active = !timers.isEmpty();
    m_timers.set(std::move(timers));
    m_hasActiveTimer.set(active);
}

QString clockCountdownText(double seconds)
{
    // Not a number counts as 0; a runaway value stops at a billion seconds instead of overflowing.
    const qint64 total =
        std::isfinite(seconds) ? static_cast<qint64>(std::clamp(std::ceil(seconds), 0.0, 1e9)) : 0;
    const auto twoDigits = [](qint64 value) {
        return QString::number(value).rightJustified(2, QLatin1Char('0'));
    };
    if (total < 3600)
        return QString::number(total / 60) + QLatin1Char(':') + twoDigits(total % 60);
    return QString::number(total / 3600) + QLatin1Char(':') + twoDigits(total % 3600 / 60) +
           QLatin1Char(':') + twoDigits(total % 60);
}

ClosedPillSides clockTimerCountdownWidth(bool isIsland, double seconds, double notchHeight)
{
    const double iconSize = notchHeight - 2 * ClosedNotchLayout::contentInset(notchHeight, isIsland);
    const double control = std::clamp(iconSize, 16.0, 20.0);
    const double text = closedWingTextWidth(zeroedDigits(clockCountdownText(seconds)), QFont::DemiBold);
    return {control + 8, text + 1 + (isIsland ? 12 : 4)};
}

} // namespace lumrik
