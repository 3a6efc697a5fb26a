/*
 * Passes a banner's frame to the geometry model only when it differs from the last one reported,
 * and clears it once.
 */
#include "notch/NotchBannerFrameReporter.h"

#include "notch/NotchGeometryModel.h"

namespace lumrik {

void NotchBannerFrameReporter::report(const QRectF& frame)
{
    if (m_frame == frame)
        return;
    m_frame = frame;
    m_geometry.setBannerFrame(m_banner, frame);
}

void NotchBannerFrameReporter::disappear()
{
    if (!m_frame)
        return;
    m_frame.reset();
    m_geometry.setBannerFrame(m_banner, std::nullopt);
}

} // namespace lumrik
