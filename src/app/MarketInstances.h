#pragma once

#include "markets/MarketServices.h"
#include "markets/crypto/CryptoViewModel.h"

namespace lumrik {

// A notch view model's collaborators over the given settings and the program's shared player, stocks and
// selection (its other members empty: their defaults).
CryptoViewModelEnvironment sharedCryptoViewModelEnvironment(SettingsManager& settings);

// The market services over the program's shared instances, made on the first call.
const MarketServices& marketServices();

// The pictures of coins and stocks over the program's bundled logos, image cache and relay logo store,
// made on the first call.
const MarketLogos& marketLogos();

// What the closed coin label reads over the program's shared instances, made on the first call.
const CoinLabelServices& coinLabelServices();

} // namespace lumrik
