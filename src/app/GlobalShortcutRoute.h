#pragma once

#include "app/GlobalHotkey.h"
#include "common/ShortcutSpec.h"
#include "platform/Observation.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class DesktopShortcut;
class HotKeys;

// One of the program's global shortcuts by every way that hears it in this session: the X11 key grab and,
// in a Wayland session, the desktop's own hold of it (DesktopShortcut: Plasma's global shortcuts, a custom
// shortcut of GNOME's once the user agreed, a line of sway's configuration), while which the grab is let
// go, so that one press never counts twice. A feature hands its shortcut to registerShortcut as it would to
// the grab; a press by either way calls pressed.
class GlobalShortcutRoute : public QObject {
    Q_OBJECT
public:
    // desktop: the desktop's way (none in an X11 session); consented: whether the user agreed to have the
    // shortcut added to the desktop's settings (asked on GNOME only, followed while the route lives).
    GlobalShortcutRoute(quint32 id, std::function<void()> pressed, std::unique_ptr<DesktopShortcut> desktop,
                        std::function<bool()> consented, HotKeys& keys);
    ~GlobalShortcutRoute() override;

    // Holds spec (none lets go): the desktop is asked to hold it, and the grab takes it while the desktop
    // does not. False when the grab was refused.
    bool registerShortcut(const std::optional<ShortcutSpec>& spec);
    DesktopShortcut* desktopShortcut() const { return m_desktop.get(); }
    const GlobalHotkey& hotkey() const { return m_hotkey; }

private:
    void applyDesktop();
    bool applyGrab();

    std::unique_ptr<DesktopShortcut> m_desktop;
    std::function<bool()> m_consented;
    GlobalHotkey m_hotkey;
    std::optional<ShortcutSpec> m_spec;
    Observer m_consent;
};

} // namespace lumrik
