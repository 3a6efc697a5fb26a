#include "notch/GuidedTourAnchors.h"

#include "platform/Log.h"

#include <cmath>
#include <utility>

namespace lumrik {

namespace {

// A move or resize below half a point is not worth publishing.
bool isSmallChange(const QRectF& a, const QRectF& b)
{
    return std::abs(a.x() - b.x()) < 0.5 && std::abs(a.y() - b.y()) < 0.5 &&
           std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
}

} // namespace

QString GuidedTourAnchors::rawValue(GuidedTourAnchor anchor)
{
    switch (anchor) {
    case GuidedTourAnchor::Notch:
        return QStringLiteral("notch");
    case GuidedTourAnchor::NavigationRow:
        return QStringLiteral("navigationRow");
    case GuidedTourAnchor::SettingsButton:
        return QStringLiteral("settingsButton");
    }
    return {};
}

GuidedTourAnchors::GuidedTourAnchors(Scheduler& scheduler) : m_scheduler(scheduler)
{}

void GuidedTourAnchors::record(ProbeID probe, const std::optional<Entry>& entry)
{
    if (!m_isActive.peek() && entry)
        return;
    m_pending.insert(probe, entry);
    scheduleFlush();
}

void GuidedTourAnchors::scheduleFlush()
{
    if (m_isPaused || m_flush.isPending())
        return;
    m_flush = ScheduledTask(m_scheduler, m_scheduler.schedule(0, [this] { flush(); }));
}

void GuidedTourAnchors::flush()
{
    m_flush = {};
    if (m_isPaused)
        return;
    const QHash<ProbeID, std::optional<Entry>> taken = std::exchange(m_pending, {});
    if (!m_isActive.peek() || taken.isEmpty())
        return;
    QHash<ProbeID, Entry> next = m_entries.peek();
    for (auto report = taken.constBegin(); report != taken.constEnd(); ++report) {
        if (!report.value()) {
            next.remove(report.key());
            continue;
        }
        const Entry& entry = *report.value();
        const auto old = next.constFind(report.key());
        if (old != next.constEnd() && old->anchor == entry.anchor && isSmallChange(old->rect, entry.rect))
            continue;
        next.insert(report.key(), entry);
    }
    if (m_entries.set(std::move(next)))
        qCDebug(log::notch) << "Tour anchors changed:" << m_entries.peek().size();
}

void GuidedTourAnchors::addProbe(Probe* probe)
{
    m_probes.insert(probe);
}

void GuidedTourAnchors::removeProbe(Probe* probe)
{
    m_probes.remove(probe);
}

void GuidedTourAnchors::remeasure()
{
    if (!m_isActive.peek())
        return;
    m_isPaused = false;
    for (Probe* probe : std::as_const(m_probes)) {
        m_pending.insert(probe, probe->measure());
        scheduleFlush();
    }
    flush();
    qCDebug(log::notch) << "Tour anchors remeasured:" << m_entries.peek().size() << "anchors";
}

void GuidedTourAnchors::deactivate()
{
    m_isActive.set(false);
    m_isPaused = false;
    m_pending.clear();
    m_entries.set({});
}

std::optional<QRectF> GuidedTourAnchors::rect(GuidedTourAnchor anchor, const QRectF& display) const
{
    for (const Entry& entry : entries()) {
        if (entry.anchor == anchor && entry.rect.width() > 1 && entry.rect.height() > 1 &&
            display.contains(entry.rect.center()))
            return entry.rect;
    }
    return std::nullopt;
}

} // namespace lumrik
