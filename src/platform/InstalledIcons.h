#pragma once

#include <QString>
#include <QStringList>

namespace lumrik {

// Icons an install of the program put into the desktop's icon theme (the Debian package's hicolor icons).
// Where one is installed, the program names it and the desktop draws it from the theme, in the panel's
// colour and at the size it wants; a copy of its own is written only where none is.
namespace InstalledIcons {

// The folders holding icon themes, most personal first: $XDG_DATA_HOME/icons, ~/.icons, then each
// $XDG_DATA_DIRS/icons (/usr/local/share and /usr/share when unset).
QStringList themeFolders();
// Whether the hicolor theme of one of these folders holds an application icon of this name, at any size.
bool hasIcon(const QString& name, const QStringList& folders = themeFolders());

} // namespace InstalledIcons
} // namespace lumrik
