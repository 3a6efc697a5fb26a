#include "colorpicker/NotchDeparture.h"

#include "platform/Clock.h"

#include <utility>

namespace lumrik {

NotchDeparture::NotchDeparture(Services services) : m_services(std::move(services))
{}

bool NotchDeparture::noteShown()
{
    cancel();
    m_areas.clear();
    const std::vector<QRect> drawn = m_services.drawnAreas ? m_services.drawnAreas() : std::vector<QRect>();
    for (const QRect& rect : drawn) {
        if (rect.isEmpty())
            continue;
        QImage picture = m_services.grab ? m_services.grab(rect) : QImage();
        m_areas.push_back({rect, std::move(picture), {}});
    }
    return !m_areas.empty();
}

void NotchDeparture::watch(std::function<void()> gone)
{
    m_next.cancel();
    m_gone = std::move(gone);
    m_steadySince.reset();
    for (Area& area : m_areas)
        area.last = QImage();
    // The first picture on the next turn: the panels' hide has reached the display by then.
    m_next = ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(0, [this] { look(); }));
}

void NotchDeparture::cancel()
{
    m_next.cancel();
    m_gone = nullptr;
}

void NotchDeparture::look()
{
    if (!m_gone)
        return;
    bool steady = true;
    for (Area& area : m_areas) {
        QImage picture = m_services.grab ? m_services.grab(area.rect) : QImage();
        // Without a picture before and now nothing can be told: the caller's bound ends the wait.
        if (area.before.isNull() || picture.isNull()) {
            steady = false;
            continue;
        }
        steady = steady && picture != area.before && picture == area.last;
        area.last = std::move(picture);
    }
    // The look before this one showed the same: steady since then.
    const double now = m_services.clock.uptime();
    if (!steady)
        m_steadySince.reset();
    else if (!m_steadySince)
        m_steadySince = m_lastLook;
    m_lastLook = now;
    const bool composited = m_services.composited && m_services.composited();
    if (m_steadySince && (!composited || now - *m_steadySince >= kSteadyComposited - 1e-9)) {
        std::function<void()> gone = std::exchange(m_gone, nullptr);
        gone();
        return;
    }
    m_next =
        ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(kLookInterval, [this] { look(); }));
}

} // namespace lumrik
