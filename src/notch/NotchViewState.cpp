/*
 * Gathers the live state of one display's notch into a NotchSizeInput snapshot and hands it to the
 * NotchSizes functions, which work out the sizes and flags. The constructor first completes the
 * services, then binds the feature links to them, so the methods can call both without testing for
 * missing parts. Most derived values take a full fresh snapshot through sizeInput(); the springs
 * take a small one with just the fields they need. No derived result is cached, so two calls can
 * differ when a model changed in between. The closing free functions find a display and build a
 * geometry model without a view state.
 */
#include "notch/NotchViewState.h"

#include "notch/FullScreenMonitor.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchViewModel.h"
#include "platform/DesktopAccessibility.h"
#include "settings/SettingsManager.h"

namespace lumrik {

namespace {

// Works on its own copy, so the caller's services stay as passed. Filling both functions once lets
// the methods call them unchecked; calling an empty std::function would throw.
NotchViewServices completed(NotchViewServices services)
{
    // The lambda asks the desktop at each call, so a setting changed while the notch exists is
    // picked up by the next read.
    if (!services.reduceMotion)
        services.reduceMotion = [] { return DesktopAccessibility::current().reduceMotion; };
    if (!services.findScreen)
        services.findScreen = &findNotchScreen;
    return services;
}

} // namespace

// The geometry, the view model and the services' settings, monitor and banners are held by
// reference and must outlive this object. An own interaction controller is built only when the
// caller passed none; otherwise m_ownInteraction stays null and the caller's controller is used.
NotchViewState::NotchViewState(std::optional<QString> screenID, NotchGeometryModel& geometry,
                               NotchViewModel& viewModel, const Services& services)
    : m_screenID(std::move(screenID)), m_geometry(geometry), m_viewModel(viewModel),
      m_ownInteraction(services.interaction ? nullptr : std::make_unique<NotchInteractionController>()),
      m_services(completed(services))
{
    // From here on the pointer is non-null, which interaction() and sizeInput() rely on when they
    // dereference it.
    if (!m_services.interaction)
        m_services.interaction = m_ownInteraction.get();
    // Comes last because the links are made from the completed services, including the interaction
    // controller set just above.
    m_links = NotchFeatureLinks::make(m_viewModel, m_services);
}

NotchViewState::~NotchViewState() = default;

bool NotchViewState::reduceMotion() const
{
    return m_services.reduceMotion();
}

// Lazily built fields.

StripInteractionSink& NotchViewState::stripSink() const
{
    // The check and the creation are not synchronized, which is enough on the GUI thread. The
    // member is mutable so that a const reader can trigger the creation.
    if (!m_stripSink)
        m_stripSink = std::make_unique<StripInteractionSink>();
    return *m_stripSink;
}

NotchNudge& NotchViewState::nudge() const
{
    if (!m_nudge)
        m_nudge = std::make_unique<NotchNudge>();
    return *m_nudge;
}

// The snapshot of the models.

ClosedNotchSignals NotchViewState::closedActivityFlags() const
{
    return m_links.closedSignals();
}

// An own ID is returned without looking the display up, so it can name one that is no longer
// connected. Only a notch without an ID searches, and that result can change from call to call as
// displays change.
std::optional<QString> NotchViewState::displayID() const
{
    if (m_screenID)
        return m_screenID;
    const std::optional<NotchScreen> screen = m_services.findScreen(std::nullopt);
    if (!screen)
        return std::nullopt;
    return screen->screenID;
}

// The methods called from here must not call sizeInput() themselves, or the two would recurse
// without end. A new value that NotchSizes needs has to be copied in here, otherwise its functions
// see the field's default.
NotchSizeInput NotchViewState::sizeInput() const
{
    NotchSizeInput in;
    in.metrics = m_geometry.screen();
    in.menuBar = m_geometry.menuBar();

    in.presentation = m_viewModel.presentation();
    in.currentMode = m_viewModel.currentMode();
    in.closedNotchPage = m_viewModel.closedNotchPage();
    in.currentFootprint = m_viewModel.currentFootprint();
    in.collapsedFootprint = m_viewModel.collapsedFootprint();
    in.viewModelClosedHeight = m_viewModel.closedNotchHeight();

    in.lockPhase = m_links.lockPhase();
    in.lockShowsBlinkHint = m_links.lockShowsBlinkHint();
    in.lockExpandsNotch = m_links.lockExpandsNotch();

    in.isHovering = m_services.interaction->isHovering();
    in.isFileDragTargeted = m_services.interaction->isFileDragTargeted();
    in.isFileDragApproaching = m_services.interaction->isFileDragApproaching();
    in.showsClosedWidthForTour = m_services.interaction->showsClosedWidthForTour();
    in.isGuidedTourActive = m_services.interaction->isGuidedTourActive();

    in.isHeldAtHousing = isHeldAtHousing();
    in.coinShortSides = coinShortSides();
    in.trayFileCount = static_cast<int>(tray.files().size());
    in.lastOpenPage = lastOpenPage();
    in.reduceMotion = reduceMotion();
    in.hasShareSamples = shareSamples().has_value();

    // Stored first, because the activity wings below are chosen from these same signals; one
    // snapshot thus never mixes two readings of them.
    in.signals = closedActivityFlags();
    in.showNowPlayingExpansion = m_links.showsNowPlayingExpansion();

    const SettingsManager& settings = m_services.settings;
    in.closedNotchWidth = settings.closedNotchWidth();
    in.background = settings.notchBackground();
    in.animationSpeed = settings.animationSpeed();
    in.hoverOpenDelay = settings.hoverOpenDelay();
    in.cryptoEnabled = settings.cryptoEnabled();
    in.cryptoShowInClosedNotch = settings.cryptoShowInClosedNotch();
    in.effectiveStocksShowInClosedNotch = settings.effectiveStocksShowInClosedNotch();
    in.modules = notchModules(settings);
    in.arrangement = settings.notchIconArrangement();

    in.isFullScreenHidden = isFullScreenHidden();
    in.hasCurrentBanner = m_services.notifications.queue().current.has_value();

    // Measures needed only in some states, taken only then: the converter model is built on its first
    // read, and the display is looked up only for the closed track without a menu-bar snapshot.
    const bool island = in.metrics.isIsland();
    // Without a current activity the wings keep their default.
    if (const std::optional<ClosedActivity> activity = closedNotchActivity(in.signals))
        in.activityWings = m_links.activityWings(*activity, island, in.metrics.closedContentHeight());
    if (in.closedNotchPage == NotchMode::Converter) {
        const ConverterClosedWidths widths = m_links.converterWidths();
        in.converterTextWidths = widths.text;
        in.converterLabelWidths = widths.label;
    }
    // Looks up m_screenID as it stands, so a notch without an ID gets the display that findScreen
    // picks for none. When no display is found, displayWidth keeps its default.
    if (in.closedNotchPage == NotchMode::Music && !in.menuBar && !island) {
        if (const std::optional<NotchScreen> screen = m_services.findScreen(m_screenID))
            in.displayWidth = screen->frame.width();
    }
    return in;
}

// Closed-notch activity and tuck.

std::optional<ClosedActivity> NotchViewState::closedActivity() const
{
    return closedNotchActivity(closedActivityFlags());
}

// Also weighs the closed width setting and the now-playing expansion, which closedActivity() does
// not look at, so the two answers need not agree.
bool NotchViewState::hasClosedActivity() const
{
    return closedNotchHasActivity(m_services.settings.closedNotchWidth(), m_links.showsNowPlayingExpansion(),
                                  closedActivityFlags());
}

bool NotchViewState::isAtHousing() const
{
    return NotchSizes::isAtHousing(sizeInput());
}

bool NotchViewState::showsClosedMusicArtwork() const
{
    return NotchSizes::showsClosedMusicArtwork(sizeInput());
}

bool NotchViewState::allowsCoverFlight() const
{
    return NotchSizes::allowsCoverFlight(sizeInput());
}

bool NotchViewState::showsCompactFileDrop() const
{
    return NotchSizes::showsCompactFileDrop(sizeInput());
}

bool NotchViewState::showsLockBlinkHint() const
{
    return NotchSizes::showsLockBlinkHint(sizeInput());
}

bool NotchViewState::isEnlarged() const
{
    return NotchSizes::isEnlarged(sizeInput());
}

bool NotchViewState::showsGlass() const
{
    return NotchSizes::showsGlass(sizeInput());
}

// Reads the lock phase straight from the links, without the cost of a full snapshot.
bool NotchViewState::isLockScreenShown() const
{
    return !m_links.lockPhase().isHidden();
}

// The setting is tested first, so while it is off neither the display nor the monitor is read. A
// notch for which no display is found counts as not hidden.
bool NotchViewState::isFullScreenHidden() const
{
    if (!m_services.settings.hideInFullScreen())
        return false;
    const std::optional<QString> id = displayID();
    return id && m_services.fullScreen.fullScreenScreenIDs().contains(*id);
}

bool NotchViewState::shouldTuck() const
{
    // Tested in order, so that a notch outside full screen reads nothing else.
    if (!isFullScreenHidden())
        return false;
    // The snapshot reads the full-screen state again, so NotchSizes sees it along with everything
    // else it weighs.
    return NotchSizes::shouldTuck(sizeInput());
}

// Sizes and layout.

NotchNavigationLayout NotchViewState::navigationBar() const
{
    return NotchSizes::navigationBar(sizeInput());
}

double NotchViewState::navigationLayout() const
{
    return NotchSizes::navigationLayout(sizeInput());
}

std::optional<double> NotchViewState::contentWidth() const
{
    return NotchSizes::contentWidth(sizeInput());
}

double NotchViewState::openHeight() const
{
    return NotchSizes::openHeight(sizeInput());
}

double NotchViewState::sideInset() const
{
    return NotchSizes::sideInset(sizeInput());
}

std::optional<double> NotchViewState::closedFrameWidth() const
{
    return NotchSizes::closedFrameWidth(sizeInput());
}

double NotchViewState::wingContentWidth() const
{
    return NotchSizes::wingContentWidth(sizeInput());
}

double NotchViewState::closedHeight() const
{
    return NotchSizes::closedHeight(sizeInput());
}

double NotchViewState::fileDropTopInset() const
{
    return NotchSizes::fileDropTopInset(sizeInput());
}

double NotchViewState::lockScreenClosedWidth() const
{
    return NotchSizes::lockScreenClosedWidth(sizeInput());
}

std::optional<QSizeF> NotchViewState::drawnClosedNotchSize() const
{
    return NotchSizes::drawnClosedNotchSize(sizeInput());
}

ClosedWingFit NotchViewState::closedWingFit() const
{
    return NotchSizes::closedWingFit(sizeInput());
}

ClosedLabelFrame NotchViewState::pageWingFit() const
{
    return NotchSizes::pageWingFit(sizeInput());
}

// includesActivity is the caller's choice and no part of the snapshot, so a caller can compare the
// widths with and without the activity on one state.
MenuBarClearance::Input NotchViewState::clearanceInput(bool includesActivity) const
{
    return NotchSizes::clearanceInput(sizeInput(), includesActivity);
}

ClosedNotchWidths NotchViewState::closedWidths(bool includesActivity) const
{
    return NotchSizes::closedWidths(sizeInput(), includesActivity);
}

std::optional<double> NotchViewState::fullClosedWidth(bool includesActivity) const
{
    return NotchSizes::fullClosedWidth(sizeInput(), includesActivity);
}

std::optional<double> NotchViewState::shortClosedWidth(bool includesActivity) const
{
    return NotchSizes::shortClosedWidth(sizeInput(), includesActivity);
}

QList<QRectF> NotchViewState::menuBarItemRects() const
{
    return NotchSizes::menuBarItemRects(sizeInput());
}

bool NotchViewState::showsFileDragApproach() const
{
    return NotchSizes::showsFileDragApproach(sizeInput());
}

NotchOutline NotchViewState::outline() const
{
    return NotchSizes::outline(sizeInput());
}

double NotchViewState::closedIslandCornerRadius() const
{
    return NotchSizes::closedIslandCornerRadius(sizeInput());
}

NotchShadowStyle NotchViewState::shadowStyle() const
{
    return NotchSizes::shadowStyle(sizeInput());
}

// Needs the display's metrics alone, so it skips the snapshot.
ClosedNotchLayout NotchViewState::closedNotchLayout() const
{
    return ClosedNotchLayout::from(m_geometry.screen());
}

// Motion. The springs read only what they depend on.

NotchSizeInput NotchViewState::motionInput() const
{
    NotchSizeInput in;
    in.reduceMotion = reduceMotion();
    in.metrics = m_geometry.screen();
    in.animationSpeed = m_services.settings.animationSpeed();
    return in;
}

NotchAnimation NotchViewState::openAnimation() const
{
    return NotchSizes::openAnimation(motionInput());
}

NotchAnimation NotchViewState::closeAnimation() const
{
    return NotchSizes::closeAnimation(motionInput());
}

// Takes no input, so neither the animation speed nor reduced motion alters this spring.
NotchAnimation NotchViewState::fileDropSpring() const
{
    return NotchSizes::fileDropSpring();
}

// Fills in the animation speed alone; reduced motion is not passed on and stays at its default,
// unlike for the open and close springs.
NotchAnimation NotchViewState::pointerSpring() const
{
    NotchSizeInput in;
    in.animationSpeed = m_services.settings.animationSpeed();
    return NotchSizes::pointerSpring(in);
}

NotchAnimation NotchViewState::lockMorph() const
{
    NotchSizeInput in;
    in.animationSpeed = m_services.settings.animationSpeed();
    return NotchSizes::lockMorph(in);
}

NotchHoverSettings NotchViewState::hoverSettings() const
{
    return {m_services.settings.hoverOpenDelay(), m_services.settings.animationSpeed()};
}

// The value itself means nothing, just its change does: two ticks take it from false to true and
// back to false, and both count. Setting it to true each time would make the second tick no
// change.
void NotchViewState::hapticTick()
{
    if (m_services.settings.hapticsEnabled())
        haptics.set(!haptics.peek());
}

// Building a notch without its own models.

std::optional<NotchScreen> findNotchScreen(const std::optional<QString>& screenID)
{
    const QScreen* screen = notchScreen(screenID);
    if (!screen)
        return std::nullopt;
    return NotchScreen::from(screen);
}

// A missing display is not an error here: the null screen goes on to forScreen, and the model
// still keeps the ID that was asked for.
std::unique_ptr<NotchGeometryModel> makeNotchGeometryModel(const std::optional<QString>& screenID,
                                                           const SettingsManager& settings)
{
    const QScreen* screen = notchScreen(screenID);
    return std::make_unique<NotchGeometryModel>(
        screenID, NotchScreenMetrics::forScreen(screen, std::nullopt, settings));
}

} // namespace lumrik
