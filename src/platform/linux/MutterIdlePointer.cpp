/*
 * Turns the end of each spell of input into one inputEnded signal, by way of a single idle watch
 * held between start and stop. start subscribes and asks for the watch, the reply gives its id,
 * and a firing with that id leads to a question for the idle time, whose answer is emitted. Calls
 * whose answer matters go through ask, which gives each a deadline and the number of the attempt
 * it belongs to. start and stop both raise that number, so a reply from an earlier attempt is told
 * apart from a current one.
 */
#include "platform/linux/MutterIdlePointer.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/linux/DBusWhenAnswered.h"
#include "platform/linux/MutterIdleMonitorNames.h"

#include <QDBusPendingCall>

#include <utility>

namespace lumrik {

namespace {

using namespace mutterIdleMonitor;

// The one argument of a reply, of the D-Bus type named by signature ("u", "t").
std::optional<qulonglong> onlyArgument(const QDBusMessage& reply, const char* signature)
{
    // An equal signature also means exactly one argument, so constFirst has something to read; an
    // error or another type gives nullopt rather than a 0 that would pass for an id or an idle
    // time.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String(signature))
        return std::nullopt;
    return reply.arguments().constFirst().toULongLong();
}

} // namespace

MutterIdlePointer::MutterIdlePointer(QDBusConnection bus, Clock& clock, Scheduler& scheduler,
                                     double callDeadline, QObject* parent)
    : CompositorPointer(parent), m_bus(std::move(bus)), m_clock(clock), m_scheduler(scheduler),
      m_callDeadline(callDeadline)
{}

MutterIdlePointer::~MutterIdlePointer()
{
    stop();
}

void MutterIdlePointer::start()
{
    ++m_attempt;
    if (!m_bus.isConnected()) {
        fail(QStringLiteral("there is no session bus"));
        return;
    }
    // Naming the service makes QtDBus pass on only the signals of its current owner.
    m_listening = m_bus.connect(kService, kPath, kInterface, kWatchFired, this, SLOT(watchFired(uint)));
    ask(QStringLiteral("AddIdleWatch"), {QVariant::fromValue(qulonglong(kSpellEndMs))},
        [this](const QDBusMessage& reply, bool current) {
            const auto id = onlyArgument(reply, "u");
            // With a deadline of 5 s, an answer after 7 s arrives here with current false, yet its
            // watch exists in the monitor and has to be removed by the id it names.
            if (!current) {
                // Asked for by an opening that has ended since.
                if (id)
                    removeWatch(uint(*id));
                return;
            }
            if (!id) {
                fail(QStringLiteral("its idle monitor did not add a watch (%1)").arg(reply.errorName()));
                return;
            }
            m_watch = uint(*id);
            qCDebug(log::app) << "GNOME tells when input ends while the notch is open";
        });
}

void MutterIdlePointer::stop()
{
    // Replies still on their way now belong to an older attempt, and with their deadlines
    // forgotten they count as late too.
    ++m_attempt;
    m_deadlines.clear();
    if (m_listening)
        m_bus.disconnect(kService, kPath, kInterface, kWatchFired, this, SLOT(watchFired(uint)));
    m_listening = false;
    // m_watch is emptied before the call goes out, so a second stop, as from the destructor,
    // removes nothing twice.
    if (m_watch)
        removeWatch(*std::exchange(m_watch, std::nullopt));
}

void MutterIdlePointer::watchFired(uint id)
{
    if (!m_watch || id != *m_watch)
        return;
    // Asked at 100.00 and answered at 100.02 with 250 ms, the last input is at most 0.02 + 0.25 =
    // 0.27 s ago.
    const double asked = m_clock.uptime();
    ask(QStringLiteral("GetIdletime"), {}, [this, asked](const QDBusMessage& reply, bool current) {
        const auto idleMs = onlyArgument(reply, "t");
        // An unreadable answer only loses this one signal: the watch stays held and its next
        // firing asks again.
        if (!current || !idleMs)
            return;
        // Mutter measured the idle time between the question and this answer.
        Q_EMIT inputEnded(m_clock.uptime() - asked + double(*idleMs) / 1000.0);
    });
}

void MutterIdlePointer::ask(const QString& method, const QVariantList& arguments,
                            std::function<void(const QDBusMessage& reply, bool current)> next)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call.setArguments(arguments);
    // Numbers are not reused across attempts, so a late reply cannot erase the deadline of a newer
    // call.
    const quint64 number = ++m_calls;
    const quint64 attempt = m_attempt;
    m_deadlines[number] = ScheduledTask(m_scheduler, m_scheduler.schedule(m_callDeadline, [this, number] {
        m_deadlines.erase(number);
        fail(QStringLiteral("its idle monitor did not answer in time"));
    }));
    whenAnswered<QDBusPendingCall>(
        this, m_bus.asyncCall(call, kLateAnswerMs),
        [this, number, attempt, next = std::move(next)](const QDBusPendingCall& done) {
            // erase gives 0 when the deadline has run or stop has cleared the map.
            const bool inTime = m_deadlines.erase(number) > 0;
            next(done.reply(), inTime && attempt == m_attempt);
        });
}

void MutterIdlePointer::removeWatch(uint id)
{
    // Nothing waits for the answer: a watch the monitor no longer has is gone either way.
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("RemoveWatch"));
    call << id;
    m_bus.asyncCall(call, int(m_callDeadline * 1000));
}

void MutterIdlePointer::fail(const QString& why)
{
    // Told once: every opening of the notch tries again.
    if (!std::exchange(m_toldFailure, true))
        qCWarning(log::app).noquote()
            << QStringLiteral(
                   "When input ends cannot be asked of GNOME: %1. The open notch may stay open after "
                   "the pointer leaves it onto a Wayland window")
                   .arg(why);
    // Also drops the subscription and any watch held, so the next start begins from nothing.
    stop();
}

} // namespace lumrik
