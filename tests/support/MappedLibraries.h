#pragma once

#include <QFile>

namespace lumrik::test {

// Whether a library whose file name begins with name ("libpam.so") is mapped into this process now.
inline bool isLibraryMapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QByteArray("/") + name);
}

} // namespace lumrik::test
