#pragma once

namespace lumrik {

// Whether a drag that began in the tray is under way: the notch then takes no file drag of its own, drops
// on it are refused and the open notch stays open when the pointer leaves. GUI thread.
bool isTrayDragOutActive();
void setTrayDragOutActive(bool active);

} // namespace lumrik
