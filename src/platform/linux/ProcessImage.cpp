#include "platform/linux/ProcessImage.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace lumrik {

namespace {
constexpr char kSettingsPagePrefix[] = "--settings-page=";

void closeDescriptorsOnExec()
{
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name : descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        if (!ok || fd <= STDERR_FILENO)
            continue;
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}
} // namespace

QString ProcessImage::restart(const QStringList& arguments)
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
    closeDescriptorsOnExec();
    ::execv("/proc/self/exe", argv.data());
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
