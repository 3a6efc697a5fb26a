#include "notch/FullScreenMonitor.h"

#include "platform/ScreenParameterWatcher.h"
#include "settings/SettingsManager.h"

namespace lumrik {

FullScreenMonitor::FullScreenMonitor(WindowWatch& watch, ScreensProvider screens, SettingsManager& settings,
                                     Scheduler& scheduler, qint64 ownPid, ScreenParameterWatcher& displays,
                                     QObject* parent)
    : QObject(parent), m_watch(watch), m_screens(std::move(screens)), m_settings(settings),
      m_scheduler(scheduler), m_ownPid(ownPid)
{
    connect(&m_watch, &WindowWatch::changed, this, &FullScreenMonitor::scheduleSettleCheck);
    connect(&displays, &ScreenParameterWatcher::changed, this, &FullScreenMonitor::scheduleSettleCheck);
    refresh();
}

void FullScreenMonitor::scheduleSettleCheck()
{
    refresh();
    m_settleCheck = ScheduledTask(m_scheduler, m_scheduler.schedule(kSettleDelay, [this] { refresh(); }));
}

void FullScreenMonitor::refresh()
{
    // The setting is read at each refresh, not followed: a switch shows at the next check.
    m_fullScreenScreenIDs.set(m_settings.hideInFullScreen() ? scan() : QSet<QString>{});
}

QSet<QString> FullScreenMonitor::scan() const
{
    return fullScreens(m_screens(), m_watch.frontApplication(), m_ownPid);
}

QSet<QString> FullScreenMonitor::fullScreens(const QList<Screen>& screens,
                                             const std::optional<FrontApplication>& front, qint64 ownPid)
{
    QSet<QString> full;
    if (!front || front->pid == ownPid)
        return full;
    for (const Screen& screen : screens) {
        const QRectF bounds(screen.bounds);
        for (const FrontWindow& window : front->windows) {
            const QRectF& f = window.frame;
            const bool fullScreenHere = window.fullScreenState && bounds.contains(f.center());
            const bool covers = f.left() <= bounds.left() + 0.5 && f.top() <= bounds.top() + 0.5 &&
                                f.right() >= bounds.right() - 0.5 && f.bottom() >= bounds.bottom() - 0.5;
            if (fullScreenHere || covers) {
                full.insert(screen.id);
                break;
            }
        }
    }
    return full;
}

} // namespace lumrik
