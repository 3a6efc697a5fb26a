/*
 * Puts a scriptable media player on a bus and answers its D-Bus traffic by hand. Incoming messages
 * arrive in handleMessage, which serves property calls from two maps and logs Set and player
 * methods in calls. Changes made by the test or by an accepted Set both go through set, which
 * updates the player map and sends PropertiesChanged. The object path is registered on
 * construction, but the service name is owned only between claim and release, so a test decides
 * when the player appears and vanishes.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>

namespace lumrik::test {

// A media player on its own connection to a test bus: properties the test sets, the signals it sends
// and every player method it receives, with their arguments.
class FakeMprisPlayer : public QDBusVirtualObject {
public:
    struct Call {
        QString method;
        QVariantList args;
    };

    // The random suffix matters because connectToBus returns the existing connection when a name
    // is reused; with it, two fakes in one process stay separate peers.
    FakeMprisPlayer(const QString& address, const QString& name)
        : m_connectionName(QStringLiteral("fake-player-") +
                           QUuid::createUuid().toString(QUuid::WithoutBraces)),
          m_connection(QDBusConnection::connectToBus(address, m_connectionName)), m_name(name)
    {
        root = {{QStringLiteral("Identity"), QStringLiteral("Fake Player")},
                {QStringLiteral("DesktopEntry"), QStringLiteral("fakeplayer")}};
        player = {{QStringLiteral("PlaybackStatus"), QStringLiteral("Stopped")},
                  {QStringLiteral("Position"), qlonglong(0)},
                  {QStringLiteral("Rate"), 1.0},
                  {QStringLiteral("CanControl"), true},
                  {QStringLiteral("CanPlay"), true},
                  {QStringLiteral("CanPause"), true},
                  {QStringLiteral("CanGoNext"), true},
                  {QStringLiteral("CanGoPrevious"), true},
                  {QStringLiteral("CanSeek"), true}};
        m_connection.registerVirtualObject(QStringLiteral("/org/mpris/MediaPlayer2"), this);
    }
    // The path is unregistered first, while the connection is still open, so no message can reach
    // a destroyed object.
    ~FakeMprisPlayer() override
    {
        m_connection.unregisterObject(QStringLiteral("/org/mpris/MediaPlayer2"));
        QDBusConnection::disconnectFromBus(m_connectionName);
    }

    // False when the bus does not grant the name, for example because another connection holds it.
    bool claim() { return m_connection.registerService(m_name); }
    void release() { m_connection.unregisterService(m_name); }

    void setTrack(const QString& title, const QString& artist, double seconds,
                  const QString& trackId = QStringLiteral("/org/lumrik/track/1"), const QString& artUrl = {})
    {
        // Length is sent in microseconds as a 64-bit integer: 2.5 seconds becomes 2500000.
        QVariantMap metadata{{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(trackId))},
                             {QStringLiteral("xesam:title"), title},
                             {QStringLiteral("xesam:artist"), QStringList{artist}},
                             {QStringLiteral("xesam:album"), QStringLiteral("Album")},
                             {QStringLiteral("mpris:length"), qlonglong(seconds * 1e6)}};
        // Without a URL the key is left out entirely, rather than sent as an empty string.
        if (!artUrl.isEmpty())
            metadata.insert(QStringLiteral("mpris:artUrl"), artUrl);
        set(QStringLiteral("Metadata"), metadata);
    }
    // Sets a player property and announces it.
    void set(const QString& key, const QVariant& value)
    {
        player.insert(key, value);
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/mpris/MediaPlayer2"),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << QVariantMap{{key, value}}
               << QStringList();
        m_connection.send(signal);
    }

    // Answers the held Set calls without applying them (as a player that ignored them).
    void answerHeldSets()
    {
        // Only the replies go out: player keeps its old values and no PropertiesChanged follows.
        for (const QDBusMessage& message : held)
            m_connection.send(message.createReply());
        held.clear();
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString interface = message.interface();
        if (interface == QLatin1String("org.freedesktop.DBus.Properties")) {
            const QString target = message.arguments().value(0).toString();
            const QVariantMap& values = target == QLatin1String("org.mpris.MediaPlayer2") ? root : player;
            if (message.member() == QLatin1String("Set")) {
                const QString key = message.arguments().value(1).toString();
                // The new value travels inside a D-Bus variant, so it is unwrapped before being
                // stored or logged.
                const QVariant value = message.arguments().value(2).value<QDBusVariant>().variant();
                // Logged before the outcome is chosen, so refused and held calls count too.
                // Refusal wins when both flags are set.
                calls.push_back({QStringLiteral("Set"), {key, value}});
                if (refuseSets)
                    return connection.send(message.createErrorReply(
                        QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"), QStringLiteral("no")));
                if (holdSets) {
                    // Returning true marks the message as handled, so Qt sends no error and the
                    // caller stays waiting.
                    held.push_back(message);
                    return true;
                }
                set(key, value);
                // set has already sent its signal, so PropertiesChanged precedes this reply.
                return connection.send(message.createReply());
            }
            if (message.member() == QLatin1String("GetAll")) {
                ++reads;
                return connection.send(message.createReply(QVariant(values)));
            }
            return connection.send(message.createReply(
                QVariant::fromValue(QDBusVariant(values.value(message.arguments().value(1).toString())))));
        }
        if (interface == QLatin1String("org.mpris.MediaPlayer2.Player")) {
            // Player methods are logged and acknowledged but change nothing: after Pause,
            // PlaybackStatus stays as it was until the test calls set.
            calls.push_back({message.member(), message.arguments()});
            return connection.send(message.createReply());
        }
        return false;
    }

    QVariantMap root;
    QVariantMap player;
    QList<Call> calls;
    int reads = 0;           // GetAll calls answered
    bool refuseSets = false; // Set answers an error
    bool holdSets = false;   // Set waits for answerHeldSets
    QList<QDBusMessage> held;

private:
    // Must stay declared before m_connection, whose initialiser reads it.
    QString m_connectionName;
    QDBusConnection m_connection;
    QString m_name;
};

} // namespace lumrik::test
