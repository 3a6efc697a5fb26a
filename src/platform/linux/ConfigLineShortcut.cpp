#include "platform/linux/ConfigLineShortcut.h"

#include "platform/linux/DesktopKeyNames.h"

#include <utility>

namespace lumrik {

ConfigLineShortcut::ConfigLineShortcut(Way way, QString command, QObject* parent)
    : DesktopShortcut(parent), m_way(way), m_command(std::move(command))
{}

QString ConfigLineShortcut::lineToAdd(int keyCode, quint32 modifiers) const
{
    if (m_way != Way::SwayLine)
        return m_command;
    const std::optional<QString> keys = DesktopKeyNames::swayCombination(keyCode, modifiers);
    return keys ? QStringLiteral("bindsym %1 exec %2").arg(*keys, m_command) : QString();
}

} // namespace lumrik
