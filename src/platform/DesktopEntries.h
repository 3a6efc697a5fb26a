#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumrik {

// Installed applications as the freedesktop desktop entries describe them: their files in the applications
// folders of XDG_DATA_HOME and XDG_DATA_DIRS, the default application of a file type from the mimeapps.list
// files, and starting one by its Exec line (a program and its arguments, never a shell).
namespace DesktopEntries {

// The Exec line of a desktop entry file as a program and its arguments, field codes left out; empty when the
// entry has none or the file cannot be read.
QStringList execArguments(const QString& desktopFile);
// Whether id is a desktop entry's plain name ("org.gnome.clocks" or "org.gnome.clocks.desktop"), never a
// path.
bool isValidID(const QString& id);
// The file of an installed entry; empty when none is installed or the id is no plain name.
QString locate(const QString& id);
// The Name of an installed entry (untranslated); none when it is not installed or names nothing.
std::optional<QString> displayName(const QString& id);
// The Icon of an installed entry: an icon theme name or an absolute file path; none when it is not installed
// or names none.
std::optional<QString> iconName(const QString& id);
// The entry's icon at pixels a side (from the icon theme, or its file when Icon is a path of at most 4 MiB);
// a null image when the entry is not installed or its icon cannot be found. Needs the GUI application.
QImage icon(const QString& id, int pixels);
// The installed entry that opens mimeType: the first listed under [Default Applications] in the
// mimeapps.list files (the user's configuration first, then the system's, then the applications folders'),
// else the first of the entries that say they open it in the applications folders' mimeinfo.cache.
std::optional<QString> defaultFor(const QString& mimeType);
// Starts the entry's program, detached; false when it is not installed, has no Exec line or does not start.
bool launch(const QString& id);
// Starts a program on its own, its input and output on /dev/null: a desktop program's chatter never
// reaches the terminal Lumrik was started from.
bool startDetachedQuietly(const QString& program, const QStringList& arguments);

} // namespace DesktopEntries

} // namespace lumrik
