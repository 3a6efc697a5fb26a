#include "platform/linux/ProcessImage.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lumrik {

namespace {
constexpr char kSettingsPagePrefix[] = "--settings-page=";

void closeDescriptorsOnExec(std::optional<int> kept)
{
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name : descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        if (!ok || fd <= STDERR_FILENO || fd == kept)
            continue;
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}
// The program's file by its own name when it is still the file this process runs (not replaced by an
// upgrade meanwhile): the system names a process after the file it was started from, and a start from
// /proc/self/exe would be named "exe" in ps and top, and missed by pgrep.
QByteArray runningProgramPath()
{
    const QByteArray self = "/proc/self/exe";
    char target[4096];
    const ssize_t length = ::readlink(self.constData(), target, sizeof target - 1);
    if (length <= 0)
        return self;
    target[length] = '\0';
    struct stat running {};
    struct stat named {};
    if (::stat(self.constData(), &running) != 0 || ::stat(target, &named) != 0 ||
        running.st_dev != named.st_dev || running.st_ino != named.st_ino)
        return self;
    return QByteArray(target, static_cast<qsizetype>(length));
}
} // namespace

QString ProcessImage::restart(const QStringList& arguments, std::optional<int> kept)
{
    if (arguments.isEmpty())
        return QStringLiteral("no program name");
    std::vector<QByteArray> encoded;
    encoded.reserve(static_cast<size_t>(arguments.size()));
    for (const QString& argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(encoded.size() + 1);
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray program = runningProgramPath();
    closeDescriptorsOnExec(kept);
    ::execv(program.constData(), argv.data());
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString ProcessImage::takeSettingsPage(QStringList& arguments)
{
    QString page;
    const QLatin1String prefix(kSettingsPagePrefix);
    for (qsizetype i = 0; i < arguments.size();) {
        if (arguments.at(i).startsWith(prefix)) {
            page = arguments.at(i).mid(prefix.size());
            arguments.removeAt(i);
        } else {
            ++i;
        }
    }
    return page;
}

QString ProcessImage::settingsPageArgument(const QString& page)
{
    return QLatin1String(kSettingsPagePrefix) + page;
}

} // namespace lumrik
