#include "app/ui/MainMenu.h"

namespace lumrik {

void installMainMenu()
{}

} // namespace lumrik
