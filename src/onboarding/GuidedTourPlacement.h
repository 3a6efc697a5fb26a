#pragma once

#include "notch/NotchModules.h"
#include "notch/NotchScreenMetrics.h"
#include "onboarding/GuidedTourStop.h"
#include "settings/NotchIconArrangement.h"
#include "settings/NotchMode.h"

#include <QRectF>

#include <optional>

namespace lumrik {

// The outline of the tour's spotlight or of the notch.
struct GuidedTourSpotlightShape {
    enum class Kind { RoundedRect, Notch, Island };
    Kind kind = Kind::RoundedRect;
    double cornerRadius = 0; // rounded rectangle and island
    double flareRadius = 0;  // notch
    double foot = 0;         // notch
    bool operator==(const GuidedTourSpotlightShape&) const = default;

    static GuidedTourSpotlightShape roundedRect(double radius) { return {Kind::RoundedRect, radius, 0, 0}; }
    static GuidedTourSpotlightShape notch(double flare, double foot) { return {Kind::Notch, 0, flare, foot}; }
    static GuidedTourSpotlightShape island(double radius) { return {Kind::Island, radius, 0, 0}; }
};

// The display's layout as the tour sees it (overlay coordinates: the display's top-left is the origin).
struct GuidedTourLayout {
    QRectF screenFrame;
    QRectF visibleFrame; // the display less the desktop's panels
    NotchScreenMetrics metrics;
    double topInset = 0;                   // how far the notch hangs below the display's top edge
    double openWidth = 540;                // the open notch's width
    std::optional<double> settingsCenterX; // the settings button's centre from the notch's middle, once known
    bool operator==(const GuidedTourLayout&) const = default;

    // The layout of a display (screen and available geometry in global coordinates) whose notch has the
    // given metrics, with the pages and icon arrangement of the navigation bar: the open width and the
    // settings button's place are the bar's own, counting every page that is on but never the file tray.
    static GuidedTourLayout make(const QRectF& screen, const QRectF& available,
                                 const NotchScreenMetrics& metrics, const NotchModules& modules,
                                 const NotchIconArrangement& arrangement);

    // The open notch's page heights.
    static double openPageHeight(NotchMode page);
    double iconRowHeight() const;
    QRectF closedNotchFrame() const;
    QRectF openNotchFrame(NotchMode page) const;
    std::optional<QRectF> fallbackFrame(GuidedTourStop::Target target) const;
};

// Where the tour puts its spotlight and card for a stop.
struct GuidedTourPlacement {
    std::optional<QRectF> spotlight;
    GuidedTourSpotlightShape shape;
    QRectF card;
    QRectF notch;
    GuidedTourSpotlightShape notchShape;
    bool operator==(const GuidedTourPlacement&) const = default;

    // Every rectangle within half a point and the shapes equal: re-applying it would move nothing.
    bool isClose(const GuidedTourPlacement& other) const;

    // The spotlight around a measured element: 6 points of room on every side, at least 32 × 32; a circle or
    // capsule up to 44 points, else corners of 12.
    struct Spotlight {
        QRectF rect;
        GuidedTourSpotlightShape shape;
        bool operator==(const Spotlight&) const = default;
    };
    static Spotlight around(const QRectF& element);
    // The outline of the notch on a stop that keeps it closed or opens it.
    static GuidedTourSpotlightShape notchOutline(const NotchScreenMetrics& metrics, bool opensNotch);
    // The card's frame: under the spotlight (or the notch) when it fits there, else beside it, always inside
    // the visible frame less 16 points; larger on a stop that sizes the notch.
    static QRectF cardFrame(const QRectF& visibleFrame, const QRectF& notch,
                            const std::optional<QRectF>& spotlight, bool large = false);
};

} // namespace lumrik
