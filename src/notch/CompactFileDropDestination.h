#pragma once

namespace lumrik {

// Where the compact file-drop chooser of a closed notch sends a drop.
enum class CompactFileDropDestination { Tray, AirDrop };

} // namespace lumrik
