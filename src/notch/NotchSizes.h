#pragma once

#include "common/NotchAnimation.h"
#include "notch/ClosedActivity.h"
#include "notch/ClosedNotchLayout.h"
#include "notch/ClosedNotchSignals.h"
#include "notch/ClosedPillSides.h"
#include "notch/ClosedWingFit.h"
#include "notch/LockScreenPhase.h"
#include "notch/MenuBarClearance.h"
#include "notch/MenuBarSnapshot.h"
#include "notch/NotchModules.h"
#include "notch/NotchNavigationLayout.h"
#include "notch/NotchOutline.h"
#include "notch/NotchPresentation.h"
#include "notch/NotchScreenMetrics.h"
#include "settings/ClosedNotchWidthPreference.h"
#include "settings/NotchBackground.h"
#include "settings/NotchIconArrangement.h"
#include "settings/NotchMode.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace lumrik {

// Everything the notch's sizes, shapes, springs and closed-notch conditions are computed from: a plain
// snapshot of the view's state and of the models it reads. NotchViewState fills it from the live models;
// tests fill it by hand.
struct NotchSizeInput {
    // Display.
    NotchScreenMetrics metrics;
    std::optional<MenuBarSnapshot> menuBar;
    // Frame width of this notch's display, used without a menu-bar snapshot; nothing when none is found.
    std::optional<double> displayWidth;

    // View model.
    NotchPresentation presentation = NotchPresentation::Collapsed;
    NotchMode currentMode = NotchMode::Crypto;
    std::optional<NotchMode> closedNotchPage;
    QSizeF currentFootprint;
    QSizeF collapsedFootprint;
    double viewModelClosedHeight = 0; // CryptoViewModel::closedNotchHeight()

    // Lock screen.
    LockScreenPhase lockPhase;
    bool lockShowsBlinkHint = false; // the controller's own flag
    bool lockExpandsNotch = false;

    // Interaction controller.
    bool isHovering = false;
    bool isFileDragTargeted = false;
    bool isFileDragApproaching = false;
    bool showsClosedWidthForTour = false;
    bool isGuidedTourActive = false;

    // View state.
    bool isHeldAtHousing = false;
    std::optional<ClosedPillSides> coinShortSides;
    int trayFileCount = 0;
    std::optional<NotchMode> lastOpenPage;
    bool reduceMotion = false;
    bool hasShareSamples = false;

    // Closed-notch activity.
    ClosedNotchSignals signals;
    bool showNowPlayingExpansion = false;
    // The wing widths of the live activity, when one is live.
    std::optional<ClosedPillSides> activityWings;
    // The converter's full and short closed widths (when the closed page is the converter).
    std::optional<ClosedPillSides> converterTextWidths;
    std::optional<ClosedPillSides> converterLabelWidths;

    // Full screen and banners.
    bool isFullScreenHidden = false;
    bool hasCurrentBanner = false;

    // Settings.
    ClosedNotchWidthPreference closedNotchWidth = ClosedNotchWidthPreference::Automatic;
    NotchBackground background = NotchBackground::Normal;
    double animationSpeed = 1.0;
    double hoverOpenDelay = 0.3;
    bool cryptoEnabled = false;
    bool cryptoShowInClosedNotch = false;
    bool effectiveStocksShowInClosedNotch = false;
    NotchModules modules;
    NotchIconArrangement arrangement = NotchIconArrangement::defaultArrangement();
};

// Colour, blur radius and vertical offset of the notch's shadow.
struct NotchShadowStyle {
    QColor color;
    double radius = 0;
    double y = 0;
    bool operator==(const NotchShadowStyle&) const = default;
};

// The two values the hover logic reads: the hover-open delay (seconds) and the animation speed.
struct NotchHoverSettings {
    double hoverOpenDelay = 0.3;
    double animationSpeed = 1.0;
    bool operator==(const NotchHoverSettings&) const = default;
};

// The notch's sizes in points, its outline, shadow and springs, and the closed notch's conditions: pure
// functions of a NotchSizeInput. The names follow the notch view's derived values.
namespace NotchSizes {

inline constexpr double kCompactFileDropHeight = 136;
inline constexpr double kPanelWidth = 680;
inline constexpr double kPanelHeight = 340;

// Closed-notch conditions.
std::optional<ClosedActivity> closedActivity(const NotchSizeInput& in);
bool hasClosedActivity(const NotchSizeInput& in);
bool isLockScreenShown(const NotchSizeInput& in);
bool showsCompactFileDrop(const NotchSizeInput& in);
bool showsFileDragApproach(const NotchSizeInput& in);
bool showsLockBlinkHint(const NotchSizeInput& in);
bool isEnlarged(const NotchSizeInput& in);
bool showsGlass(const NotchSizeInput& in);
bool isAtHousing(const NotchSizeInput& in);
bool showsClosedMusicArtwork(const NotchSizeInput& in);
bool allowsCoverFlight(const NotchSizeInput& in);
bool shouldTuck(const NotchSizeInput& in);

// Open notch.
QList<NotchMode> navigationPages(const NotchSizeInput& in);
NotchNavigationLayout navigationBar(const NotchSizeInput& in);
double navigationCentreWidth(const NotchSizeInput& in);
double navigationLayout(const NotchSizeInput& in); // the open width
std::optional<double> contentWidth(const NotchSizeInput& in);
double openHeight(const NotchSizeInput& in);
double sideInset(const NotchSizeInput& in);

// Closed notch.
double housingBase(const NotchSizeInput& in); // 126 island, 196 without a housing, else housing (+16)
std::optional<double> fullClosedWidth(const NotchSizeInput& in, bool includesActivity);
std::optional<double> shortClosedWidth(const NotchSizeInput& in, bool includesActivity);
ClosedNotchWidths closedWidths(const NotchSizeInput& in, bool includesActivity);
MenuBarClearance::Input clearanceInput(const NotchSizeInput& in, bool includesActivity);
ClosedWingFit closedWingFit(const NotchSizeInput& in);
ClosedLabelFrame pageWingFit(const NotchSizeInput& in);
double wingContentWidth(const NotchSizeInput& in);
double lockScreenClosedWidth(const NotchSizeInput& in);
std::optional<double> closedFrameWidth(const NotchSizeInput& in);
double fileDropTopInset(const NotchSizeInput& in);
double closedHeight(const NotchSizeInput& in);
std::optional<QSizeF> drawnClosedNotchSize(const NotchSizeInput& in);
QList<QRectF> menuBarItemRects(const NotchSizeInput& in);

// Shape and shadow.
double closedIslandCornerRadius(const NotchSizeInput& in);
NotchOutline outline(const NotchSizeInput& in);
NotchShadowStyle shadowStyle(const NotchSizeInput& in);

// Motion.
double speedDivisor(double animationSpeed); // max(speed, 0.5)
NotchAnimation reducedMotionSpring();
NotchAnimation openAnimation(const NotchSizeInput& in);
NotchAnimation closeAnimation(const NotchSizeInput& in);
NotchAnimation fileDropSpring();
NotchAnimation pointerSpring(const NotchSizeInput& in);
NotchAnimation lockMorph(const NotchSizeInput& in);
NotchHoverSettings hoverSettings(const NotchSizeInput& in);

} // namespace NotchSizes
} // namespace lumrik
