#pragma once

namespace lumrik::DisplayPower {

// True when the X server reports its displays powered down (DPMS standby, suspend or off). False on other
// platforms, on servers without DPMS, or when the server cannot tell.
bool displaysAreOff();

// Asks the X server to power its displays down now (DPMS off); nothing where there is no X server or it has
// no DPMS.
void turnDisplaysOff();

} // namespace lumrik::DisplayPower
