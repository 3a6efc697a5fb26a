#pragma once

#include "settings/SettingsTransfer.h"

#include <vector>

namespace lumrik::MarketTransferEntries {

// The settings document's rows of the markets' own stores: the custom coins ("customCoins": id, name and
// symbol, at most 500) and the price alerts ("priceAlerts": at most 50, each once, on a known kind of coin
// id and a positive target).
std::vector<SettingsTransferEntry> entries();

} // namespace lumrik::MarketTransferEntries
