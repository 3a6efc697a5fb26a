/*
 * Gathers layers that report movement and shows them together in one presenter frame. mark()
 * queues a layer; damage() leaves the frame to a zero-delay task, while damageNow() cancels that
 * task and runs present() at once. present() splits the queue into layers that can take the frame
 * and layers sent back to their widgets, then copies or paints the first group between the
 * presenter's begin and end calls. The queue holds bare pointers, so a layer has to be passed to
 * remove() before it is destroyed.
 */
#include "common/ui/MotionSurface.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace lumrik {

MotionSurface::MotionSurface(QWidget& window, std::unique_ptr<FramePresenter> presenter,
                             std::function<QImage*()> shown, Scheduler& scheduler)
    : QObject(&window), m_presenter(std::move(presenter)), m_shown(std::move(shown)), m_scheduler(scheduler)
{}

MotionSurface::~MotionSurface() = default;

MotionSurface* MotionSurface::of(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    // The constructor parents the surface to its window, so a search one level deep is enough to
    // find it.
    return window ? window->findChild<MotionSurface*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void MotionSurface::mark(Layer& layer)
{
    if (std::find(m_damaged.begin(), m_damaged.end(), &layer) == m_damaged.end())
        m_damaged.push_back(&layer);
}

void MotionSurface::damage(Layer& layer)
{
    mark(layer);
    // Whatever else moves in this turn joins the same frame.
    if (!m_frame.isPending())
        m_frame = ScheduledTask(m_scheduler, m_scheduler.schedule(0, [this] { present(); }));
}

void MotionSurface::damageNow(Layer& layer)
{
    mark(layer);
    m_frame.cancel();
    present();
}

void MotionSurface::remove(Layer& layer)
{
    std::erase(m_damaged, &layer);
    if (m_damaged.empty())
        m_frame.cancel();
    Q_EMIT layerRemoved();
}

void MotionSurface::present()
{
    // Emptied before any layer is called: damage reported from a callback joins the next frame and
    // cannot disturb this loop.
    const std::vector<Layer*> moved = std::exchange(m_damaged, {});
    QImage* shown = m_shown ? m_shown() : nullptr;
    std::vector<std::pair<Layer*, QRegion>> taking;
    QRegion damage;
    bool repaints = true;
    for (Layer* layer : moved) {
        const QRect area = layer->surfaceArea();
        QRegion parts = area.isEmpty() ? QRegion() : layer->surfaceParts() & area;
        if (m_paintable)
            parts &= *m_paintable;
        if (shown && !parts.isEmpty() && shown->rect().contains(area) && layer->showsLastFrame(*shown)) {
            taking.emplace_back(layer, parts);
            damage += parts;
            // One layer that blends with the old pixels is enough to make the whole frame use
            // beginFrame().
            repaints = repaints && layer->repaintsParts();
        } else {
            layer->surfaceDeclined();
        }
    }
    if (taking.empty())
        return;
    // Frames that paint all they damage need nothing of the last frame there.
    QImage* image = repaints ? m_presenter->beginRepaintingFrame(damage) : m_presenter->beginFrame(damage);
    if (!image) {
        for (const auto& [layer, parts] : taking)
            layer->surfaceDeclined();
        return;
    }
    QImage* apart = image == shown ? nullptr : shown;
    std::vector<const std::pair<Layer*, QRegion>*> painting;
    for (const auto& taken : taking) {
        if (!taken.first->copySurfaceFrame(*image, apart))
            painting.push_back(&taken);
    }
    if (!painting.empty()) {
        // The inner scope ends the painter before endFrame() hands the image over.
        QPainter painter(image);
        for (const auto* taken : painting) {
            painter.save();
            if (taken->second.rectCount() == 1)
                painter.setClipRect(taken->second.boundingRect());
            else
                painter.setClipRegion(taken->second);
            taken->first->paintSurfaceFrame(painter, apart);
            painter.restore();
        }
    }
    m_presenter->endFrame();
    ++m_framesPresented;
}

} // namespace lumrik
