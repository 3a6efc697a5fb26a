#pragma once

namespace lumrik::DisplayPower {

// True when the X server reports its displays powered down (DPMS standby, suspend or off). False on other
// platforms or when the server cannot tell (no DPMS extension).
bool displaysAreOff();

// Asks the X server to power its displays down now (DPMS off); nothing where there is no X server or it
// has no DPMS.
void turnDisplaysOff();

} // namespace lumrik::DisplayPower
