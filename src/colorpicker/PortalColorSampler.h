#pragma once

#include "colorpicker/ScreenColorSampler.h"

#include <memory>

namespace lumrik {

class PortalScreenshot;

// The screen colour sampler of a Wayland desktop: the desktop's own picker, asked through its portal. The
// desktop shows its picker (no loupe of ours) and holds the input while it shows; the colour it answers goes
// on as any other pick's.
class PortalColorSampler final : public ScreenColorSampler {
public:
    explicit PortalColorSampler(std::unique_ptr<PortalScreenshot> portal);
    ~PortalColorSampler() override;

    // True once the pick is asked for; false while the portal still has one running.
    bool start(Answer answer) override;
    // Closes the portal's request: an answer that still comes is dropped.
    void cancel() override;

private:
    std::unique_ptr<PortalScreenshot> m_portal;
};

} // namespace lumrik
