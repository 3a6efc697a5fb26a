#pragma once

#include <QString>

namespace lumrik {

// Where the program keeps its files (XDG folders).
namespace AppPaths {

// The product's folder name under Application Support, and the bundle identifier naming its caches.
inline constexpr const char* kProductFolder = "Lumrik";
inline constexpr const char* kBundleIdentifier = "com.quorvanta.app";

// XDG data home: documents of the program live in its "Lumrik" folder here.
QString applicationSupport();
// applicationSupport()/Lumrik/<relative>.
QString productSupportPath(const QString& relative = {});
// XDG cache home.
QString caches();
// caches()/com.quorvanta.app/<relative>.
QString bundleCachePath(const QString& relative = {});
// The user-defaults file under the XDG config folder.
QString defaultsFile();
// Makes the program's own folders (settings, documents, caches), missing ones as well, and the settings file
// readable by the user alone, as every folder and file the program makes is; those made by earlier
// versions were not.
void protectOwnFiles();

} // namespace AppPaths
} // namespace lumrik
