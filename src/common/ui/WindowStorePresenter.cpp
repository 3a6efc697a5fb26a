/*
 * Lends out a window's backing store as an image for one frame at a time. beginFrame() opens the
 * store and remembers the damage, which endFrame() flushes after closing it; after a null return,
 * endFrame() does nothing.
 */
#include "common/ui/WindowStorePresenter.h"

#include <QBackingStore>
#include <QWidget>
#include <QWindow>

namespace lumrik {

namespace {

QImage* storeImage(QBackingStore* store)
{
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

} // namespace

QImage* WindowStorePresenter::shown() const
{
    return m_window ? storeImage(m_window->backingStore()) : nullptr;
}

QImage* WindowStorePresenter::beginFrame(const QRegion& damage)
{
    // A second call before endFrame() gets null and leaves the open frame as it is.
    if (m_painting || !m_window)
        return nullptr;
    QBackingStore* store = m_window->backingStore();
    QWindow* handle = m_window->windowHandle();
    if (!store || !handle || !handle->isExposed() || store->size() != m_window->size() || damage.isEmpty())
        return nullptr;
    store->beginPaint(damage);
    QImage* image = storeImage(store);
    // Painting has already begun here, so a store that is not a QImage must be closed again before
    // giving up.
    if (!image) {
        store->endPaint();
        return nullptr;
    }
    m_painting = store;
    m_handle = handle;
    m_damage = damage;
    return image;
}

void WindowStorePresenter::endFrame()
{
    if (!m_painting)
        return;
    QBackingStore* store = std::exchange(m_painting, nullptr);
    store->endPaint();
    if (m_handle)
        store->flush(m_damage, m_handle);
}

} // namespace lumrik
