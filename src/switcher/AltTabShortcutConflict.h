#pragma once

#include "common/ShortcutSpec.h"

#include <QString>

#include <optional>

namespace lumrik {

class SettingsManager;

// What the switcher's shortcut may clash with: the program's other shortcuts, the desktop's own and a
// refused grab. The switcher also takes its shortcut with Shift (the step back), so another shortcut clashes
// when it equals either form.
struct AltTabShortcutConflict {
    struct Other {
        bool enabled = false;
        ShortcutSpec shortcut;
    };
    Other notch;
    Other quitAll;
    Other keepAwake;
    Other colorPicker;
    // Another program holds the trigger.
    bool registrationFailed = false;

    // Reads the other shortcuts (observed, so a caller under observation follows them).
    static AltTabShortcutConflict read(const SettingsManager& settings, bool registrationFailed);

    // The first clash of the effective shortcut, in this order: the notch's, quit-all's, keep-awake's and the
    // colour picker's shortcut, the desktop's (unless it is Super+Tab, which the switcher takes on purpose),
    // a refused grab. None when nothing applies; the warning never keeps a shortcut from being stored.
    std::optional<QString> message(const ShortcutSpec& effective) const;
};

} // namespace lumrik
