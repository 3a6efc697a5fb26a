#pragma once

#include "common/ShortcutSpec.h"
#include "platform/NotificationCenter.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

class HotKeys;

// One system-wide hot key that, pressed in any application, runs its owner's handler (or posts its owner's
// notification, with no object and no user info), after the key event. Identifiers are fixed per owner.
class GlobalHotkey {
public:
    struct Target {
        quint32 id = 0;
        QString notification;
        // Runs on a press instead of the notification.
        std::function<void()> pressed = {};
    };

    // Identifiers of the program's hot keys.
    static constexpr quint32 kOpenNotch = 1;
    static constexpr quint32 kQuitAll = 2;
    static constexpr quint32 kKeepAwake = 4;
    static constexpr quint32 kColorPicker = 5;
    static constexpr quint32 kAltTabForward = 0x41540001;
    static constexpr quint32 kAltTabBackward = 0x41540002;

    explicit GlobalHotkey(Target target, HotKeys& keys = defaultKeys(),
                          NotificationCenter& center = NotificationCenter::defaultCenter());
    ~GlobalHotkey();
    GlobalHotkey(const GlobalHotkey&) = delete;
    GlobalHotkey& operator=(const GlobalHotkey&) = delete;

    const Target& target() const { return m_target; }
    bool isRegistered() const { return m_registered; }

    // Replaces the registration. True when registered, and when there is nothing to register (no spec, no
    // modifier among shift, control, option and command, or no label: the hot key is then unregistered);
    // false when the desktop refused it.
    bool registerShortcut(const std::optional<ShortcutSpec>& spec);
    void unregister();

private:
    static HotKeys& defaultKeys();

    Target m_target;
    HotKeys& m_keys;
    NotificationCenter& m_center;
    QMetaObject::Connection m_handler;
    bool m_registered = false;
};

} // namespace lumrik
