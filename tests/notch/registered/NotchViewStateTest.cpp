/*
 * Checks NotchViewState, which derives what a notch view draws from the settings, the feature
 * models, the geometry and the view model. The fixture owns one set of shared models for a single
 * display; a test builds a state with makeState(), changes a model and reads the derived value
 * again, with no refresh call in between. Closed activities, tucking, widths, springs and
 * lock-screen sizes are covered this way. The last test needs no fixture and asks the running
 * platform for its displays.
 */
#include "notch/NotchViewState.h"

#include "activities/AccessoryActivityCenter.h"
#include "activities/BatteryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "activities/MediaKeyMonitor.h"
#include "colorpicker/ColorPickerController.h"
#include "lockscreen/LockScreenController.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicCoverFlight.h"
#include "music/MusicPlayerManager.h"
#include "notch/FullScreenMonitor.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "platform/AccessibilityAnnouncer.h"
#include "power/KeepAwakeController.h"
#include "settings/SettingsManager.h"

#include "notch/NotchTestModels.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

using namespace lumrik;

namespace {

const QString kScreen = QStringLiteral("left");

class NotchViewStateTest : public ::testing::Test, public test::NotchViewModels {
protected:
    NotchViewStateTest() : NotchViewModels(kScreen)
    {
        screenFrame = QRectF(0, 0, 1728, 1117);
        viewModel = makeViewModel(kScreen);
        viewModel->updateCollapsedFootprint(360, 32);

        NotchScreenMetrics metrics;
        metrics.housingWidth = 200;
        metrics.notchHeight = 32;
        metrics.sizePreference.isFlush = false;
        geometry = std::make_unique<NotchGeometryModel>(kScreen, metrics);
    }

    NotchViewState& makeState(std::optional<QString> displayID = kScreen)
    {
        // The new state is built before the assignment destroys the old one, after which a
        // reference from an earlier makeState() call dangles.
        state = std::make_unique<NotchViewState>(std::move(displayID), *geometry, *viewModel, services);
        return *state;
    }

    NotchViewServices services = viewServices();
    std::unique_ptr<CryptoViewModel> viewModel;
    std::unique_ptr<NotchGeometryModel> geometry;
    // Declared last so that it is destroyed first: it refers to the view model and the geometry
    // above.
    std::unique_ptr<NotchViewState> state;
};

} // namespace

TEST_F(NotchViewStateTest, StartsWithTheInitialValues)
{
    NotchViewState& view = makeState();
    EXPECT_EQ(view.screenID(), kScreen);
    EXPECT_EQ(&view.viewModel(), viewModel.get());
    EXPECT_EQ(view.compactFileDropHeight(), 136);
    EXPECT_FALSE(view.haptics());
    EXPECT_TRUE(view.tray.files().isEmpty());
    EXPECT_FALSE(view.fileDropStatusMessage());
    EXPECT_FALSE(view.suppressNextClosedTapOpen());
    EXPECT_EQ(view.dragFileCount(), 0);
    EXPECT_FALSE(view.dropSettleDestination());
    EXPECT_FALSE(view.isHeldAtHousing());
    EXPECT_FALSE(view.isTuckLifted());
    EXPECT_FALSE(view.coinShortSides());
    EXPECT_FALSE(view.lastOpenPage());
    EXPECT_FALSE(view.interaction().isHovering());
    EXPECT_EQ(view.nudge().kind(), NotchNudge::Kind::Press);
    EXPECT_EQ(view.nudge().serial(), 0);
    EXPECT_FALSE(view.features().get<MusicCoverFlight>().openSlot());
    EXPECT_FALSE(view.features().get<MusicCoverFlight>().hasOpenSlot());
    EXPECT_TRUE(view.features().get<MusicCoverFlight>().closedSlots().empty());
    EXPECT_EQ(view.features().get<MusicCoverFlight>().settledTarget(), 1.0);
    // The accessors have to hand out one lasting object, since a handler installed through one
    // call must still be there at the next.
    EXPECT_EQ(&view.nudge(), &view.nudge());
    EXPECT_EQ(&view.stripSink(), &view.stripSink());
    view.stripSink().handler(StripInteraction::PressBegan); // does nothing until the view installs one
}

TEST_F(NotchViewStateTest, ConverterIsBuiltOnceOnFirstReadWithOneDollarToBitcoin)
{
    NotchViewState& view = makeState();
    // Asked before any get(), because get() itself builds the model.
    EXPECT_FALSE(view.features().isBuilt<ConverterViewModel>());
    view.drawnClosedNotchSize(); // the crypto page never needs the converter
    EXPECT_EQ(convertersBuilt, 0);

    ConverterViewModel& converter = view.features().get<ConverterViewModel>();
    EXPECT_EQ(&view.features().get<ConverterViewModel>(), &converter);
    EXPECT_EQ(convertersBuilt, 1);
    EXPECT_EQ(converter.fromCurrency(), ConvertibleCurrency::usDollar());
    EXPECT_EQ(converter.fromCurrency().flagEmoji, QStringLiteral("\U0001F1FA\U0001F1F8"));
    EXPECT_EQ(converter.toCurrency().id, QStringLiteral("BTC"));
    EXPECT_FALSE(converter.toCurrency().isFiat);
    EXPECT_EQ(converter.amountText(), QStringLiteral("1"));
    EXPECT_EQ(converter.activeSide(), ConverterViewModel::Side::To);
    EXPECT_EQ(converter.pickingSlot(), ConverterViewModel::PickingSlot::None);
    EXPECT_FALSE(converter.hasAppliedDefaults());
    EXPECT_FALSE(converter.convertedAmount());
}

TEST_F(NotchViewStateTest, ConverterPageYieldsClosedWidthsWithoutAResult)
{
    NotchViewState& view = makeState();
    // On this page the closed notch shows the converter's currencies, so reading the closed values
    // builds the converter, unlike on the crypto page; hence the count of 1 at the end.
    viewModel->setCurrentMode(NotchMode::Converter);
    ASSERT_EQ(viewModel->closedNotchPage(), NotchMode::Converter);
    EXPECT_TRUE(view.hasClosedActivity());
    const ClosedPillSides sides =
        closedNotchTextWidth(QStringLiteral("USD"), QStringLiteral("BTC"), std::nullopt);
    EXPECT_EQ(view.fullClosedWidth(true),
              geometry->screen().closedWidthForLabels(sides.leading, sides.trailing));
    EXPECT_TRUE(view.shortClosedWidth(true));
    EXPECT_EQ(convertersBuilt, 1);
}

TEST_F(NotchViewStateTest, ClosedSignalsComeFromTheSharedModels)
{
    NotchViewState& view = makeState();
    ClosedNotchSignals quiet;
    quiet.cryptoEnabled = quiet.showsCryptoClosed = true; // the settings' defaults
    EXPECT_EQ(view.closedActivityFlags(), quiet);
    EXPECT_FALSE(view.hasClosedActivity());
    // The drawn size comes from the geometry, 216 wide for a housing of 200, and not from the 360
    // that the fixture gave the view model.
    EXPECT_EQ(view.drawnClosedNotchSize(), QSizeF(216, geometry->screen().closedHeight()));

    colorPicker.setPeek(PickedColor{0x12, 0x34, 0x56});
    clockTimer.setTimers({ClockTimerSnapshot{1, 300, 125, std::nullopt, false}});
    // A peek and a timer are both present: the peek wins, and taking it away uncovers the timer
    // without touching it.
    EXPECT_EQ(view.closedActivity(), ClosedActivity::ColorPeek);
    colorPicker.setPeek(std::nullopt);
    EXPECT_EQ(view.closedActivity(), ClosedActivity::Timer);
    EXPECT_EQ(view.fullClosedWidth(true),
              geometry->screen().closedWidthForWings(
                  clockTimerCountdownWidth(false, 125, geometry->screen().closedContentHeight()).leading,
                  clockTimerCountdownWidth(false, 125, geometry->screen().closedContentHeight()).trailing));
    clockTimer.setTimers({});

    // Brightness counts only while available; volume shows otherwise.
    mediaKeys.setShowBrightnessNotification(true);
    mediaKeys.setShowVolumeNotification(true);
    EXPECT_EQ(view.closedActivity(), ClosedActivity::Volume);
    // Both notifications are still on, so this one switch moves the result from volume to
    // brightness: brightness outranks volume once it is available.
    mediaKeys.setBrightnessAvailable(true);
    EXPECT_EQ(view.closedActivity(), ClosedActivity::Brightness);
    mediaKeys.setShowBrightnessNotification(false);
    mediaKeys.setShowVolumeNotification(false);

    keepAwake.setSession(KeepAwakeSession{QDateTime::currentDateTimeUtc(), std::nullopt});
    EXPECT_EQ(view.closedActivity(), ClosedActivity::KeepAwake);
    // The session goes on; the setting only keeps it off the notch, which leaves no closed
    // activity at all.
    settings.keepAwakeShowInNotch.set(false);
    EXPECT_FALSE(view.closedActivity());

    test::playTrack(music, QStringLiteral("Song"), 200);
    EXPECT_TRUE(view.closedActivityFlags().hasNowPlaying);
    // Stocks count as shown closed only while quotes are held.
    settings.separateCryptoAndStocks.set(true);
    settings.stocksEnabled.set(true);
    settings.stocksShowInClosedNotch.set(true);
    EXPECT_FALSE(view.closedActivityFlags().showsStocksClosed);
    holdStockQuote(stocks, QStringLiteral("AAPL"), 200);
    EXPECT_TRUE(view.closedActivityFlags().showsStocksClosed);
}

TEST_F(NotchViewStateTest, ObserversFollowTheDerivedValues)
{
    NotchViewState& view = makeState();
    std::vector<double> widths;
    // The observer runs once when it is made, which gives the first 216, and again after each
    // change of a value it read. Approaching adds 28 for 244; targeting then wins over
    // approaching, with 492 + 2 * 19 = 530. The size is dereferenced unchecked, so the callback
    // relies on the closed size being present.
    Observer observer([&] { widths.push_back(view.drawnClosedNotchSize()->width()); });
    view.interaction().isFileDragApproaching.set(true);
    view.interaction().isFileDragTargeted.set(true);
    EXPECT_EQ(widths, (std::vector<double>{216, 216 + 28, 492 + 2 * 19}));
}

TEST_F(NotchViewStateTest, TucksOnlyInFullScreenWhenNothingHoldsItOut)
{
    NotchViewState& view = makeState();
    goFullScreen();
    ASSERT_TRUE(fullScreen.fullScreenScreenIDs().contains(kScreen));
    EXPECT_TRUE(view.isFullScreenHidden());
    EXPECT_TRUE(view.shouldTuck());

    // A banner, an accessory, a colour peek or charging bring it back; a keep-awake session does not.
    keepAwake.setSession(KeepAwakeSession{QDateTime::currentDateTimeUtc(), std::nullopt});
    // The session stays set for the rest of the test, so the later checks also run with it on.
    EXPECT_TRUE(view.shouldTuck());
    AccessoryActivity buds;
    buds.id = QUuid::createUuid();
    buds.accessory.address = QStringLiteral("aa:bb");
    buds.accessory.name = QStringLiteral("Buds");
    accessories.setCurrent(buds);
    EXPECT_FALSE(view.shouldTuck());
    // Each cause is cleared before the next is set; otherwise the next check would pass because of
    // the earlier one.
    accessories.setCurrent(std::nullopt);
    battery.setShowChargingNotification(true);
    EXPECT_FALSE(view.shouldTuck());
    battery.setShowChargingNotification(false);
    NotchNotificationQueue queue;
    queue.current = NotchNotification(QStringLiteral("banner"));
    notifications.setQueue(queue);
    EXPECT_FALSE(view.shouldTuck());
    notifications.setQueue({});
    EXPECT_TRUE(view.shouldTuck());

    // Without hideInFullScreen the notch never tucks.
    settings.hideInFullScreen.set(false);
    EXPECT_FALSE(view.isFullScreenHidden());
    EXPECT_FALSE(view.shouldTuck());
}

TEST_F(NotchViewStateTest, WithoutAScreenIDTheFoundDisplayDecides)
{
    // With no id given, the state takes the one of the display that the findScreen service
    // returns, here the fixture's own.
    NotchViewState& view = makeState(std::nullopt);
    EXPECT_EQ(view.displayID(), kScreen);
    goFullScreen();
    EXPECT_TRUE(view.isFullScreenHidden());
    // An identifier of no display is never full screen.
    services.findScreen = [](const std::optional<QString>&) { return std::optional<NotchScreen>(); };
    // This call destroys the first state, so view must not be used from here on. The display is
    // still full screen, but a state with no display id has nothing to match it by.
    NotchViewState& lost = makeState(std::nullopt);
    EXPECT_FALSE(lost.displayID());
    EXPECT_FALSE(lost.isFullScreenHidden());
}

TEST_F(NotchViewStateTest, ClosedMusicUsesTheDisplayWidthBeforeTheFirstScan)
{
    NotchViewState& view = makeState();
    test::playTrack(music, QStringLiteral("Song"), 200);
    viewModel->setCurrentMode(NotchMode::Music);
    ASSERT_EQ(viewModel->closedNotchPage(), NotchMode::Music);
    EXPECT_TRUE(view.menuBarItemRects().isEmpty());
    EXPECT_EQ(view.clearanceInput(true).widestFit, ClosedWingFit::Compact); // 1728 wide
    // The snapshot holds no item rectangles, so the wider 1920 alone lifts the fit from Compact to
    // Full; once there is a scan, its size replaces the 1728 of the fixture's screen frame.
    geometry->setMenuBar(MenuBarSnapshot{QSizeF(1920, 1080), 32, {}, {}});
    EXPECT_EQ(view.clearanceInput(true).widestFit, ClosedWingFit::Full);
}

TEST_F(NotchViewStateTest, SpringsReadSpeedAndReducedMotion)
{
    NotchViewState& view = makeState();
    settings.animationSpeed.set(2);
    EXPECT_DOUBLE_EQ(view.openAnimation().response, 0.21);
    EXPECT_DOUBLE_EQ(view.pointerSpring().response, 0.19);
    EXPECT_EQ(view.hoverSettings(), (NotchHoverSettings{0.3, 2}));
    reduceMotion = true;
    // The speed is still 2, so these are the reduced-motion values at that speed. Opening and
    // closing share one spring here, while the file drop has its own.
    EXPECT_EQ(view.openAnimation(), NotchAnimation::spring(0.3, 1.0));
    EXPECT_EQ(view.closeAnimation(), view.openAnimation());
    EXPECT_EQ(view.fileDropSpring(), NotchAnimation::spring(0.32, 0.88));
}

TEST_F(NotchViewStateTest, HapticTickFollowsTheSetting)
{
    NotchViewState& view = makeState();
    // A tick flips the value instead of setting it, so a watcher sees a change every time; two
    // ticks bring it back to false.
    view.hapticTick();
    EXPECT_TRUE(view.haptics());
    view.hapticTick();
    EXPECT_FALSE(view.haptics());
    settings.hapticsEnabled.set(false);
    view.hapticTick();
    EXPECT_FALSE(view.haptics());
}

TEST_F(NotchViewStateTest, LockScreenFollowsTheController)
{
    NotchViewState& view = makeState();
    lockScreen.setPhase({LockScreenController::Phase::Kind::Locked});
    EXPECT_EQ(view.closedFrameWidth(), 252);
    lockScreen.setPhase({LockScreenController::Phase::Kind::Scanning});
    EXPECT_TRUE(view.isEnlarged());
    EXPECT_EQ(view.closedFrameWidth(), 292);
    // The phase is still Scanning, which enlarged the notch a moment ago; the wing presentation
    // alone takes the enlargement away.
    lockScreen.setPresentation(LockScreenController::Presentation::Wing);
    EXPECT_FALSE(view.isEnlarged());
    lockScreen.setShowsBlinkHint(true);
    EXPECT_TRUE(view.showsLockBlinkHint());
    EXPECT_EQ(view.closedHeight(), geometry->screen().housingSize().height() + 28);
}

TEST(NotchViewFactoryTest, GeometryWithoutADisplayHasTheMetricsOfNoDisplay)
{
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    // An id of no display still yields a model that keeps the id; its housing width is absent and
    // its notch height is 32.
    const auto unknown = makeNotchGeometryModel(QStringLiteral("no-such-display"), settings);
    EXPECT_EQ(unknown->screenID(), QStringLiteral("no-such-display"));
    EXPECT_FALSE(unknown->screen().housingWidth);
    EXPECT_EQ(unknown->screen().notchHeight, 32);
    EXPECT_FALSE(findNotchScreen(QStringLiteral("no-such-display")));
    // Without an identifier: the primary display (no Linux display has a camera housing).
    const std::optional<NotchScreen> found = findNotchScreen(std::nullopt);
    // An assertion and not an expectation, because found is dereferenced next; an empty result
    // stops the test here.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->screenID, screenID(QGuiApplication::primaryScreen()));
    const auto measured = makeNotchGeometryModel(std::nullopt, settings);
    // The expected metrics are measured from the same primary display, so the check does not
    // depend on its size.
    EXPECT_EQ(measured->screen(),
              NotchScreenMetrics::forScreen(QGuiApplication::primaryScreen(), std::nullopt, settings));
}
