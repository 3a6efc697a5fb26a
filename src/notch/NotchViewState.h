#pragma once

#include "common/NotchAnimation.h"
#include "notch/ClosedActivity.h"
#include "notch/ClosedNotchSignals.h"
#include "notch/ClosedPillSides.h"
#include "notch/CompactFileDropDestination.h"
#include "notch/NotchFeatureLinks.h"
#include "notch/NotchFeatureModels.h"
#include "notch/NotchInteractionController.h"
#include "notch/NotchNudge.h"
#include "notch/NotchSamples.h"
#include "notch/NotchSizes.h"
#include "notch/NotchTrayList.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "settings/NotchMode.h"
#include "settings/NotchScreen.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class FullScreenMonitor;
class NotchGeometryModel;
class NotchNotificationCenter;
class NotchViewModel;
class SettingsManager;

// What a notch view reads besides its own display's models: the settings, the displays worked on full
// screen and the banners. Without an interaction controller the view state makes its own.
struct NotchViewServices {
    SettingsManager& settings;
    FullScreenMonitor& fullScreen;
    NotchNotificationCenter& notifications;
    NotchInteractionController* interaction = nullptr;
    // The accessibility setting that asks for reduced motion; empty: the desktop's setting.
    std::function<bool()> reduceMotion = {};
    // The display a screen ID names (nothing: the first with a camera housing, else the primary one);
    // nothing when no display matches. Empty: the application's screens.
    std::function<std::optional<NotchScreen>(const std::optional<QString>&)> findScreen = {};
    // The feature areas' models, held only to be handed on to the areas' views; the notch reads them
    // through its NotchFeatureLinks. The links' maker fills the missing ones with the program's.
    NotchFeatureModels features = {};
    // Runs what the view's first appearance leaves for the event loop's next turn, after its window has
    // shown (the markets' first exchange-rate request); none: at once.
    Scheduler* scheduler = nullptr;
};

// The state of one display's notch view and every size, flag and animation derived from it (GUI thread).
// The stored fields live here, kept for the lifetime of the notch panel; the derived values are const
// member functions computed afresh from the observed models at each call, so an Observer that reads them
// follows every change they depend on. Lazily built fields (the strip sink, the nudge, and the feature
// models the program gave a maker for) are created on their first read.
//
// The tray's files and their preferred names are held by `tray` (a NotchTrayList), which is both the
// trayFiles and the trayPreferredNames of the view.
class NotchViewState {
    // First, so that the observed fields below are built after it and destroyed before it.
    ObservationRegistrar m_registrar;

public:
    using Services = NotchViewServices;

    static constexpr double kCompactFileDropHeight = NotchSizes::kCompactFileDropHeight;

    NotchViewState(std::optional<QString> screenID, NotchGeometryModel& geometry, NotchViewModel& viewModel,
                   const Services& services);
    ~NotchViewState();
    NotchViewState(const NotchViewState&) = delete;
    NotchViewState& operator=(const NotchViewState&) = delete;

    // Constants and collaborators.
    const std::optional<QString>& screenID() const { return m_screenID; }
    NotchGeometryModel& geometry() const { return m_geometry; }
    NotchViewModel& viewModel() const { return m_viewModel; }
    // What the notch reads of the feature areas, bound to this display's models.
    const NotchFeatureLinks& links() const { return m_links; }
    SettingsManager& settings() const { return m_services.settings; }
    NotchInteractionController& interaction() const { return *m_services.interaction; }
    FullScreenMonitor& fullScreen() const { return m_services.fullScreen; }
    NotchNotificationCenter& notifications() const { return m_services.notifications; }
    // This display's feature models (each area reads its own).
    const NotchFeatureModels& features() const { return m_services.features; }
    Scheduler* scheduler() const { return m_services.scheduler; }
    double compactFileDropHeight() const { return kCompactFileDropHeight; }
    bool reduceMotion() const;

    // Stored fields.
    ScheduledTask pendingHoverWork;
    Observed<bool> haptics{m_registrar, false};
    NotchTrayList tray;
    Observed<std::optional<QString>> fileDropStatusMessage{m_registrar};
    ScheduledTask statusMessageTask;
    Observed<bool> isHoveringCompactMusicArtwork{m_registrar, false};
    Observed<bool> isHoveringCompactMusicPlaybackControl{m_registrar, false};
    Observed<bool> suppressNextClosedTapOpen{m_registrar, false};
    Observed<int> dragFileCount{m_registrar, 0};
    Observed<std::optional<CompactFileDropDestination>> dropSettleDestination{m_registrar};
    Observed<bool> isHeldAtHousing{m_registrar, false};
    Observed<bool> isTuckLifted{m_registrar, false};
    ScheduledTask tuckTask;
    Observed<std::optional<ClosedPillSides>> coinShortSides{m_registrar};
    Observed<std::optional<NotchMode>> lastOpenPage{m_registrar};
    // Sample content while the notch is rendered into a share card; nothing otherwise.
    Observed<std::optional<NotchSamples>> shareSamples{m_registrar};

    // Lazily built fields: created on the first call, the same object afterwards.
    StripInteractionSink& stripSink() const;
    NotchNudge& nudge() const;

    // Closed-notch activity and tuck.
    ClosedNotchSignals closedActivityFlags() const;
    std::optional<ClosedActivity> closedActivity() const;
    bool hasClosedActivity() const;
    bool isAtHousing() const;
    bool showsClosedMusicArtwork() const;
    bool allowsCoverFlight() const;
    bool showsCompactFileDrop() const;
    bool showsLockBlinkHint() const;
    // Every lock-screen phase but hidden shows the lock-screen notch.
    bool isLockScreenShown() const;
    bool isEnlarged() const;
    bool showsGlass() const;
    // This display's identifier: the screen ID, else the display found without one's; nothing when no
    // display is found.
    std::optional<QString> displayID() const;
    bool isFullScreenHidden() const;
    bool shouldTuck() const;

    // Sizes and layout (points).
    NotchNavigationLayout navigationBar() const; // the icons of the open navigation bar
    double navigationLayout() const;             // the open width
    std::optional<double> contentWidth() const;
    double openHeight() const;
    double sideInset() const;
    std::optional<double> closedFrameWidth() const;
    double wingContentWidth() const;
    double closedHeight() const;
    double fileDropTopInset() const;
    double lockScreenClosedWidth() const;
    std::optional<QSizeF> drawnClosedNotchSize() const;
    ClosedWingFit closedWingFit() const;
    ClosedLabelFrame pageWingFit() const;
    MenuBarClearance::Input clearanceInput(bool includesActivity) const;
    ClosedNotchWidths closedWidths(bool includesActivity) const;
    std::optional<double> fullClosedWidth(bool includesActivity) const;
    std::optional<double> shortClosedWidth(bool includesActivity) const;
    QList<QRectF> menuBarItemRects() const;
    bool showsFileDragApproach() const;
    NotchOutline outline() const;
    double closedIslandCornerRadius() const;
    NotchShadowStyle shadowStyle() const;
    ClosedNotchLayout closedNotchLayout() const;

    // Motion.
    NotchAnimation openAnimation() const;
    NotchAnimation closeAnimation() const;
    NotchAnimation fileDropSpring() const;
    NotchAnimation pointerSpring() const;
    NotchAnimation lockMorph() const;
    NotchHoverSettings hoverSettings() const;
    // Flips haptics (which plays the notch's haptic feedback) when the setting allows haptics.
    void hapticTick();

    // The snapshot every derived value is computed from, read from the live models. A caller that needs
    // several sizes at once (a layout pass) can take it once and use the NotchSizes functions on it.
    NotchSizeInput sizeInput() const;

private:
    // What the open and close springs read: reduced motion, the style and the animation speed.
    NotchSizeInput motionInput() const;

    const std::optional<QString> m_screenID;
    NotchGeometryModel& m_geometry;
    NotchViewModel& m_viewModel;
    std::unique_ptr<NotchInteractionController> m_ownInteraction;
    Services m_services; // every model member set
    NotchFeatureLinks m_links;

    mutable std::unique_ptr<StripInteractionSink> m_stripSink;
    mutable std::unique_ptr<NotchNudge> m_nudge;
};

// The display a notch without a geometry model belongs to: the one with the screen ID; without an ID the
// first display with a camera housing, else the primary one; nothing when an ID matches no display.
std::optional<NotchScreen> findNotchScreen(const std::optional<QString>& screenID);
// A geometry model for a notch built without one: the display found for the screen ID, measured under
// the settings (the metrics of no display when none is found).
std::unique_ptr<NotchGeometryModel> makeNotchGeometryModel(const std::optional<QString>& screenID,
                                                           const SettingsManager& settings);
} // namespace lumrik
