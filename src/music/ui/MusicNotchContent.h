#pragma once

#include "music/ui/ExpandedMusicContent.h"

#include <functional>

namespace lumrik {

// What this area shows in the notch: the music page, the closed track label and what the closed-mode rule
// reads of the player.
namespace MusicNotchContent {

// Registers it with NotchContentRegistry; services gives what a page reads besides the notch's models,
// asked for each time a page is built.
void registerContent(std::function<ExpandedMusicContent::Services()> services);

} // namespace MusicNotchContent

} // namespace lumrik
