/*
 * Picks the page of a closed notch from the display-mode setting and the music state read through
 * the host callbacks. syncClosedMode() makes the choice, setMode() hands a change to the host, and
 * ensureAvailableMode() then checks the result against the enabled modules. Between runs only the
 * music-loss deadline and one scheduled re-check are kept; that task calls the host's resync, so
 * the page can also change by time alone.
 */
#include "notch/ClosedModeSelection.h"

#include "notch/NotchModules.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"

namespace lumrik {

ClosedModeSelection::ClosedModeSelection(SettingsManager& settings, Clock& clock, Scheduler& scheduler,
                                         Host host)
    : m_settings(settings), m_clock(clock), m_scheduler(scheduler), m_host(std::move(host))
{}

bool ClosedModeSelection::followsMusicAutomatically() const
{
    return notchModules(m_settings)
               .effectiveDisplayMode(m_settings.notchDisplayMode(), m_settings.cryptoShowInClosedNotch()) ==
           NotchDisplayMode::Auto;
}

void ClosedModeSelection::setMode(NotchMode mode)
{
    if (m_host.currentMode() != mode)
        m_host.setCurrentMode(mode);
}

void ClosedModeSelection::cancelMusicLoss()
{
    // Deadline and task are dropped together; a task left behind would still run the rule for a
    // grace that has ended.
    m_deadline.reset();
    m_recheck.cancel();
}

MusicLossGrace ClosedModeSelection::musicLossGrace() const
{
    if (!m_deadline)
        return MusicLossGrace::None;
    // The comparison is strict, so the instant of the deadline itself already counts as expired.
    return m_clock.now() < *m_deadline ? MusicLossGrace::Pending : MusicLossGrace::Expired;
}

bool ClosedModeSelection::isMusicRetained(const NotchMusicState& music) const
{
    return music.modeRetentionUntil && m_clock.now() < *music.modeRetentionUntil;
}

void ClosedModeSelection::scheduleRecheck(double delay)
{
    m_recheck.cancel();
    // The 0.05 s floor keeps a zero or negative delay from asking for an immediate rerun.
    m_recheck =
        ScheduledTask(m_scheduler, m_scheduler.schedule(std::max(delay, 0.05), [this] { m_host.resync(); }));
}

void ClosedModeSelection::syncClosedMode()
{
    const NotchModules modules = notchModules(m_settings);
    const NotchMode page = m_host.currentMode();
    switch (
        modules.effectiveDisplayMode(m_settings.notchDisplayMode(), m_settings.cryptoShowInClosedNotch())) {
    case NotchDisplayMode::Music:
        cancelMusicLoss();
        setMode(NotchMode::Music);
        break;
    case NotchDisplayMode::Crypto:
        cancelMusicLoss();
        setMode(NotchMode::Crypto);
        break;
    case NotchDisplayMode::Auto: {
        const bool keepsOpenPage =
            page == NotchMode::Tray || ((page == NotchMode::Converter || page == NotchMode::Clipboard ||
                                         page == NotchMode::Calendar || page == NotchMode::Stocks) &&
                                        modules.isAvailable(page));
        // Leaves a running grace as it is, unlike the expanded case below, which ends it.
        if (keepsOpenPage)
            break;
        if (m_host.isExpanded()) {
            cancelMusicLoss();
            break;
        }
        if (!m_settings.musicAutoDetect() || !m_settings.musicEnabled()) {
            cancelMusicLoss();
            setMode(NotchMode::Crypto);
            break;
        }
        const NotchMusicState music = m_host.music();
        const bool retained = isMusicRetained(music);
        const MusicLossGrace grace = musicLossGrace();
        if ((music.hasNowPlaying && (music.isPlaying || retained)) ||
            (!music.hasNowPlaying && music.isPlaying)) {
            cancelMusicLoss();
            setMode(NotchMode::Music);
            // A paused track kept by its retention time needs a later look. With 2000 ms left the
            // re-check comes after 2.05 s, just past the limit, when isMusicRetained() turns
            // false.
            if (!m_host.music().isPlaying && music.modeRetentionUntil)
                scheduleRecheck(
                    static_cast<double>(m_clock.now().msecsTo(*music.modeRetentionUntil)) / 1000.0 + 0.05);
        } else if (music.hasNowPlaying) {
            // Paused and no longer retained. On the music page the first run sets the deadline
            // 1000 ms ahead and a re-check after 1.05 s; if nothing changed, that run finds
            // Expired and moves to crypto. From another page no grace starts.
            if (grace == MusicLossGrace::None && page == NotchMode::Music) {
                m_deadline = m_clock.now().addMSecs(static_cast<qint64>(kGraceSeconds * 1000));
                scheduleRecheck(kGraceSeconds + 0.05);
            } else if (grace == MusicLossGrace::Pending) {
                setMode(NotchMode::Music);
            } else {
                cancelMusicLoss();
                setMode(NotchMode::Crypto);
            }
        } else {
            cancelMusicLoss();
            setMode(NotchMode::Crypto);
        }
        break;
    }
    }
    ensureAvailableMode();
}

void ClosedModeSelection::ensureAvailableMode()
{
    const NotchMode mode = m_host.currentMode();
    const NotchModules modules = notchModules(m_settings);
    // The tray is accepted without asking the modules.
    if (mode == NotchMode::Tray || modules.isAvailable(mode))
        return;
    setMode(m_host.isExpanded() ? modules.availableMode(mode) : NotchMode::Crypto);
}

} // namespace lumrik
