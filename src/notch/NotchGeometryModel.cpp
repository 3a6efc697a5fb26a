#include "notch/NotchGeometryModel.h"

namespace lumrik {

NotchGeometryModel::NotchGeometryModel(std::optional<QString> screenID, const NotchScreenMetrics& metrics)
    : m_screenID(std::move(screenID)), m_screen(m_registrar, metrics), m_menuBar(m_registrar, std::nullopt)
{}

void NotchGeometryModel::footprintChanged()
{
    if (onFootprintChange)
        onFootprintChange();
}

void NotchGeometryModel::setClosedNotch(const std::optional<QSizeF>& size)
{
    if (m_footprint.closedNotch == size)
        return;
    m_footprint.closedNotch = size;
    footprintChanged();
}

void NotchGeometryModel::setClosedNotchTucked(bool tucked)
{
    if (m_footprint.isClosedNotchTucked == tucked)
        return;
    m_footprint.isClosedNotchTucked = tucked;
    footprintChanged();
}

void NotchGeometryModel::setOpenNotchWidth(const std::optional<double>& width)
{
    if (m_footprint.openNotchWidth == width)
        return;
    m_footprint.openNotchWidth = width;
    footprintChanged();
}

void NotchGeometryModel::updateMenuBarItems(const QList<QRectF>& items)
{
    if (m_footprint.menuBarItems == items)
        return;
    m_footprint.menuBarItems = items;
    footprintChanged();
}

void NotchGeometryModel::setBannerFrame(NotchFootprint::Banner banner, const std::optional<QRectF>& frame)
{
    const bool had = m_bannerFrames.contains(banner);
    if (frame) {
        if (had && m_bannerFrames.value(banner) == *frame)
            return;
        m_bannerFrames.insert(banner, *frame);
    } else {
        if (!had)
            return;
        m_bannerFrames.remove(banner);
    }
    refreshBanners();
}

void NotchGeometryModel::setBannerShown(NotchFootprint::Banner banner, bool shown)
{
    if (m_shownBanners.contains(banner) == shown)
        return;
    if (shown)
        m_shownBanners.insert(banner);
    else
        m_shownBanners.remove(banner);
    refreshBanners();
}

void NotchGeometryModel::refreshBanners()
{
    QMap<NotchFootprint::Banner, QRectF> candidate;
    for (auto it = m_bannerFrames.begin(); it != m_bannerFrames.end(); ++it) {
        if (m_shownBanners.contains(it.key()))
            candidate.insert(it.key(), it.value());
    }
    if (candidate == m_footprint.banners)
        return;
    m_footprint.banners = candidate;
    footprintChanged();
}

} // namespace lumrik
