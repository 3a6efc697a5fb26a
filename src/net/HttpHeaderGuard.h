#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

namespace lumrik {

class Scheduler;

// The TCP connections of this process to one peer (an address and port), found through /proc/self/fd.
namespace PeerConnections {

struct Peer {
    QList<QHostAddress> addresses;
    quint16 port = 0;
};

// The bytes each connection to the peer has received so far, by the socket's inode.
QHash<quint64, quint64> receivedBytes(const Peer& peer);
// Shuts down every connection to the peer, or the one of that socket inode (the descriptors stay open and
// stay their owners'; their reads end at once). Answers how many.
int shutDown(const Peer& peer, std::optional<quint64> inode = std::nullopt);

} // namespace PeerConnections

// Bounds what an HTTP server can do before its answer's header ends. Qt's HTTP/1 reader takes header lines
// a byte at a time for as long as they come and only then returns to its thread's event loop: a server that
// streams header lines without end grows memory without bound, an abort() queued to that thread is never
// served (the connection stays open) and every later request of the same network access stalls behind it.
// A guard watches a request until its header has arrived: when more than maxHeaderBytes reach the peer's
// connections first, it shuts the ones receiving them and calls overflowed; when the request is aborted
// (timed out, cancelled) after waiting a second or more for its header, the connections to its peer are shut
// down, which ends Qt's read, and the next request to that host opens a fresh connection (a request to the
// same host still receiving on another connection fails and is asked again later); one cancelled sooner has
// those of its peer's connections shut that are still receiving half a second later.
class HttpHeaderGuard : public QObject {
    Q_OBJECT
public:
    static constexpr quint64 kMaxHeaderBytes = 256 * 1024;
    // Answers within this time are never measured (nearly all are).
    static constexpr double kFirstLookSeconds = 1.0;
    static constexpr double kLookSeconds = 0.5;
    // A connection that received this much between two looks is one the header arrives on.
    static constexpr quint64 kStillReceivingBytes = 16 * 1024;

    // Watches reply (and ends with it); scheduler times the looks.
    HttpHeaderGuard(QNetworkReply* reply, Scheduler& scheduler, quint64 maxHeaderBytes = kMaxHeaderBytes);
    // Called once when the header grows past its cap (the connections are shut down by then).
    void setOverflowed(std::function<void()> overflowed) { m_overflowed = std::move(overflowed); }
    ~HttpHeaderGuard() override;

    bool headerArrived() const { return m_headerArrived; }
    // Shuts the connections to the reply's peer unless its header has arrived. Called before aborting the
    // reply for a stall (a time-out): always; done by itself when the reply is aborted otherwise (cancelled):
    // all of them when it waited a second or more for its header, else those still receiving a moment later.
    void release(bool stalled);

private:
    struct State;
    void look();
    // The peer of the reply's current address, handed to then (through context, maybe later).
    void lookUp(QObject* context, std::function<void(const PeerConnections::Peer&)> then);

    QPointer<QNetworkReply> m_reply;
    Scheduler& m_scheduler;
    std::function<void()> m_overflowed;
    quint64 m_maxHeaderBytes;
    bool m_headerArrived = false;
    bool m_released = false;
    std::shared_ptr<State> m_state;
};

} // namespace lumrik
