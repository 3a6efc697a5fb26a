/*
 * Decides whether model work may run now, and gives the reason for a pause a name for log lines
 * and a title for people. current fills a snapshot from the power state and its arguments, and
 * pause judges that snapshot alone, so later power changes show only in a new one.
 */
#include "clipboard/IntelligenceConditions.h"

#include "platform/PowerConditions.h"

#include <QCoreApplication>

namespace lumrik {

QString intelligencePauseName(IntelligencePause pause)
{
    switch (pause) {
    case IntelligencePause::LowPowerMode:
        return QStringLiteral("lowPowerMode");
    case IntelligencePause::Thermal:
        return QStringLiteral("thermal");
    case IntelligencePause::Suspended:
        return QStringLiteral("suspended");
    case IntelligencePause::OnBattery:
        return QStringLiteral("onBattery");
    }
    // Reached only by a value outside the enum, which gives an empty name.
    return {};
}

QString intelligencePauseTitle(IntelligencePause pause)
{
    switch (pause) {
    case IntelligencePause::LowPowerMode:
        return QCoreApplication::translate("Intelligence", "Paused in power saver mode");
    case IntelligencePause::Thermal:
        return QCoreApplication::translate("Intelligence", "Paused while the computer is hot");
    case IntelligencePause::Suspended:
        return QCoreApplication::translate("Intelligence", "Paused while the screen is locked");
    case IntelligencePause::OnBattery:
        return QCoreApplication::translate("Intelligence", "Paused on battery");
    }
    return {};
}

QString intelligenceRunPolicyTitle(IntelligenceRunPolicy policy)
{
    return policy == IntelligenceRunPolicy::WhenCharging
               ? QCoreApplication::translate("Intelligence", "Only when charging")
               : QCoreApplication::translate("Intelligence", "Always");
}

IntelligenceConditions IntelligenceConditions::current(IntelligenceRunPolicy policy,
                                                       const PowerConditions* power, bool isSuspended)
{
    IntelligenceConditions conditions;
    conditions.isLowPowerMode = power && power->isPowerSaver();
    conditions.isSuspended = isSuspended;
    // The battery is asked about only when the policy depends on it; an unknown battery state
    // counts as mains power, so missing information never pauses work.
    if (policy == IntelligenceRunPolicy::WhenCharging && power)
        conditions.isOnBattery = power->isOnBattery().value_or(false);
    conditions.policy = policy;
    return conditions;
}

// The first test that holds names the pause, so their order is the precedence: a locked screen in
// power saver mode gives Suspended, not LowPowerMode. No value means work may run.
std::optional<IntelligencePause> IntelligenceConditions::pause() const
{
    if (isSuspended)
        return IntelligencePause::Suspended;
    if (isLowPowerMode)
        return IntelligencePause::LowPowerMode;
    if (thermalState == Thermal::Serious || thermalState == Thermal::Critical)
        return IntelligencePause::Thermal;
    if (isOnBattery && policy == IntelligenceRunPolicy::WhenCharging)
        return IntelligencePause::OnBattery;
    return std::nullopt;
}

} // namespace lumrik
