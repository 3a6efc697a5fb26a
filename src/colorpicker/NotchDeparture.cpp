#include "colorpicker/NotchDeparture.h"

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
    bool left = true;
    for (Area& area : m_areas) {
        QImage now = m_services.grab ? m_services.grab(area.rect) : QImage();
        // Without a picture before and now nothing can be told: the caller's bound ends the wait.
        if (area.before.isNull() || now.isNull()) {
            left = false;
            continue;
        }
        const bool settled = now != area.before && now == area.last;
        area.last = std::move(now);
        left = left && settled;
    }
    if (left) {
        std::function<void()> gone = std::exchange(m_gone, nullptr);
        gone();
        return;
    }
    m_next =
        ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(kLookInterval, [this] { look(); }));
}

} // namespace lumrik
