#pragma once

#include <QString>

#include <functional>

namespace lumrik {

// Whether the program may control another application. On Linux the targets are MPRIS players, which
// take commands from any program on the user's session bus without consent: every target reads as
// granted. The other states stay so that the models and views built on them keep every case.
namespace AutomationPermission {

struct Status {
    enum class Kind { unknown, granted, denied, notDetermined, notRunning };
    Kind kind = Kind::unknown;
    int code = 0; // the system's answer, kept for unknown

    static Status unknown(int code) { return {Kind::unknown, code}; }
    static Status granted() { return {Kind::granted, 0}; }
    static Status denied() { return {Kind::denied, -1743}; }
    static Status notDetermined() { return {Kind::notDetermined, -1744}; }
    static Status notRunning() { return {Kind::notRunning, -600}; }

    // Two unknown answers are equal when their codes are; the other cases by kind alone.
    friend bool operator==(const Status& a, const Status& b)
    {
        return a.kind == b.kind && (a.kind != Kind::unknown || a.code == b.code);
    }
};

using Completion = std::function<void(Status)>;

// Reads the permission for a target; the answer arrives on the GUI thread, never within this call.
void determine(const QString& bundleID, bool askUserIfNeeded, Completion completion);

// Asks for the permission at most once per target (any letter case) in this run of the program; a
// repeated call does nothing and its completion never runs.
void requestOnce(const QString& bundleID, Completion completion);

} // namespace AutomationPermission

} // namespace lumrik
