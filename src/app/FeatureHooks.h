#pragma once

namespace lumrik {

// The hooks through which the models below the features reach a feature's own rules (the settings store's
// coin migration, stock symbols and clipboard history size). registerFeatures() calls it; programs without
// views (the fuzz targets) call it alone. Calling it again changes nothing.
void registerFeatureHooks();

} // namespace lumrik
