#include "platform/linux/ProcessHandover.h"

#include "platform/Log.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik {

namespace {

constexpr char kArgumentPrefix[] = "--handed-over=";
constexpr int kVersion = 1;
constexpr int kSeals = F_SEAL_SEAL | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;

std::map<QString, std::function<QByteArray()>>& offered()
{
    static std::map<QString, std::function<QByteArray()>> parts;
    return parts;
}

std::map<QString, QByteArray>& received()
{
    static std::map<QString, QByteArray> parts;
    return parts;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The file's bytes when it is what a restart of this user's leaves: a sealed memory file (only those take
// seals) owned by this user, within the limit.
std::optional<QByteArray> readSealed(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return std::nullopt;
    const int seals = ::fcntl(fd, F_GET_SEALS);
    if (seals < 0 || (seals & kSeals) != kSeals)
        return std::nullopt;
    if (status.st_size < 0 || status.st_size > ProcessHandover::kMaximumBytes)
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t read = ::pread(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return std::nullopt;
        done += read;
    }
    return bytes;
}

} // namespace

void ProcessHandover::offer(const QString& name, std::function<QByteArray()> make)
{
    offered()[name] = std::move(make);
}

QByteArray ProcessHandover::encode(const std::vector<std::pair<QString, QByteArray>>& parts)
{
    QCborMap named;
    for (const auto& [name, bytes] : parts)
        named.insert(name, bytes);
    QCborMap root;
    root.insert(QStringLiteral("version"), kVersion);
    root.insert(QStringLiteral("parts"), named);
    return root.toCborValue().toCbor();
}

std::optional<std::vector<std::pair<QString, QByteArray>>> ProcessHandover::decode(const QByteArray& bytes)
{
    if (bytes.size() > kMaximumBytes)
        return std::nullopt;
    QCborParserError error;
    const QCborValue root = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError || !root.isMap() ||
        root[QStringLiteral("version")].toInteger() != kVersion || !root[QStringLiteral("parts")].isMap())
        return std::nullopt;
    std::vector<std::pair<QString, QByteArray>> parts;
    const QCborMap named = root[QStringLiteral("parts")].toMap();
    for (auto it = named.constBegin(); it != named.constEnd(); ++it)
        if (it.key().isString() && it.value().isByteArray())
            parts.emplace_back(it.key().toString(), it.value().toByteArray());
    return parts;
}

std::optional<int> ProcessHandover::seal()
{
    std::vector<std::pair<QString, QByteArray>> parts;
    qint64 total = 0;
    for (const auto& [name, make] : offered()) {
        QByteArray bytes = make ? make() : QByteArray();
        if (bytes.isEmpty())
            continue;
        total += bytes.size();
        if (total > kMaximumBytes - 1024) {
            qCWarning(log::app).noquote()
                << QStringLiteral("Restart: the part “%1” is too large to hand over").arg(name);
            total -= bytes.size();
            continue;
        }
        parts.emplace_back(name, std::move(bytes));
    }
    offered().clear();
    if (parts.empty())
        return std::nullopt;
    const QByteArray file = encode(parts);
    parts.clear();
    const int fd = ::memfd_create("lumrik-handover", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) {
        qCWarning(log::app) << "Restart: no memory file for the handover:" << std::strerror(errno);
        return std::nullopt;
    }
    // Open across the exec that follows, sealed so that the program started again reads what was written.
    if (!writeAll(fd, file) || ::fcntl(fd, F_ADD_SEALS, kSeals) != 0 || ::fcntl(fd, F_SETFD, 0) != 0) {
        qCWarning(log::app) << "Restart: the handover could not be written:" << std::strerror(errno);
        ::close(fd);
        return std::nullopt;
    }
    return fd;
}

QString ProcessHandover::argument(int descriptor)
{
    return QLatin1String(kArgumentPrefix) + QString::number(descriptor);
}

bool ProcessHandover::receive(QStringList& arguments)
{
    std::optional<int> fd;
    const QLatin1String prefix(kArgumentPrefix);
    for (qsizetype i = 0; i < arguments.size();) {
        if (!arguments.at(i).startsWith(prefix)) {
            ++i;
            continue;
        }
        bool ok = false;
        const int number = arguments.at(i).mid(prefix.size()).toInt(&ok);
        if (ok && number > STDERR_FILENO)
            fd = number;
        arguments.removeAt(i);
    }
    if (!fd)
        return false;
    const std::optional<QByteArray> bytes = readSealed(*fd);
    // Whatever it was, it is not handed to what this program starts.
    if (bytes || ::fcntl(*fd, F_GETFD) >= 0) {
        if (bytes)
            ::close(*fd);
        else
            ::fcntl(*fd, F_SETFD, FD_CLOEXEC);
    }
    const auto parts = bytes ? decode(*bytes) : std::nullopt;
    if (!parts) {
        qCWarning(log::app) << "Restart: nothing could be taken over from the program before";
        return false;
    }
    received().clear();
    for (const auto& [name, part] : *parts)
        received()[name] = part;
    qCDebug(log::app) << "Restart: took over" << received().size() << "parts";
    return true;
}

std::optional<QByteArray> ProcessHandover::take(const QString& name)
{
    auto& parts = received();
    const auto found = parts.find(name);
    if (found == parts.end())
        return std::nullopt;
    QByteArray bytes = std::move(found->second);
    parts.erase(found);
    return bytes;
}

} // namespace lumrik
