#include "clipboard/ClipboardScreenShare.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/ScreenCastWatch.h"

namespace lumrik {

bool ScreenCaptureHold::update(bool watcherPresent, const QDateTime& now)
{
    if (watcherPresent) {
        isCaptured = true;
        absentSince.reset();
        return true;
    }
    if (!isCaptured)
        return false;
    if (!absentSince)
        absentSince = now;
    if (static_cast<double>(absentSince->msecsTo(now)) / 1000.0 < kHoldSeconds)
        return true;
    isCaptured = false;
    absentSince.reset();
    return false;
}

ClipboardScreenShare::ClipboardScreenShare(std::optional<Query> watcherPresent, std::function<bool()> isOn)
    : m_watcherPresent(std::move(watcherPresent)), m_isOn(std::move(isOn))
{
    if (!m_watcherPresent)
        qCInfo(log::app)
            << "Screen capture flag unavailable: the clipboard is not hidden while the screen is shared";
}

void ClipboardScreenShare::poll(const QDateTime& now)
{
    if (!m_isOn() || !m_watcherPresent) {
        reset();
        return;
    }
    const bool wasHidden = hidesClipboard();
    const bool captured = m_hold.update((*m_watcherPresent)(), now);
    armHoldEnd(now);
    if (captured == m_isCaptured.peek())
        return;
    m_isCaptured.set(captured);
    qCInfo(log::app) << "Screen capture"
                     << (captured ? "started: clipboard hidden" : "stopped: clipboard shown");
    if (!wasHidden && hidesClipboard() && onHide)
        onHide();
}

void ClipboardScreenShare::armHoldEnd(const QDateTime& now)
{
    if (!m_scheduler || !m_hold.absentSince) {
        m_holdEnd.cancel();
        return;
    }
    if (m_holdEnd.isPending())
        return;
    const double left =
        ScreenCaptureHold::kHoldSeconds - static_cast<double>(m_hold.absentSince->msecsTo(now)) / 1000.0;
    m_holdEnd = ScheduledTask(*m_scheduler, m_scheduler->schedule(std::max(left, 0.0), [this] {
        // A timer that fired a little early arms the next look itself.
        m_holdEnd = {};
        poll(m_clock->now());
    }));
}

void ClipboardScreenShare::follow(ScreenCastWatch& watch, Scheduler& scheduler, Clock& clock,
                                  std::function<bool()> isNeeded)
{
    if (m_scheduler)
        return;
    m_scheduler = &scheduler;
    m_clock = &clock;
    QObject::connect(&watch, &ScreenCastWatch::changed, &m_context, [this] { poll(m_clock->now()); });
    m_neededObserver.follow([&watch, isNeeded = std::move(isNeeded)] { watch.setActive(isNeeded()); });
}

void ClipboardScreenShare::reset()
{
    m_holdEnd.cancel();
    m_hold = {};
    if (m_isCaptured.peek())
        m_isCaptured.set(false);
}

} // namespace lumrik
