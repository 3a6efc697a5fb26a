#pragma once

#include "notch/NotchFootprint.h"

#include <QRectF>

#include <optional>

namespace lumrik {

class NotchGeometryModel;

// Records where a banner is drawn (in the notch view's root coordinates) in the geometry model; the frame
// reaches the footprint only while the banner is marked as shown. GUI thread only.
class NotchBannerFrameReporter {
public:
    NotchBannerFrameReporter(NotchGeometryModel& geometry,
                             NotchFootprint::Banner banner = NotchFootprint::Banner::Notification)
        : m_geometry(geometry), m_banner(banner)
    {}
    NotchBannerFrameReporter(const NotchBannerFrameReporter&) = delete;
    NotchBannerFrameReporter& operator=(const NotchBannerFrameReporter&) = delete;
    ~NotchBannerFrameReporter() { disappear(); }

    // The banner's frame in root coordinates, whenever it may have moved.
    void report(const QRectF& frame);
    // The banner view left: its frame is forgotten.
    void disappear();
    const std::optional<QRectF>& lastFrame() const { return m_frame; }

private:
    NotchGeometryModel& m_geometry;
    NotchFootprint::Banner m_banner;
    std::optional<QRectF> m_frame;
};

} // namespace lumrik
