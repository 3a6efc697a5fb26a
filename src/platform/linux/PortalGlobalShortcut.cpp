/*
 * Gets one shortcut held by the desktop portal over D-Bus and turns the portal's Activated signals
 * into pressed(). A hold runs a chain of asynchronous calls: find the portal's owner (having the
 * bus start it once if it is missing), create a session, bind the shortcut in that session, then
 * listen for presses. m_step tells how far the chain has come; m_attempt numbers the run, and
 * start(), letGo() and fail() raise it so that callbacks of an earlier run drop out. CreateSession
 * and BindShortcuts are each answered in two parts: a method reply naming a request object, and a
 * Response signal from that object with the outcome.
 */
#include "platform/linux/PortalGlobalShortcut.h"

#include "platform/Log.h"
#include "platform/linux/BusDaemonCall.h"
#include "platform/linux/DBusWhenAnswered.h"
#include "platform/linux/DesktopKeyNames.h"
#include "platform/linux/DesktopPortal.h"
#include "platform/linux/PortalScreenshot.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QRandomGenerator>

#include <utility>

namespace {

// One shortcut as BindShortcuts takes it: (sa{sv}).
struct PortalShortcutEntry {
    QString id;
    QVariantMap options;
};

// Writes the structure for QtDBus. The order of the fields is the wire format, so id and options
// must stay in step with the reading operator below.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcutEntry& entry)
{
    argument.beginStructure();
    argument << entry.id << entry.options;
    argument.endStructure();
    return argument;
}

// QtDBus wants both directions to register the type. The argument is const here, which selects the
// reading overloads of beginStructure() and endStructure().
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcutEntry& entry)
{
    argument.beginStructure();
    argument >> entry.id >> entry.options;
    argument.endStructure();
    return argument;
}

} // namespace

// Stands outside the namespaces because the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(PortalShortcutEntry)

namespace lumrik {

namespace {

const QString kService = DesktopPortal::service();
const QString kPath = DesktopPortal::path();
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = DesktopPortal::requestInterface();
const QString kResponse = DesktopPortal::responseSignal();
const QString kActivated = QStringLiteral("Activated");
constexpr int kLateAnswerMs = DesktopPortal::kLateAnswerMs;
// QtDBus takes its timeouts in milliseconds, the scheduler in seconds: 5.0 becomes 5000.
constexpr int kCallMs = static_cast<int>(PortalGlobalShortcut::kCallDeadline * 1000);

// Reads an a{sv} argument in either form QtDBus may hold it: still marshalled as a QDBusArgument,
// or already a map. Any other type gives an empty map, so that lookups in it simply find nothing.
QVariantMap mapOf(const QVariant& value)
{
    QVariantMap map;
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        value.value<QDBusArgument>() >> map;
    else
        map = value.toMap();
    return map;
}

// A handle the portal hands back as an object path or, in older versions, a string.
QString handleOf(const QVariant& value)
{
    // One layer of variant is taken off first, then the type decides. Anything but a path or a
    // string gives an empty handle, which takeResponse() treats as unreadable and which cannot
    // match a bound session in takeActivated().
    QVariant inner = value;
    if (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = inner.value<QDBusVariant>().variant();
    if (inner.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return inner.value<QDBusObjectPath>().path();
    return inner.metaType() == QMetaType::fromType<QString>() ? inner.toString() : QString();
}

// Makes a name for a request or a session, such as lumrik_3_12345 for attempt 3. Letters, digits
// and underscores are all an object path element may hold, and the token ends up as one. The
// random part keeps two tokens of the same attempt apart.
QString newToken(quint64 attempt)
{
    return QStringLiteral("lumrik_%1_%2").arg(attempt).arg(QRandomGenerator::global()->generate());
}

} // namespace

PortalGlobalShortcut::PortalGlobalShortcut(QDBusConnection bus, Scheduler& scheduler, Action action,
                                           QString command, QObject* parent)
    : DesktopShortcut(parent), m_bus(std::move(bus)), m_scheduler(scheduler), m_action(std::move(action)),
      m_command(std::move(command))
{
    // BindShortcuts takes a list of structures, so both the entry and the list of it must be known
    // to QtDBus before bind() sends them; an unregistered type cannot be marshalled.
    qDBusRegisterMetaType<PortalShortcutEntry>();
    qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
    // Any sender reaches the slot: the portal's owner is checked there.
    m_bus.connect(QString(), kPath, kInterface, kActivated, this, SLOT(takeActivated(QDBusMessage)));
}

// Does the cleanup itself rather than through letGo(), so no statusChanged() is emitted from an
// object that is being destroyed.
PortalGlobalShortcut::~PortalGlobalShortcut()
{
    unfollow();
    closeSession();
    m_bus.disconnect(QString(), kPath, kInterface, kActivated, this, SLOT(takeActivated(QDBusMessage)));
}

void PortalGlobalShortcut::hold(int keyCode, quint32 modifiers)
{
    // A combination the portal has no words for cannot be asked for. An earlier shortcut is then
    // let go as well, so the old keys do not stay bound.
    const std::optional<QString> trigger = DesktopKeyNames::portalTrigger(keyCode, modifiers);
    if (!trigger) {
        letGo();
        return;
    }
    // The same shortcut, held or on its way: nothing to ask again.
    if (*trigger == m_trigger && m_step != Step::Idle)
        return;
    // Another trigger, or the same one after a failure: fail() keeps m_trigger but sets the step
    // to Idle, so holding the same combination again makes a fresh try.
    m_trigger = *trigger;
    start();
}

QString PortalGlobalShortcut::lineToAdd(int, quint32) const
{
    // The command is offered just in the two failed states. While waiting, held or off the answer
    // is empty.
    return m_status == Status::Refused || m_status == Status::Unavailable ? m_command : QString();
}

void PortalGlobalShortcut::letGo()
{
    // Raised first, so that a reply or deadline still under way no longer matches. One that
    // captured attempt 4 finds 5 and returns without touching the new state.
    ++m_attempt;
    m_deadline.cancel();
    unfollow();
    closeSession();
    m_trigger.clear();
    m_step = Step::Idle;
    setStatus(Status::Off);
}

void PortalGlobalShortcut::start()
{
    // The old session goes before a new one is asked for, so two triggers are not held side by
    // side. The owner is looked up anew on each start, since a portal that restarted has another
    // unique name.
    ++m_attempt;
    unfollow();
    closeSession();
    m_step = Step::Owner;
    setStatus(Status::Waiting);
    findOwner(true);
}

// Runs at most twice in an attempt: first with startIfMissing, then, once the bus has started the
// portal, without it. The second failure ends the attempt instead of starting the portal over and
// over.
void PortalGlobalShortcut::findOwner(bool startIfMissing)
{
    const quint64 attempt = m_attempt;
    m_deadline = ScheduledTask(m_scheduler, m_scheduler.schedule(kCallDeadline, [this, attempt] {
        if (attempt == m_attempt)
            fail("did not answer in time");
    }));
    // The owner first: only it may answer the requests and tell the presses.
    const QDBusMessage owner = busDaemonCall(QStringLiteral("GetNameOwner"), {kService});
    whenAnswered<QDBusPendingCall>(this, m_bus.asyncCall(owner, kCallMs),
                                   [this, attempt, startIfMissing](const QDBusPendingCall& finished) {
                                       if (attempt != m_attempt)
                                           return;
                                       const QDBusMessage reply = finished.reply();
                                       // Both checks are needed: an error reply often carries a
                                       // text and so has the signature "s" too. The unique name
                                       // stored here is what later messages are compared with.
                                       if (reply.type() == QDBusMessage::ReplyMessage &&
                                           reply.signature() == QLatin1String("s")) {
                                           m_owner = reply.arguments().constFirst().toString();
                                           createSession();
                                       } else if (startIfMissing) {
                                           startPortal();
                                       } else {
                                           fail("is not on the bus", Status::Unavailable);
                                       }
                                   });
}

void PortalGlobalShortcut::startPortal()
{
    const quint64 attempt = m_attempt;
    // Starting a service can take far longer than a plain call, so this step has 25 s instead of
    // 5.
    m_deadline = ScheduledTask(m_scheduler, m_scheduler.schedule(kStartDeadline, [this, attempt] {
        if (attempt == m_attempt)
            fail("did not start in time");
    }));
    // The bus starts the portal (and the portal its desktop's backend) on first use.
    const QDBusMessage startIt = busDaemonCall(QStringLiteral("StartServiceByName"), {kService, 0u});
    whenAnswered<QDBusPendingCall>(this, m_bus.asyncCall(startIt, kLateAnswerMs),
                                   [this, attempt](const QDBusPendingCall& finished) {
                                       if (attempt != m_attempt)
                                           return;
                                       // What the reply says beyond success does not matter. It
                                       // does not carry the unique name, so the owner is asked for
                                       // again.
                                       if (finished.isError())
                                           fail("is not installed", Status::Unavailable);
                                       else
                                           findOwner(false);
                                   });
}

void PortalGlobalShortcut::createSession()
{
    // Set before request(), which remembers the current step to recognise its own reply.
    m_step = Step::Session;
    // The request and the session get a token each. This one is kept in a variable because
    // request() works out from it the path to listen on.
    const QString token = newToken(m_attempt);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CreateSession"));
    call << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("session_handle_token"), newToken(m_attempt)}};
    request(token, call, kCallDeadline);
}

// Called with m_session filled by the CreateSession answer. The trigger is a wish: the portal may
// bind the shortcut to other keys, and presses are recognised by the shortcut's id, not by the
// keys.
void PortalGlobalShortcut::bind()
{
    m_step = Step::Bind;
    const QString token = newToken(m_attempt);
    const QList<PortalShortcutEntry> shortcuts{{shortcutId(),
                                                {{QStringLiteral("description"), m_action.description},
                                                 {QStringLiteral("preferred_trigger"), m_trigger}}}};
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("BindShortcuts"));
    // The session is wrapped as an object path because a plain QString would be sent as a string
    // and the call's signature would not match.
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariant::fromValue(shortcuts) << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token}};
    request(token, call, kBindDeadline);
}

void PortalGlobalShortcut::request(const QString& token, QDBusMessage call, double deadline)
{
    const quint64 attempt = m_attempt;
    // Listening before asking: the answer may come as soon as the request exists.
    m_requestPath = PortalScreenshot::requestPath(m_bus.baseService(), token);
    m_bus.connect(QString(), m_requestPath, kRequest, kResponse, this, SLOT(takeResponse(QDBusMessage)));
    // This deadline covers the reply and the Response together: 5 s for the session, 60 s for the
    // binding, where the user may have to answer a dialog.
    m_deadline = ScheduledTask(m_scheduler, m_scheduler.schedule(deadline, [this, attempt] {
        if (attempt == m_attempt)
            fail("did not answer in time");
    }));
    const Step step = m_step;
    whenAnswered<QDBusPendingCall>(
        this, m_bus.asyncCall(call, kLateAnswerMs), [this, attempt, step](const QDBusPendingCall& finished) {
            // The attempt alone is not enough, because the session and the bind request share it.
            // If the Response overtakes this reply, the step has already moved on, say from
            // Session to Bind, and m_requestPath belongs to the next request.
            if (attempt != m_attempt || step != m_step)
                return;
            const QDBusMessage reply = finished.reply();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("o")) {
                const QString error = reply.errorName();
                // These errors mean that the portal or its shortcuts interface is not there, which
                // is Unavailable. Any other error, or a reply that is not an object path, counts
                // as Refused.
                const bool missing = error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
                                     error == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface") ||
                                     error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown");
                fail(missing ? "offers no global shortcuts" : "refused the shortcut",
                     missing ? Status::Unavailable : Status::Refused);
                return;
            }
            // An older portal picks its own path: the answer comes there.
            const QString handle = reply.arguments().constFirst().value<QDBusObjectPath>().path();
            if (handle != m_requestPath) {
                // The old path must be dropped before it is overwritten, as unfollow() finds the
                // subscription through m_requestPath.
                unfollow();
                m_requestPath = handle;
                m_bus.connect(QString(), m_requestPath, kRequest, kResponse, this,
                              SLOT(takeResponse(QDBusMessage)));
            }
        });
}

void PortalGlobalShortcut::takeResponse(const QDBusMessage& message)
{
    // An empty path means that no request is open.
    if (m_requestPath.isEmpty() || message.path() != m_requestPath)
        return;
    if (message.service() != m_owner) {
        qCWarning(log::app) << "A shortcut answer from another program than the desktop portal, ignored";
        return;
    }
    // A request answers once. This has to come before bind(), which puts the next request's path
    // into m_requestPath.
    unfollow();
    // Checked before the arguments are read, so that the first and second are known to exist
    // below.
    if (message.signature() != QLatin1String("ua{sv}")) {
        fail("answered something unreadable");
        return;
    }
    // Zero is success and 1 means that the user cancelled. Both failures end as Refused and differ
    // only in the logged words.
    const uint response = message.arguments().constFirst().toUInt();
    if (response != 0) {
        fail(response == 1 ? "was turned down" : "refused the shortcut");
        return;
    }
    const QVariantMap results = mapOf(message.arguments().at(1));
    if (m_step == Step::Session) {
        m_session = handleOf(results.value(QStringLiteral("session_handle")));
        if (m_session.isEmpty()) {
            fail("answered something unreadable");
            return;
        }
        bind();
        return;
    }
    if (m_step == Step::Bind) {
        // The attempt number stays the same once bound, so a deadline left running would still
        // match and would fail a shortcut that is held.
        m_deadline.cancel();
        m_step = Step::Bound;
        qCDebug(log::app).noquote()
            << QStringLiteral("The desktop portal holds the %1 shortcut (%2)").arg(shortcutId(), m_trigger);
        setStatus(Status::Held);
    }
}

void PortalGlobalShortcut::takeActivated(const QDBusMessage& message)
{
    // The signal was subscribed to for any sender, so the owner is compared here. The size check
    // keeps at(1) below in range.
    if (m_step != Step::Bound || message.service() != m_owner || message.arguments().size() < 2)
        return;
    const QList<QVariant> arguments = message.arguments();
    // Both must match: the portal serves other programs too, and the session handle tells their
    // shortcuts from this one even when the ids are equal.
    if (handleOf(arguments.at(0)) == m_session && arguments.at(1).toString() == shortcutId())
        Q_EMIT pressed();
}

void PortalGlobalShortcut::unfollow()
{
    if (m_requestPath.isEmpty())
        return;
    // QtDBus removes a subscription when it is given the same values it was made with. Clearing
    // the path afterwards makes a second call do nothing.
    m_bus.disconnect(QString(), m_requestPath, kRequest, kResponse, this, SLOT(takeResponse(QDBusMessage)));
    m_requestPath.clear();
}

void PortalGlobalShortcut::closeSession()
{
    if (m_session.isEmpty())
        return;
    // Nothing waits for the answer: the desktop lets go of the session's shortcuts either way.
    m_bus.asyncCall(QDBusMessage::createMethodCall(kService, m_session,
                                                   QStringLiteral("org.freedesktop.portal.Session"),
                                                   QStringLiteral("Close")),
                    kCallMs);
    // Cleared at once, without waiting for the reply, so the same session is not closed twice.
    m_session.clear();
}

// The one way out for every failure of the chain. It leaves m_trigger as it was, and sets the
// status last, so whoever hears statusChanged() finds the step at Idle and may call hold() again.
void PortalGlobalShortcut::fail(const char* why, Status status)
{
    ++m_attempt;
    m_deadline.cancel();
    unfollow();
    closeSession();
    m_step = Step::Idle;
    qCWarning(log::app).noquote()
        << QStringLiteral("The desktop portal %1: the %2 shortcut works only while an X11 window has the "
                          "keyboard")
               .arg(QLatin1String(why), shortcutId());
    setStatus(status);
}

void PortalGlobalShortcut::setStatus(Status status)
{
    // Emits on a real change only: a new start() while still Waiting tells the listeners nothing.
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

} // namespace lumrik
