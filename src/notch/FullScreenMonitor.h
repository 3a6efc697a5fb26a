#pragma once

#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "platform/WindowWatch.h"

#include <QRect>
#include <QSet>
#include <QString>

#include <functional>

namespace lumrik {

class ScreenParameterWatcher;

class SettingsManager;

// The displays on which the user works full screen: a window of the frontmost other application is full
// screen there or covers the display entirely. Empty while hideInFullScreen is off.
class FullScreenMonitor : public QObject {
    Q_OBJECT
public:
    struct Screen {
        QString id;
        QRect bounds;
    };
    using ScreensProvider = std::function<QList<Screen>()>;

    // Starts at once: observes the window watch and screen changes, and refreshes.
    FullScreenMonitor(WindowWatch& watch, ScreensProvider screens, SettingsManager& settings,
                      Scheduler& scheduler, qint64 ownPid, ScreenParameterWatcher& displays,
                      QObject* parent = nullptr);
    static FullScreenMonitor& shared();

    QSet<QString> fullScreenScreenIDs() const { return m_fullScreenScreenIDs.get(); }

    // Refreshes now and once more 0.6 s later (a burst refreshes at each notice and once after the last).
    void scheduleSettleCheck();
    void refresh();
    // The full-screen displays now, whatever the setting.
    QSet<QString> scan() const;

    // The rule itself: which screens the front application's windows make full.
    static QSet<QString> fullScreens(const QList<Screen>& screens,
                                     const std::optional<FrontApplication>& front, qint64 ownPid);

    // Hands activation to the file manager after files were revealed there. The file manager that
    // xdg-open starts takes the focus by itself on Linux desktops: nothing to do.
    static void yieldActivationToFinder() {}

    static constexpr double kSettleDelay = 0.6;

private:
    WindowWatch& m_watch;
    ScreensProvider m_screens;
    SettingsManager& m_settings;
    Scheduler& m_scheduler;
    qint64 m_ownPid;
    ObservationRegistrar m_registrar;
    Observed<QSet<QString>> m_fullScreenScreenIDs{m_registrar};
    ScheduledTask m_settleCheck;
};

} // namespace lumrik
