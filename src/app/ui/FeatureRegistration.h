#pragma once

namespace lumrik {

// The composition root's wiring of the feature areas into the hosts that know them only through their
// registries (the notch's pages, labels and activities; the settings window's pages; the settings store's
// hooks). The program calls it once at start, before it builds any window; the test and benchmark mains
// call it too, so that every run sees the program's own wiring. Calling it again changes nothing.
void registerFeatures();

} // namespace lumrik
