/*
 * Gathers sleep and display locks from several D-Bus services and folds the replies into one yes
 * or no per caller. acquire() queues the callback and, unless a set is in flight or a lock is
 * held, sends three Inhibit calls through ask(); answered() stores each descriptor or cookie and
 * counts the set down, and the last reply runs answerWaiters(). The display lock takes the same
 * road with its own flag and has no part in that answer. release() drops everything and raises
 * m_generation, by which answered() tells late replies from current ones.
 */
#include "platform/linux/DBusKeepAwakeAssertion.h"

#include "platform/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>
#include <unistd.h>

namespace lumrik {

namespace {
const QString kWho = QStringLiteral("Lumrik");
const QString kWhy = QStringLiteral("Lumrik Keep Awake");
constexpr quint32 kSessionManagerSuspendFlag = 4;
} // namespace

// A null screenSaver is replaced by a default one, so m_screenSaver is set from here on and the
// other methods use it without a check.
DBusKeepAwakeAssertion::DBusKeepAwakeAssertion(QDBusConnection systemBus, QDBusConnection sessionBus,
                                               QObject* parent,
                                               std::unique_ptr<X11ScreenSaverSuspend> screenSaver)
    : KeepAwakeAssertion(parent), m_system(std::move(systemBus)), m_session(std::move(sessionBus)),
      m_screenSaver(screenSaver ? std::move(screenSaver) : std::make_unique<X11ScreenSaverSuspend>())
{}

DBusKeepAwakeAssertion::~DBusKeepAwakeAssertion()
{
    release();
}

// Logind's release name is empty because that lock ends by closing its descriptor, so giveBack()
// must not be called for it.
DBusKeepAwakeAssertion::Service DBusKeepAwakeAssertion::service(Lock lock)
{
    switch (lock) {
    case Lock::Logind:
        return {QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QString()};
    case Lock::SessionManager:
        return {QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
                QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Uninhibit")};
    case Lock::PowerManagement:
        return {QStringLiteral("org.freedesktop.PowerManagement"),
                QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                QStringLiteral("org.freedesktop.PowerManagement.Inhibit"), QStringLiteral("UnInhibit")};
    case Lock::ScreenSaver:
        break;
    }
    return {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("UnInhibit")};
}

// Logind has no cookie and would land on the screen saver's slot through the default case; callers
// must keep it out.
std::optional<quint32>& DBusKeepAwakeAssertion::cookie(Lock lock)
{
    switch (lock) {
    case Lock::SessionManager:
        return m_sessionManagerCookie;
    case Lock::PowerManagement:
        return m_powerManagementCookie;
    default:
        return m_screenSaverCookie;
    }
}

// The cookies are tested for presence, not value, so a service that hands out cookie 0 still
// counts.
bool DBusKeepAwakeAssertion::holdsSystemLock() const
{
    return m_logindFd >= 0 || m_sessionManagerCookie || m_powerManagementCookie;
}

void DBusKeepAwakeAssertion::acquire(bool displayOn, std::function<void(bool held)> done)
{
    // Stored before the ask, since answered() reads it when the screen saver's reply comes: if the
    // wish was withdrawn meanwhile, the new cookie goes straight back.
    m_wantsDisplay = displayOn;
    if (displayOn)
        askDisplayLock();
    else
        dropDisplayLock();
    if (done)
        m_waiters.push_back(std::move(done));
    if (m_systemAsks > 0)
        return;
    // One held lock is enough: services that refused earlier are not asked again. The answer is
    // queued so that done does not run inside acquire().
    if (holdsSystemLock()) {
        QMetaObject::invokeMethod(
            this, [this] { answerWaiters(holdsSystemLock()); }, Qt::QueuedConnection);
        return;
    }
    askSystemLocks();
}

void DBusKeepAwakeAssertion::askSystemLocks()
{
    // Must equal the number of ask() calls below: each leads to one answered(), and the waiters
    // are served when the count reaches 0.
    m_systemAsks = 3;
    m_sawDenial = m_sawSilence = false;
    ask(Lock::Logind);
    ask(Lock::SessionManager);
    ask(Lock::PowerManagement);
}

void DBusKeepAwakeAssertion::askDisplayLock()
{
    if (holdsDisplayLock() || m_displayAsk)
        return;
    m_displayAsk = true;
    ask(Lock::ScreenSaver);
}

void DBusKeepAwakeAssertion::dropDisplayLock()
{
    if (m_screenSaverCookie)
        giveBack(Lock::ScreenSaver, *std::exchange(m_screenSaverCookie, std::nullopt));
    m_screenSaver->resume();
}

void DBusKeepAwakeAssertion::ask(Lock lock)
{
    const Service s = service(lock);
    QDBusMessage call =
        QDBusMessage::createMethodCall(s.name, s.path, s.interface, QStringLiteral("Inhibit"));
    // A service that does not run is not started for this.
    call.setAutoStartService(false);
    switch (lock) {
    case Lock::Logind:
        call << QStringLiteral("sleep:idle") << kWho << kWhy << QStringLiteral("block");
        break;
    case Lock::SessionManager:
        call << kWho << quint32(0) << kWhy << kSessionManagerSuspendFlag;
        break;
    case Lock::PowerManagement:
    case Lock::ScreenSaver:
        call << kWho << kWhy;
        break;
    }
    QDBusConnection& bus = lock == Lock::Logind ? m_system : m_session;
    // The generation at the time of the ask travels with the reply; a release() in between makes
    // the two differ.
    const quint64 generation = m_generation;
    if (!bus.isConnected()) {
        // A call on a bus that is not there never finishes: it counts as refused at once.
        QMetaObject::invokeMethod(
            this,
            [this, lock, generation] {
                answered(lock, generation,
                         QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("no bus")));
            },
            Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAskTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, lock, generation](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                answered(lock, generation, finished->reply());
            });
}

void DBusKeepAwakeAssertion::answered(Lock lock, quint64 generation, const QDBusMessage& reply)
{
    const bool current = generation == m_generation;
    // Both kinds of grant carry exactly one value, a descriptor or a cookie; a system lock's reply
    // of another shape counts as a denial.
    const bool granted = reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1;
    const QString error = reply.type() == QDBusMessage::ErrorMessage ? reply.errorName() : QString();
    // No bus, nobody owns the name or it has no such lock: that service is not there. No answer in time
    // may pass; an error of its own (access denied, a broken answer) is a refusal.
    static const QStringList absentErrors{QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
                                          QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
                                          QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
                                          QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
                                          QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                                          QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")};
    const bool absent = absentErrors.contains(error);
    const bool silent = error == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
                        error == QLatin1String("org.freedesktop.DBus.Error.Timeout");
    // A service that is there and says no is an error; one that is simply not there is not.
    if (!granted && !absent)
        qCCritical(log::app).noquote()
            << QStringLiteral("Keep Awake: %1 refused the lock (%2)")
                   .arg(service(lock).name, error.isEmpty() ? QStringLiteral("no cookie") : error);
    if (lock == Lock::ScreenSaver) {
        if (current)
            m_displayAsk = false;
        if (!granted) {
            // No screensaver service (or none that answers): the X server's own screen saver is held off.
            if (current && m_wantsDisplay)
                m_screenSaver->suspend();
            return;
        }
        const quint32 value = reply.arguments().constFirst().toUInt();
        // A cookie that is late, unwanted or a second one is returned; otherwise the service would
        // go on blocking under a cookie nobody here knows.
        if (current && m_wantsDisplay && !m_screenSaverCookie)
            m_screenSaverCookie = value;
        else
            giveBack(lock, value);
        return;
    }
    if (granted) {
        if (lock == Lock::Logind) {
            const auto fd = qvariant_cast<QDBusUnixFileDescriptor>(reply.arguments().constFirst());
            // A copy of our own, close-on-exec; the reply's copy closes with the reply.
            const int own = fd.isValid() ? ::fcntl(fd.fileDescriptor(), F_DUPFD_CLOEXEC, 0) : -1;
            // A descriptor that is not needed is closed, since logind keeps the lock until its
            // last copy is closed.
            if (own >= 0 && current && m_logindFd < 0)
                m_logindFd = own;
            else if (own >= 0)
                ::close(own);
        } else {
            const quint32 value = reply.arguments().constFirst().toUInt();
            if (current && !cookie(lock))
                cookie(lock) = value;
            else
                giveBack(lock, value);
        }
    }
    // A late reply must not touch the count of a newer set. Example: asked in generation 0,
    // release() makes it 1 and a new acquire() sets the count to 3; without this return the three
    // old replies could bring it to 0 before the new ones arrive.
    if (!current)
        return;
    if (!granted) {
        m_sawSilence = m_sawSilence || silent;
        m_sawDenial = m_sawDenial || (!absent && !silent);
    }
    if (--m_systemAsks == 0) {
        if (!holdsSystemLock()) {
            // A denial outweighs silence, and silence outweighs absence. Example: logind answers
            // AccessDenied, the session manager ServiceUnknown and the power manager NoReply: both
            // flags are set and the result is denied. With three ServiceUnknown errors neither is
            // set and it is noService.
            m_refusal = m_sawDenial    ? Refusal::denied
                        : m_sawSilence ? Refusal::unanswered
                                       : Refusal::noService;
            qCWarning(log::app).noquote()
                << (m_refusal == Refusal::noService
                        ? QStringLiteral("Keep Awake: no sleep service to ask (no logind, session manager or "
                                         "power manager on the buses)")
                        : QStringLiteral("Keep Awake: no service granted a sleep lock"));
        }
        answerWaiters(holdsSystemLock());
    }
}

// Sends the cookie back without waiting for the reply or checking it. Only for the services on the
// session bus.
void DBusKeepAwakeAssertion::giveBack(Lock lock, quint32 value)
{
    const Service s = service(lock);
    QDBusMessage call = QDBusMessage::createMethodCall(s.name, s.path, s.interface, s.release);
    call.setAutoStartService(false);
    call << value;
    m_session.asyncCall(call, kAskTimeoutMs);
}

void DBusKeepAwakeAssertion::answerWaiters(bool held)
{
    // The list is emptied before the callbacks run, so one that calls acquire() adds to a fresh
    // list instead of the one being walked.
    auto waiters = std::exchange(m_waiters, {});
    for (auto& waiter : waiters)
        waiter(held);
}

void DBusKeepAwakeAssertion::release()
{
    // From here on replies to earlier asks are stale: answered() gives back what they grant and
    // leaves the counters alone, so these can be reset while calls are still in flight.
    ++m_generation;
    m_systemAsks = 0;
    m_displayAsk = false;
    m_wantsDisplay = false;
    if (m_logindFd >= 0)
        ::close(std::exchange(m_logindFd, -1));
    for (Lock lock : {Lock::SessionManager, Lock::PowerManagement, Lock::ScreenSaver}) {
        if (auto& held = cookie(lock))
            giveBack(lock, *std::exchange(held, std::nullopt));
    }
    m_screenSaver->resume();
    // Callers still waiting get false, queued so that no callback runs inside release(). Their
    // list moves into the lambda, so a following acquire() cannot mix its own callback with them.
    if (!m_waiters.empty())
        QMetaObject::invokeMethod(
            this,
            [waiters = std::exchange(m_waiters, {})]() mutable {
                for (auto& waiter : waiters)
                    waiter(false);
            },
            Qt::QueuedConnection);
}

} // namespace lumrik
