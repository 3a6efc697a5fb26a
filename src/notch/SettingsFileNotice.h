#pragma once

#include "notch/NotchNotification.h"

#include <optional>

namespace lumrik {

class UserDefaults;

// The banner the program shows once at launch when its settings file could not be used as it was: moved
// aside because it was unreadable, or left alone (settings then live in memory and are not saved).
// Nothing when the file was fine.
std::optional<NotchNotification> settingsFileNotice(const UserDefaults& defaults);

} // namespace lumrik
