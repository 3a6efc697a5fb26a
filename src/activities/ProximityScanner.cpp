/*
 * Drives one radio from two timers: a cycle in which onPhase and offPhase schedule each other, and
 * a single burst. Before switching the radio off, offPhase and setScanning check for a burst, and
 * the burst's end checks for a cycle, so neither cuts the other short.
 */
#include "activities/ProximityScanner.h"

#include "activities/ProximityScanRadio.h"

namespace lumrik {

ProximityScanner::ProximityScanner(ProximityScanRadio& radio, Scheduler& scheduler,
                                   std::function<bool()> isPowerSaver)
    : m_radio(radio), m_scheduler(scheduler), m_isPowerSaver(std::move(isPowerSaver))
{}

ProximityScanner::~ProximityScanner()
{
    stop();
}

void ProximityScanner::setScanning(bool enabled, const QSet<int>& models)
{
    m_models = models;
    if (enabled && !models.isEmpty()) {
        if (m_cycling) {
            // Only the models change; calling onPhase here would restart the phase on every
            // update.
            m_radio.setModels(models);
            return;
        }
        m_cycling = true;
        onPhase();
        return;
    }
    m_cycling = false;
    m_cycleTask = {};
    if (!isBursting())
        m_radio.setWantsScan(false, models);
}

void ProximityScanner::onPhase()
{
    m_radio.setWantsScan(true, m_models);
    m_cycleTask = ScheduledTask(m_scheduler, m_scheduler.schedule(kOnPhase, [this] { offPhase(); }));
}

void ProximityScanner::offPhase()
{
    if (!isBursting())
        m_radio.setWantsScan(false, m_models);
    // Power saver is asked anew at each pause, so a change shows from the next one: a round lasts
    // 10 s, or 19 s when saving.
    const double off = m_isPowerSaver && m_isPowerSaver() ? kPowerSaverOffPhase : kOffPhase;
    m_cycleTask = ScheduledTask(m_scheduler, m_scheduler.schedule(off, [this] { onPhase(); }));
}

void ProximityScanner::burst(const QSet<int>& models)
{
    // A request during a running burst is dropped, neither queued nor prolonging it.
    if (models.isEmpty() || isBursting())
        return;
    m_radio.setWantsScan(true, m_models | models);
    m_burstTask = ScheduledTask(m_scheduler, m_scheduler.schedule(kBurst, [this] {
        m_burstTask = {};
        if (!m_cycling)
            m_radio.setWantsScan(false, m_models);
    }));
}

void ProximityScanner::stop()
{
    m_cycling = false;
    m_cycleTask = {};
    m_burstTask = {};
    m_radio.shutDown();
}

} // namespace lumrik
