/*
 * Keeps the moment of the last input in m_lastInput, on the clock's uptime, so that idleSeconds
 * can answer without asking the bus. Turning watching on subscribes to the monitor's signal, asks
 * for an idle watch and a user-active watch, and reads the idle time once. From then on a firing
 * of the active watch sets the moment to now, and a firing of the idle watch reads the idle time
 * again and asks for a new active watch. Each request carries the generation it was made in, which
 * changes whenever watching starts or stops, so that old answers change no state. A failure lasts
 * until watching is turned off and on again.
 */
#include "platform/linux/MutterLockInputWatch.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/linux/DBusWhenAnswered.h"
#include "platform/linux/MutterIdleMonitorNames.h"

#include <QDBusPendingCall>
#include <QDBusServiceWatcher>

#include <algorithm>
#include <memory>
#include <utility>

namespace lumrik {

namespace {

using namespace mutterIdleMonitor;

// Takes a reply only with exactly one argument of exactly the given type: UInt for a watch's id,
// ULongLong for an idle time.
std::optional<qulonglong> unsignedArgument(const QDBusMessage& reply, QMetaType::Type type)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1 ||
        reply.arguments().constFirst().metaType().id() != type)
        return std::nullopt;
    return reply.arguments().constFirst().toULongLong();
}

} // namespace

MutterLockInputWatch::MutterLockInputWatch(QDBusConnection bus, Clock& clock, Scheduler& scheduler,
                                           QObject* parent)
    : LockInputWatch(parent), m_bus(std::move(bus)), m_clock(clock), m_scheduler(scheduler)
{}

MutterLockInputWatch::~MutterLockInputWatch()
{
    stop();
}

bool MutterLockInputWatch::isOffered(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return false;
    // The question goes to the bus itself, so a monitor that hangs does not delay it. The caller
    // is blocked meanwhile, for 2000 ms at most, and an error or no reply counts as not offered.
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << kService;
    const QDBusMessage reply = bus.call(ask, QDBus::Block, static_cast<int>(kCallDeadline * 1000));
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1 &&
           reply.arguments().constFirst().toBool();
}

void MutterLockInputWatch::setWatching(bool watching)
{
    // A failure leaves m_watching true, so asking for true again does not retry: it takes false
    // first.
    if (watching == m_watching)
        return;
    if (!watching) {
        stop();
        return;
    }
    ++m_generation;
    m_watching = true;
    m_failed = false;
    // Naming the service makes QtDBus pass on only the signals of its current owner.
    m_bus.connect(kService, kPath, kInterface, kWatchFired, this, SLOT(watchFired(uint)));
    m_owner =
        std::make_unique<QDBusServiceWatcher>(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange);
    // An empty old owner means the service has only just appeared, so no watch was lost.
    connect(m_owner.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& oldOwner, const QString&) {
                // Its watches went with the owner that had them.
                if (oldOwner.isEmpty() || m_failed)
                    return;
                // Forgotten before fail, which would otherwise send removals for ids the departed
                // owner gave out.
                m_idleWatch.reset();
                m_activeWatch.reset();
                fail("left the bus");
            });
    addWatch(QStringLiteral("AddIdleWatch"), {QVariant::fromValue(qulonglong(kSpellEndMs))},
             [this](uint id) { m_idleWatch = id; });
    addUserActiveWatch();
    // The watches tell only of what happens from now on; this gives the last input before them.
    readIdle();
}

std::optional<double> MutterLockInputWatch::idleSeconds()
{
    if (!m_watching || m_failed || !m_lastInput)
        return std::nullopt;
    // With the last input at 100.0 and the uptime at 103.5 this gives 3.5.
    return std::max(0.0, m_clock.uptime() - *m_lastInput);
}

void MutterLockInputWatch::readIdle(std::function<void(std::optional<double>)> done)
{
    // A known idle time is handed over before this returns, so done must be ready to run inside
    // the call.
    if (const auto seconds = idleSeconds()) {
        done(seconds);
        return;
    }
    // Answered once: by the monitor or by the deadline, whichever comes first.
    auto once = std::make_shared<std::function<void(std::optional<double>)>>(std::move(done));
    const quint64 number = ++m_calls;
    // Kept apart from m_deadlines, which fail and stop clear: a question asked here still gets its
    // answer or its deadline after either of them.
    m_reads[number] = ScheduledTask(m_scheduler, m_scheduler.schedule(kCallDeadline, [this, number, once] {
        m_reads.erase(number);
        if (auto answer = std::exchange(*once, nullptr))
            answer(std::nullopt);
    }));
    whenAnswered<QDBusPendingCall>(
        this,
        m_bus.asyncCall(
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetIdletime")),
            static_cast<int>(kCallDeadline * 1000)),
        [this, number, once](const QDBusPendingCall& finished) {
            m_reads.erase(number);
            // Emptying the shared function before it runs leaves null for whichever of reply and
            // deadline comes second.
            auto answer = std::exchange(*once, nullptr);
            if (!answer)
                return;
            // 1500 ms becomes 1.5; an error or another type becomes no value. The result goes to
            // the caller alone, and m_lastInput is left as it was.
            const auto ms = unsignedArgument(finished.reply(), QMetaType::ULongLong);
            answer(ms ? std::optional<double>(static_cast<double>(*ms) / 1000.0) : std::nullopt);
        });
}

void MutterLockInputWatch::watchFired(uint id)
{
    if (!m_watching || m_failed)
        return;
    // An empty optional equals no id, so a firing of a watch not held here passes both comparisons
    // and does nothing.
    if (m_activeWatch == id) {
        // Input after a quiet spell, now; the monitor drops a user-active watch once it fired.
        m_activeWatch.reset();
        m_lastInput = m_clock.uptime();
        return;
    }
    // Unlike the active watch, this one keeps its id after firing and serves every later spell.
    if (m_idleWatch == id) {
        // The spell of input is over: when it ended, and a watch for the next one.
        readIdle();
        addUserActiveWatch();
    }
}

void MutterLockInputWatch::call(const QString& method, const QVariantList& arguments, Answer answer)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    const quint64 number = ++m_calls;
    const quint64 generation = m_generation;
    m_deadlines[number] =
        ScheduledTask(m_scheduler, m_scheduler.schedule(kCallDeadline, [this, number, generation] {
            m_deadlines.erase(number);
            // A deadline from an earlier generation must not fail the present one.
            if (generation == m_generation)
                fail("did not answer in time");
        }));
    whenAnswered<QDBusPendingCall>(
        this, m_bus.asyncCall(message, kLateAnswerMs),
        [this, number, generation, answer = std::move(answer)](const QDBusPendingCall& finished) {
            const bool inTime = m_deadlines.erase(number) > 0;
            const QDBusMessage reply = finished.reply();
            const bool current = inTime && generation == m_generation && m_watching && !m_failed;
            // An error that comes too late does not count as a failure; it goes on to answer with
            // current false.
            if (current && reply.type() != QDBusMessage::ReplyMessage) {
                fail("answered with an error");
                return;
            }
            // Runs for outdated replies as well, since one may name a watch that has to be
            // removed.
            answer(reply, current);
        });
}

void MutterLockInputWatch::addWatch(const QString& method, const QVariantList& arguments,
                                    std::function<void(uint)> take)
{
    call(method, arguments, [this, take = std::move(take)](const QDBusMessage& reply, bool current) {
        const auto id = unsignedArgument(reply, QMetaType::UInt);
        // Without an id there is nothing to remove, so an outdated reply of this kind is simply
        // dropped.
        if (!id) {
            if (current)
                fail("answered something unreadable");
            return;
        }
        if (current)
            take(static_cast<uint>(*id));
        else
            removeWatch(static_cast<uint>(*id));
    });
}

void MutterLockInputWatch::addUserActiveWatch()
{
    // Between the request and its answer m_activeWatch is still empty; without the flag, a second
    // firing of the idle watch in that time would add another watch and the first id would be
    // lost.
    if (m_activeWatch || m_addingActive)
        return;
    m_addingActive = true;
    addWatch(QStringLiteral("AddUserActiveWatch"), {}, [this](uint id) {
        // Reached only by a current answer, so one from an earlier generation cannot clear the
        // flag of a newer request. After a failure it stays set until stop.
        m_addingActive = false;
        m_activeWatch = id;
    });
}

void MutterLockInputWatch::readIdle()
{
    call(QStringLiteral("GetIdletime"), {}, [this](const QDBusMessage& reply, bool current) {
        if (!current)
            return;
        const auto ms = unsignedArgument(reply, QMetaType::ULongLong);
        if (!ms) {
            fail("answered something unreadable");
            return;
        }
        // Input seen since the question was asked stays the newer news.
        const double at = m_clock.uptime() - static_cast<double>(*ms) / 1000.0;
        // Answered at 100.5 with 500 ms, at is 100.0; if the active watch has meanwhile set 101.0,
        // that stays.
        m_lastInput = m_lastInput ? std::max(*m_lastInput, at) : at;
    });
}

// Sent without call and its deadline, so an unanswered removal cannot count as a failure of the
// monitor.
void MutterLockInputWatch::removeWatch(uint id)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("RemoveWatch"));
    message << id;
    // Nothing waits for the answer: a watch the monitor no longer has is gone either way.
    m_bus.asyncCall(message, static_cast<int>(kCallDeadline * 1000));
}

void MutterLockInputWatch::fail(const char* why)
{
    // Several calls can be under way when the first one fails; only that one logs and cleans up.
    if (m_failed)
        return;
    m_failed = true;
    qCInfo(log::faceUnlock).noquote()
        << QStringLiteral("No return input: the desktop's idle monitor %1").arg(QString::fromLatin1(why));
    m_lastInput.reset();
    // Replies that still come find no deadline and count as outdated, so watches they name are
    // removed. m_watching and m_owner stay as they are until stop.
    m_deadlines.clear();
    for (auto* watch : {&m_idleWatch, &m_activeWatch}) {
        if (*watch)
            removeWatch(**watch);
        watch->reset();
    }
}

void MutterLockInputWatch::stop()
{
    // Lets the destructor call this whether or not watching was already turned off.
    if (!m_watching)
        return;
    // Answers still on their way belong to this watch: the watches they name are removed as they come.
    ++m_generation;
    m_watching = false;
    m_bus.disconnect(kService, kPath, kInterface, kWatchFired, this, SLOT(watchFired(uint)));
    m_owner.reset();
    m_deadlines.clear();
    for (auto* watch : {&m_idleWatch, &m_activeWatch}) {
        if (*watch)
            removeWatch(**watch);
        watch->reset();
    }
    // The answer to a request still under way will be outdated and never reach the code that
    // clears this, so the next start could not ask for an active watch.
    m_addingActive = false;
    m_lastInput.reset();
}

} // namespace lumrik
