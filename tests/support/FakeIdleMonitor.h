#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QUuid>

#include <map>

namespace lumrik::test {

// GNOME's idle monitor (org.gnome.Mutter.IdleMonitor) on its own connection to a test bus: the idle time
// the test sets, the watches it was asked for, the ones removed, and WatchFired when the test says. A user-
// active watch goes once it fired, as the real one's does. Silent, it keeps every call unanswered.
class FakeIdleMonitor : public QDBusVirtualObject {
public:
    static constexpr const char* kPath = "/org/gnome/Mutter/IdleMonitor/Core";

    explicit FakeIdleMonitor(const QString& address)
        : m_connectionName(QStringLiteral("fake-idle-monitor-") +
                           QUuid::createUuid().toString(QUuid::WithoutBraces)),
          m_connection(QDBusConnection::connectToBus(address, m_connectionName))
    {
        m_connection.registerVirtualObject(QString::fromLatin1(kPath), this);
    }
    ~FakeIdleMonitor() override
    {
        m_connection.unregisterObject(QString::fromLatin1(kPath));
        QDBusConnection::disconnectFromBus(m_connectionName);
    }

    bool claim() { return m_connection.registerService(QStringLiteral("org.gnome.Mutter.IdleMonitor")); }
    void release() { m_connection.unregisterService(QStringLiteral("org.gnome.Mutter.IdleMonitor")); }

    // Sends WatchFired for id; a user-active watch is gone after it.
    void fire(uint id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kPath),
                                                         QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                                         QStringLiteral("WatchFired"));
        signal << id;
        m_connection.send(signal);
        if (watches.count(id) && watches.at(id) == 0)
            watches.erase(id);
    }
    // The id of the watch with that interval (0: a user-active watch), or 0 when there is none.
    uint watchOf(qulonglong intervalMs) const
    {
        for (const auto& [id, interval] : watches)
            if (interval == intervalMs)
                return id;
        return 0;
    }
    // Answers the calls held while silent, as the monitor would have.
    void answerHeld()
    {
        silent = false;
        for (const QDBusMessage& message : std::exchange(held, {}))
            handleMessage(message, m_connection);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QLatin1String("org.gnome.Mutter.IdleMonitor"))
            return false;
        if (silent) {
            held.push_back(message);
            return true;
        }
        const QString member = message.member();
        ++calls[member];
        if (member == QLatin1String("GetIdletime"))
            return connection.send(message.createReply(QVariant::fromValue(idleMs)));
        if (member == QLatin1String("AddIdleWatch") || member == QLatin1String("AddUserActiveWatch")) {
            const uint id = m_next++;
            watches[id] =
                member == QLatin1String("AddIdleWatch") ? message.arguments().value(0).toULongLong() : 0;
            return connection.send(message.createReply(QVariant::fromValue(id)));
        }
        if (member == QLatin1String("RemoveWatch")) {
            const uint id = message.arguments().value(0).toUInt();
            watches.erase(id);
            removed.push_back(id);
            return connection.send(message.createReply());
        }
        return false;
    }

    qulonglong idleMs = 0;
    bool silent = false;
    // Watch ids and their intervals (0 for user-active watches), still held.
    std::map<uint, qulonglong> watches;
    std::vector<uint> removed;
    std::map<QString, int> calls;
    QList<QDBusMessage> held;

private:
    QString m_connectionName;
    QDBusConnection m_connection;
    uint m_next = 1;
};

} // namespace lumrik::test
