/*
 * Passes power readings on to the published battery values, the charging heads-up and the alert
 * tracker. Settings arrive through configure(), which starts following when the heads-up or an
 * alert is wanted and stops when none is. While following, change notices and a slow fallback
 * timer both lead to refresh() and on to applyPowerState(). stop() undoes what configure() began,
 * so each follow() of the source is matched by one unfollow().
 */
#include "activities/BatteryMonitor.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

namespace lumrik {

BatteryMonitor::BatteryMonitor(Environment environment) : m_environment(std::move(environment))
{
    followSettings();
}

BatteryMonitor::~BatteryMonitor()
{
    // The settings observer stops first, so a settings change cannot start the following again
    // after stop().
    m_settingsObserver.stop();
    stop();
}

void BatteryMonitor::followSettings()
{
    SettingsManager* settings = m_environment.settings;
    if (!settings)
        return;
    m_settingsObserver.follow(
        [this, settings] { configure(settings->chargingHUDEnabled(), settings->batteryAlerts()); });
}

void BatteryMonitor::configure(bool showsChargingHUD, const BatteryAlertOptions& alertOptions)
{
    m_showsChargingHUD = showsChargingHUD;
    m_alertOptions = alertOptions;
    if (!showsChargingHUD) {
        hideChargingHUD();
        if (!alertOptions.unplugged && !alertOptions.low && !alertOptions.full) {
            if (m_isMonitoring)
                stop();
            return;
        }
    }
    // When already following, only the stored options change; the last reading and the tracker's
    // memory are kept.
    if (m_isMonitoring || !m_environment.source || !m_environment.scheduler)
        return;
    // Set before refresh() is called, since refresh() does nothing while this is false.
    m_isMonitoring = true;
    // Memory of an earlier run is dropped, so the first reading is a new starting point: a charger
    // connected in between raises neither heads-up nor alert.
    m_lastState.reset();
    m_alertTracker = {};
    PowerSource* source = m_environment.source;
    m_sourceConnection = QObject::connect(source, &PowerSource::changed, source, [this] { refresh(); });
    source->follow();
    refresh();
    startRefreshTimer();
}

void BatteryMonitor::stop()
{
    m_isMonitoring = false;
    m_refreshTimer.cancel();
    m_dismissTask.cancel();
    // The connection also records that follow() was called. A second stop(), or one on a monitor
    // without a source, therefore never reaches the source pointer.
    if (m_sourceConnection) {
        QObject::disconnect(m_sourceConnection);
        m_sourceConnection = {};
        m_environment.source->unfollow();
    }
    m_showChargingNotification.set(false);
}

void BatteryMonitor::startRefreshTimer()
{
    // A fallback: changes come as notices; this only catches one that was missed.
    m_refreshTimer =
        ScheduledTask(*m_environment.scheduler, m_environment.scheduler->schedule(kRefreshSeconds, [this] {
            if (!m_isMonitoring)
                return;
            m_environment.source->reread();
            refresh();
            // Each run schedules the next one, which keeps the 300 s rhythm until stop() cancels
            // it.
            startRefreshTimer();
        }));
}

void BatteryMonitor::refresh()
{
    if (!m_isMonitoring)
        return;
    // When the source has no reading, the published values stay as they were.
    if (const std::optional<PowerSourceState> state = m_environment.source->current())
        applyPowerState(*state);
}

void BatteryMonitor::applyPowerState(const PowerSourceState& state)
{
    enum class Change { None, Show, Hide };
    Change change = Change::None;
    // A change needs two readings that both have a battery, so a first reading on AC shows no
    // heads-up.
    if (m_lastState && m_lastState->hasBattery && state.hasBattery) {
        if (!m_lastState->isOnAC && state.isOnAC)
            change = Change::Show;
        else if (m_lastState->isOnAC && !state.isOnAC)
            change = Change::Hide;
    }
    if (!m_lastState || m_lastState->hasBattery != state.hasBattery || m_lastState->isOnAC != state.isOnAC)
        qCDebug(log::app) << "Power source:" << (state.hasBattery ? "a battery," : "no battery,")
                          << (state.isOnAC ? "on AC" : "on battery");
    m_lastState = state;
    m_hasBattery.set(state.hasBattery);
    m_isOnAC.set(state.isOnAC);
    m_isCharging.set(state.isCharging);
    // An unknown level is published as 100, while the tracker below gets the reading itself with
    // the level still absent.
    m_batteryLevel.set(state.batteryLevel.value_or(100));
    const double now = m_environment.clock ? m_environment.clock->uptime() : 0;
    for (const BatteryAlert& alert : m_alertTracker.evaluate(state, now, m_alertOptions)) {
        if (m_environment.post)
            m_environment.post(alert.notification());
    }
    if (change == Change::Show && m_showsChargingHUD)
        showChargingHUD();
    else if (change == Change::Hide)
        hideChargingHUD();
}

void BatteryMonitor::showChargingHUD()
{
    // The old timer is dropped so it cannot cut a new showing short: calls at 0 and 3 s hide the
    // heads-up at 7.5 s, not at 4.5 s.
    m_dismissTask.cancel();
    if (m_showChargingNotification.set(true))
        qCDebug(log::app) << "Charging heads-up shown at" << batteryLevel() << "percent";
    // Without a scheduler the heads-up stays until something else hides it.
    if (!m_environment.scheduler)
        return;
    m_dismissTask =
        ScheduledTask(*m_environment.scheduler,
                      m_environment.scheduler->schedule(kHeadsUpSeconds, [this] { hideChargingHUD(); }));
}

void BatteryMonitor::hideChargingHUD()
{
    m_dismissTask.cancel();
    if (m_showChargingNotification.set(false))
        qCDebug(log::app) << "Charging heads-up hidden";
}

} // namespace lumrik
