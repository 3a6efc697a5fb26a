#include "onboarding/GuidedTourPlacement.h"

#include "notch/NotchSizes.h"
#include "notch/NotchViewModel.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

bool close(const QRectF& a, const QRectF& b)
{
    return std::abs(a.x() - b.x()) < 0.5 && std::abs(a.y() - b.y()) < 0.5 &&
           std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
}

} // namespace

GuidedTourLayout GuidedTourLayout::make(const QRectF& screen, const QRectF& available,
                                        const NotchScreenMetrics& metrics, const NotchModules& modules,
                                        const NotchIconArrangement& arrangement)
{
    GuidedTourLayout layout;
    layout.screenFrame = screen;
    layout.visibleFrame = available.translated(-screen.topLeft());
    layout.metrics = metrics;
    layout.topInset = metrics.islandTopInset();
    // The bar as the open notch lays it out, without the file tray's icon.
    NotchSizeInput bar;
    bar.metrics = metrics;
    bar.modules = modules;
    bar.arrangement = arrangement;
    bar.trayFileCount = 0;
    layout.openWidth = NotchSizes::navigationLayout(bar);
    layout.settingsCenterX = NotchSizes::navigationBar(bar).iconOffset(
        NotchNavigationItem::settings(), NotchSizes::navigationCentreWidth(bar));
    return layout;
}

double GuidedTourLayout::openPageHeight(NotchMode page)
{
    return NotchViewModel::openHeight(page);
}

double GuidedTourLayout::iconRowHeight() const
{
    if (metrics.isIsland())
        return 50;
    return std::max(30.0, metrics.closedContentHeight()) + 12;
}

QRectF GuidedTourLayout::closedNotchFrame() const
{
    const double width = metrics.closedWidth();
    return {screenFrame.width() / 2 - width / 2, topInset, width, metrics.closedContentHeight()};
}

QRectF GuidedTourLayout::openNotchFrame(NotchMode page) const
{
    const double height = openPageHeight(page) + 12 + (metrics.isIsland() ? 8 : 0);
    return {screenFrame.width() / 2 - openWidth / 2, topInset, openWidth, height};
}

std::optional<QRectF> GuidedTourLayout::fallbackFrame(GuidedTourStop::Target target) const
{
    const double middle = screenFrame.width() / 2;
    switch (target) {
    case GuidedTourStop::Target::ClosedNotch:
        return closedNotchFrame();
    case GuidedTourStop::Target::IconRow:
        return QRectF(middle - openWidth / 2, topInset, openWidth, iconRowHeight());
    case GuidedTourStop::Target::SettingsButton: {
        const bool island = metrics.isIsland();
        const double cx = settingsCenterX.value_or(openWidth / 2 - (island ? 31 : 60));
        const double cy = island ? 31 : iconRowHeight() / 2 + 2;
        return QRectF(middle + cx - 14, topInset + cy - 14, 28, 28);
    }
    case GuidedTourStop::Target::None:
        return std::nullopt;
    }
    return std::nullopt;
}

bool GuidedTourPlacement::isClose(const GuidedTourPlacement& other) const
{
    const bool spotlightsClose =
        spotlight.has_value() == other.spotlight.has_value() &&
        (!spotlight || (close(*spotlight, *other.spotlight) && shape == other.shape));
    return spotlightsClose && close(card, other.card) && close(notch, other.notch) &&
           notchShape == other.notchShape;
}

GuidedTourPlacement::Spotlight GuidedTourPlacement::around(const QRectF& element)
{
    QRectF rect = element.adjusted(-6, -6, 6, 6);
    if (rect.width() < 32)
        rect.adjust(-(32 - rect.width()) / 2, 0, (32 - rect.width()) / 2, 0);
    if (rect.height() < 32)
        rect.adjust(0, -(32 - rect.height()) / 2, 0, (32 - rect.height()) / 2);
    const double radius = rect.width() <= 44 && rect.height() <= 44
                              ? std::min(rect.width(), rect.height()) / 2
                              : std::min({12.0, rect.width() / 2, rect.height() / 2});
    return {rect, GuidedTourSpotlightShape::roundedRect(radius)};
}

GuidedTourSpotlightShape GuidedTourPlacement::notchOutline(const NotchScreenMetrics& metrics, bool opensNotch)
{
    if (metrics.isIsland())
        return GuidedTourSpotlightShape::island(opensNotch ? 31 : 100);
    if (opensNotch)
        return GuidedTourSpotlightShape::notch(19, 24);
    return GuidedTourSpotlightShape::notch(6, metrics.housingWidth ? *metrics.housingWidth * 10 / 185 : 10);
}

QRectF GuidedTourPlacement::cardFrame(const QRectF& visibleFrame, const QRectF& notch,
                                      const std::optional<QRectF>& spotlight, bool large)
{
    const double width = large ? 440 : 340;
    const double height = large ? 270 : 196;
    const QRectF bounds = visibleFrame.adjusted(16, 16, -16, -16);
    const QRectF obstacle = spotlight ? spotlight->united(notch) : notch;
    const double anchorX = spotlight ? spotlight->center().x() : notch.center().x();
    double x = 0;
    double y = 0;
    if (!spotlight) {
        x = bounds.center().x() - width / 2;
        y = std::max(obstacle.bottom() + 20, bounds.center().y() - height / 2);
    } else {
        const double below = obstacle.bottom() + 20;
        if (below + height <= bounds.bottom()) {
            x = std::min(std::max(anchorX - width / 2, bounds.left()), bounds.right() - width);
            return {x, below, width, height};
        }
        x = obstacle.right() + 20;
        if (x + width > bounds.right())
            x = obstacle.left() - 20 - width;
        y = std::max(obstacle.top(), bounds.top());
    }
    x = std::min(std::max(x, bounds.left()), bounds.right() - width);
    y = std::min(std::max(y, bounds.top()), bounds.bottom() - height);
    return {x, y, width, height};
}

} // namespace lumrik
