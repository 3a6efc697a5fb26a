#pragma once

namespace lumrik {

// Installs the program's main menu. Linux desktops show no application-wide menu bar: each of the
// program's windows carries the commands it needs.
void installMainMenu();

} // namespace lumrik
