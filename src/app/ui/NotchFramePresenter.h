#pragma once

#include "common/ui/WindowStorePresenter.h"
#include "platform/FramePresenter.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

// The frames of a notch panel's moving parts: through shared memory straight to the panel's X window when
// the display offers it (no wait for the server before a frame), else through the panel's own store. The
// window may be made anew (another visual when a compositor starts or ends): the next frame gets a
// presenter for the new one. The widgets keep painting through the panel's store either way.
class NotchFramePresenter final : public FramePresenter {
public:
    // native makes the presenter for a native window (empty: makeFramePresenter's shared-memory one);
    // null, or one the panel's store serves better, leaves the frames to the store.
    using NativeMaker = std::function<std::unique_ptr<FramePresenter>(QWindow*)>;
    explicit NotchFramePresenter(QWidget& window, NativeMaker native = {});
    ~NotchFramePresenter() override;

    QImage* beginFrame(const QRegion& damage) override;
    QImage* beginRepaintingFrame(const QRegion& damage) override;
    void endFrame() override;
    void resize(const QSize&) override {}

    // The pixels of the panel's own store (what its widgets painted, and the frames shown since).
    QImage* shown() const { return m_store.shown(); }
    // The frames go to the native window now.
    bool isNative() const { return m_native != nullptr; }

private:
    FramePresenter* current();
    QImage* begin(const QRegion& damage, QImage* (FramePresenter::*start)(const QRegion&));

    QWidget& m_window;
    NativeMaker m_maker;
    WindowStorePresenter m_store;
    std::unique_ptr<FramePresenter> m_native;
    WId m_nativeFor = 0; // the native window m_native serves
    bool m_nativeTried = false;
    QSize m_nativeSize; // device pixels
    FramePresenter* m_drawing = nullptr;
};

} // namespace lumrik
