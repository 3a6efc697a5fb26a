#pragma once

#include "common/OpenNotches.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

namespace lumrik {

class AudioActivityMonitor;
class NotchStateChanges;
class SessionEvents;

// The one place that learns that nobody is looking at the screen: sleep, sleeping displays, a locked
// screen, the screensaver, or a session switched away. Its flags, audio playback and the open notches are
// followed as one by Observer::followChanges: a follower of any of them hears every change of any of
// them. Every other reader reads them as plain values.
class SystemActivity : public QObject {
    Q_OBJECT
public:
    enum class Reason { SystemAsleep, DisplaysAsleep, ScreenLocked, Screensaver, SessionInactive };

    // Installs its observations; reads no state: every flag is false until the first event or reconcile.
    SystemActivity(SessionEvents& session, AudioActivityMonitor& audio, Scheduler& scheduler,
                   NotchStateChanges& notchStates, QObject* parent = nullptr);
    ~SystemActivity() override;

    // The program's monitor over the desktop session, PulseAudio and the real scheduler.
    static SystemActivity& shared();

    // The session it follows, for services that react to its events themselves.
    SessionEvents& session() const { return m_session; }
    bool isSuspended() const { return observed(m_isSuspended); }
    bool isScreenLocked() const { return observed(m_isScreenLocked); }
    bool isDisplayAsleep() const { return observed(m_isDisplayAsleep); }
    bool isScreensaverRunning() const { return observed(m_isScreensaverRunning); }
    bool isAudioRunning() const { return observed(m_isAudioRunning); }
    const OpenNotches& openNotches() const { return observed(m_openNotches); }
    const QString& lastChangeSource() const { return m_lastChangeSource; }
    const QSet<Reason>& reasons() const { return m_reasons; }
    bool hasReconcileTimer() const { return m_reconcileTimer.isPending(); }

    // Seconds of the reconcile period, and of the lock confirmation checks after a lock or unlock notice.
    static constexpr double kReconcileInterval = 30.0;
    static constexpr double kLockChecks[] = {0.1, 0.25, 0.5, 1.0, 2.0};

    // Names of the events, as recorded in lastChangeSource.
    static QString sourceName(const char* event);

private:
    void observe(void (SessionEvents::*signal)(), const char* name, std::function<void()> effect);
    void addReason(Reason reason);
    void removeReason(Reason reason);
    void publish();
    template <class T> const T& observed(const T& field) const
    {
        m_observation.accessForChangeFollowers(&m_observation);
        return field;
    }
    void announce() { m_observation.didChange(&m_observation); }
    void updateReconcileTimer();
    void scheduleReconcile();
    void screenLockEvent(bool locked);
    void confirmLock(bool locked, QString source, int check);
    void refreshSession();
    void apply(bool locked);

    SessionEvents& m_session;
    AudioActivityMonitor& m_audio;
    Scheduler& m_scheduler;
    ObservationRegistrar m_observation;
    QSet<Reason> m_reasons;
    ScheduledTask m_reconcileTimer;
    ScheduledTask m_lockConfirmation;
    bool m_isSuspended = false;
    bool m_isScreenLocked = false;
    bool m_isDisplayAsleep = false;
    bool m_isScreensaverRunning = false;
    bool m_isAudioRunning = true;
    OpenNotches m_openNotches;
    QString m_lastChangeSource = QStringLiteral("launch");
};

} // namespace lumrik
