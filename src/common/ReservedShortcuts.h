#pragma once

#include <QString>

#include <optional>
#include <span>

namespace lumrik {

// A combination the desktop keeps for itself, in ShortcutSpec terms.
struct ReservedShortcut {
    quint32 keyCode = 0;
    quint32 modifiers = 0;
    const char* name = ""; // untranslated; fits "Your desktop uses this for %1."
};

// The usual Linux desktops' own shortcuts (Alt+Tab, Super+L, Ctrl+Alt+L, Ctrl+Alt+Delete, Alt+F4, Alt+F2,
// Ctrl+Alt+T), in table order.
std::span<const ReservedShortcut> reservedShortcuts();

// The name of the desktop's shortcut with exactly this key and these modifiers, translated; none when the
// combination is not in the table (only an exact match of the whole mask counts).
std::optional<QString> reservedShortcutName(quint32 keyCode, quint32 modifiers);

} // namespace lumrik
