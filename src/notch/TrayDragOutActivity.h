#pragma once

#include <functional>

namespace lumrik {

// Whether a drag that began in the tray is under way: the notch then takes no file drag of its own, drops
// on it are refused and the open notch stays open when the pointer leaves. GUI thread.
bool isTrayDragOutActive();
void setTrayDragOutActive(bool active);

// Told each time such a drag ends (the pointer may have left the notch meanwhile); the id removes it.
int addTrayDragOutEndedListener(std::function<void()> listener);
void removeTrayDragOutEndedListener(int id);

} // namespace lumrik
