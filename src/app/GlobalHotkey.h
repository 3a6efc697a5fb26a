#pragma once

#include "common/ShortcutSpec.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

class HotKeys;

// One system-wide hot key that, pressed in any application, calls its owner's pressed after the key event
// has been handled. Identifiers are fixed per owner.
class GlobalHotkey {
public:
    // Identifiers of the program's hot keys.
    static constexpr quint32 kOpenNotch = 1;
    static constexpr quint32 kQuitAll = 2;
    static constexpr quint32 kKeepAwake = 4;
    static constexpr quint32 kColorPicker = 5;
    static constexpr quint32 kAltTabForward = 0x41540001;
    static constexpr quint32 kAltTabBackward = 0x41540002;

    GlobalHotkey(quint32 id, std::function<void()> pressed, HotKeys& keys = defaultKeys());
    ~GlobalHotkey();
    GlobalHotkey(const GlobalHotkey&) = delete;
    GlobalHotkey& operator=(const GlobalHotkey&) = delete;

    quint32 id() const { return m_id; }
    bool isRegistered() const { return m_registered; }

    // Replaces the registration. True when registered, and when there is nothing to register (no spec, no
    // modifier among shift, control, option and command, or no label: the hot key is then unregistered);
    // false when the desktop refused it.
    bool registerShortcut(const std::optional<ShortcutSpec>& spec);
    void unregister();

private:
    static HotKeys& defaultKeys();

    quint32 m_id = 0;
    HotKeys& m_keys;
    std::function<void()> m_pressed;
    QMetaObject::Connection m_handler;
    bool m_registered = false;
};

} // namespace lumrik
