#pragma once

#include "notch/NotchFeatureLinks.h"

namespace lumrik {

// The notch's links to the feature areas, bound to a display's view model and services (the empty model
// members filled with the program's shared models). registerFeatureHooks() registers it.
NotchFeatureLinks makeNotchFeatureLinks(NotchViewModel& viewModel, NotchViewServices& services);

} // namespace lumrik
