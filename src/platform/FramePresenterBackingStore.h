#pragma once

#include "platform/FramePresenter.h"

#include <QBackingStore>

namespace lumrik {

// Frames through the window's QBackingStore, on any platform: the caller draws into an image of the
// presenter's own, which keeps every frame's pixels, and the damage is copied into the store and flushed.
class BackingStoreFramePresenter final : public FramePresenter {
public:
    explicit BackingStoreFramePresenter(QWindow* window);

    QImage* beginFrame(const QRegion& damage) override;
    void endFrame() override;
    void resize(const QSize& devicePixels) override;

private:
    QWindow* window_;
    QBackingStore store_;
    QImage image_;
    QRegion damage_;
    bool drawing_ = false;
};

} // namespace lumrik
