#include "notch/NotchGeometrySync.h"

#include "notch/NotchGeometryModel.h"
#include "notch/NotchViewModel.h"

#include <algorithm>

namespace lumrik {

NotchGeometrySync::NotchGeometrySync(NotchGeometryModel& geometry, NotchViewModel& viewModel, Animate animate)
    : m_geometry(geometry), m_viewModel(viewModel), m_animate(std::move(animate))
{}

QSizeF NotchGeometrySync::collapsedSize(const NotchScreenMetrics& metrics)
{
    const double h = metrics.defaultClosedSize().height();
    const double height = metrics.isIsland()
                              ? clampedIslandHeight(h, metrics.islandHeightOffset)
                              : std::max(h + metrics.sizePreference.heightOffset, std::min(h, 24.0));
    return QSizeF(metrics.closedWidth(), height);
}

void NotchGeometrySync::update(const Inputs& inputs)
{
    if (m_menuBarItems.changed(inputs.menuBarItems))
        m_geometry.updateMenuBarItems(inputs.menuBarItems);
    if (!m_screenObserver.isFollowing()) {
        // Follows the metrics from now on; the first read is only remembered.
        m_screenObserver.follow([this] {
            const NotchScreenMetrics metrics = m_geometry.screen();
            const std::optional<NotchScreenMetrics> previous = m_screen;
            m_screen = metrics;
            if (previous && *previous != metrics)
                screenChanged(*previous, metrics);
        });
    }
    if (m_closedSize.changed(inputs.drawnClosedNotchSize))
        m_geometry.setClosedNotch(inputs.drawnClosedNotchSize);
    if (m_tucked.changed(inputs.isClosedNotchTucked))
        m_geometry.setClosedNotchTucked(inputs.isClosedNotchTucked);
    if (m_openWidth.changed(inputs.drawnOpenNotchWidth))
        m_geometry.setOpenNotchWidth(inputs.drawnOpenNotchWidth);
    if (m_showsBanner.changed(inputs.showsNotificationBanner))
        m_geometry.setBannerShown(NotchFootprint::Banner::Notification, inputs.showsNotificationBanner);
}

void NotchGeometrySync::screenChanged(const NotchScreenMetrics& previous, const NotchScreenMetrics& metrics)
{
    const QSizeF size = collapsedSize(metrics);
    auto apply = [this, size] { m_viewModel.updateCollapsedFootprint(size.width(), size.height()); };
    if (previous.style == metrics.style || !m_animate)
        apply();
    else
        m_animate(styleChangeSpring(), apply);
}

} // namespace lumrik
