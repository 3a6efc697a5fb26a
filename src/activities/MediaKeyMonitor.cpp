/*
 * Publishes volume and backlight levels and shows a brief heads-up when one moves by more than a
 * threshold. Volume arrives through outputChanged. Brightness is read by readBrightness, which is
 * woken by change notices or by the timer that updateBrightnessPolling replans after a read.
 * m_motion and m_gate decide whether a brightness change is shown or merely recorded, and
 * powerSourceChanged tells the gate about charger switches.
 */
#include "activities/MediaKeyMonitor.h"

#include "platform/BacklightSource.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

double clampedLevel(double level)
{
    // Tested before clamping, since std::clamp passes NaN through; an infinite level also becomes
    // 0, not 1.
    return std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0.0;
}

// A level that moved by more than the threshold (a step of exactly 0.01 is none, whatever the rounding).
bool isChange(double level, double last)
{
    return std::abs(level - last) > MediaKeyMonitor::kChangeThreshold + 1e-9;
}

} // namespace

MediaKeyMonitor::MediaKeyMonitor(Environment environment) : m_environment(std::move(environment))
{
    if (SettingsManager* settings = m_environment.settings)
        m_settingsObserver.follow([this, settings] { setEnabled(settings->mediaKeyHUDEnabled()); });
}

MediaKeyMonitor::~MediaKeyMonitor()
{
    // The observer stops first so that a settings change cannot enable the monitor again.
    // Disabling then runs stop, which calls into the audio and backlight sources, so those must
    // outlive an enabled monitor.
    m_settingsObserver.stop();
    setEnabled(false);
}

double MediaKeyMonitor::now() const
{
    return m_environment.clock ? m_environment.clock->uptime() : 0;
}

void MediaKeyMonitor::setLevels(double volume, double brightness)
{
    m_volume.set(volume);
    m_brightness.set(brightness);
}

void MediaKeyMonitor::setEnabled(bool enabled)
{
    if (enabled == m_isEnabled || (enabled && !m_environment.scheduler))
        return;
    // Set before start, because outputChanged and updateBrightnessPolling, both reached from
    // there, do nothing while it is false.
    m_isEnabled = enabled;
    if (enabled)
        start();
    else
        stop();
}

void MediaKeyMonitor::start()
{
    m_sink.reset(); // the first output heard is taken silently
    // Connected before follow so that an output announced during that call is not missed;
    // currentOutput covers one already known. Should both deliver it, the second has the same sink
    // and level and is ignored.
    if (AudioSystem* audio = m_environment.audio) {
        m_audioConnection =
            QObject::connect(audio, &AudioSystem::outputChanged, audio,
                             [this](const std::optional<AudioOutput>& output) { outputChanged(output); });
        audio->follow();
        if (audio->currentOutput())
            outputChanged(audio->currentOutput());
    }
    m_wasSuspended = suspended();
    if (BacklightSource* backlight = m_environment.backlight)
        m_backlightConnection = QObject::connect(backlight, &BacklightSource::changed, backlight,
                                                 [this] { brightnessNotified(); });
    refreshBrightness(true);
    if (PowerSource* power = m_environment.power) {
        // The baseline for the first notice: without it powerSourceChanged could not tell a switch
        // from the initial state.
        m_lastPowerState = power->current();
        m_powerConnection =
            QObject::connect(power, &PowerSource::changed, power, [this] { powerSourceChanged(); });
    }
    m_activity.followChanges([this] { (void)suspended(); }, [this] { systemActivityChanged(); });
}

void MediaKeyMonitor::stop()
{
    m_pollTimer.cancel();
    m_pollInterval.reset();
    m_activity.stop();
    if (m_notifiedDisplay && m_environment.backlight)
        m_environment.backlight->watch(std::nullopt);
    m_notifiedDisplay.reset();
    m_notificationsTrusted = false;
    QObject::disconnect(m_backlightConnection);
    QObject::disconnect(m_powerConnection);
    m_lastPowerState.reset();
    m_gate = {};
    m_brightnessDisplay.reset();
    m_brightnessSupported = false;
    m_notificationRead.cancel();
    m_volumeDismiss.cancel();
    m_brightnessDismiss.cancel();
    // The connection doubles as the record that start called follow, which keeps follow and
    // unfollow paired.
    if (m_audioConnection) {
        QObject::disconnect(m_audioConnection);
        m_audioConnection = {};
        m_environment.audio->unfollow();
    }
    m_sink.reset();
    m_showVolumeNotification.set(false);
    m_showBrightnessNotification.set(false);
}

void MediaKeyMonitor::outputChanged(const std::optional<AudioOutput>& output)
{
    if (!m_isEnabled || !output)
        return;
    const double level = clampedLevel(output->level);
    if (m_sink != output->sink) {
        // Another output became the default: its level is taken without a heads-up.
        m_sink = output->sink;
        qCDebug(log::app).noquote() << "Volume: following" << log::escaped(output->sink) << "at" << level;
        m_volume.set(level);
        m_lastNotifiedVolume = level;
        return;
    }
    // The baseline stays put on a small step, so slow changes add up: from 0.500, a move to 0.506
    // is ignored, but 0.512 then differs by 0.012 and is shown.
    if (!isChange(level, m_lastNotifiedVolume))
        return; // a mute, or a step too small to show
    m_volume.set(level);
    m_lastNotifiedVolume = level;
    showVolumeHUD();
}

void MediaKeyMonitor::showVolumeHUD()
{
    // Each call replaces the planned dismissal, so during repeated steps the heads-up stays until
    // kHeadsUpSeconds after the last one.
    m_volumeDismiss.cancel();
    if (m_showVolumeNotification.set(true))
        qCDebug(log::app) << "Volume heads-up shown at" << m_volume.peek();
    m_volumeDismiss = ScheduledTask(
        *m_environment.scheduler,
        m_environment.scheduler->schedule(kHeadsUpSeconds, [this] { m_showVolumeNotification.set(false); }));
}

void MediaKeyMonitor::showBrightnessHUD()
{
    m_brightnessDismiss.cancel();
    if (m_showBrightnessNotification.set(true))
        qCDebug(log::app) << "Brightness heads-up shown at" << m_brightness.peek();
    m_brightnessDismiss =
        ScheduledTask(*m_environment.scheduler, m_environment.scheduler->schedule(kHeadsUpSeconds, [this] {
            m_showBrightnessNotification.set(false);
        }));
}

void MediaKeyMonitor::hideBrightnessHUD()
{
    m_brightnessDismiss.cancel();
    m_showBrightnessNotification.set(false);
}

void MediaKeyMonitor::refreshBrightness(bool initial)
{
    BacklightSource* backlight = m_environment.backlight;
    if (!backlight)
        return;
    const std::optional<QString> display = backlight->preferredDevice();
    const bool same = display == m_brightnessDisplay;
    m_brightnessDisplay = display;
    const std::optional<double> level = display ? backlight->level(*display) : std::nullopt;
    // m_brightnessSupported keeps its value here: a device that was readable before is still
    // polled for its return, while one not yet readable since start causes no polling.
    if (!level) {
        m_brightnessAvailable.set(false);
    } else {
        // The level becomes the baseline silently, so starting, resuming or changing device is not
        // mistaken for the user moving it.
        if (initial || !same || !m_brightnessAvailable.peek()) {
            m_brightness.set(*level);
            m_lastNotifiedBrightness = *level;
        }
        m_brightnessSupported = true;
        m_brightnessAvailable.set(true);
    }
    // m_notifiedDisplay is set just when the watch succeeds. After a failure it stays empty, so
    // the next refresh tries again and the slow poll does the work meanwhile.
    if (m_brightnessSupported && display != m_notifiedDisplay) {
        if (m_notifiedDisplay)
            backlight->watch(std::nullopt);
        m_notifiedDisplay.reset();
        m_notificationsTrusted = false;
        if (display && backlight->watch(display)) {
            m_notifiedDisplay = display;
            m_notificationsTrusted = true;
        }
    }
    updateBrightnessPolling();
}

void MediaKeyMonitor::brightnessNotified()
{
    if (!m_isEnabled || !m_notifiedDisplay || suspended())
        return;
    // Recorded for each accepted notice, even when a read is already pending, because
    // readBrightness judges from this time whether notices still arrive.
    m_lastBrightnessNotificationAt = now();
    m_notificationsTrusted = true;
    if (m_notificationRead.isPending())
        return; // one read per burst of notices
    m_notificationRead = ScheduledTask(
        *m_environment.scheduler, m_environment.scheduler->schedule(0.03, [this] { readBrightness(true); }));
}

void MediaKeyMonitor::updateBrightnessPolling()
{
    if (!m_isEnabled || !m_brightnessSupported || suspended()) {
        m_pollTimer.cancel();
        m_pollInterval.reset();
        return;
    }
    // Fast while the user moves the level; while the change notices are trusted nothing else is polled,
    // without them a slow poll is the source.
    std::optional<double> interval;
    // The order matters: an unreadable device is retried every 5 s. Otherwise a change less than
    // 1.5 s ago gives reads 0.1 s apart, and after that trusted notices need no timer.
    if (!m_brightnessAvailable.peek())
        interval = 5.0;
    else if (now() - m_lastBrightnessChangeAt < 1.5)
        interval = 0.1;
    else if (!m_notificationsTrusted)
        interval = 3.0;
    // A poll already planned at this interval is left alone; replanning it at each call would keep
    // pushing it back.
    if (interval == m_pollInterval && (m_pollTimer.isPending() || !interval))
        return;
    m_pollTimer.cancel();
    m_pollInterval = interval;
    if (!interval)
        return;
    m_pollTimer =
        ScheduledTask(*m_environment.scheduler, m_environment.scheduler->schedule(*interval, [this] {
            m_pollInterval.reset(); // it fired; the read plans the next one
            readBrightness(false);
        }));
}

void MediaKeyMonitor::readBrightness(bool fromNotification)
{
    if (!m_isEnabled)
        return;
    BacklightSource* backlight = m_environment.backlight;
    const std::optional<double> level =
        backlight && m_brightnessDisplay ? backlight->level(*m_brightnessDisplay) : std::nullopt;
    if (!level) {
        m_brightnessAvailable.set(false);
        updateBrightnessPolling();
        return;
    }
    // The device has just become readable again, so its level is a new baseline and the old motion
    // history no longer applies.
    if (!m_brightnessAvailable.peek()) {
        m_brightnessAvailable.set(true);
        m_brightness.set(*level);
        m_lastNotifiedBrightness = *level;
        m_motion = {};
        updateBrightnessPolling();
        return;
    }
    const double at = now();
    // No poll runs at rest, so after a quiet spell the level last taken stands in as the baseline.
    if (m_motion.reads.empty() || at - m_motion.reads.back().at > 4.0)
        m_motion.reads = {{at - 1.0, m_lastNotifiedBrightness}};
    // Recorded before the threshold test, so the history also holds steps too small to show.
    const bool moving = m_motion.record(at, *level);
    if (!isChange(*level, m_lastNotifiedBrightness)) {
        updateBrightnessPolling();
        return;
    }
    const auto direction = *level > m_lastNotifiedBrightness ? PowerSourceBrightnessGate::Direction::Up
                                                             : PowerSourceBrightnessGate::Direction::Down;
    bool show = false;
    // An absorbed change shows nothing but is still published below and becomes the baseline, so
    // it does not surface as a change at the next read.
    if (!m_gate.absorbs(direction, at)) {
        show = moving;
        if (show)
            m_gate.noteShown(direction, at);
    }
    // A poll found a change with no notice in the last 4.5 s, and not as the tail of a recent
    // movement: the notices have failed, so the slow poll takes over until one arrives. This must
    // come before m_lastBrightnessChangeAt is updated, or the 1.5 s test would compare the time
    // with itself.
    if (!fromNotification && m_notificationsTrusted) {
        const bool stale = !m_lastBrightnessNotificationAt || at - *m_lastBrightnessNotificationAt >= 4.5;
        if (stale && at - m_lastBrightnessChangeAt >= 1.5)
            m_notificationsTrusted = false;
    }
    m_brightness.set(*level);
    m_lastNotifiedBrightness = *level;
    // Set before polling is replanned, which therefore picks the 0.1 s interval.
    m_lastBrightnessChangeAt = at;
    if (show)
        showBrightnessHUD();
    updateBrightnessPolling();
}

void MediaKeyMonitor::powerSourceChanged()
{
    if (!m_isEnabled || !m_environment.power)
        return;
    const std::optional<PowerSourceState> state = m_environment.power->current();
    // An unknown state keeps the last known one, so a switch across the gap is still noticed.
    if (!state)
        return;
    using Switch = PowerSourceBrightnessGate::Switch;
    Switch change = Switch::None;
    // Both states need a battery; one appearing or vanishing is not a charger switch.
    if (m_lastPowerState && m_lastPowerState->hasBattery && state->hasBattery) {
        if (m_lastPowerState->isOnAC && !state->isOnAC)
            change = Switch::Unplugged;
        else if (!m_lastPowerState->isOnAC && state->isOnAC)
            change = Switch::PluggedIn;
    }
    m_lastPowerState = state;
    // The gate may answer that a heads-up already on screen belongs to this switch, which then
    // takes it down.
    if (m_gate.powerSourceSwitched(change, now()))
        hideBrightnessHUD();
}

void MediaKeyMonitor::systemActivityChanged()
{
    if (!m_isEnabled)
        return;
    const bool isSuspended = suspended();
    // On resume the level is taken as a new baseline without a heads-up; in the other cases
    // polling is replanned, which cancels it while suspended.
    if (m_wasSuspended && !isSuspended)
        refreshBrightness(true);
    else
        updateBrightnessPolling();
    m_wasSuspended = isSuspended;
}

} // namespace lumrik
