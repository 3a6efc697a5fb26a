#include "notch/LumrikSpaceHost.h"

#include "platform/Log.h"

namespace lumrik {

LumrikSpaceHost::LumrikSpaceHost(WindowSpaceCalls* calls)
{
    if (calls)
        m_overlaySpace = LumrikWindowSpace::create(kOverlayLevel, calls);
    if (!m_overlaySpace)
        qCDebug(log::notch) << "Overlay space unavailable; notch windows stay in the normal window layer.";
}

} // namespace lumrik
