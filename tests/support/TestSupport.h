#pragma once

#include "common/NotchStateChanges.h"
#include "platform/Clock.h"
#include "platform/HotKeys.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "platform/SessionEvents.h"
#include "platform/UserDefaults.h"
#include "support/QtPrinters.h"

#include <QPoint>
#include <QStringList>

#include <QTemporaryDir>
#include <functional>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace lumrik::test {

// Whether a screen reader that asks parent's interface what is at point (in parent's coordinates), and so
// on down, comes to layer.
bool readsAt(QWidget& parent, const QWidget* layer, QPoint point);

// Runs the event loop until condition holds or timeoutMs pass; answers the condition. For waiting on
// other processes (buses, X servers), never for timed logic of our own.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

// A clock and frames nothing advances, for views whose motion a test leaves where it starts (unless the
// test finishes it).
ManualClock& stillClock();
ManualScheduler& stillFrames();

// Takes out the translations a test installed, forgets the language they were of and puts the English plural
// forms back, as the test main leaves the application.
void removeTranslators();

// A user-defaults store over a file in its own temporary folder.
class TempDefaults {
public:
    TempDefaults();
    UserDefaults& operator*() { return *m_defaults; }
    UserDefaults* operator->() { return m_defaults.get(); }
    QString path() const { return m_dir.filePath(QStringLiteral("defaults.conf")); }
    // A fresh store over the same file, as the next start of the program would read it.
    std::unique_ptr<UserDefaults> reopen();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<UserDefaults> m_defaults;
};

// An observed value a test sets where the program reads a state of the system through a function (asleep,
// locked, a notch open): the service's observer runs after each change, as with the real state.
template <class T> class ObservedValue {
public:
    explicit ObservedValue(T initial = T{}) : m_value(m_registrar, std::move(initial)) {}
    const T& get() const { return m_value.get(); }
    const T& operator()() const { return m_value.get(); }
    void set(T value) { m_value.set(std::move(value)); }

private:
    ObservationRegistrar m_registrar;
    Observed<T> m_value;
};

// Records every opening and closing a notch state channel is told, in order.
class NotchStateLog {
public:
    struct Change {
        std::optional<QString> screenID;
        bool open = false;
        bool operator==(const Change&) const = default;
    };
    explicit NotchStateLog(NotchStateChanges& changes);
    const std::vector<Change>& changes() const { return m_changes; }
    void clear() { m_changes.clear(); }

private:
    QObject m_context;
    std::vector<Change> m_changes;
};

// A desktop session whose state the test sets; its signals are emitted by the test.
class FakeSession final : public SessionEvents {
public:
    bool locked = false;
    bool onConsole = true;
    bool displayAsleep = false;
    bool screensaver = false;
    bool sessionSaysLocked() const override { return locked; }
    bool sessionIsOnConsole() const override { return onConsole; }
    bool mainDisplayIsAsleep() const override { return displayAsleep; }
    bool screensaverIsRunning() const override { return screensaver; }
};

// System-wide hot keys that record every grab and release; grabs succeed unless refuseWith is set.
class FakeHotKeys final : public HotKeys {
public:
    QStringList calls;
    int refuseWith = 0;
    int grab(quint32 id, int keyCode, quint32 modifiers) override
    {
        calls << QStringLiteral("grab %1 %2 %3").arg(id).arg(keyCode).arg(modifiers, 0, 16);
        return refuseWith;
    }
    void release(quint32 id) override { calls << QStringLiteral("release %1").arg(id); }
    // A press at a time stamp of the desktop's (0: none noted).
    void press(quint32 id, quint32 time = 0)
    {
        if (time != 0)
            notePressTime(time);
        Q_EMIT pressed(id);
    }
};

} // namespace lumrik::test
