#pragma once

#include "markets/crypto/CryptoViewModel.h"

namespace lumrik {

// A notch view model's collaborators over the given settings and the program's shared player, stocks and
// selection (its other members empty: their defaults).
CryptoViewModelEnvironment sharedCryptoViewModelEnvironment(SettingsManager& settings);

} // namespace lumrik
