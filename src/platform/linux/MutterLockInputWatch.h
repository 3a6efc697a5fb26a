#pragma once

#include "platform/LockInputWatch.h"
#include "platform/Scheduler.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <functional>
#include <map>
#include <memory>

class QDBusServiceWatcher;

namespace lumrik {

class Clock;

// The user's input on a Wayland desktop, where no X11 input is seen: GNOME's idle monitor on the session bus
// (org.gnome.Mutter.IdleMonitor). While watching it holds two watches there: a user-active watch, which
// fires at the first input after a quiet spell, and an idle watch, which fires when a spell of input has
// ended (the idle time is read again then and the user-active watch set anew). The idle time is read once
// when watching starts and follows the clock in between. No keys are seen. Every call is asynchronous with a
// deadline on the scheduler; a monitor that answers an error, does not answer in time or leaves the bus gives
// no idle time until watching starts again, with one log line. The watches exist only while watching: they
// are removed when it stops, and those added by answers that came too late are removed at once.
class MutterLockInputWatch final : public LockInputWatch {
    Q_OBJECT
public:
    // How long a call may take before the monitor counts as not answering.
    static constexpr double kCallDeadline = 2.0;
    // The quiet that ends a spell of input: well under the absence that counts as a return.
    static constexpr quint64 kSpellEndMs = 500;

    MutterLockInputWatch(QDBusConnection bus, Clock& clock, Scheduler& scheduler, QObject* parent = nullptr);
    ~MutterLockInputWatch() override;

    // Whether the bus has the idle monitor now (asks the bus, waiting at most kCallDeadline).
    static bool isOffered(const QDBusConnection& bus);

    void setWatching(bool watching) override;
    bool isWatching() const override { return m_watching; }
    std::optional<double> idleSeconds() override;
    // Asks the monitor when the idle time is not known yet: no answer within kCallDeadline gives none.
    void readIdle(std::function<void(std::optional<double>)> done) override;

private Q_SLOTS:
    void watchFired(uint id);

private:
    using Answer = std::function<void(const QDBusMessage& reply, bool current)>;
    // Calls the monitor; answer runs once it replies (current: for this watch, before its deadline and
    // while the monitor still counts as working).
    void call(const QString& method, const QVariantList& arguments, Answer answer);
    // Adds a watch; take gets its id when the answer is current, else the watch is removed at once.
    void addWatch(const QString& method, const QVariantList& arguments, std::function<void(uint)> take);
    void addUserActiveWatch();
    void readIdle();
    void removeWatch(uint id);
    void fail(const char* why);
    void stop();

    QDBusConnection m_bus;
    Clock& m_clock;
    Scheduler& m_scheduler;
    bool m_watching = false;
    bool m_failed = false;
    quint64 m_generation = 0;
    quint64 m_calls = 0;
    // The last input, on the clock's uptime.
    std::optional<double> m_lastInput;
    std::optional<uint> m_idleWatch;
    std::optional<uint> m_activeWatch;
    bool m_addingActive = false;
    std::unique_ptr<QDBusServiceWatcher> m_owner;
    std::map<quint64, ScheduledTask> m_deadlines;
    // The deadlines of readIdle's questions.
    std::map<quint64, ScheduledTask> m_reads;
};

} // namespace lumrik
