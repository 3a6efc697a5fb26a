#pragma once

#include "notch/MenuBarSnapshot.h"
#include "notch/NotchFootprint.h"
#include "notch/NotchScreenMetrics.h"
#include "platform/Observation.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

// The geometry one notch panel and its view share (GUI thread): the display's metrics and latest
// menu-bar snapshot, both observed (withObservationTracking / Observer follow them; assigning an equal
// value tells nobody), and the footprint, which is not observed: its writers go through the setters
// below, which store only a real change and then run onFootprintChange, from which the panel rebuilds
// its hit region (with closedHeightFitting(), islandTopInset(), islandVerticalOffset(), closedWidth()).
//
// Typical use by the owner of the panels:
//   auto model = std::make_unique<NotchGeometryModel>(screenID(screen),
//                    NotchScreenMetrics::forScreen(screen, style, preferences, size));
//   model->onFootprintChange = [panel] { panel->rebuildHitRegion(); };
class NotchGeometryModel {
public:
    NotchGeometryModel(std::optional<QString> screenID, const NotchScreenMetrics& metrics);
    NotchGeometryModel(const NotchGeometryModel&) = delete;
    NotchGeometryModel& operator=(const NotchGeometryModel&) = delete;

    const std::optional<QString>& screenID() const { return m_screenID; }

    const NotchScreenMetrics& screen() const { return m_screen.get(); }
    void setScreen(const NotchScreenMetrics& metrics) { m_screen.set(metrics); }
    // The collapsed size the metrics give a view model: the closed width and height.
    QSizeF closedNotchSize() const { return {screen().closedWidth(), screen().closedHeight()}; }
    // A Linux desktop has no global menu bar whose status items and menu titles another program could
    // read, so nothing scans one: the program leaves the snapshot unset and the closed wings are fitted
    // without any menu-bar items.
    const std::optional<MenuBarSnapshot>& menuBar() const { return m_menuBar.get(); }
    void setMenuBar(const std::optional<MenuBarSnapshot>& snapshot) { m_menuBar.set(snapshot); }

    const NotchFootprint& footprint() const { return m_footprint; }
    // Run after every real change of the footprint.
    std::function<void()> onFootprintChange;

    void setClosedNotch(const std::optional<QSizeF>& size);
    void setClosedNotchTucked(bool tucked);
    void setOpenNotchWidth(const std::optional<double>& width);
    // Replaces the reported menu-bar item rectangles (nothing happens for an identical list).
    void updateMenuBarItems(const QList<QRectF>& items);

    // Banners count only while both reported (a frame) and shown.
    const QMap<NotchFootprint::Banner, QRectF>& bannerFrames() const { return m_bannerFrames; }
    const QSet<NotchFootprint::Banner>& shownBanners() const { return m_shownBanners; }
    void setBannerFrame(NotchFootprint::Banner banner, const std::optional<QRectF>& frame);
    void setBannerShown(NotchFootprint::Banner banner, bool shown);
    // Moves the banners that are both reported and shown into the footprint.
    void refreshBanners();

private:
    void footprintChanged();

    ObservationRegistrar m_registrar;
    const std::optional<QString> m_screenID;
    Observed<NotchScreenMetrics> m_screen;
    Observed<std::optional<MenuBarSnapshot>> m_menuBar;
    NotchFootprint m_footprint;
    QMap<NotchFootprint::Banner, QRectF> m_bannerFrames;
    QSet<NotchFootprint::Banner> m_shownBanners;
};

} // namespace lumrik
