/*
 * Uses ownership of a session bus name to let one running copy take over later starts. claim()
 * exports this object, requests the name and, when another copy owns it, passes the arguments on
 * through handOver(). In the owning copy those calls arrive at Activate() or ActivateWith(), and
 * take() checks the caller's user before it emits launchedAgain(). The starting side blocks with a
 * deadline; the serving side does not wait.
 */
#include "platform/linux/DBusSingleInstance.h"

#include "platform/Log.h"
#include "platform/linux/BusDaemonCall.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <unistd.h>

#include <algorithm>

namespace lumrik {

namespace {

// RequestName flags and answers of the bus daemon.
constexpr uint kDoNotQueue = 0x4;
constexpr uint kPrimaryOwner = 1;
constexpr uint kExists = 3;
constexpr uint kAlreadyOwner = 4;

QString interfaceName()
{
    return QStringLiteral("com.quorvanta.app.Instance");
}

} // namespace

DBusSingleInstance::DBusSingleInstance(const Clock& clock, QDBusConnection bus, QString name, QObject* parent)
    : SingleInstance(parent), m_bus(std::move(bus)), m_name(std::move(name)), m_allowedUser(::getuid()),
      m_clock(clock)
{}

DBusSingleInstance::~DBusSingleInstance()
{
    release();
}

// Takes the object off the bus but leaves the name; leave() gives up both.
void DBusSingleInstance::release()
{
    if (m_registered)
        m_bus.unregisterObject(objectPath());
    m_registered = false;
}

void DBusSingleInstance::leave()
{
    // After claim(), m_registered is still set only if the name was won, so a copy that did not
    // get it sends no ReleaseName.
    if (!m_registered)
        return;
    release();
    QDBusMessage request = busDaemonCall(QStringLiteral("ReleaseName"));
    request << m_name;
    m_bus.call(request, QDBus::Block, kDeadlineMs);
}

SingleInstance::Claim DBusSingleInstance::claim(const QStringList& arguments, const QString& activationToken)
{
    if (!m_bus.isConnected()) {
        qCDebug(log::app) << "No session bus: whether Lumrik already runs cannot be checked";
        return Claim::Unchecked;
    }
    // The object is there before the name, so a start that finds the name always finds the object too.
    m_registered = m_bus.registerObject(objectPath(), this, QDBusConnection::ExportScriptableSlots);
    if (!m_registered) {
        qCWarning(log::app) << "Could not serve later starts on the session bus";
        return Claim::Unchecked;
    }
    QDBusMessage request = busDaemonCall(QStringLiteral("RequestName"));
    // Without this flag the bus would queue this process for the name and could make it the owner
    // later, after it had handed over.
    request << m_name << kDoNotQueue;
    const QDBusMessage reply = m_bus.call(request, QDBus::Block, kDeadlineMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        release();
        qCWarning(log::app).noquote()
            << QStringLiteral("The session bus did not give the program's name (%1): running without the "
                              "one-instance check")
                   .arg(reply.errorName());
        return Claim::Unchecked;
    }
    const uint answer = reply.arguments().constFirst().toUInt();
    // Answer 1 or 4 ends as Owned and keeps the object exported; 3 goes on to handOver(); another
    // number counts as Unchecked.
    if (answer == kPrimaryOwner || answer == kAlreadyOwner)
        return Claim::Owned;
    release();
    if (answer != kExists) {
        qCWarning(log::app) << "Unexpected answer" << answer << "to the name request: running unchecked";
        return Claim::Unchecked;
    }
    return handOver(arguments, activationToken);
}

SingleInstance::Claim DBusSingleInstance::handOver(const QStringList& arguments,
                                                   const QString& activationToken)
{
    QDBusMessage reply;
    // With no token ActivateWith is skipped, since Activate carries everything there is.
    if (!activationToken.isEmpty()) {
        QDBusMessage call = QDBusMessage::createMethodCall(m_name, objectPath(), interfaceName(),
                                                           QStringLiteral("ActivateWith"));
        call << arguments << QVariantMap{{QStringLiteral("activation-token"), activationToken}};
        reply = m_bus.call(call, QDBus::Block, kDeadlineMs);
    }
    // A copy of an earlier version takes the arguments alone.
    if (activationToken.isEmpty() ||
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
        // Reached on UnknownMethod too, where the token is lost but the arguments still arrive.
        // Other errors, such as a timeout, are not retried, as the first call may have been
        // carried out.
        QDBusMessage call =
            QDBusMessage::createMethodCall(m_name, objectPath(), interfaceName(), QStringLiteral("Activate"));
        call << arguments;
        reply = m_bus.call(call, QDBus::Block, kDeadlineMs);
    }
    // Unanswered also covers a reply that refuses, such as for too many arguments or another user
    // in take().
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(log::app).noquote()
            << QStringLiteral("Lumrik already runs but did not answer (%1)").arg(reply.errorName());
        return Claim::Unanswered;
    }
    qCDebug(log::app) << "Lumrik already runs: handed over to it";
    return Claim::HandedOver;
}

void DBusSingleInstance::Activate(const QStringList& arguments)
{
    take(arguments, QString());
}

void DBusSingleInstance::ActivateWith(const QStringList& arguments, const QVariantMap& platformData)
{
    // A token is a short printable word; anything else is not one.
    QString token = platformData.value(QStringLiteral("activation-token")).toString();
    // Allowed are 0x21 to 0x7e, so a space (0x20) or a non-ASCII character empties the token. The
    // start itself is still passed on, just without it.
    if (token.size() > kMaxTokenLength || std::any_of(token.begin(), token.end(), [](QChar c) {
            return c.unicode() <= 0x20 || c.unicode() >= 0x7f;
        }))
        token.clear();
    take(arguments, token);
}

void DBusSingleInstance::take(const QStringList& arguments, const QString& activationToken)
{
    // Checked before the reply is delayed, so the error goes out at once and no user lookup is
    // spent on it.
    if (arguments.size() > kMaxArguments) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Too many arguments"));
        return;
    }
    // The caller's user comes from the bus daemon, asked without waiting; the answer goes out after it.
    setDelayedReply(true);
    // message() is valid only while the D-Bus call is being handled, so the lambda keeps a copy to
    // answer from later.
    const QDBusMessage request = message();
    QDBusMessage ask = busDaemonCall(QStringLiteral("GetConnectionUnixUser"));
    ask << request.service();
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, kDeadlineMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request, arguments, activationToken](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> user = *finished;
                // A failed lookup counts as a refusal. admit() decides only about the log line;
                // the error reply goes out each time.
                if (user.isError() || user.value() != m_allowedUser) {
                    if (m_refusals.admit(m_clock.uptime()))
                        qCWarning(log::app) << "Refused a hand-over from a caller of another user";
                    m_bus.send(request.createErrorReply(QDBusError::AccessDenied,
                                                        QStringLiteral("Not the same user")));
                    return;
                }
                // Answered before the signal, so the other start, blocked in handOver(), does not
                // wait for the listeners.
                m_bus.send(request.createReply());
                Q_EMIT launchedAgain(arguments, activationToken);
            });
}

} // namespace lumrik
