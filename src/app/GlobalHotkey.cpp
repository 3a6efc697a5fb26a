/*
 * Grabs one key combination under a fixed identifier and queues the owner's function when that
 * identifier is reported as pressed. Each registration first releases the former grab, so one
 * object holds at most one. The signal is connected at the first usable shortcut and stays
 * connected until destruction.
 */
#include "app/GlobalHotkey.h"

#include "platform/HotKeys.h"
#include "platform/Log.h"

namespace lumrik {

GlobalHotkey::GlobalHotkey(quint32 id, std::function<void()> pressed, HotKeys& keys)
    : m_id(id), m_keys(keys), m_pressed(std::move(pressed))
{}

GlobalHotkey::~GlobalHotkey()
{
    unregister();
    // The handler captures this while its context is m_keys, which may live longer, so the
    // connection has to end here.
    QObject::disconnect(m_handler);
}

HotKeys& GlobalHotkey::defaultKeys()
{
    return HotKeys::shared();
}

bool GlobalHotkey::registerShortcut(const std::optional<ShortcutSpec>& spec)
{
    unregister();
    if (!spec || (spec->modifiers & ShortcutSpec::kModifierMask) == 0 || spec->label.isEmpty())
        return true;
    if (!m_handler) {
        // Each hot key answers only for its own identifier, after the key event.
        m_handler = QObject::connect(&m_keys, &HotKeys::pressed, &m_keys, [this](quint32 id) {
            if (id == m_id && m_pressed)
                QMetaObject::invokeMethod(&m_keys, m_pressed, Qt::QueuedConnection);
        });
    }
    const int status = m_keys.grab(m_id, spec->keyCode, spec->modifiers & ShortcutSpec::kModifierMask);
    if (status == 0) {
        m_registered = true;
        return true;
    }
    qCCritical(log::app).noquote()
        << QStringLiteral("Global shortcut %1 registration failed (%2)").arg(m_id).arg(status);
    return false;
}

void GlobalHotkey::unregister()
{
    if (!m_registered)
        return;
    m_keys.release(m_id);
    m_registered = false;
}

} // namespace lumrik
