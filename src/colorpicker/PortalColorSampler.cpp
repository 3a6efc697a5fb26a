#include "colorpicker/PortalColorSampler.h"

#include "platform/linux/PortalScreenshot.h"

#include <utility>

namespace lumrik {

PortalColorSampler::PortalColorSampler(std::unique_ptr<PortalScreenshot> portal) : m_portal(std::move(portal))
{}

PortalColorSampler::~PortalColorSampler() = default;

bool PortalColorSampler::start(Answer answer)
{
    // The portal answers a pick once, and never after cancel(): the answer runs once at most.
    return m_portal->pickColor([answer = std::move(answer)](const PortalScreenshot::Result& result) {
        if (result.outcome == PortalScreenshot::Outcome::Picked && result.color)
            answer(QColor::fromRgbF(static_cast<float>(result.color->red),
                                    static_cast<float>(result.color->green),
                                    static_cast<float>(result.color->blue)));
        else
            answer(std::nullopt);
    });
}

void PortalColorSampler::cancel()
{
    m_portal->cancel();
}

} // namespace lumrik
