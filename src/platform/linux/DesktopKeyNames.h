#pragma once

#include <QString>

#include <optional>

namespace lumrik::DesktopKeyNames {

// A shortcut in the words of each desktop's settings, from the shortcut settings' key code and modifier
// bits (Super, Control, Alt, Shift in that order); nothing for a key without a name or no modifier.
// The key as XKB names it: "n", "space", "F5".
std::optional<QString> keyName(int keyCode);
// GNOME's accelerator: "<Super><Alt>n".
std::optional<QString> gnomeAccelerator(int keyCode, quint32 modifiers);
// sway's key combination: "Mod4+Mod1+n".
std::optional<QString> swayCombination(int keyCode, quint32 modifiers);
// The desktop portal's trigger (the freedesktop shortcuts format): "LOGO+ALT+n".
std::optional<QString> portalTrigger(int keyCode, quint32 modifiers);
// Plasma's global shortcuts (KGlobalAccel): Qt's key with Qt's modifier bits, as one number.
std::optional<int> qtKeyCombination(int keyCode, quint32 modifiers);

} // namespace lumrik::DesktopKeyNames
