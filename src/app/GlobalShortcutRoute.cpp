/*
 * Offers one shortcut to two holders, the desktop and the key grab. A new spec goes to the desktop
 * first and then to the grab, which asks for it only while the desktop's status is not Held. Each
 * status change runs applyGrab again, so the grab comes back when the desktop loses the shortcut.
 */
#include "app/GlobalShortcutRoute.h"

#include "platform/DesktopShortcut.h"

#include <utility>

namespace lumrik {

GlobalShortcutRoute::GlobalShortcutRoute(quint32 id, std::function<void()> pressed,
                                         std::unique_ptr<DesktopShortcut> desktop,
                                         std::function<bool()> consented, HotKeys& keys)
    : m_desktop(std::move(desktop)), m_consented(std::move(consented)), m_hotkey(id, pressed, keys)
{
    if (!m_desktop)
        return;
    connect(m_desktop.get(), &DesktopShortcut::pressed, this, [pressed] {
        if (pressed)
            pressed();
    });
    connect(m_desktop.get(), &DesktopShortcut::statusChanged, this, [this] { applyGrab(); });
    // Agreeing (or no longer) adds the shortcut to the desktop's settings (or takes it out) at once.
    if (m_desktop->way() == DesktopShortcut::Way::GnomeKeybinding && m_consented)
        m_consent.followChanges([this] { (void)m_consented(); },
                                [this] {
                                    applyDesktop();
                                    applyGrab();
                                });
}

GlobalShortcutRoute::~GlobalShortcutRoute() = default;

bool GlobalShortcutRoute::registerShortcut(const std::optional<ShortcutSpec>& spec)
{
    m_spec = spec;
    applyDesktop();
    return applyGrab();
}

void GlobalShortcutRoute::applyDesktop()
{
    if (!m_desktop)
        return;
    // Consent counts only for GnomeKeybinding: there a refusal makes the desktop let go, just as
    // an empty spec does.
    const bool asked =
        m_desktop->way() != DesktopShortcut::Way::GnomeKeybinding || !m_consented || m_consented();
    if (m_spec && asked)
        m_desktop->hold(static_cast<int>(m_spec->keyCode), m_spec->modifiers);
    else
        m_desktop->letGo();
}

bool GlobalShortcutRoute::applyGrab()
{
    const bool desktopHolds = m_desktop && m_desktop->status() == DesktopShortcut::Status::Held;
    // nullopt releases the grab and counts as success, so the result is true while the desktop
    // holds the shortcut.
    return m_hotkey.registerShortcut(desktopHolds ? std::nullopt : m_spec);
}

} // namespace lumrik
