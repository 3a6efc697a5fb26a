#include "net/HttpHeaderGuard.h"

#include "platform/Scheduler.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QNetworkReply>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik {

namespace PeerConnections {

namespace {

// Calls each(fd) for every descriptor of this process that is a TCP connection to the peer.
template <class Each> void forEachConnection(const Peer& peer, Each each)
{
    if (peer.addresses.isEmpty() || peer.port == 0)
        return;
    // The descriptors first, then each looked at: the list is not read while one of them is used.
    QList<int> fds;
    if (DIR* folder = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(folder)) {
            char* end = nullptr;
            const long fd = std::strtol(entry->d_name, &end, 10);
            if (end != entry->d_name && *end == '\0' && fd != ::dirfd(folder))
                fds.append(static_cast<int>(fd));
        }
        ::closedir(folder);
    }
    for (const int fd : fds) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            continue;
        QHostAddress host;
        quint16 port = 0;
        if (address.ss_family == AF_INET) {
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
            host.setAddress(reinterpret_cast<const sockaddr*>(v4));
            port = ntohs(v4->sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
            host.setAddress(reinterpret_cast<const sockaddr*>(v6));
            port = ntohs(v6->sin6_port);
        } else {
            continue;
        }
        if (port != peer.port)
            continue;
        const bool matches =
            std::any_of(peer.addresses.begin(), peer.addresses.end(), [&host](const QHostAddress& a) {
                return a.isEqual(host, QHostAddress::TolerantConversion);
            });
        if (matches)
            each(fd);
    }
}

} // namespace

QHash<quint64, quint64> receivedBytes(const Peer& peer)
{
    QHash<quint64, quint64> bytes;
    forEachConnection(peer, [&bytes](int fd) {
        struct stat info {};
        tcp_info tcp{};
        socklen_t length = sizeof tcp;
        if (::fstat(fd, &info) == 0 && ::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &tcp, &length) == 0)
            bytes.insert(static_cast<quint64>(info.st_ino), tcp.tcpi_bytes_received);
    });
    return bytes;
}

int shutDown(const Peer& peer, std::optional<quint64> inode)
{
    int count = 0;
    forEachConnection(peer, [&count, inode](int fd) {
        struct stat info {};
        if (::fstat(fd, &info) != 0 || (inode && static_cast<quint64>(info.st_ino) != *inode))
            return;
        // A shutdown alone does not stop a peer that keeps sending (Linux still takes its data, and the
        // reader goes on reading it). The connection is reset instead: an unconnected socket takes its place
        // under the same descriptor (its owner's reads fail at once, and it closes the descriptor as usual),
        // and the last reference to the connection goes with a reset (no lingering).
        const linger reset{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::shutdown(fd, SHUT_RDWR);
        const int placeholder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (placeholder < 0)
            return;
        // Checked once more right before: the descriptor must still be that connection.
        struct stat again {};
        if (::fstat(fd, &again) == 0 && again.st_ino == info.st_ino &&
            ::dup3(placeholder, fd, O_CLOEXEC) == fd)
            ++count;
        ::close(placeholder);
    });
    return count;
}

} // namespace PeerConnections

struct HttpHeaderGuard::State {
    bool looking = false;
    bool haveBaseline = false;
    PeerConnections::Peer peer;
    QHash<quint64, quint64> baseline;
    ScheduledTask nextLook;
};

HttpHeaderGuard::HttpHeaderGuard(QNetworkReply* reply, Scheduler& scheduler, quint64 maxHeaderBytes)
    : QObject(reply), m_reply(reply), m_scheduler(scheduler), m_maxHeaderBytes(maxHeaderBytes),
      m_state(std::make_shared<State>())
{
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        m_headerArrived = true;
        m_state->nextLook.cancel();
    });
    // However the request was aborted (by its caller too), a header that never came may leave Qt reading.
    connect(reply, &QNetworkReply::finished, this, [this] {
        if (m_reply && m_reply->error() == QNetworkReply::OperationCanceledError)
            release(false);
    });
    m_state->nextLook =
        ScheduledTask(m_scheduler, m_scheduler.schedule(kFirstLookSeconds, [this] { look(); }));
}

HttpHeaderGuard::~HttpHeaderGuard()
{
    m_state->nextLook.cancel();
}

void HttpHeaderGuard::lookUp(QObject* context, std::function<void(const PeerConnections::Peer&)> then)
{
    if (!m_reply)
        return;
    const QUrl url = m_reply->url();
    PeerConnections::Peer peer;
    peer.port = static_cast<quint16>(url.port(url.scheme() == QLatin1String("https") ? 443 : 80));
    if (QHostAddress literal(url.host()); !literal.isNull()) {
        peer.addresses = {literal};
        then(peer);
        return;
    }
    // Qt keeps what it looked up for a while: the lookup answers with the addresses it connected to.
    QHostInfo::lookupHost(url.host(), context, [peer, then = std::move(then)](const QHostInfo& info) mutable {
        peer.addresses = info.addresses();
        then(peer);
    });
}

void HttpHeaderGuard::look()
{
    if (m_headerArrived || !m_reply || !m_reply->isRunning())
        return;
    const std::weak_ptr<State> weak = m_state;
    lookUp(this, [this, weak](const PeerConnections::Peer& peer) {
        const auto state = weak.lock();
        if (!state || m_headerArrived)
            return;
        const QHash<quint64, quint64> now = PeerConnections::receivedBytes(peer);
        if (!state->haveBaseline) {
            state->haveBaseline = true;
            state->baseline = now;
        } else {
            quint64 grown = 0;
            QList<quint64> receiving;
            for (auto it = now.begin(); it != now.end(); ++it) {
                const quint64 more = it.value() - std::min(it.value(), state->baseline.value(it.key()));
                grown += more;
                if (more >= kStillReceivingBytes)
                    receiving.append(it.key());
            }
            if (grown > m_maxHeaderBytes) {
                for (const quint64 inode : receiving)
                    PeerConnections::shutDown(peer, inode);
                m_headerArrived = true; // nothing more to watch or shut
                if (const auto overflowed = m_overflowed)
                    overflowed();
                return;
            }
        }
        state->nextLook = ScheduledTask(m_scheduler, m_scheduler.schedule(kLookSeconds, [this] { look(); }));
    });
}

void HttpHeaderGuard::release(bool stalled)
{
    m_state->nextLook.cancel();
    if (m_headerArrived || m_released || !m_reply)
        return;
    m_released = true;
    if (!stalled && !m_state->haveBaseline) {
        // Given up within its first second: its connection ends with it, unless the server is streaming a
        // header, which Qt goes on reading without serving the abort. The connections to the peer are looked
        // at twice, a moment apart, and those that received a header's worth in between are shut; one opened
        // after the first look is another request's.
        Scheduler& scheduler = m_scheduler;
        lookUp(QCoreApplication::instance(), [&scheduler](const PeerConnections::Peer& peer) {
            scheduler.schedule(kLookSeconds, [peer, before = PeerConnections::receivedBytes(peer)] {
                const QHash<quint64, quint64> now = PeerConnections::receivedBytes(peer);
                for (auto it = now.begin(); it != now.end(); ++it)
                    if (before.contains(it.key()) &&
                        it.value() - std::min(it.value(), before.value(it.key())) >= kStillReceivingBytes)
                        PeerConnections::shutDown(peer, it.key());
            });
        });
        return;
    }
    // The lookup answers later (from Qt's cache), when this guard may be gone with its reply.
    lookUp(QCoreApplication::instance(),
           [](const PeerConnections::Peer& peer) { PeerConnections::shutDown(peer); });
}

} // namespace lumrik
