#pragma once

namespace lumrik {

// What this area shows in the notch: the music page, the closed track label and what the closed-mode rule
// reads of the player.
namespace MusicNotchContent {

// Registers it with NotchContentRegistry.
void registerContent();

} // namespace MusicNotchContent

} // namespace lumrik
