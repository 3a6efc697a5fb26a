/*
 * Routes each frame to one of two presenters: a native one made for the panel's current native
 * window, or the panel's own store. Both ways of starting a frame pass through begin(), which asks
 * current() for the presenter and remembers it until endFrame(). The native presenter is made
 * lazily, at most once per native window.
 */
#include "app/ui/NotchFramePresenter.h"

#include "platform/linux/X11ShmPresenter.h"

#include <QGuiApplication>
#include <QWindow>

namespace lumrik {

NotchFramePresenter::NotchFramePresenter(QWidget& window, NativeMaker native)
    : m_window(window), m_maker(std::move(native)), m_store(window)
{
    // On other platforms, without a given maker, m_maker stays empty and current() always answers
    // with the store.
    if (!m_maker && QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Only shared memory is worth a second path: without it the panel's own store serves best.
        m_maker = [](QWindow* handle) -> std::unique_ptr<FramePresenter> {
            auto presenter = makeFramePresenter(handle);
            if (!dynamic_cast<X11ShmPresenter*>(presenter.get()))
                return nullptr;
            return presenter;
        };
    }
}

NotchFramePresenter::~NotchFramePresenter() = default;

FramePresenter* NotchFramePresenter::current()
{
    QWindow* handle = m_window.windowHandle();
    // The platform window is checked before winId(), which would otherwise create one.
    if (!m_maker || !handle || !handle->handle())
        return &m_store;
    const WId id = handle->winId();
    // A new native window drops the old presenter and allows one new attempt.
    if (id != m_nativeFor) {
        m_native.reset();
        m_nativeFor = id;
        m_nativeTried = false;
    }
    // Marked as tried even when the maker returns null, so a refusal is not repeated at each
    // frame.
    if (!m_nativeTried) {
        m_nativeTried = true;
        m_native = m_maker(handle);
        m_nativeSize = {};
    }
    if (!m_native)
        return &m_store;
    // In device pixels: a 200x40 panel at ratio 1.5 needs a 300x60 image.
    const QSize size = m_window.size() * m_window.devicePixelRatio();
    if (size != m_nativeSize) {
        m_native->resize(size);
        m_nativeSize = size;
    }
    return m_native.get();
}

QImage* NotchFramePresenter::beginFrame(const QRegion& damage)
{
    return begin(damage, &FramePresenter::beginFrame);
}

QImage* NotchFramePresenter::beginRepaintingFrame(const QRegion& damage)
{
    return begin(damage, &FramePresenter::beginRepaintingFrame);
}

QImage* NotchFramePresenter::begin(const QRegion& damage, QImage* (FramePresenter::*start)(const QRegion&))
{
    // One frame at a time. A caller that gets null here must not call endFrame(), which would end
    // the frame already open.
    if (m_drawing)
        return nullptr;
    // Nothing goes to a window that is not on screen (its next exposure repaints through the widgets).
    const QWindow* handle = m_window.windowHandle();
    if (!handle || !handle->isExposed())
        return nullptr;
    FramePresenter* presenter = current();
    QImage* image = (presenter->*start)(damage);
    if (image)
        m_drawing = presenter;
    return image;
}

void NotchFramePresenter::endFrame()
{
    // Cleared before the call, so the presenter is free for a new frame; without an open frame
    // this does nothing.
    if (FramePresenter* presenter = std::exchange(m_drawing, nullptr))
        presenter->endFrame();
}

} // namespace lumrik
