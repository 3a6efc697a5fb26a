#include "platform/CameraProbe.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik::CameraProbe {

namespace {

int openNode(const QString& path, int flags)
{
    return ::open(QFile::encodeName(path).constData(), flags);
}

} // namespace

Result probe(const QString& deviceFolder, const OpenNode& open)
{
    const QDir folder(deviceFolder);
    const QStringList names = folder.entryList({QStringLiteral("video*")},
                                               QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    int nodes = 0;
    int refused = 0;
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        struct stat info {};
        // Only character devices: a FIFO at a device path would otherwise be opened (and one opened for
        // writing, or without O_NONBLOCK, would wait for a peer).
        if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISCHR(info.st_mode))
            continue;
        ++nodes;
        const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        const int fd = open ? open(path, flags) : openNode(path, flags);
        if (fd >= 0) {
            ::close(fd);
            return Result::Opens;
        }
        if (errno == EACCES || errno == EPERM)
            ++refused;
    }
    if (nodes > 0 && refused == nodes)
        return Result::Refused;
    return Result::NoCamera;
}

} // namespace lumrik::CameraProbe
