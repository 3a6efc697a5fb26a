#pragma once

#include "notch/NotchFeatureLinks.h"
#include "notch/NotchFeatureModels.h"

namespace lumrik {

// The notch's links to the feature areas, bound to a display's view model and services, whose feature
// models hold every model the links read (a missing one ends the program at once: a test never runs on the
// program's own models unasked). registerFeatureHooks() registers it.
NotchFeatureLinks makeNotchFeatureLinks(NotchViewModel& viewModel, NotchViewServices& services);

// The program's feature models for a notch view: the shared ones, the selection and the converter made when
// first read.
NotchFeatureModels programNotchFeatures();

} // namespace lumrik
