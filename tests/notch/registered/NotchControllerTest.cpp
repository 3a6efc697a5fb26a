/*
 * Drives one NotchController through toggles, taps, tucking, file drags, tour requests and
 * banners, and checks the open state, the page and the recorded animations. ControllerTest::make()
 * builds the view model, geometry, state and controller in that order and wires the host callbacks
 * to recorders in the fixture. A test then calls the controller, or changes a value it follows,
 * and reads the outcome from the state, the view model or the recorders. Delayed work waits until
 * the test runs or advances the scheduler. Calling make() again rebuilds those four objects but
 * not the settings, so loops over cases have to set or restore these themselves.
 */
#include "notch/NotchController.h"

#include "markets/converter/ConverterViewModel.h"
#include "music/MusicCoverFlight.h"
#include "notch/GuidedTourNotchRequest.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchTestModels.h"
#include "notch/TrayAddRequest.h"
#include "settings/SettingsManager.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrik;

namespace {

// The display the fixture's notch belongs to; the tests use "screen-B" for a request meant for
// another one.
const QString kScreen = QStringLiteral("screen-A");

// One notch with its models on a manual clock, a private bus and its own settings. Every animated change
// and page swap is recorded with its animation.
class ControllerTest : public ::testing::Test, public test::NotchViewModels {
protected:
    ControllerTest() : NotchViewModels(kScreen) {}

    // Builds a fresh notch for the given display, or for none with nullopt, and returns it
    // started, with empty animation records. It may be called repeatedly within a test; references
    // taken from the earlier controller, state or view model are dead afterwards.
    NotchController& make(std::optional<QString> screen = kScreen)
    {
        // The controller refers to the state, and the state to the view model and geometry.
        // Tearing down from the user to the used keeps each reference valid until its holder is
        // gone.
        controller.reset();
        state.reset();
        viewModel = makeViewModel(screen);
        geometry = std::make_unique<NotchGeometryModel>(screen, NotchScreenMetrics{});
        state = std::make_unique<NotchViewState>(screen, *geometry, *viewModel, viewServices());
        // Reset before following, because follow() runs the closure once straight away. That first
        // run counts as a read though nothing ticked, and haptics() takes it off again.
        hapticReads = 0;
        hapticObserver.follow([this] {
            (void)state->haptics();
            ++hapticReads;
        });

        // The closures read the fixture's fields when they are called, so a test can change
        // colorPicking after make() and the running controller sees it.
        NotchController::Services controllerServices{.clock = clock,
                                                     .scheduler = scheduler,
                                                     .isColorPicking = [this] { return colorPicking; },
                                                     .lockScreenClick = [this] { ++lockClicks; }};
        NotchController::Host host;
        // Notes the animation, then applies the change before returning. Tests can therefore
        // compare the final state right after a call, without waiting for an animation to play.
        host.animate = [this](const NotchAnimation& animation, std::function<void()> change) {
            animations.push_back(animation);
            change();
        };
        // Page swaps go into their own list, so a reveal that both opens the notch and changes its
        // page can be checked for each separately.
        host.pageSwap = [this](const NotchAnimation& animation, std::function<void()> change) {
            pageSwaps.push_back(animation);
            change();
        };
        host.dragFileCount = [this] { return dragCount; };
        // Records the open state at the moment of the request, not just that a request came, so an
        // entry of true proves that the notch was already open.
        host.requestKeyboard = [this] { keyboardRequests.push_back(expanded()); };
        host.addTrayFiles = [this](const QList<QUrl>& urls) {
            return state->tray.addFileURLs(urls, QString());
        };
        // The order matters, since all three have the same type: press held, drag targeting, drag
        // approaching.
        host.window = {[this] { return pressHeld.get(); }, [this] { return dragTargeting.get(); },
                       [this] { return dragApproaching.get(); }};
        // Put back before the new controller exists, so a drag or press left over from an earlier
        // case is not taken for one on the new notch.
        pressHeld.set(false);
        dragTargeting.set(false);
        dragApproaching.set(false);
        controller = std::make_unique<NotchController>(*state, controllerServices, host);
        // Emptied before the follower is attached, so the list holds just the changes seen on this
        // controller.
        dropInteractions.clear();
        dropInteractionFollower.follow([this] {
            const bool shown = controller->isFileDropInteractionShown();
            // The follower may run without the value having changed; comparing with the last one
            // keeps repeats out of the list.
            if (shown != lastDropInteraction)
                dropInteractions.push_back(shown);
            lastDropInteraction = shown;
        });
        // Starting may animate or swap a page by itself. Clearing both records afterwards leaves a
        // test with what its own steps caused.
        controller->start();
        animations.clear();
        pageSwaps.clear();
        return *controller;
    }

    bool expanded() const { return viewModel->presentation() == NotchPresentation::Expanded; }
    NotchInteractionController& interaction() { return state->interaction(); }
    // Ticks since make(): one less than the reads, for the read made when the observer was
    // attached.
    int haptics() const { return hapticReads - 1; }
    // Writes a one-byte file into the temporary directory and returns its URL. The file is closed
    // when the function returns, so it is complete on disk by the time the tray is given it.
    QUrl makeFile(const QString& name)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return QUrl::fromLocalFile(path);
    }
    // The drop interaction's values after each change since the controller was made.
    std::vector<bool> dropInteractionPosts() const { return dropInteractions; }
    // Leaves a pending hover open behind (the pointer rests on the closed notch).
    void startHoverOpen()
    {
        controller->hover().handleHover(true);
        // A failed ASSERT returns from this helper alone and the calling test goes on, so later
        // expectations may fail as well.
        ASSERT_TRUE(controller->hover().hasPendingWork());
    }
    // What the window says of the pointer.
    ObservationRegistrar windowRegistrar;
    // Needs windowRegistrar declared above it, as members are built in the order of declaration.
    Observed<bool> pressHeld{windowRegistrar, false};
    Observed<bool> dragTargeting{windowRegistrar, false};
    Observed<bool> dragApproaching{windowRegistrar, false};
    std::vector<bool> dropInteractions;
    // Kept apart from the list because the list is emptied by make(), and the follower still needs
    // a value to compare with.
    bool lastDropInteraction = false;
    Observer dropInteractionFollower;
    QTemporaryDir files;
    bool colorPicking = false;
    int dragCount = 0;
    // Whether the notch was open at each keyboard request.
    std::vector<bool> keyboardRequests;
    int lockClicks = 0;
    int hapticReads = 0;
    Observer hapticObserver;
    std::vector<NotchAnimation> animations;
    std::vector<NotchAnimation> pageSwaps;
    std::unique_ptr<CryptoViewModel> viewModel;
    std::unique_ptr<NotchGeometryModel> geometry;
    std::unique_ptr<NotchViewState> state;
    // Declared last so that it is destroyed first, while the state, geometry and view model it
    // uses still exist.
    std::unique_ptr<NotchController> controller;
};

} // namespace

// Toggles three times: open with ticks on, close, then open with ticks off. The tick count goes up
// by one over the whole run, on the first opening.
TEST_F(ControllerTest, ToggleOpensAndClosesWithTheirSpringsAndTicksOnlyWhenEnabled)
{
    make();
    startHoverOpen();
    // Taken after the hover started, so a tick from the hover would not be counted against the
    // toggle.
    const int before = haptics();
    controller->toggleNotch();
    EXPECT_TRUE(expanded());
    EXPECT_FALSE(controller->hover().hasPendingWork());
    EXPECT_EQ(haptics(), before + 1);
    ASSERT_FALSE(animations.empty());
    EXPECT_EQ(animations.back(), state->openAnimation());

    // Set by hand to show that closing clears the hover too; otherwise the closed notch would
    // still count as hovered.
    interaction().isHovering.set(true);
    controller->toggleNotch();
    EXPECT_FALSE(expanded());
    EXPECT_FALSE(interaction().isHovering());
    EXPECT_EQ(animations.back(), state->closeAnimation());
    EXPECT_EQ(haptics(), before + 1) << "closing does not tick";

    settings.hapticsEnabled.set(false);
    controller->toggleNotch();
    EXPECT_TRUE(expanded());
    EXPECT_EQ(haptics(), before + 1);
}

TEST_F(ControllerTest, ToggleDoesNothingWhileLockedTouringOrPicking)
{
    make();
    // Each guard is switched on alone and off again before the next, so a failure names the one
    // condition that did not hold the toggle back.
    const std::vector<std::function<void(bool)>> guards = {
        [this](bool on) { setLocked(on); },
        [this](bool on) { interaction().isGuidedTourActive.set(on); },
        [this](bool on) { colorPicking = on; },
    };
    for (size_t i = 0; i < guards.size(); ++i) {
        guards[i](true);
        controller->toggleNotch();
        EXPECT_FALSE(expanded()) << "guard " << i;
        EXPECT_EQ(haptics(), 0) << "guard " << i;
        guards[i](false);
    }
}

// A request naming another display is ignored, one naming this display is taken, and one naming
// none is meant for every notch. The last toggle therefore closes what the second opened.
TEST_F(ControllerTest, ToggleRequestFollowsTheDisplayStringRule)
{
    make();
    controller->toggleRequested(QStringLiteral("screen-B"));
    EXPECT_FALSE(expanded());
    controller->toggleRequested(kScreen);
    EXPECT_TRUE(expanded());
    controller->toggleRequested(std::nullopt);
    EXPECT_FALSE(expanded());
}

// The shortcut's toggle asks the window for the keyboard once the notch is open; closing, or a toggle from
// the menu, asks nothing, and nor does a toggle the lock screen refuses.
TEST_F(ControllerTest, TheShortcutsToggleAsksForTheKeyboardOnceOpen)
{
    make();
    // Without the second argument the toggle counts as the menu's, so opening and closing this way
    // leaves the list empty.
    controller->toggleRequested(kScreen);
    controller->toggleRequested(kScreen);
    EXPECT_TRUE(keyboardRequests.empty()) << "the menu's toggle";
    controller->toggleRequested(kScreen, true);
    EXPECT_TRUE(expanded());
    // One entry, and it is true: a single request, made after the notch had opened.
    EXPECT_EQ(keyboardRequests, std::vector<bool>{true});
    controller->toggleRequested(kScreen, true);
    EXPECT_FALSE(expanded());
    EXPECT_EQ(keyboardRequests.size(), 1u) << "closing asks nothing";
    setLocked(true);
    controller->toggleRequested(kScreen, true);
    EXPECT_EQ(keyboardRequests.size(), 1u) << "a refused toggle asks nothing";
}

// A notch with no display matches no named request, so both the toggle and the clipboard reveal
// are ignored. A request without a name still reaches it.
TEST_F(ControllerTest, ViewWithoutDisplayIgnoresNamedRequests)
{
    make(std::nullopt);
    controller->toggleRequested(kScreen);
    controller->clipboardRevealRequested(kScreen);
    EXPECT_FALSE(expanded());
    controller->toggleRequested(std::nullopt);
    EXPECT_TRUE(expanded());
}

TEST_F(ControllerTest, ClosedTapOpensOneTurnLater)
{
    make();
    // The tap just schedules the opening. The notch is still closed when the call returns and
    // opens when the due work runs, with no time passed on the clock.
    controller->handleClosedTap();
    EXPECT_FALSE(expanded());
    scheduler.runDue();
    EXPECT_TRUE(expanded());
    EXPECT_EQ(animations.back(), state->openAnimation());
}

TEST_F(ControllerTest, ClosedTapThatDoesNotOpen)
{
    make();
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The closures go through the fixture's pointers, so each acts on the controller that make()
    // has just built and not on the one alive when the table was filled.
    const std::vector<Case> cases = {
        {"over the compact artwork", [this] { controller->hover().setHoveringCompactMusicArtwork(true); }},
        {"over the compact play control",
         [this] { controller->hover().setHoveringCompactMusicPlaybackControl(true); }},
        {"during the tour", [this] { interaction().isGuidedTourActive.set(true); }},
        {"while the drop chooser shows", [this] { dragTargeting.set(true); }},
    };
    for (const Case& c : cases) {
        // A new notch for each case, so a hover, tour or drag from the case before cannot be what
        // stops the tap.
        make();
        c.arrange();
        controller->handleClosedTap();
        scheduler.runDue();
        EXPECT_FALSE(expanded()) << c.name;
    }
}

// The flag swallows one tap and is cleared by it. If it stayed set, the second tap here would not
// open the notch either.
TEST_F(ControllerTest, SuppressedTapIsConsumedAndTheNextOneOpens)
{
    make();
    state->suppressNextClosedTapOpen.set(true);
    controller->handleClosedTap();
    scheduler.runDue();
    EXPECT_FALSE(expanded());
    EXPECT_FALSE(state->suppressNextClosedTapOpen.peek());
    controller->handleClosedTap();
    scheduler.runDue();
    EXPECT_TRUE(expanded());
}

TEST_F(ControllerTest, TapOnTheLockScreenGoesToTheLockScreen)
{
    make();
    // While locked, the tap is passed to the lockScreenClick callback, once, and no opening is
    // left waiting in the scheduler.
    setLocked(true);
    controller->handleClosedTap();
    scheduler.runDue();
    EXPECT_FALSE(expanded());
    EXPECT_EQ(lockClicks, 1);
}

TEST_F(ControllerTest, TapOnATuckedNotchOnlyLiftsIt)
{
    make();
    // Hides the notch behind a full-screen window; the assertion below makes sure that the state
    // really asks for a tuck before the tap is tried.
    goFullScreen();
    ASSERT_TRUE(state->shouldTuck());
    controller->hover().startPendingWork(1, [] {});
    controller->handleClosedTap();
    scheduler.runDue();
    EXPECT_FALSE(expanded());
    // The tap counts as a hover, which brings the tucked notch out with the pointer's spring.
    // Opening it takes a further tap.
    EXPECT_TRUE(interaction().isHovering());
    EXPECT_EQ(animations.back(), state->pointerSpring());
}

// Two flags change at different times. The lift follows the tuck at once in both directions, while
// the hold at the housing comes, and goes, one delay later.
TEST_F(ControllerTest, TuckLiftsAtOnceAndHoldsAfterTheDelay)
{
    make();
    // Shortens the delay. At this speed the hold is due after 0.25 s, against the 0.5 s that
    // FullScreenTuckIsFollowedFromTheState allows at the speed it finds.
    settings.animationSpeed.set(2.0);
    controller->tuckChanged(false, true);
    EXPECT_TRUE(state->isTuckLifted.peek());
    // One millisecond short of the delay, so still not held; the next step makes it 0.25 s and the
    // hold sets in.
    scheduler.advance(0.249);
    EXPECT_FALSE(state->isHeldAtHousing.peek());
    scheduler.advance(0.001);
    EXPECT_TRUE(state->isHeldAtHousing.peek());

    animations.clear();
    controller->tuckChanged(true, false);
    EXPECT_FALSE(state->isTuckLifted.peek());
    // The hold outlasts the lift by the same 0.25 s, so for that time the notch is held but no
    // longer lifted.
    EXPECT_TRUE(state->isHeldAtHousing.peek());
    scheduler.advance(0.25);
    EXPECT_FALSE(state->isHeldAtHousing.peek());
    // The list was emptied before the untuck, so one entry means that the whole way back is a
    // single animation.
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations.back(), state->pointerSpring());
}

TEST_F(ControllerTest, UntuckBeforeTheHoldCancelsIt)
{
    make();
    controller->tuckChanged(false, true);
    scheduler.advance(0.4);
    controller->tuckChanged(true, false);
    // Far beyond the delay: a hold that had merely been postponed, and not cancelled, would have
    // shown up by now.
    scheduler.advance(5);
    EXPECT_FALSE(state->isHeldAtHousing.peek());
    EXPECT_FALSE(state->isTuckLifted.peek());
}

TEST_F(ControllerTest, AlreadyTuckedWhenFirstShownHoldsAtOnce)
{
    make();
    // The same value for old and new stands for a first showing while tucked. There is no change
    // to wait for, so the hold is set directly and nothing is scheduled.
    controller->tuckChanged(true, true);
    EXPECT_TRUE(state->isTuckLifted.peek());
    EXPECT_TRUE(state->isHeldAtHousing.peek());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// Checks which market data counts as visible for a page, open or closed. With shared markets the
// open crypto page shows coins and stocks; with separate ones it shows coins alone. Closed, the
// width set to activities only hides both.
TEST_F(ControllerTest, PricesAndStocksOnScreen)
{
    make();
    struct Case {
        const char* name;
        bool expanded;
        NotchMode mode;
        bool separate;
        bool stocksEnabled;
        ClosedNotchWidthPreference width;
        bool prices;
        bool quotes;
    };
    using W = ClosedNotchWidthPreference;
    // One controller goes through all rows, so the answers have to come from the settings of the
    // moment and not from those at start. The columns follow Case: open, page, separate stocks,
    // stocks on, width, then the two expected answers.
    const Case cases[] = {
        {"open crypto, shared markets", true, NotchMode::Crypto, false, false, W::Full, true, true},
        {"open crypto, separate stocks", true, NotchMode::Crypto, true, true, W::Full, true, false},
        {"open converter", true, NotchMode::Converter, false, false, W::Full, true, false},
        {"open stocks", true, NotchMode::Stocks, true, true, W::Full, false, true},
        {"open music", true, NotchMode::Music, false, false, W::Full, false, false},
        {"closed crypto", false, NotchMode::Crypto, false, false, W::Full, true, true},
        {"closed crypto, activities only", false, NotchMode::Crypto, false, false, W::ActivitiesOnly, false,
         false},
        {"closed converter", false, NotchMode::Converter, false, false, W::Full, true, false},
        {"closed stocks page shows crypto", false, NotchMode::Stocks, true, true, W::Full, true, true},
        {"closed stocks, stocks off", false, NotchMode::Stocks, true, false, W::Full, true, false},
    };
    for (const Case& c : cases) {
        settings.separateCryptoAndStocks.set(c.separate);
        settings.stocksEnabled.set(c.stocksEnabled);
        settings.closedNotchWidth.set(c.width);
        // Set after the settings that decide which pages exist, so the page is chosen under the
        // row's own rules. The assertion below stops the test if the view model lands elsewhere.
        viewModel->setCurrentMode(c.mode);
        if (c.expanded)
            viewModel->expand();
        else
            viewModel->collapse();
        ASSERT_EQ(viewModel->currentMode(), c.mode) << c.name;
        EXPECT_EQ(controller->pricesOnScreen(), c.prices) << c.name;
        EXPECT_EQ(controller->stocksOnScreen(), c.quotes) << c.name;
        // Repeats each row on the lock screen, where neither counts as visible whatever the page
        // or width.
        setLocked(true);
        EXPECT_FALSE(controller->pricesOnScreen()) << c.name;
        EXPECT_FALSE(controller->stocksOnScreen()) << c.name;
        // Unlocking does not matter for the open state: locking closes the notch, but the next row
        // opens or closes it afresh.
        setLocked(false);
    }
}

TEST_F(ControllerTest, EmptyingTheTrayOnItsPageMovesToTheFallbackPage)
{
    struct Case {
        const char* name;
        std::function<void(SettingsManager&)> modules;
        NotchMode page;
        NotchMode expected;
    };
    // The fallback is crypto when it is on, else the clipboard if that is the one page left, and
    // crypto again when nothing is on. The last case has another page open, which must stay.
    const std::vector<Case> cases = {
        {"crypto on", [](SettingsManager&) {}, NotchMode::Tray, NotchMode::Crypto},
        {"only the clipboard",
         [](SettingsManager& s) {
             s.cryptoEnabled.set(false);
             s.musicEnabled.set(false);
             s.converterEnabled.set(false);
             s.clipboardEnabled.set(true);
         },
         NotchMode::Tray, NotchMode::Clipboard},
        {"nothing on",
         [](SettingsManager& s) {
             s.cryptoEnabled.set(false);
             s.musicEnabled.set(false);
             s.converterEnabled.set(false);
         },
         NotchMode::Tray, NotchMode::Crypto},
        {"another page open", [](SettingsManager&) {}, NotchMode::Music, NotchMode::Music},
    };
    for (const Case& c : cases) {
        make();
        c.modules(settings);
        // The tray needs a file first, as the move is set off by its going from filled to empty.
        state->tray.addFileURLs({makeFile(QStringLiteral("a.txt"))}, QString());
        viewModel->setCurrentMode(c.page);
        viewModel->expand();
        // Drops swaps made while setting up, so the count below is that of the emptying: one from
        // the tray page, none from another.
        pageSwaps.clear();
        state->tray.clear();
        EXPECT_EQ(viewModel->currentMode(), c.expected) << c.name;
        EXPECT_EQ(pageSwaps.size(), c.page == NotchMode::Tray ? 1u : 0u) << c.name;
        // The settings outlive make(), so the modules a case switched off are switched on again by
        // hand before the next one.
        settings.cryptoEnabled.set(true);
        settings.musicEnabled.set(true);
        settings.converterEnabled.set(true);
        settings.clipboardEnabled.set(false);
    }
}

TEST_F(ControllerTest, LastOpenPageSurvivesClosing)
{
    make();
    // No page is remembered before the notch has been open.
    EXPECT_EQ(state->lastOpenPage.peek(), std::nullopt);
    viewModel->setCurrentMode(NotchMode::Converter);
    viewModel->expand();
    EXPECT_EQ(state->lastOpenPage.peek(), NotchMode::Converter);
    viewModel->setCurrentMode(NotchMode::Music);
    // The page changed to Music while open, and closing keeps that one, not the Converter page it
    // was opened on.
    viewModel->collapse();
    EXPECT_EQ(state->lastOpenPage.peek(), NotchMode::Music);
}

TEST_F(ControllerTest, LastOpenPageIsTakenWhenFirstShownOpen)
{
    make();
    viewModel->setCurrentMode(NotchMode::Converter);
    viewModel->expand();
    make(); // a fresh controller on an open notch
    viewModel->expand();
    EXPECT_EQ(state->lastOpenPage.peek(), viewModel->currentMode());
}

// Locking an open notch ends the hover, the drag approach and any pending hover work, and closes
// it with a single animation. Work left pending could otherwise open the notch over the lock
// screen.
TEST_F(ControllerTest, LockLayerTakesOverAndClosesTheNotch)
{
    make();
    viewModel->expand();
    interaction().isHovering.set(true);
    interaction().isFileDragApproaching.set(true);
    controller->hover().startPendingWork(1, [] {});
    animations.clear();
    setLocked(true);
    EXPECT_FALSE(expanded());
    EXPECT_FALSE(interaction().isHovering());
    EXPECT_FALSE(interaction().isFileDragApproaching());
    EXPECT_FALSE(controller->hover().hasPendingWork());
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations.back(), state->closeAnimation());
}

TEST_F(ControllerTest, OutputPickerClosingClosesTheNotchOnlyWhenThePointerLeft)
{
    make();
    viewModel->expand();
    // Plain field, not a followed value: it has to be right before the picker closes, since it is
    // the picker's change from open to closed that makes the controller look at it.
    interaction().isPointerInside = true;
    interaction().isChoosingAudioOutput.set(true);
    interaction().isChoosingAudioOutput.set(false);
    EXPECT_TRUE(expanded());

    interaction().isPointerInside = false;
    interaction().isChoosingAudioOutput.set(true);
    // Cleared while the picker is still open, so the close animation below comes from the picker's
    // closing.
    animations.clear();
    interaction().isChoosingAudioOutput.set(false);
    EXPECT_FALSE(expanded());
    ASSERT_FALSE(animations.empty());
    EXPECT_EQ(animations.back(), state->closeAnimation());
}

TEST_F(ControllerTest, PressReleaseEndsOnlyAPressHeldInside)
{
    make();
    viewModel->expand();
    // The press starts through the strip's sink, while its end is learned from the window, which
    // also sees a release outside the strip.
    state->stripSink().handler(StripInteraction::PressBegan);
    EXPECT_TRUE(interaction().isPressingInside);
    // The window has to report the press as held first, since the release is the change from held
    // to not held.
    pressHeld.set(true);
    EXPECT_TRUE(interaction().isPressingInside);
    pressHeld.set(false);
    EXPECT_FALSE(interaction().isPressingInside);
    EXPECT_TRUE(controller->hover().hasPendingWork()) << "a new pending hover task follows the release";
}

TEST_F(ControllerTest, RevealPage)
{
    make();
    // Three refusals follow: clipboard off, tour running, screen locked. Each condition is lifted
    // before the next is tried, so they are tested one at a time.
    settings.clipboardEnabled.set(false);
    controller->clipboardRevealRequested(std::nullopt);
    EXPECT_FALSE(expanded()) << "clipboard off";

    settings.clipboardEnabled.set(true);
    interaction().isGuidedTourActive.set(true);
    controller->clipboardRevealRequested(std::nullopt);
    EXPECT_FALSE(expanded()) << "tour";
    interaction().isGuidedTourActive.set(false);

    setLocked(true);
    controller->clipboardRevealRequested(std::nullopt);
    EXPECT_FALSE(expanded()) << "lock screen";
    setLocked(false);

    // Leaves a hover waiting, to show that a reveal cancels it instead of letting it fire on a
    // notch that is already open.
    startHoverOpen();
    animations.clear();
    controller->clipboardRevealRequested(kScreen);
    EXPECT_TRUE(expanded());
    EXPECT_EQ(viewModel->currentMode(), NotchMode::Clipboard);
    EXPECT_FALSE(controller->hover().hasPendingWork());
    // The swaps were not cleared since make(), so a count of one also shows that the three refused
    // requests swapped nothing.
    EXPECT_EQ(pageSwaps.size(), 1u);
    EXPECT_EQ(pageSwaps.back(), NotchAnimation::spring(0.4, 0.9));
    EXPECT_EQ(animations.back(), state->openAnimation());

    // Already open on another page: only the swap.
    viewModel->setCurrentMode(NotchMode::Crypto);
    animations.clear();
    controller->revealPage(NotchMode::Clipboard);
    EXPECT_EQ(viewModel->currentMode(), NotchMode::Clipboard);
    EXPECT_TRUE(animations.empty());
    // One swap from the first reveal and one from this. The direct change to Crypto above went to
    // the view model, past the host, and is not recorded.
    EXPECT_EQ(pageSwaps.size(), 2u);
    controller->setPage(NotchMode::Clipboard);
    EXPECT_EQ(pageSwaps.size(), 2u) << "the page shown already: no swap";
}

TEST_F(ControllerTest, RevealCoin)
{
    make();
    // A coin can be revealed with its page only if it has a price on show;
    // RevealUnknownCoinOpensWithoutChangingThePage covers the other case.
    showPrices({"BTC", "ETH"});
    viewModel->setCurrentMode(NotchMode::Music);

    // During the tour, or for another display, nothing happens.
    interaction().isGuidedTourActive.set(true);
    controller->handleCoinReveal(std::nullopt, QStringLiteral("ETH"));
    interaction().isGuidedTourActive.set(false);
    controller->handleCoinReveal(QStringLiteral("screen-B"), QStringLiteral("ETH"));
    EXPECT_FALSE(expanded());

    controller->handleCoinReveal(kScreen, QStringLiteral("ETH"));
    EXPECT_TRUE(expanded());
    EXPECT_EQ(viewModel->currentMode(), NotchMode::Crypto);
    EXPECT_EQ(viewModel->selectedCryptoId(), QStringLiteral("ETH"));
    // The choice has to arrive in both places, the view model's selected coin and the shared
    // selection.
    EXPECT_EQ(selection.itemID(), QStringLiteral("ETH"));
}

TEST_F(ControllerTest, RevealUnknownCoinOpensWithoutChangingThePage)
{
    make();
    viewModel->setCurrentMode(NotchMode::Music);
    // No prices were shown, so the coin is not found. The notch opens all the same, on the page it
    // had, and nothing is selected.
    controller->revealCoin(QStringLiteral("DOGE"));
    EXPECT_TRUE(expanded());
    EXPECT_EQ(viewModel->currentMode(), NotchMode::Music);
    EXPECT_EQ(selection.itemID(), std::nullopt);
}

TEST_F(ControllerTest, RevealStock)
{
    struct Case {
        bool separate;
        bool stocksEnabled;
        bool cryptoEnabled;
        std::optional<QString> symbol;
        NotchMode page;
    };
    // A stock shows on the crypto page when markets are shared and on its own page when separate
    // and on. Separate with stocks off, or shared with crypto off, leaves it no page, so no symbol
    // is selected and Music stays.
    const Case cases[] = {
        {false, false, true, QStringLiteral("AAPL"), NotchMode::Crypto},
        {true, true, true, QStringLiteral("AAPL"), NotchMode::Stocks},
        {true, false, true, std::nullopt, NotchMode::Music},
        {false, true, false, std::nullopt, NotchMode::Music},
    };
    for (const Case& c : cases) {
        make();
        // The stocks model outlives make(); without this the AAPL of an earlier row would still be
        // selected in the rows that expect none.
        stocks.setSelectedSymbol(std::nullopt);
        settings.separateCryptoAndStocks.set(c.separate);
        settings.stocksEnabled.set(c.stocksEnabled);
        settings.cryptoEnabled.set(c.cryptoEnabled);
        settings.musicEnabled.set(true);
        viewModel->setCurrentMode(NotchMode::Music);
        // The "stock:" prefix marks the id as a stock and is dropped: "stock:AAPL" selects "AAPL".
        controller->revealCoin(QStringLiteral("stock:AAPL"));
        EXPECT_EQ(stocks.selectedSymbol(), c.symbol) << c.separate << c.stocksEnabled << c.cryptoEnabled;
        EXPECT_TRUE(expanded());
        EXPECT_EQ(viewModel->currentMode(), c.page) << c.separate << c.stocksEnabled << c.cryptoEnabled;
    }
}

TEST_F(ControllerTest, TrayRequests)
{
    make();
    const QUrl file = makeFile(QStringLiteral("report.pdf"));
    controller->trayAddRequested({{file}, QStringLiteral("screen-B")});
    EXPECT_TRUE(state->tray.files().isEmpty());
    EXPECT_FALSE(expanded());

    // The empty display would match any notch, so it is the web address that is refused: the tray
    // takes no file from it, and without a new file its page is not revealed.
    controller->trayAddRequested({{QUrl(QStringLiteral("https://x"))}, {}});
    EXPECT_FALSE(expanded()) << "nothing taken, nothing revealed";

    controller->trayAddRequested({{file}, kScreen});
    EXPECT_EQ(state->tray.files(), QList<QUrl>{file});
    EXPECT_TRUE(expanded());
    EXPECT_EQ(viewModel->currentMode(), NotchMode::Tray);
}

TEST_F(ControllerTest, FileDragTargetingShowsTheChooser)
{
    make();
    // Set before the drag arrives, because the count is fetched through the host when targeting
    // begins and kept in the state.
    dragCount = 3;
    startHoverOpen();
    dragTargeting.set(true);
    EXPECT_TRUE(interaction().isFileDragTargeted());
    EXPECT_EQ(state->dragFileCount.peek(), 3);
    // Nothing was cleared after the hover began, so resting the pointer added no animation of its
    // own. The order is fixed too: chooser first, then the end of the hover.
    ASSERT_EQ(animations.size(), 2u);
    EXPECT_EQ(animations[0], state->fileDropSpring());
    EXPECT_EQ(animations[1], state->pointerSpring()) << "the chooser ends the hover";
    EXPECT_EQ(dropInteractionPosts(), std::vector<bool>{true});
    EXPECT_FALSE(interaction().isHovering());
    EXPECT_FALSE(controller->hover().hasPendingWork());

    EXPECT_TRUE(interaction().isTrayDropTargeted()) << "the Files Tray card is the chooser's one target";
    // Counted from here: leaving the tray target does not tick, entering it again does, and so
    // does entering the AirDrop target, which makes two.
    const int before = haptics();
    interaction().isTrayDropTargeted.set(false);
    interaction().isTrayDropTargeted.set(true);
    interaction().isAirDropTargeted.set(true);
    EXPECT_EQ(haptics(), before + 2);
    dragTargeting.set(false);
    EXPECT_FALSE(interaction().isFileDragTargeted());
    // Both drop targets go with the chooser; one left set would look targeted at the next drag.
    EXPECT_FALSE(interaction().isTrayDropTargeted());
    EXPECT_FALSE(interaction().isAirDropTargeted());
    EXPECT_EQ(dropInteractionPosts(), (std::vector<bool>{true, false}));
}

TEST_F(ControllerTest, FileDragDuringCooldownOrSettleIsIgnored)
{
    make();
    // Blocks new drags for 500 ms on the manual clock.
    interaction().fileDropCooldownUntil.set(clock.now().addMSecs(500));
    dragTargeting.set(true);
    dragApproaching.set(true);
    EXPECT_FALSE(interaction().isFileDragTargeted());
    EXPECT_FALSE(interaction().isFileDragApproaching());

    // Brings the clock exactly to the end of the cooldown, where a drag is accepted again.
    clock.advance(0.5);
    dragCount = 2;
    // The window values are still true from the ignored drag. They must go false and then true, or
    // there would be no new arrival to act on.
    dragTargeting.set(false); // the drag leaves and comes back
    dragApproaching.set(false);
    dragTargeting.set(true);
    dragApproaching.set(true);
    EXPECT_TRUE(interaction().isFileDragTargeted());
    EXPECT_TRUE(interaction().isFileDragApproaching());
    EXPECT_EQ(state->dragFileCount.peek(), 2);

    // Marks a drop as still settling on the tray, so the chooser must not vanish when the drag
    // itself ends.
    state->dropSettleDestination.set(CompactFileDropDestination::Tray);
    dragTargeting.set(false);
    EXPECT_TRUE(interaction().isFileDragTargeted()) << "a settling drop keeps the chooser";
}

TEST_F(ControllerTest, OpeningEndsTheFileDrag)
{
    make();
    dragApproaching.set(true);
    dragTargeting.set(true);
    interaction().isTrayDropTargeted.set(true);
    // The window still reports the drag over the notch, so it is the opening that ends the
    // interaction, not the drag leaving.
    viewModel->expand();
    EXPECT_FALSE(interaction().isFileDragTargeted());
    EXPECT_FALSE(interaction().isFileDragApproaching());
    EXPECT_FALSE(interaction().isTrayDropTargeted());
    EXPECT_EQ(dropInteractionPosts(), (std::vector<bool>{true, false}));

    dragTargeting.set(false);
    // A fresh arrival while open: the chooser belongs to the closed notch, so it stays away.
    dragTargeting.set(true);
    EXPECT_FALSE(interaction().isFileDragTargeted()) << "ignored while open";
}

TEST_F(ControllerTest, DisappearingEndsTheDropInteraction)
{
    make();
    dragTargeting.set(true);
    ASSERT_TRUE(controller->isFileDropInteractionShown());
    state->fileDropStatusMessage.set(QStringLiteral("Saved"));
    // An empty task in place of the one that would take the message down after 2 s. It must be
    // cancelled with the message, or it would fire for a view no longer shown.
    state->statusMessageTask = ScheduledTask(scheduler, scheduler.schedule(2, [] {}));
    controller->viewDisappeared();
    EXPECT_EQ(dropInteractionPosts(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(controller->isFileDropInteractionShown());
    EXPECT_FALSE(state->fileDropStatusMessage.peek());
    EXPECT_FALSE(state->statusMessageTask.isPending());
}

TEST_F(ControllerTest, TourRequestForAnotherDisplayOnlySetsTheTourFlag)
{
    make();
    interaction().isHovering.set(true);
    // The fields in order: display, page, open, tour active, show the closed width. Only the
    // fourth is meant for every display, so here the flag is set, but the notch neither opens nor
    // loses its hover.
    GuidedTourNotchRequest request{QStringLiteral("screen-B"), NotchMode::Converter, true, true, false};
    controller->handleTourRequest(request);
    EXPECT_TRUE(interaction().isGuidedTourActive());
    EXPECT_FALSE(expanded());
    EXPECT_TRUE(interaction().isHovering());

    request.isTourActive = false;
    controller->handleTourRequest(request);
    EXPECT_FALSE(interaction().isGuidedTourActive());
    EXPECT_FALSE(interaction().isHovering()) << "ending the tour clears the hover everywhere";
}

TEST_F(ControllerTest, TourClosedWidthPreviewThenOpen)
{
    make();
    // Asks for the closed width without opening, so the notch stays closed and just changes shape
    // with the pointer's spring.
    controller->handleTourRequest({kScreen, std::nullopt, false, true, true});
    EXPECT_TRUE(interaction().showsClosedWidthForTour());
    EXPECT_EQ(animations.back(), state->pointerSpring());
    EXPECT_FALSE(expanded());

    viewModel->setCurrentMode(NotchMode::Music);
    // Differs from the request before only in asking to open. The closed width is still asked for,
    // but opening wins and the preview ends.
    controller->handleTourRequest({kScreen, std::nullopt, true, true, true});
    EXPECT_FALSE(interaction().showsClosedWidthForTour());
    EXPECT_TRUE(expanded());
    EXPECT_EQ(viewModel->currentMode(), NotchMode::Music) << "no page: the current one";
}

TEST_F(ControllerTest, TourPageChangeOnAnOpenNotch)
{
    for (bool reduce : {false, true}) {
        make();
        // Both settings change after make(), so the animation is picked when the request is
        // handled and not when the controller is built.
        reduceMotion = reduce;
        settings.animationSpeed.set(2.0);
        viewModel->expand();
        controller->handleTourRequest({std::nullopt, NotchMode::Converter, true, true, false});
        EXPECT_EQ(viewModel->currentMode(), NotchMode::Converter);
        ASSERT_EQ(pageSwaps.size(), 1u);
        // At speed 2.0 the swap is a spring of 0.21 with 0.8, or an ease of 0.2 under reduced
        // motion.
        EXPECT_EQ(pageSwaps.back(),
                  reduce ? NotchAnimation::easeInOut(0.2) : NotchAnimation::spring(0.21, 0.8));
        pageSwaps.clear();
    }
}

TEST_F(ControllerTest, EndingTheTourOnAnEmptyTrayPageClosesOnTheFallbackPage)
{
    make();
    // With crypto off the fallback becomes Music, which tells it apart from the Crypto page that
    // other tests fall back to.
    settings.cryptoEnabled.set(false);
    settings.musicEnabled.set(true);
    viewModel->setCurrentMode(NotchMode::Tray);
    viewModel->expand();
    interaction().isGuidedTourActive.set(true);
    interaction().isHoveringList = true;
    // A request to close with the tour over. The tray is empty, so its page cannot stay: the page
    // falls back while the notch closes.
    controller->handleTourRequest({std::nullopt, std::nullopt, false, false, false});
    EXPECT_FALSE(expanded());
    EXPECT_EQ(viewModel->currentMode(), NotchMode::Music);
    EXPECT_EQ(animations.back(), state->closeAnimation());
    EXPECT_FALSE(interaction().isGuidedTourActive());
    EXPECT_FALSE(interaction().isHoveringList);
}

TEST_F(ControllerTest, TourOnTheLockScreenOnlyChangesTheFlags)
{
    make();
    setLocked(true);
    // Everything is asked for at once, but while locked just the tour flag is taken; the opening
    // and the page are dropped.
    controller->handleTourRequest({std::nullopt, NotchMode::Converter, true, true, true});
    EXPECT_TRUE(interaction().isGuidedTourActive());
    EXPECT_FALSE(expanded());
    EXPECT_NE(viewModel->currentMode(), NotchMode::Converter);
}

// Banners.

TEST_F(ControllerTest, BannerTapOpensItsPage)
{
    make();
    // The banner points at a page that is switched off. The tap still opens the notch, on the page
    // it already had.
    settings.musicEnabled.set(false);
    NotchNotification notice(QStringLiteral("k"));
    notice.onTap = NotchNotification::OpenPage{NotchMode::Music};
    notifications.post(notice);
    viewModel->setCurrentMode(NotchMode::Converter);
    controller->openBanner();
    EXPECT_FALSE(notifications.queue().current);
    EXPECT_TRUE(notifications.dismissedKeys().contains(QStringLiteral("k")));
    EXPECT_TRUE(expanded());
    EXPECT_EQ(viewModel->currentMode(), NotchMode::Converter) << "music is off: the current page";
    // The first animation recorded is the banner leaving, ahead of the one that opens the notch.
    EXPECT_EQ(animations.front(), NotchAnimation::spring(0.32, 1.0));
}

TEST_F(ControllerTest, BannerTapOnAStockOpensTheSharedMarketsPage)
{
    make();
    NotchNotification notice(QStringLiteral("k"));
    // With shared markets a stock lives on the crypto page, so the tap goes there and selects MSFT
    // without its prefix.
    notice.onTap = NotchNotification::OpenCoin{QStringLiteral("stock:MSFT")};
    notifications.post(notice);
    viewModel->setCurrentMode(NotchMode::Music);
    controller->openBanner();
    EXPECT_EQ(stocks.selectedSymbol(), QStringLiteral("MSFT"));
    EXPECT_EQ(viewModel->currentMode(), NotchMode::Crypto);
    EXPECT_TRUE(expanded());
}

TEST_F(ControllerTest, BannerActions)
{
    make();
    // The main action adds 1 and the second adds 10, so the total tells which of them ran.
    int runs = 0;
    NotchNotification notice(QStringLiteral("k"));
    // The third field keeps the banner up after the action; the secondary action below has it
    // false and so takes the banner down.
    notice.action = NotchNotification::Action{QStringLiteral("Keep"), std::nullopt, true, [&] { ++runs; }};
    notice.secondaryActions.push_back({QStringLiteral("Go"), std::nullopt, false, [&] { runs += 10; }});
    notifications.post(notice);
    controller->performBannerAction();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(notifications.queue().current) << "keepsBanner leaves it in place";
    // The list holds one action, so -1 and 1 lie just outside it at either end. Both are ignored
    // and the banner stays.
    controller->performSecondaryBannerAction(-1);
    controller->performSecondaryBannerAction(1);
    EXPECT_EQ(runs, 1);
    controller->performSecondaryBannerAction(0);
    // 1 from the main action and 10 from index 0.
    EXPECT_EQ(runs, 11);
    EXPECT_FALSE(notifications.queue().current);
    controller->performBannerAction(); // no banner: nothing
    EXPECT_EQ(runs, 11);
}

TEST_F(ControllerTest, BannerCloseAndHover)
{
    make();
    NotchNotification notice(QStringLiteral("k"));
    notifications.post(notice);
    controller->bannerHoverChanged(true);
    // The countdown stops while the pointer is on the banner and runs again once it leaves, so a
    // banner being read does not go away.
    EXPECT_FALSE(notifications.isCountingDown());
    controller->bannerHoverChanged(false);
    EXPECT_TRUE(notifications.isCountingDown());
    controller->dismissBanner();
    EXPECT_FALSE(notifications.queue().current);
}

TEST_F(ControllerTest, FullScreenTuckIsFollowedFromTheState)
{
    make();
    goFullScreen();
    // Nothing calls tuckChanged() here: the controller notices the tuck through the state it
    // follows.
    EXPECT_TRUE(state->isTuckLifted.peek());
    scheduler.advance(0.5);
    EXPECT_TRUE(state->isHeldAtHousing.peek());
    make(); // shown while tucked: held at once
    EXPECT_TRUE(state->isTuckLifted.peek());
    EXPECT_TRUE(state->isHeldAtHousing.peek());
}

TEST_F(ControllerTest, HideInFullScreenTurnedOnChecksTheDisplaysAgain)
{
    // Off before make(), so the controller starts without hiding and the later switch is a real
    // change.
    settings.hideInFullScreen.set(false);
    make();
    // Puts a window the size of a 1920 by 1080 display in front without telling anyone. The
    // display is found through the check that the setting's change sets off.
    watch.front = FrontApplication{4242, {FrontWindow{QRectF(0, 0, 1920, 1080), true}}};
    settings.hideInFullScreen.set(true);
    EXPECT_TRUE(fullScreen.fullScreenScreenIDs().contains(kScreen));
}

TEST_F(ControllerTest, DisplayChangeForgetsTheClosedCoverSlots)
{
    make();
    // One remembered slot, so that there is something to forget.
    state->features().get<MusicCoverFlight>().setClosedSlots(
        {{ClosedWingFit::Full, MusicCoverSlot{QRectF(1, 2, 3, 4), 5}}});
    NotchScreenMetrics metrics = geometry->screen();
    // The new metrics must differ from the old to count as a change. Slots measured for the old
    // height would put a cover in the wrong place.
    metrics.notchHeight += 4;
    geometry->setScreen(metrics);
    EXPECT_TRUE(state->features().get<MusicCoverFlight>().closedSlots().empty());
}

TEST_F(ControllerTest, SettingsImportReloadsTheConverterPairs)
{
    make();
    const ConversionPair stale{QStringLiteral("usd"), QStringLiteral("eur"), QStringLiteral("USD"),
                               QStringLiteral("EUR")};
    // A pair held in memory that the stored settings do not have, as after an import behind the
    // view model's back.
    state->features().get<ConverterViewModel>().setRecentPairs({stale});
    defaults->set(QStringLiteral("coinIdScheme"), 2); // stored ids are current
    defaults->set(QLatin1String(ConverterViewModel::kRecentPairsKey),
                  QByteArray(R"([{"fromId":"bitcoin","toId":"usd","fromSymbol":"BTC","toSymbol":"USD"}])"));
    controller->settingsImported();
    // The stored list replaces the one in memory and is not added to it, so the USD to EUR pair is
    // gone.
    const QList<ConversionPair> expected{
        {QStringLiteral("bitcoin"), QStringLiteral("usd"), QStringLiteral("BTC"), QStringLiteral("USD")}};
    EXPECT_EQ(state->features().get<ConverterViewModel>().recentPairs(), expected);
}

TEST_F(ControllerTest, DestroyedControllerLeavesNoWorkBehind)
{
    make();
    // Leaves two kinds of delayed work behind, a hover opening and a tuck hold, both of which
    // would reach into the destroyed controller if they still ran.
    controller->hover().handleHover(true);
    controller->tuckChanged(false, true);
    controller.reset();
    scheduler.advance(5);
    // The state and its sink outlive the controller, so the handler may still be called and then
    // has to do nothing.
    state->stripSink().handler(StripInteraction::PressBegan);
    EXPECT_FALSE(expanded());
    EXPECT_FALSE(state->isHeldAtHousing.peek());
}

// Works without the fixture, as the function is static and needs no notch.
TEST(NotchBanner, TopInset)
{
    struct Case {
        bool expanded;
        double open;
        double closed;
        bool island;
        double topInset;
        double inset;
    };
    // Closed, the inset is the closed height plus the top inset plus 8: 32 + 0 + 8 = 40 and 38 + 6
    // + 8 = 52. Open, it starts from the open height: 340 + 20 = 360, or 340 + 28 = 368 for an
    // island. The whole numbers make an exact comparison of doubles possible.
    const Case cases[] = {
        {true, 340, 32, false, 0, 360},
        {true, 340, 32, true, 0, 368},
        {false, 340, 32, false, 0, 40},
        {false, 340, 38, true, 6, 52},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotchController::bannerTopInset(c.expanded, c.open, c.closed, c.island, c.topInset),
                  c.inset)
            << c.expanded << c.island << c.topInset;
}

TEST_F(ControllerTest, BannerTapRevealsACoinOrRunsItsClosure)
{
    make();
    showPrices({"BTC", "ETH"});
    NotchNotification coin(QStringLiteral("coin"));
    coin.onTap = NotchNotification::OpenCoin{QStringLiteral("ETH")};
    notifications.post(coin);
    controller->openBanner();
    EXPECT_TRUE(expanded());
    EXPECT_EQ(viewModel->selectedCryptoId(), QStringLiteral("ETH"));

    int runs = 0;
    // Posted while the notch is open from the first banner. The tap runs the closure once and
    // takes the banner down.
    NotchNotification perform(QStringLiteral("perform"));
    perform.onTap = NotchNotification::Perform{[&] { ++runs; }};
    notifications.post(perform);
    controller->openBanner();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(notifications.queue().current);
}

TEST_F(ControllerTest, BannerTapOnTheLockScreenOnlyDismisses)
{
    make();
    NotchNotification notice(QStringLiteral("k"));
    notice.onTap = NotchNotification::OpenPage{NotchMode::Converter};
    notifications.post(notice);
    // Locked after posting, so there is a banner to tap. The tap removes it, but its page is not
    // opened, as that would show content over the lock screen.
    setLocked(true);
    controller->openBanner();
    EXPECT_FALSE(notifications.queue().current);
    EXPECT_FALSE(expanded());
    EXPECT_NE(viewModel->currentMode(), NotchMode::Converter);
}
