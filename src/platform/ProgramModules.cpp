/*
 * Works out the module folder from the running program's location and judges a library file by its
 * ELF headers. isWhole() reads the file header and then the program headers, comparing the ranges
 * they claim with the real file size; the segments' contents are not read.
 */
#include "platform/ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <link.h>

#include <cstring>

// The folder relative to the program's (CMake's LUMRIK_MODULE_RELATIVE_DIR).
#ifndef LUMRIK_MODULE_RELATIVE_DIR
#define LUMRIK_MODULE_RELATIVE_DIR "../lib/lumrik"
#endif

namespace lumrik::ProgramModules {

QString folder()
{
    // The running program's own folder (never the working directory: a relative path would load whatever
    // lies there).
    const QString program =
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath()
            : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    if (!QDir::isAbsolutePath(program))
        return {};
    // The ".." is resolved in the text alone: /opt/app/bin with the default gives
    // /opt/app/lib/lumrik.
    return QDir::cleanPath(program + QLatin1Char('/') + QLatin1String(LUMRIK_MODULE_RELATIVE_DIR));
}

// why must not be null: every failure writes to it, and success leaves it untouched.
bool isWhole(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return false;
    }
    const qint64 size = file.size();
    ElfW(Ehdr) header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        *why = QStringLiteral("not a library");
        return false;
    }
    // The entry size must match because the loop below reads the program headers back to back as
    // this struct.
    if (header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || header.e_phnum > 64) {
        *why = QStringLiteral("not a library of this kind of computer");
        return false;
    }
    // Subtracting avoids a sum that could wrap: in a file of 100 bytes, offset 90 takes length 10
    // but not 11.
    const auto within = [size](quint64 offset, quint64 length) {
        return offset <= static_cast<quint64>(size) && length <= static_cast<quint64>(size) - offset;
    };
    if (!within(header.e_phoff, quint64{header.e_phnum} * sizeof(ElfW(Phdr))) ||
        !within(header.e_shoff, quint64{header.e_shnum} * header.e_shentsize) || !file.seek(header.e_phoff)) {
        *why = QStringLiteral("cut short");
        return false;
    }
    // Only PT_LOAD segments are mapped, so only they are checked, and by p_filesz, since any
    // memory beyond it is zero-filled and not in the file.
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (file.read(reinterpret_cast<char*>(&segment), sizeof segment) != sizeof segment ||
            (segment.p_type == PT_LOAD && !within(segment.p_offset, segment.p_filesz))) {
            *why = QStringLiteral("cut short");
            return false;
        }
    }
    return true;
}

} // namespace lumrik::ProgramModules
