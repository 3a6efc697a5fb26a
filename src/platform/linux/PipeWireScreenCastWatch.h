#pragma once

#include "platform/Scheduler.h"
#include "platform/ScreenCastWatch.h"
#include "platform/linux/SocketFileWait.h"

#include <atomic>
#include <memory>

namespace lumrik {

// Screen casts as the PipeWire server lists them: a registry listener on a thread loop of its own keeps
// the ids of the screen-cast nodes (see isScreenCastNode) and says "changed" on the GUI thread when the
// answer flips. Connects only while active; without a server it answers false. While active and without
// a server socket it waits for the socket to appear in the runtime folder (inotify, no timer); a socket
// that does not answer (a server starting or gone without cleaning up) is tried again on the scheduler
// after 1 s, then 2, 4 ... up to a minute. No timer runs while connected or inactive.
class PipeWireScreenCastWatch final : public ScreenCastWatch {
    Q_OBJECT
public:
    explicit PipeWireScreenCastWatch(Scheduler& scheduler, QObject* parent = nullptr);
    ~PipeWireScreenCastWatch() override;

    // Whether this build can talk to PipeWire at all.
    static bool isAvailable();

    static constexpr double kFirstRetrySeconds = 1, kLongestRetrySeconds = 60;

    void setActive(bool active) override;
    bool isActive() const override { return m_active; }
    bool isCasting() const override { return m_casting.load(); }
    // Whether the registry of a server is followed now.
    bool isConnected() const { return m_connection != nullptr; }
    // Whether a try to connect is armed.
    bool isRetryPending() const { return m_retry.isPending(); }
    // Whether the watch waits for the server's socket to appear.
    bool isWaitingForSocket() const { return m_socketWait.isWaiting(); }
    // Where the server listens: $PIPEWIRE_REMOTE (pipewire-0) in $PIPEWIRE_RUNTIME_DIR or $XDG_RUNTIME_DIR.
    static QString socketPath();

private:
    struct Connection;
    friend struct Connection;
    void castingChanged(bool casting);
    void connect();
    void connectionLost(quint64 generation);
    void retryLater();
    bool waitForSocket();

    Scheduler& m_scheduler;
    std::unique_ptr<Connection> m_connection;
    SocketFileWait m_socketWait;
    std::atomic<bool> m_casting{false};
    bool m_active = false;
    quint64 m_generation = 0; // which connection a loss report is about
    double m_retryDelay = kFirstRetrySeconds;
    ScheduledTask m_retry;
};

} // namespace lumrik
