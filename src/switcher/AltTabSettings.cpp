#include "switcher/AltTabSettings.h"
#include "platform/SharedInstance.h"

namespace lumrik {

AltTabSettings& AltTabSettings::shared()
{
    return sharedInstance<AltTabSettings>();
}

ShortcutSpec AltTabSettings::defaultShortcut()
{
    return ShortcutSpec{48, ShortcutSpec::kOption, QStringLiteral("⌥⇥")};
}

} // namespace lumrik
