#pragma once

#include "platform/Scheduler.h"
#include "platform/linux/SocketFileWait.h"

#include <QObject>
#include <QString>

using GDBusConnection = struct _GDBusConnection;
using GAsyncResult = struct _GAsyncResult;
using GObject = struct _GObject;

namespace lumrik {

// Follows the session bus the program serves on. When the bus daemon goes away (a desktop that restarts it,
// a nested session that ends), lost() is told once; when a daemon at the same socket has taken a connection
// of its own (authenticated and answered Hello: a socket that merely accepts, as a dying daemon's still does,
// is no bus), back() follows, so the program can start over on it (claim its name, show its status icon,
// export its menus again). A start that finds no bus answering at the socket waits for one the same way.
// GLib's shared connection to the session bus would end the process without a word when the bus goes (it
// raises SIGTERM when the peer vanishes): that connection is held here with that turned off.
//
// Every connection is made without blocking, on the thread that owns the watch (through GLib's main
// context, which Qt's event loop runs), and given up after kAnswerSeconds. While no bus answers, the socket's
// folder is watched for a new socket file, and a socket file nothing answers on is tried again after 1, 2,
// 4 … 30 s on the scheduler; no timer runs while the socket file is missing.
class SessionBusWatch final : public QObject {
    Q_OBJECT
public:
    // How long a daemon has to answer a connection.
    static constexpr double kAnswerSeconds = 5;

    // address: the bus to follow; empty follows the session bus of the environment through GLib's shared
    // connection. scheduler times the connections and paces the tries while nothing answers.
    explicit SessionBusWatch(Scheduler& scheduler, QString address = {}, QObject* parent = nullptr);
    ~SessionBusWatch() override;

    // Starts following the bus, without waiting for it. onTheBus tells whether the program found the bus as
    // it started (it asked for its name there, whatever the answer): when it did not, any bus that answers
    // is one the program is not on yet, and back() is told as soon as one does, at once if one answers now.
    // A bus that does not answer the first connection at a socket file is awaited the same way; at an
    // address of another kind nothing is followed then. False when the session has no bus (no address, or
    // an autolaunch one, to which connecting would launch a daemon of the program's own).
    bool start(bool onTheBus = true);
    // Whether the program is without a bus and waits for one to answer.
    bool isLost() const { return m_lost; }
    // Whether a connection is being made now.
    bool isConnecting() const { return m_attempt != nullptr; }
    // The socket a lost bus is awaited at; empty for an address of another kind (abstract, TCP), which
    // cannot be awaited.
    QString socketPath() const { return m_socketPath; }

    // The file-system socket of a D-Bus address ("unix:path=…", the first of a list), percent escapes
    // undone; empty when it has none.
    static QString socketPathOf(const QString& address);

Q_SIGNALS:
    void lost();
    void back();

private:
    static constexpr double kFirstRetrySeconds = 1;
    static constexpr double kLongestRetrySeconds = 30;
    struct Attempt;
    static void closedThunk(GDBusConnection* connection, int remotePeerVanished, void* error, void* self);
    static void connectedThunk(GObject* source, GAsyncResult* result, void* attempt);
    void connectToTheBus(bool shared);
    void connected(GDBusConnection* connection, const QString& error);
    void follow(GDBusConnection* connection);
    void closed();
    void lookForTheBus();
    void awaitNews();
    void dropAttempt();

    Scheduler& m_scheduler;
    QString m_address;
    QString m_busAddress; // the address connections are made to
    QString m_socketPath;
    GDBusConnection* m_connection = nullptr;
    unsigned long m_closedHandler = 0;
    bool m_lost = false;
    bool m_told = false; // the log says why the program waits
    bool m_started = false;
    Attempt* m_attempt = nullptr;
    ScheduledTask m_deadline;
    double m_retryDelay = kFirstRetrySeconds;
    ScheduledTask m_retry;
    SocketFileWait m_socketWait;
};

} // namespace lumrik
