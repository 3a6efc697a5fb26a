/*
 * Holds a constant table of key and modifier pairs that desktops claim, and looks a combination up
 * in it by a linear scan. Names are stored untranslated and translated only when a lookup
 * succeeds.
 */
#include "common/ReservedShortcuts.h"

#include "common/ShortcutSpec.h"

#include <QCoreApplication>

#include <array>

namespace lumrik {

namespace {

constexpr quint32 kAlt = ShortcutSpec::kOption;
constexpr quint32 kCtrl = ShortcutSpec::kControl;
constexpr quint32 kSuper = ShortcutSpec::kCommand;
// Key codes of the stored shortcuts (ShortcutSpec's table).
constexpr quint32 kKeyT = 17;
constexpr quint32 kKeyL = 37;
constexpr quint32 kKeyF2 = 120;
constexpr quint32 kKeyF4 = 118;
constexpr quint32 kKeyPrint = 105;

// QT_TRANSLATE_NOOP only marks the text for extraction. Its context must stay equal to the one
// passed to translate() below, or the translation is not found.
constexpr std::array kTable{
    ReservedShortcut{ShortcutSpec::kTabKey, kAlt,
                     QT_TRANSLATE_NOOP("ReservedShortcuts", "switching windows")},
    ReservedShortcut{kKeyL, kSuper, QT_TRANSLATE_NOOP("ReservedShortcuts", "Lock Screen")},
    ReservedShortcut{kKeyL, kCtrl | kAlt, QT_TRANSLATE_NOOP("ReservedShortcuts", "Lock Screen")},
    ReservedShortcut{ShortcutSpec::kForwardDeleteKey, kCtrl | kAlt,
                     QT_TRANSLATE_NOOP("ReservedShortcuts", "Log Out")},
    ReservedShortcut{kKeyPrint, 0, QT_TRANSLATE_NOOP("ReservedShortcuts", "taking screenshots")},
    ReservedShortcut{kKeyF4, kAlt, QT_TRANSLATE_NOOP("ReservedShortcuts", "closing windows")},
    ReservedShortcut{kKeyF2, kAlt, QT_TRANSLATE_NOOP("ReservedShortcuts", "running a command")},
    ReservedShortcut{kKeyT, kCtrl | kAlt, QT_TRANSLATE_NOOP("ReservedShortcuts", "opening a terminal")},
};

} // namespace

std::span<const ReservedShortcut> reservedShortcuts()
{
    // The span points into static storage, so it stays valid for the whole run.
    return kTable;
}

std::optional<QString> reservedShortcutName(quint32 keyCode, quint32 modifiers)
{
    for (const ReservedShortcut& entry : kTable) {
        // Alt+F4 matches as code 118 with mask 0x80000; with Shift added the mask is 0xA0000 and
        // nothing matches.
        if (entry.keyCode == keyCode && entry.modifiers == modifiers)
            return QCoreApplication::translate("ReservedShortcuts", entry.name);
    }
    return std::nullopt;
}

} // namespace lumrik
