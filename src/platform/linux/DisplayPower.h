#pragma once

namespace lumrik::DisplayPower {

// True when the X server reports its displays powered down (DPMS standby, suspend or off). False on other
// platforms or when the server cannot tell.
bool displaysAreOff();

} // namespace lumrik::DisplayPower
