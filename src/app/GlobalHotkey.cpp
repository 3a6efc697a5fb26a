#include "app/GlobalHotkey.h"

#include "platform/HotKeys.h"
#include "platform/Log.h"

namespace lumrik {

GlobalHotkey::GlobalHotkey(Target target, HotKeys& keys, NotificationCenter& center)
    : m_target(std::move(target)), m_keys(keys), m_center(center)
{}

GlobalHotkey::~GlobalHotkey()
{
    unregister();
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
        // Each hot key answers only for its own identifier; the post reaches observers after the event.
        m_handler = QObject::connect(&m_keys, &HotKeys::pressed, &m_keys, [this](quint32 id) {
            if (id != m_target.id)
                return;
            if (m_target.pressed) {
                QMetaObject::invokeMethod(&m_keys, m_target.pressed, Qt::QueuedConnection);
                return;
            }
            const QString name = m_target.notification;
            NotificationCenter* center = &m_center;
            QMetaObject::invokeMethod(
                center, [center, name] { center->post(name); }, Qt::QueuedConnection);
        });
    }
    const int status = m_keys.grab(m_target.id, spec->keyCode, spec->modifiers & ShortcutSpec::kModifierMask);
    if (status == 0) {
        m_registered = true;
        return true;
    }
    qCCritical(log::app).noquote()
        << QStringLiteral("Global shortcut %1 registration failed (%2)").arg(m_target.id).arg(status);
    return false;
}

void GlobalHotkey::unregister()
{
    if (!m_registered)
        return;
    m_keys.release(m_target.id);
    m_registered = false;
}

} // namespace lumrik
