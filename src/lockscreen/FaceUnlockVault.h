#pragma once

namespace lumrik {

// The keyring items of face unlock.
namespace FaceUnlockVault {
// Moves saved items to the program-only form, off the GUI thread; returns at once.
void migrateItems();
} // namespace FaceUnlockVault

} // namespace lumrik
