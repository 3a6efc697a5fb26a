#pragma once

#include "common/ShortcutSpec.h"
#include "notch/NotchModules.h"

#include <QString>

#include <optional>

namespace lumrik {

class SettingsManager;

// What the tour's stops read of the user's set-up, taken once when a tour starts: which pages are on, the
// open-notch shortcut, the window switcher's keys and whether Face Unlock is set up or could be.
struct GuidedTourContext {
    struct WindowSwitcher {
        QString shortcut; // the keys that show the switcher, as the desktop spells them ("Meta+Tab")
        QString hold;     // the modifiers held while it shows ("Meta")
        bool operator==(const WindowSwitcher&) const = default;
    };
    NotchModules modules;
    std::optional<QString> openShortcut;          // the open-notch shortcut's text, while that shortcut is on
    std::optional<WindowSwitcher> windowSwitcher; // while the window switcher is on
    bool faceUnlockEnabled = false;               // switched on, with a face saved in the keyring
    bool faceUnlockAvailable = false;             // this build can set Face Unlock up
    bool operator==(const GuidedTourContext&) const = default;

    // The context of the settings store. switcherShortcut: the window switcher's shortcut in force, when the
    // switcher is on. hasSavedFace: the keyring holds a saved face (asked beforehand, off the GUI thread,
    // without unlocking the keyring); it counts only while Face Unlock is switched on.
    static GuidedTourContext make(const SettingsManager& settings,
                                  const std::optional<ShortcutSpec>& switcherShortcut, bool hasSavedFace,
                                  bool faceUnlockAvailable = isFaceUnlockBuilt());
    // The switcher's keys: the whole shortcut, and its modifiers alone.
    static WindowSwitcher switcherKeys(const ShortcutSpec& shortcut);
    // Face Unlock is part of this build (it has a camera and face analysis).
    static bool isFaceUnlockBuilt();
};

} // namespace lumrik
