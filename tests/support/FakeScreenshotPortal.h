#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

namespace lumrik::test {

// The desktop portal's Screenshot interface on its own connection to a test bus: the version it reports,
// the PickColor calls it was asked (who asked, with which token), the requests closed, and a request's
// Response when the test says. Silent, it leaves every call but Close unanswered.
class FakeScreenshotPortal : public QDBusVirtualObject {
public:
    static constexpr const char* kPath = "/org/freedesktop/portal/desktop";

    explicit FakeScreenshotPortal(const QString& address)
        : m_connectionName(QStringLiteral("fake-portal-") +
                           QUuid::createUuid().toString(QUuid::WithoutBraces)),
          m_connection(QDBusConnection::connectToBus(address, m_connectionName))
    {
        m_connection.registerVirtualObject(QString::fromLatin1(kPath), this, QDBusConnection::SubPath);
    }
    ~FakeScreenshotPortal() override
    {
        m_connection.unregisterObject(QString::fromLatin1(kPath));
        QDBusConnection::disconnectFromBus(m_connectionName);
    }

    bool claim() { return m_connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop")); }
    QDBusConnection connection() const { return m_connection; }

    // The request path the last PickColor was answered with (empty before one).
    QString request() const { return m_requests.empty() ? QString() : m_requests.back(); }
    // Sends the last request's Response from connection (the portal's own when none is given).
    void respond(uint response, const QVariantMap& results = {}, std::optional<QDBusConnection> from = {})
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            request(), QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        (from ? *from : m_connection).send(signal);
    }
    // A (ddd) colour as the portal puts it in the results.
    static QVariantMap colorResults(double red, double green, double blue)
    {
        QDBusArgument color;
        color.beginStructure();
        color << red << green << blue;
        color.endStructure();
        return {{QStringLiteral("color"), QVariant::fromValue(color)}};
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
            member == QLatin1String("Get") &&
            message.arguments().value(0).toString() == QLatin1String("org.freedesktop.portal.Screenshot") &&
            message.arguments().value(1).toString() == QLatin1String("version")) {
            if (silent)
                held.push_back(message);
            else
                answer(message);
            return true;
        }
        if (message.interface() == QLatin1String("org.freedesktop.portal.Screenshot") &&
            member == QLatin1String("PickColor")) {
            callers.push_back(message.service());
            const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(1));
            tokens.push_back(options.value(QStringLiteral("handle_token")).toString());
            if (silent)
                held.push_back(message);
            else
                answer(message);
            return true;
        }
        if (message.interface() == QLatin1String("org.freedesktop.portal.Request") &&
            member == QLatin1String("Close")) {
            closed.push_back(message.path());
            return connection.send(message.createReply());
        }
        return false;
    }
    // Answers the calls held while silent.
    void answerHeld()
    {
        silent = false;
        for (const QDBusMessage& message : std::exchange(held, {}))
            answer(message);
    }

    QVariant version = QVariant::fromValue(2u);
    bool silent = false;
    // Answers PickColor with this path in place of the one the token names (an older portal's habit).
    QString ownPath;
    std::optional<std::pair<uint, QVariantMap>> answerAtOnce;
    std::vector<QString> callers;
    std::vector<QString> tokens;
    std::vector<QString> closed;
    QList<QDBusMessage> held;

private:
    void answer(const QDBusMessage& message)
    {
        if (message.member() == QLatin1String("Get")) {
            m_connection.send(message.createReply(QVariant::fromValue(QDBusVariant(version))));
            return;
        }
        QString path = ownPath;
        if (path.isEmpty()) {
            QString sender = message.service().mid(1);
            sender.replace(QLatin1Char('.'), QLatin1Char('_'));
            const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(1));
            path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                       .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        }
        m_requests.push_back(path);
        // A quick portal: the answer leaves before the reply that names the request.
        if (answerAtOnce)
            respond(answerAtOnce->first, answerAtOnce->second);
        m_connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
    }

    QString m_connectionName;
    QDBusConnection m_connection;
    std::vector<QString> m_requests;
};

} // namespace lumrik::test
