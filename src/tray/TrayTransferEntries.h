#pragma once

#include "settings/SettingsTransfer.h"

#include <vector>

namespace lumrik::TrayTransferEntries {

// The settings document's row of the download notices ("downloadNotificationsEnabled").
std::vector<SettingsTransferEntry> entries();

} // namespace lumrik::TrayTransferEntries
