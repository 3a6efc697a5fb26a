#pragma once

#include "notch/NotchNotification.h"
#include "platform/FileWriteFailures.h"

#include <optional>

namespace lumrik {

class UserDefaults;

// The banner the program shows once at launch when its settings file could not be used as it was: moved
// aside because it was unreadable, or left alone (settings then live in memory and are not saved).
// Nothing when the file was fine.
std::optional<NotchNotification> settingsFileNotice(const UserDefaults& defaults);

// The banner shown when a file of the program could not be saved (the disk is full, say): path is the file,
// reason what went wrong, kind what the file is to the user (as the failures' list knows it). The previous
// file is kept. It speaks of the settings only for the settings file, and of a cache without naming its file.
NotchNotification fileSaveNotice(const QString& path, const QString& reason, FileWriteFailures::Kind kind);

} // namespace lumrik
