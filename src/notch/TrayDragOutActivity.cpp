#include "notch/TrayDragOutActivity.h"

namespace lumrik {

namespace {
bool active = false;
}

bool isTrayDragOutActive()
{
    return active;
}

void setTrayDragOutActive(bool on)
{
    active = on;
}

} // namespace lumrik
