#include "switcher/AltTabSettings.h"

namespace lumrik {

AltTabSettings& AltTabSettings::shared()
{
    static AltTabSettings* settings = new AltTabSettings; // lives until the process ends
    return *settings;
}

ShortcutSpec AltTabSettings::defaultShortcut()
{
    return ShortcutSpec{48, ShortcutSpec::kOption, QStringLiteral("⌥⇥")};
}

} // namespace lumrik
