#pragma once

#include <QString>
#include <Qt>

#include <optional>

class QKeyEvent;

namespace lumrik {

// A keyboard shortcut: the virtual key code of its key, its modifier bits and the caption shown for it.
// Key codes and modifier bits keep the values of the stored settings and the settings document; the
// functions below map them to Qt's keys and modifiers (command is the Super key, option the Alt key).
struct ShortcutSpec {
    // Modifier bits as stored in the settings.
    static constexpr quint32 kShift = 0x20000;
    static constexpr quint32 kControl = 0x40000;
    static constexpr quint32 kOption = 0x80000;
    static constexpr quint32 kCommand = 0x100000;
    static constexpr quint32 kModifierMask = kShift | kControl | kOption | kCommand;

    // Key codes with a meaning of their own.
    static constexpr quint32 kTabKey = 48;
    static constexpr quint32 kDeleteKey = 51;
    static constexpr quint32 kEscapeKey = 53;
    static constexpr quint32 kForwardDeleteKey = 117;

    quint32 keyCode = 0; // the virtual key code of the key
    quint32 modifiers = 0;
    QString label;

    bool operator==(const ShortcutSpec&) const = default;

    // The shortcut as the desktop spells it (Qt's native text): "Meta+Alt+N", the same as in menus.
    // A key Qt has no name for shows the label after the modifiers.
    QString displayString() const;
    // The modifiers present as the desktop names them, each followed by "+" ("Meta+Alt+").
    static QString modifierNames(quint32 modifiers);

    // The caption of a key: its row of the caption table; else the characters (ignoring modifiers) in
    // upper case when their first character is no control character; else the empty string.
    static QString keyLabel(quint32 keyCode, const std::optional<QString>& characters = std::nullopt);

    // Qt's modifiers of the stored bits, and back (other Qt modifiers are dropped).
    static Qt::KeyboardModifiers qtModifiers(quint32 modifiers);
    static quint32 fromQtModifiers(Qt::KeyboardModifiers modifiers);
    // The virtual key code of a Qt key, and the Qt key of a code (nothing for keys without one).
    static std::optional<quint32> keyCodeForQtKey(int qtKey);
    static std::optional<int> qtKeyForKeyCode(quint32 keyCode);

    // A shortcut from a key press: nothing without shift, control, option or command, or for a key with
    // no caption; the modifiers keep only those four.
    static std::optional<ShortcutSpec> fromEvent(const QKeyEvent& event);
    static std::optional<ShortcutSpec> fromKey(int qtKey, Qt::KeyboardModifiers modifiers);
};

} // namespace lumrik
