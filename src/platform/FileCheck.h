#pragma once

#include <QString>

namespace lumrik {

// What lies at the path of a file the program reads at start and writes back later. Only a regular file
// (directly, or behind a symbolic link, as dotfile managers make them) is ever opened; anything else —
// a folder, a named pipe, a socket, a device — is left alone, so that reading never blocks and writing
// never replaces what is there.
struct FileCheck {
    enum class Kind { Missing, Regular, NotRegular };
    Kind kind = Kind::Missing;
    bool symlink = false;  // the path itself is a symbolic link (to whatever kind)
    bool readable = false; // a regular file this process may read
    // A regular file this process may replace (it and its folder are writable).
    bool writable = false;

    // A short description for log lines and notices ("a folder", "a named pipe", ...).
    QString description;

    static FileCheck inspect(const QString& path);
};

} // namespace lumrik
