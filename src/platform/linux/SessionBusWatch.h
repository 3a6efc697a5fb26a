#pragma once

#include "platform/Scheduler.h"
#include "platform/linux/SocketFileWait.h"

#include <QObject>
#include <QString>

using GDBusConnection = struct _GDBusConnection;

namespace lumrik {

// Follows the session bus the program serves on. When the bus daemon goes away (a desktop that restarts it,
// a nested session that ends), lost() is told once; when a daemon listens again at the same socket, back()
// follows, so the program can start over on it (claim its name, show its status icon, export its menus
// again). GLib's shared connection to the session bus would end the process without a word when the bus
// goes (it raises SIGTERM when the peer vanishes): that connection is held here with that turned off.
class SessionBusWatch final : public QObject {
    Q_OBJECT
public:
    // address: the bus to follow; empty follows the session bus of the environment through GLib's shared
    // connection. scheduler paces the tries while a socket file is there but nothing answers on it.
    explicit SessionBusWatch(Scheduler& scheduler, QString address = {}, QObject* parent = nullptr);
    ~SessionBusWatch() override;

    // Connects; false when there is no bus to follow.
    bool start();
    bool isLost() const { return m_lost; }
    // The socket a lost bus is awaited at; empty for an address of another kind (abstract, TCP), which
    // cannot be awaited.
    QString socketPath() const { return m_socketPath; }

    // The file-system socket of a D-Bus address ("unix:path=…", the first of a list), percent escapes
    // undone; empty when it has none.
    static QString socketPathOf(const QString& address);
    // Whether a server accepts connections on the socket file now.
    static bool answers(const QString& socketPath);

Q_SIGNALS:
    void lost();
    void back();

private:
    static void closedThunk(GDBusConnection* connection, int remotePeerVanished, void* error, void* self);
    void closed();
    void lookForTheBus();

    Scheduler& m_scheduler;
    QString m_address;
    QString m_socketPath;
    GDBusConnection* m_connection = nullptr;
    unsigned long m_closedHandler = 0;
    bool m_lost = false;
    double m_retryDelay = 0;
    ScheduledTask m_retry;
    SocketFileWait m_socketWait;
};

} // namespace lumrik
