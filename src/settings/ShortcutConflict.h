#pragma once

#include "common/ShortcutSpec.h"

#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

class SettingsManager;

// Whose shortcut a warning is about.
enum class ShortcutOwner { KeepAwake, QuitAll, ColorPicker };

// Every other shortcut a recorded one may collide with.
struct ShortcutConflictInputs {
    struct Other {
        bool enabled = false;
        ShortcutSpec shortcut;
    };
    Other notch;
    Other keepAwake;
    Other quitAll;
    Other colorPicker;
    Other switcher; // its effective shortcut
    // The desktop refused to register the owner's shortcut.
    bool registrationFailed = false;

    // Reads a shortcut of another area (observed, so a caller under observation follows it).
    using Reader = std::function<Other()>;

    // The program's shortcuts from the settings, the switcher's from its reader.
    static ShortcutConflictInputs read(const SettingsManager& settings, const Reader& switcher,
                                       bool registrationFailed);
};

// The warning under a recorded keep-awake, quit-all or colour-picker shortcut: the first that applies of
// the notch's shortcut, the other features' (keep-awake, quit-all, colour picker), the window switcher's (its
// shortcut, or the same with shift for its backward step), a shortcut of the desktop, a refused
// registration. Two shortcuts are the same when key code and modifiers are (labels are not compared). None
// when nothing applies; the warning only informs.
std::optional<QString> shortcutConflict(ShortcutOwner owner, const ShortcutSpec& shortcut,
                                        const ShortcutConflictInputs& inputs);

} // namespace lumrik
