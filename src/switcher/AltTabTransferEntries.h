#pragma once

#include "settings/SettingsTransfer.h"

#include <vector>

namespace lumrik::AltTabTransferEntries {

// The settings document's rows of the window switcher: "altTabEnabled", "altTabCustomShortcut" and
// "altTabTrigger" ("command" or "custom").
std::vector<SettingsTransferEntry> entries();

} // namespace lumrik::AltTabTransferEntries
