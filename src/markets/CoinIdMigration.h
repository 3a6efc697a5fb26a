#pragma once

namespace lumrik {

class UserDefaults;

// Brings stored coin identifiers up to the current identifier scheme, once per installation.
namespace CoinIdMigration {
void runIfNeeded(UserDefaults& defaults);
}

} // namespace lumrik
