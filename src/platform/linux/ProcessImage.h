#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lumrik {

// Running the program again in this very process: the same PID, terminal and parent, so a shell's job
// control and Ctrl+C still reach it.
namespace ProcessImage {

// Marks every descriptor above standard error close-on-exec (but kept, when given), then replaces this
// process's image with the program's file run with arguments (the program name first): by its path while that
// is still the running file, so the process keeps its name, else through /proc/self/exe. Returns only when
// that failed, with why.
QString restart(const QStringList& arguments, std::optional<int> kept = std::nullopt);

// Takes every "--settings-page=NAME" out of arguments; the last NAME given, if any.
QString takeSettingsPage(QStringList& arguments);
// The argument that reopens the settings window on a page after a restart.
QString settingsPageArgument(const QString& page);

} // namespace ProcessImage

} // namespace lumrik
