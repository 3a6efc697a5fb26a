/*
 * Holds a shortcut through Plasma's global shortcut service and reports its presses. hold starts a
 * chain of asynchronous calls: find the service's owner, register the action, set the keys, find
 * the component's object and follow its signal. One deadline covers the whole chain, and m_attempt
 * tells current replies from outdated ones. Giving up, by letGo or by a failure, moves m_attempt
 * on, so an answer still under way changes nothing. Presses count only while the status is Held
 * and when they come from the owner found at the start.
 */
#include "platform/linux/KGlobalAccelShortcut.h"

#include "platform/Log.h"
#include "platform/linux/BusDaemonCall.h"
#include "platform/linux/DBusWhenAnswered.h"
#include "platform/linux/DesktopKeyNames.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>

#include <utility>

namespace lumrik {

namespace {

const QString kService = QStringLiteral("org.kde.kglobalaccel");
const QString kPath = QStringLiteral("/kglobalaccel");
const QString kInterface = QStringLiteral("org.kde.KGlobalAccel");
const QString kComponentInterface = QStringLiteral("org.kde.kglobalaccel.Component");
const QString kPressed = QStringLiteral("globalShortcutPressed");
constexpr int kCallMs = static_cast<int>(KGlobalAccelShortcut::kCallDeadline * 1000);
// setShortcut's flags: the action is present, and set to these keys (not to what was stored before).
constexpr uint kSetPresent = 2;
constexpr uint kNoAutoloading = 4;

QDBusMessage call(const QString& method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

} // namespace

KGlobalAccelShortcut::KGlobalAccelShortcut(QDBusConnection bus, Scheduler& scheduler, Action action,
                                           QObject* parent)
    : DesktopShortcut(parent), m_bus(std::move(bus)), m_scheduler(scheduler), m_action(std::move(action))
{}

// Drops just the signal; unRegister is sent by letGo alone.
KGlobalAccelShortcut::~KGlobalAccelShortcut()
{
    unfollow();
}

// Names the action towards Plasma: two identifiers, then the two texts shown to the user.
// Registering, setting and unregistering all pass this list, and takePressed compares presses with
// its first two entries.
QStringList KGlobalAccelShortcut::actionId() const
{
    return {component(), actionName(), QStringLiteral("Lumrik"), m_action.description};
}

void KGlobalAccelShortcut::hold(int keyCode, quint32 modifiers)
{
    const std::optional<int> keys = DesktopKeyNames::qtKeyCombination(keyCode, modifiers);
    if (!keys) {
        letGo();
        return;
    }
    // The same keys, held or on their way: nothing to ask again.
    if (keys == m_keys && (m_asking || m_status == Status::Held))
        return;
    m_keys = keys;
    // Replies to an earlier chain are void from here on. The status leaves Held as well, so
    // presses of the former keys are ignored until the new ones are confirmed.
    ++m_attempt;
    m_asking = true;
    setStatus(Status::Waiting);
    const quint64 attempt = m_attempt;
    m_deadline = ScheduledTask(m_scheduler, m_scheduler.schedule(kCallDeadline, [this, attempt] {
        if (attempt == m_attempt)
            fail("did not answer in time");
    }));
    // The owner first: only it may tell the presses.
    const QDBusMessage owner = busDaemonCall(QStringLiteral("GetNameOwner"), {kService});
    ask(owner, [this](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("s")) {
            fail("is not running", Status::Unavailable);
            return;
        }
        // The bus answers with the owner's unique name, which is also what signals carry as their
        // sender. The well-known name would not match in takePressed.
        m_owner = reply.arguments().constFirst().toString();
        QDBusMessage doRegister = call(QStringLiteral("doRegister"));
        doRegister << actionId();
        ask(doRegister, [this](const QDBusMessage& registered) {
            if (registered.type() != QDBusMessage::ReplyMessage) {
                fail("refused the shortcut");
                return;
            }
            // Remembered apart from the status: even if a later step fails, letGo still knows
            // there is a registration to withdraw.
            m_registered = true;
            setKeys();
        });
    });
}

void KGlobalAccelShortcut::setKeys()
{
    QDBusMessage set = call(QStringLiteral("setShortcut"));
    set << actionId() << QVariant::fromValue(QList<int>{*m_keys}) << (kSetPresent | kNoAutoloading);
    ask(set, [this](const QDBusMessage& reply) {
        // The reply lists the keys Plasma really assigned, which may differ from those asked for.
        // An error or another signature becomes an empty list and so fails the same check.
        const QList<int> given =
            reply.type() == QDBusMessage::ReplyMessage && reply.signature() == QLatin1String("ai")
                ? qdbus_cast<QList<int>>(reply.arguments().constFirst())
                : QList<int>();
        if (!given.contains(*m_keys)) {
            fail("gave these keys to another shortcut");
            return;
        }
        // Presses are signalled by the component's own object, not by the service's main one, so
        // its path is needed before anything can be followed.
        QDBusMessage path = call(QStringLiteral("getComponent"));
        path << component();
        ask(path, [this](const QDBusMessage& found) {
            if (found.type() != QDBusMessage::ReplyMessage || found.signature() != QLatin1String("o")) {
                fail("answered something unreadable");
                return;
            }
            follow(found.arguments().constFirst().value<QDBusObjectPath>().path());
            // The chain is settled before the status is announced, so a slot that calls hold with
            // the same keys finds nothing left to ask.
            m_asking = false;
            m_deadline.cancel();
            qCDebug(log::app).noquote()
                << QStringLiteral("Plasma holds the %1 shortcut (%2)").arg(actionName()).arg(*m_keys);
            setStatus(Status::Held);
        });
    });
}

// Ties the reply to the m_attempt of this moment. If hold, letGo or fail moves the counter before
// the answer arrives, next is not run. Each step of the chain must go through here to be dropped
// that way.
void KGlobalAccelShortcut::ask(const QDBusMessage& message, std::function<void(const QDBusMessage&)> next)
{
    whenAnsweredWithin(this, m_bus.asyncCall(message, kCallMs), m_attempt, std::move(next));
}

// Can be called in any state, also midway through the chain or twice in a row. Clearing m_keys
// lets a later hold with the same keys start over.
void KGlobalAccelShortcut::letGo()
{
    ++m_attempt;
    m_deadline.cancel();
    m_asking = false;
    m_keys.reset();
    unfollow();
    if (m_registered) {
        // Out of Plasma's shortcuts again; nothing waits for the answer.
        QDBusMessage unregister = call(QStringLiteral("unRegister"));
        unregister << actionId();
        m_bus.asyncCall(unregister, kCallMs);
        m_registered = false;
    }
    setStatus(Status::Off);
}

void KGlobalAccelShortcut::follow(const QString& path)
{
    // The former connection goes first; following the same path twice could otherwise deliver a
    // press twice.
    unfollow();
    m_componentPath = path;
    // Any sender reaches the slot: the owner is checked there.
    m_bus.connect(QString(), path, kComponentInterface, kPressed, this, SLOT(takePressed(QDBusMessage)));
}

void KGlobalAccelShortcut::unfollow()
{
    if (m_componentPath.isEmpty())
        return;
    // QtDBus removes a connection only when the arguments match those given to connect, so a
    // change in follow has to be made here too.
    m_bus.disconnect(QString(), m_componentPath, kComponentInterface, kPressed, this,
                     SLOT(takePressed(QDBusMessage)));
    m_componentPath.clear();
}

void KGlobalAccelShortcut::takePressed(const QDBusMessage& message)
{
    // The connection names no sender, so one is checked here. The size check covers the two
    // arguments read below; further ones are ignored.
    if (m_status != Status::Held || message.service() != m_owner || message.arguments().size() < 2)
        return;
    // A component can have several actions, all reported by the same signal, so both names have to
    // match.
    if (message.arguments().at(0).toString() == component() &&
        message.arguments().at(1).toString() == actionName())
        Q_EMIT pressed();
}

void KGlobalAccelShortcut::fail(const char* why, Status status)
{
    // Stops whatever else the chain has under way. If the deadline fires at attempt 5, the counter
    // becomes 6, and a reply asked for under 5 is dropped when it comes.
    ++m_attempt;
    m_deadline.cancel();
    m_asking = false;
    unfollow();
    qCWarning(log::app).noquote() << QStringLiteral("Plasma's global shortcuts %1: the %2 shortcut works "
                                                    "only while an X11 window has the keyboard")
                                         .arg(QLatin1String(why), actionName());
    setStatus(status);
}

void KGlobalAccelShortcut::setStatus(Status status)
{
    if (m_status == status)
        return;
    // Set before the signal, so slots that read status() or call hold see the new state.
    m_status = status;
    Q_EMIT statusChanged();
}

} // namespace lumrik
