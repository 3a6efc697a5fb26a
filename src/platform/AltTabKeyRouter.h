#pragma once

#include <QtGlobal>

#include <optional>
#include <set>

namespace lumrik {

// What the switcher's key thread does with one key event: pure, guarded by the thread's lock.
// Key codes are the X server's, modifier states its masks (Shift 1, Control 4, Mod1 8, Mod4 64).
struct AltTabKeyRouter {
    // How long the GUI may owe an answer before the keyboard is freed.
    static constexpr qint64 kWatchdogMs = 1500;
    static constexpr quint16 kShift = 0x0001;

    enum class Outcome {
        Pass,     // not the switcher's: nothing to do
        Drop,     // the switcher's, used up
        Open,     // the trigger: open the switcher forward
        OpenBack, // the trigger with Shift: open it backwards
        Deliver,  // a key press while open: hand it to the GUI as a key
        Flags,    // a modifier pressed or let go while open: the GUI checks whether the trigger is still held
        Release,  // the GUI owes an answer too long: free the keyboard
    };
    enum class Type { Press, Release };

    std::set<quint8> triggerKeys; // the key codes of the trigger's key
    quint16 hold = 0;             // the trigger's modifiers (without Shift and the locks)
    quint16 relevant = 0;         // the modifiers compared: Shift, Control, Mod1, Mod4
    bool isSuspended = false;
    bool isCapturing = false;
    std::set<quint8> swallowed; // keys whose press was used, so their release is too
    int pending = 0;            // events sent to the GUI and not yet handled
    std::optional<qint64> pendingSince;

    Outcome route(Type type, quint8 key, quint16 state, bool isModifierKey, qint64 nowMs);
    // Whether the GUI has owed an answer longer than the watchdog allows at nowMs.
    bool isOverdue(qint64 nowMs) const { return pendingSince && nowMs - *pendingSince > kWatchdogMs; }
    // Milliseconds until the watchdog fires, or none while nothing is owed.
    std::optional<qint64> watchdogDue(qint64 nowMs) const;
    // An event went to the GUI; the GUI handled one.
    void sent(qint64 nowMs);
    void handled();

    bool operator==(const AltTabKeyRouter&) const = default;
};

} // namespace lumrik
