#pragma once

#include "platform/CompositorPointer.h"
#include "platform/Scheduler.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace lumrik {

class Clock;

// GNOME's word on the pointer: Mutter tells an X11 program nothing of where the pointer is (no script runs
// in it, its introspection and screenshot interfaces answer only its own programs, and a remote desktop or
// screen cast session shows the sharing mark in the top bar), but its idle monitor (org.gnome.Mutter
// .IdleMonitor on the session bus) tells when the input of a spell has ended, and how long ago its last input
// came, which says whether the X server heard it. While watched it holds one idle watch there, which fires
// kSpellEndMs after each spell's last input; the idle time is then read, and inputEnded says at most how long
// ago that input came (the idle time and the question's round trip). The watch is removed as the last
// watcher goes (one answered after that, or after its deadline, is removed as the answer comes), so nothing
// runs in Mutter or here otherwise. Every call is asynchronous with a deadline on the scheduler; a monitor
// that refuses or does not answer in time is told of once, and asked again at the next watch. Only the
// monitor's own signals are heard. GUI thread.
class MutterIdlePointer final : public CompositorPointer {
    Q_OBJECT
public:
    static constexpr double kCallDeadline = 5;
    // The quiet after a spell's last input that ends it.
    static constexpr quint64 kSpellEndMs = 250;

    // The round trips are measured on clock, the deadlines kept on scheduler.
    MutterIdlePointer(QDBusConnection bus, Clock& clock, Scheduler& scheduler,
                      double callDeadline = kCallDeadline, QObject* parent = nullptr);
    ~MutterIdlePointer() override;

    // The idle watch is held (its addition was answered).
    bool isWatching() const { return m_watch.has_value(); }

protected:
    void start() override;
    void stop() override;

private Q_SLOTS:
    void watchFired(uint id);

private:
    // Runs next with the reply once it comes (answered or refused, also after its deadline); current: within
    // the deadline and the attempt still running.
    void ask(const QString& method, const QVariantList& arguments,
             std::function<void(const QDBusMessage& reply, bool current)> next);
    void removeWatch(uint id);
    void fail(const QString& why);

    QDBusConnection m_bus;
    Clock& m_clock;
    Scheduler& m_scheduler;
    double m_callDeadline;
    bool m_listening = false;
    bool m_toldFailure = false;
    quint64 m_attempt = 0;
    quint64 m_calls = 0;
    std::map<quint64, ScheduledTask> m_deadlines;
    std::optional<uint> m_watch;
};

} // namespace lumrik
