#include "notch/NotchViewState.h"

#include "activities/AccessoryActivityCenter.h"
#include "activities/BatteryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "activities/MediaKeyMonitor.h"
#include "colorpicker/ColorPickerController.h"
#include "lockscreen/LockScreenController.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/crypto/CryptoChartDiskCache.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicCoverFlight.h"
#include "music/MusicPlayerManager.h"
#include "notch/FullScreenMonitor.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchNotificationCenter.h"
#include "platform/DesktopAccessibility.h"
#include "power/KeepAwakeController.h"
#include "settings/SettingsManager.h"

namespace lumrik {

namespace {

template <class T> T* orShared(T* given)
{
    return given ? given : &T::shared();
}

} // namespace

NotchViewState::NotchViewState(std::optional<QString> screenID, NotchGeometryModel& geometry,
                               CryptoViewModel& viewModel, const Services& services)
    : m_screenID(std::move(screenID)), m_geometry(geometry), m_viewModel(viewModel),
      m_ownInteraction(services.interaction ? nullptr : std::make_unique<NotchInteractionController>()),
      m_settings(orShared(services.settings)),
      m_interaction(services.interaction ? services.interaction : m_ownInteraction.get()),
      m_lockScreen(orShared(services.lockScreen)), m_fullScreen(orShared(services.fullScreen)),
      m_music(orShared(services.music)), m_notifications(orShared(services.notifications)),
      m_stocks(orShared(services.stocks)), m_clockTimer(orShared(services.clockTimer)),
      m_mediaKeys(orShared(services.mediaKeys)), m_battery(orShared(services.battery)),
      m_keepAwake(orShared(services.keepAwake)), m_accessories(orShared(services.accessories)),
      m_colorPicker(orShared(services.colorPicker)), m_reduceMotion(services.reduceMotion),
      m_findScreen(services.findScreen ? services.findScreen : &findNotchScreen),
      m_makeConverter(services.makeConverter ? services.makeConverter : &ConverterViewModel::makeShared)
{
    if (!m_reduceMotion)
        m_reduceMotion = [] { return DesktopAccessibility::current().reduceMotion; };
}

NotchViewState::~NotchViewState() = default;

bool NotchViewState::reduceMotion() const
{
    return m_reduceMotion();
}

// Lazily built fields.

ConverterViewModel& NotchViewState::converterViewModel() const
{
    if (!m_converter)
        m_converter = m_makeConverter();
    return *m_converter;
}

MusicCoverFlight& NotchViewState::coverFlight() const
{
    if (!m_coverFlight)
        m_coverFlight = std::make_unique<MusicCoverFlight>();
    return *m_coverFlight;
}

StripInteractionSink& NotchViewState::stripSink() const
{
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
    return ClosedNotchSignals::gather({m_viewModel, *m_settings, *m_stocks, *m_clockTimer, *m_mediaKeys,
                                       *m_battery, *m_keepAwake, *m_accessories, *m_colorPicker, *m_music});
}

std::optional<QString> NotchViewState::displayID() const
{
    if (m_screenID)
        return m_screenID;
    const std::optional<NotchScreen> screen = m_findScreen(std::nullopt);
    if (!screen)
        return std::nullopt;
    return screen->screenID;
}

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

    in.lockPhase = m_lockScreen->phase();
    in.lockShowsBlinkHint = m_lockScreen->showsBlinkHint();
    in.lockExpandsNotch = m_lockScreen->expandsNotch();

    in.isHovering = m_interaction->isHovering();
    in.isFileDragTargeted = m_interaction->isFileDragTargeted();
    in.isFileDragApproaching = m_interaction->isFileDragApproaching();
    in.showsClosedWidthForTour = m_interaction->showsClosedWidthForTour();
    in.isGuidedTourActive = m_interaction->isGuidedTourActive();

    in.isHeldAtHousing = isHeldAtHousing();
    in.coinShortSides = coinShortSides();
    in.trayFileCount = static_cast<int>(tray.files().size());
    in.lastOpenPage = lastOpenPage();
    in.reduceMotion = reduceMotion();
    in.hasShareSamples = shareSamples().has_value();

    in.signals = closedActivityFlags();
    in.showNowPlayingExpansion = m_music->showNowPlayingExpansion();

    const SettingsManager& settings = *m_settings;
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
    in.hasCurrentBanner = m_notifications->queue().current.has_value();

    // Measures needed only in some states, taken only then: the converter model is built on its first
    // read, and the display is looked up only for the closed track without a menu-bar snapshot.
    const bool island = in.metrics.isIsland();
    if (const std::optional<ClosedActivity> activity = closedNotchActivity(in.signals)) {
        const double height = in.metrics.closedContentHeight();
        switch (*activity) {
        case ClosedActivity::ColorPeek:
            in.activityWings = colorPeekWidths(m_colorPicker->peek(), island);
            break;
        case ClosedActivity::Timer: {
            const QList<ClockTimerSnapshot>& timers = m_clockTimer->timers();
            in.activityWings =
                clockTimerCountdownWidth(island, timers.isEmpty() ? 0 : timers.first().remainingTime, height);
            break;
        }
        case ClosedActivity::Brightness:
        case ClosedActivity::Volume:
            in.activityWings = ClosedPillSides{26, 42};
            break;
        case ClosedActivity::Accessory:
            in.activityWings = island ? ClosedPillSides{height, height} : ClosedPillSides{30, 26};
            break;
        case ClosedActivity::Charging:
            in.activityWings = ClosedPillSides{28, 29};
            break;
        case ClosedActivity::KeepAwake:
            in.activityWings = keepAwakeLabelWidth(m_keepAwake->session(), island);
            break;
        }
    }
    if (in.closedNotchPage == NotchMode::Converter) {
        const ConverterViewModel& converter = converterViewModel();
        const std::optional<double> amount = converter.convertedAmount();
        const std::optional<QString> amountText =
            amount ? std::optional<QString>(formatConverterValue(*amount)) : std::nullopt;
        in.converterTextWidths =
            closedNotchTextWidth(converter.fromCurrency().symbol, converter.toCurrency().symbol, amountText);
        in.converterLabelWidths = closedNotchLabelWidth(converter.toCurrency().symbol, amountText);
    }
    if (in.closedNotchPage == NotchMode::Music && !in.menuBar && !island) {
        if (const std::optional<NotchScreen> screen = m_findScreen(m_screenID))
            in.displayWidth = screen->frame.width();
    }
    return in;
}

// Closed-notch activity and tuck.

std::optional<ClosedActivity> NotchViewState::closedActivity() const
{
    return closedNotchActivity(closedActivityFlags());
}

bool NotchViewState::hasClosedActivity() const
{
    return closedNotchHasActivity(m_settings->closedNotchWidth(), m_music->showNowPlayingExpansion(),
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

bool NotchViewState::isLockScreenShown() const
{
    return !m_lockScreen->phase().isHidden();
}

bool NotchViewState::isFullScreenHidden() const
{
    if (!m_settings->hideInFullScreen())
        return false;
    const std::optional<QString> id = displayID();
    return id && m_fullScreen->fullScreenScreenIDs().contains(*id);
}

bool NotchViewState::shouldTuck() const
{
    // Tested in order, so that a notch outside full screen reads nothing else.
    if (!isFullScreenHidden())
        return false;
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
    in.animationSpeed = m_settings->animationSpeed();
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

NotchAnimation NotchViewState::fileDropSpring() const
{
    return NotchSizes::fileDropSpring();
}

NotchAnimation NotchViewState::pointerSpring() const
{
    NotchSizeInput in;
    in.animationSpeed = m_settings->animationSpeed();
    return NotchSizes::pointerSpring(in);
}

NotchAnimation NotchViewState::lockMorph() const
{
    NotchSizeInput in;
    in.animationSpeed = m_settings->animationSpeed();
    return NotchSizes::lockMorph(in);
}

NotchHoverSettings NotchViewState::hoverSettings() const
{
    return {m_settings->hoverOpenDelay(), m_settings->animationSpeed()};
}

void NotchViewState::hapticTick()
{
    if (m_settings->hapticsEnabled())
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

std::unique_ptr<NotchGeometryModel> makeNotchGeometryModel(const std::optional<QString>& screenID,
                                                           const SettingsManager& settings)
{
    const QScreen* screen = notchScreen(screenID);
    return std::make_unique<NotchGeometryModel>(
        screenID, NotchScreenMetrics::forScreen(screen, std::nullopt, settings));
}

std::unique_ptr<CryptoViewModel> makeNotchViewModel(const std::optional<QString>& screenID)
{
    return std::make_unique<CryptoViewModel>(screenID, nullptr, nullptr, CryptoChartDiskCache::standard());
}

} // namespace lumrik
