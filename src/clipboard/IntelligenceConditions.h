#pragma once

#include "settings/IntelligenceRunPolicy.h"

#include <QString>

#include <optional>

namespace lumrik {

class PowerConditions;

// Why model work must wait, in order of precedence.
enum class IntelligencePause { LowPowerMode, Thermal, Suspended, OnBattery };
// The case name for log lines ("lowPowerMode") and the title for people.
QString intelligencePauseName(IntelligencePause pause);
QString intelligencePauseTitle(IntelligencePause pause);
QString intelligenceRunPolicyTitle(IntelligenceRunPolicy policy);

// A snapshot of the machine state that decides whether model work may run; built fresh for every question.
struct IntelligenceConditions {
    // No standard source of the thermal state on Linux: it stays nominal.
    enum class Thermal { Nominal, Fair, Serious, Critical };

    bool isLowPowerMode = false;
    Thermal thermalState = Thermal::Nominal;
    bool isSuspended = false;
    bool isOnBattery = false; // read only under WhenCharging
    IntelligenceRunPolicy policy = IntelligenceRunPolicy::Always;

    // power may be null (no power information: mains power, no power saver).
    static IntelligenceConditions current(IntelligenceRunPolicy policy, const PowerConditions* power,
                                          bool isSuspended);
    std::optional<IntelligencePause> pause() const;
};

} // namespace lumrik
