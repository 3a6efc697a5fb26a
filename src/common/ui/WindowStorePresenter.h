#pragma once

#include "platform/FramePresenter.h"

#include <QPointer>

class QBackingStore;
class QWidget;
class QWindow;

namespace lumrik {

// Presents frames through a top-level widget's own backing store: the frame is drawn straight into the
// store the widgets paint into and flushed at once, so the window and the store never disagree and a
// later widget repaint starts from the frame shown. No frame while the window is not exposed, its store
// is not made yet or waits for a resize (the widgets' next repaint sizes it).
class WindowStorePresenter final : public FramePresenter {
public:
    explicit WindowStorePresenter(QWidget& window) : m_window(&window) {}

    QImage* beginFrame(const QRegion& damage) override;
    void endFrame() override;
    // The widgets' repaint sizes the store.
    void resize(const QSize&) override {}

    // The pixels the window's store holds now (what it shows after its last flush), or nothing.
    QImage* shown() const;

private:
    QPointer<QWidget> m_window;
    QBackingStore* m_painting = nullptr; // the store of the frame begun, until it ends
    QPointer<QWindow> m_handle;
    QRegion m_damage;
};

} // namespace lumrik
