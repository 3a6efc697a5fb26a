#pragma once

#include <QString>

namespace lumrik {

// A keyboard shortcut: key code, modifier bits and the label shown for it.
struct ShortcutSpec {
    // Modifier bits as stored in the settings.
    static constexpr quint32 kShift = 0x20000;
    static constexpr quint32 kControl = 0x40000;
    static constexpr quint32 kOption = 0x80000;
    static constexpr quint32 kCommand = 0x100000;
    static constexpr quint32 kModifierMask = kShift | kControl | kOption | kCommand;

    quint32 keyCode = 0; // the virtual key code of the key
    quint32 modifiers = 0;
    QString label;

    bool operator==(const ShortcutSpec&) const = default;
};

} // namespace lumrik
