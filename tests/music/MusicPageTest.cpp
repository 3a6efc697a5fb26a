/*
 * Exercises the expanded music page and its parts against a fake player, a fake audio system and a
 * clock that moves when a test advances it. Layout and captions are checked as plain values, while
 * the page tests follow a click through its button to the player and the answer back into symbols,
 * captions and screen reader texts. Two kinds of waiting are kept apart: settle() waits for a
 * condition such as a player's change arriving, and scheduler.advance() runs delays and fades.
 * Pages built in one test share the fixture's settings and page state, so a test that loops resets
 * them before the next page.
 */
#include "FakeAudioSystem.h"
#include "MusicPlayerTestBed.h"
#include "app/NotchSampleSlots.h"
#include "audio/AirPlayReceiverBrowser.h"
#include "audio/AudioOutputDevices.h"
#include "audio/AudioOutputPicker.h"
#include "music/MusicCoverFlight.h"
#include "music/MusicPageState.h"
#include "music/MusicSampleSlot.h"
#include "music/MusicVolumeReveal.h"
#include "music/SystemVolume.h"
#include "music/ui/AudioOutputButton.h"
#include "music/ui/ExpandedMusicContent.h"
#include "music/ui/MusicButtonFace.h"
#include "music/ui/MusicPageGlow.h"
#include "music/ui/MusicTransportButton.h"
#include "music/ui/MusicVolumeButton.h"
#include "music/ui/MusicVolumeSlider.h"
#include "music/ui/ProgressBarView.h"
#include "notch/NotchNudge.h"
#include "notch/NotchSamples.h"
#include "notch/NotchTourSamples.h"
#include "onboarding/GuidedTourSamples.h"
#include "platform/AccessibilityAnnouncer.h"
#include "settings/SettingsManager.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumrik;
using test::FakeMprisPlayer;

// Three things can hold the slider open: the pointer on the button, the pointer on the slider, and
// a drag. The steps sit closely around the two delays: 0.149 s is too short to show and 0.151 s is
// enough, while 0.69 s after the last hold ends it still shows and 0.71 s after it is gone.
TEST(MusicVolumeReveal, ShowsAfterARestAndHidesAfterEverythingStopped)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    MusicVolumeReveal reveal(scheduler);

    // A pass over the button shorter than the show delay never shows the slider.
    reveal.setOverButton(true);
    scheduler.advance(0.1);
    reveal.setOverButton(false);
    // The second of waiting would bring out a show that had been left pending when the pointer
    // went away.
    scheduler.advance(1);
    EXPECT_FALSE(reveal.isShown());

    // From the button to the slider within the hide delay: it stays; leaving the slider hides it later.
    reveal.setOverButton(true);
    scheduler.advance(0.149);
    EXPECT_FALSE(reveal.isShown());
    scheduler.advance(0.002);
    EXPECT_TRUE(reveal.isShown());
    reveal.setOverButton(false);
    // Half a second is inside the hide delay, so reaching the slider has to call off the hide
    // already under way. The full second that follows would otherwise let it run out.
    scheduler.advance(0.5);
    reveal.setOverSlider(true);
    scheduler.advance(1);
    EXPECT_TRUE(reveal.isShown());
    reveal.setDragging(true);
    // The drag begins before the pointer leaves the slider, so one hold passes to the other
    // without a gap. The hide delay then counts from the end of the drag, not from the moment the
    // pointer left.
    reveal.setOverSlider(false);
    scheduler.advance(2);
    EXPECT_TRUE(reveal.isShown()) << "a drag keeps it";
    reveal.setDragging(false);
    scheduler.advance(0.69);
    EXPECT_TRUE(reveal.isShown());
    scheduler.advance(0.02);
    EXPECT_FALSE(reveal.isShown());

    // hide() during a pending show cancels it; a tap shows at once.
    reveal.setOverButton(true);
    reveal.hide();
    scheduler.advance(1);
    EXPECT_FALSE(reveal.isShown());
    // Being hidden is not enough here: a timer left behind would show the slider later, so the
    // pending change itself must be gone.
    EXPECT_FALSE(reveal.hasPendingChange());
    reveal.setOverButton(true);
    reveal.showNow();
    EXPECT_TRUE(reveal.isShown());
    EXPECT_FALSE(reveal.hasPendingChange());
}

TEST(ExpandedMusicContent, BandLayoutKeepsButtonsApartAndTheOutputCornerFree)
{
    // Both widths are tried with and without the output button, since that button decides where
    // the volume slot has to end.
    for (const double width : {540.0, 680.0}) {
        for (const bool output : {false, true}) {
            const auto l = ExpandedMusicContent::layoutFor(width, output);
            const std::string what =
                QStringLiteral("width %1, output %2").arg(width).arg(output).toStdString();
            EXPECT_DOUBLE_EQ(l.playPause.center().x(), width / 2) << what;
            // Left to right on the band, never touching.
            const QRectF row[] = {l.lyricsToggle, l.shuffle, l.previous, l.playPause, l.next, l.repeat};
            // Starts at the second item, so each one is compared with its left neighbour. The
            // comparison is strict: edges that meet count as a failure.
            for (std::size_t i = 1; i < std::size(row); ++i)
                EXPECT_LT(row[i - 1].right(), row[i].left()) << what << " item " << i;
            EXPECT_LT(l.repeat.right(), l.volumeSlot.left()) << what;
            EXPECT_DOUBLE_EQ(l.shuffle.center().y(), l.playPause.center().y()) << what;
            EXPECT_DOUBLE_EQ(l.volumeSlot.center().y(), l.playPause.center().y()) << what;
            // The band reaches 9 px into the side insets on both ends, like the lyrics toggle.
            EXPECT_DOUBLE_EQ(l.output.right(), width - l.lyricsToggle.left()) << what;
            // With an output button the volume slot stops short of it. Without one the slot takes
            // over the corner and ends exactly where the button would have ended, so the output
            // rectangle has to be filled in even when the button is absent.
            if (output)
                EXPECT_LT(l.volumeSlot.right(), l.output.left()) << what;
            else
                EXPECT_DOUBLE_EQ(l.volumeSlot.right(), l.output.right()) << what;
            // The slot holds the 33 px button and at least 40 px of slider beside it, 73 px
            // together, at the narrow width too.
            EXPECT_GE(l.volumeSlot.width(), 33 + 40) << what << ": room for the button and a slider";
            // The progress bar ends 3 px below the artwork's bottom; the band fits the page's 146 px.
            EXPECT_DOUBLE_EQ(l.progress.bottom(), l.artwork.bottom() + 3) << what;
            // The play button is held to 142 px, leaving 4 px free above the bottom of the page.
            EXPECT_LE(l.playPause.bottom(), 146 - 4) << what;
        }
    }
}

TEST(ExpandedMusicContent, ModeCaptionsAndTint)
{
    const MusicApp spotify = MusicApp::make(QStringLiteral("spotify"), QStringLiteral("Spotify"));
    const MusicApp other = MusicApp::make(QStringLiteral("rhythmbox"), QStringLiteral("Rhythmbox"));
    struct Row {
        RepeatMode mode;
        std::optional<MusicApp> app;
        const char* caption;
    };
    // The app matters for one mode: repeating all reads "Repeat On" for Spotify and "Repeat All"
    // for another player or for none. The row without an app also shows that a missing app is
    // accepted.
    for (const Row& row :
         {Row{RepeatMode::off, std::nullopt, "Repeat Off"}, Row{RepeatMode::one, spotify, "Repeat One"},
          Row{RepeatMode::all, spotify, "Repeat On"}, Row{RepeatMode::all, other, "Repeat All"},
          Row{RepeatMode::all, std::nullopt, "Repeat All"}})
        EXPECT_EQ(ExpandedMusicContent::repeatCaption(row.mode, row.app), QLatin1String(row.caption));
    EXPECT_EQ(ExpandedMusicContent::shuffleCaption(true), QStringLiteral("Shuffle On"));
    EXPECT_EQ(ExpandedMusicContent::shuffleCaption(false), QStringLiteral("Shuffle Off"));
    EXPECT_EQ(ExpandedMusicContent::buttonTint(std::nullopt), QColor(Qt::white));
    // An invalid colour is treated like no tint at all and gives white, not the black that its
    // zero channels would suggest.
    EXPECT_EQ(ExpandedMusicContent::buttonTint(QColor()), QColor(Qt::white));
    // A tint is moved halfway to white so that it stays readable: red 0 becomes 0.5, green 0.5
    // becomes 0.75, and blue, already 1, stays where it is.
    const QColor tint = ExpandedMusicContent::buttonTint(QColor::fromRgbF(0, 0.5f, 1, 1));
    EXPECT_NEAR(tint.redF(), 0.5, 0.01);
    EXPECT_NEAR(tint.greenF(), 0.75, 0.01);
    EXPECT_NEAR(tint.blueF(), 1.0, 0.01);
}

namespace {

// Keeps what the page asked the screen reader to say.
class ListAnnouncer final : public AccessibilityAnnouncer {
public:
    void announce(const QString& text) override { said.push_back(text); }
    QStringList said;
};

// Holds what pages of one test have in common. The parts are members rather than locals of
// makePage() because a page is handed them on construction and goes on using them, so they have to
// outlive it.
class MusicPageTest : public test::MusicPlayerTestBed {
protected:
    // The page's shared parts, the test's own; lyrics are never looked up unless a test answers them.
    ExpandedMusicContent::Services pageServices(
        MusicLyricsView::Lookup lyrics = [](const LyricsService::Track&, LyricsService::Completion) {})
    {
        // The default lookup takes the completion and never calls it, so a test that needs an
        // answer, even an empty one, passes its own lookup.
        return {pageState, tour, announcer, std::move(lyrics)};
    }

    // The page is shown before it is returned, because Qt reports a child as not visible while its
    // parent is hidden and the visibility checks would then say nothing. The size of 540 × 146 is
    // what the tests compare with layoutFor(540).
    std::unique_ptr<ExpandedMusicContent> makePage(SystemVolume* volume = nullptr)
    {
        ExpandedMusicContent::Hooks hooks;
        hooks.volume = volume;
        auto page = std::make_unique<ExpandedMusicContent>(*manager, settings, scheduler, pageServices(),
                                                           std::move(hooks));
        page->resize(540, 146);
        page->show();
        return page;
    }
    // Repeated calls are kept as repeated names, so a caller can count how often a method was used
    // and not just whether it was.
    QStringList callNames(const FakeMprisPlayer& player) const
    {
        QStringList names;
        for (const auto& call : player.calls)
            names.push_back(call.method);
        return names;
    }

    // Declared before settings, which is constructed from it; in the same way tour comes before
    // tourSamples, which keeps its address. Members are destroyed in reverse, so the users go
    // before what they use.
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    MusicPageState pageState;
    NotchTourSamples tour;
    // Writes into the same tour object that pageServices() gives to the pages. That is how
    // setActive() reaches a page without the page knowing about the guided tour.
    GuidedTourSamples tourSamples{&tour, &NotchSampleSlots::tour};
    ListAnnouncer announcer;
};

} // namespace

// Each round button of the page is announced with its name, and pressing it from a screen reader does what
// a click does: a push button, or for shuffle a check box named by the mode with the state in its checked
// state, as Qt's own check boxes are. Repeat goes round three modes: a push button whose description is the
// mode ("Off", "All", "One"). Their tooltips are the captions a click shows.
TEST_F(MusicPageTest, EveryRoundButtonIsAnAnnouncedPushButtonOrModeSwitch)
{
    FakeMprisPlayer& player = startPlaying();
    auto page = makePage();
    // The mode buttons stay hidden until the player offers modes, so both properties are set and
    // waited for before the loop. Otherwise shuffle and repeat would be skipped as invisible.
    player.set(QStringLiteral("Shuffle"), false);
    player.set(QStringLiteral("LoopStatus"), QStringLiteral("None"));
    settle([this] { return manager->supportsPlaybackModes(); });
    int buttons = 0;
    const QList<QWidget*> modes{page->shuffleButton()};
    // A round button is recognised by a MusicButtonFace among its direct children, so a button
    // added later is checked without being listed here. Looking at direct children keeps out the
    // containers that merely have such a button somewhere inside.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(page.get()) ||
            !widget->findChild<MusicButtonFace*>(QString(), Qt::FindDirectChildrenOnly))
            continue;
        ++buttons;
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(widget);
        ASSERT_TRUE(button);
        SCOPED_TRACE(button->text(QAccessible::Name).toStdString());
        const bool mode = modes.contains(widget);
        EXPECT_EQ(button->role(), mode ? QAccessible::CheckBox : QAccessible::Button);
        EXPECT_FALSE(button->text(QAccessible::Name).isEmpty());
        ASSERT_TRUE(button->actionInterface());
        // value(0) gives an empty string when the list has no entries, so a button without actions
        // fails the comparison instead of reading past the end.
        EXPECT_EQ(button->actionInterface()->actionNames().value(0),
                  mode ? QAccessibleActionInterface::toggleAction()
                       : QAccessibleActionInterface::pressAction());
    }
    // Guards the loop itself: had the search matched nothing, the checks inside would have passed
    // without running.
    EXPECT_GE(buttons, 6) << "previous, play, next, lyrics, shuffle, repeat";
    QAccessibleInterface* shuffle = QAccessible::queryAccessibleInterface(page->shuffleButton());
    QAccessibleInterface* repeat = QAccessible::queryAccessibleInterface(page->repeatButton());
    EXPECT_EQ(shuffle->text(QAccessible::Name), QStringLiteral("Shuffle"));
    EXPECT_FALSE(shuffle->state().checked);
    EXPECT_EQ(page->shuffleButton()->toolTipText(), QStringLiteral("Shuffle Off"));
    EXPECT_EQ(shuffle->text(QAccessible::Description), QStringLiteral("Shuffle"))
        << "a check box's description keeps no state (the tooltip's caption is not read as one)";
    // The action goes the whole way round: the player has to take the new value before the check
    // box is read again.
    shuffle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    settle([&] { return player.player.value(QStringLiteral("Shuffle")).toBool(); });
    EXPECT_TRUE(page->shuffleButton()->isOn());
    EXPECT_TRUE(shuffle->state().checked);
    EXPECT_EQ(shuffle->text(QAccessible::Name), QStringLiteral("Shuffle")) << "the name keeps no state";
    EXPECT_EQ(page->shuffleButton()->toolTipText(), QStringLiteral("Shuffle On"));

    // Repeat's three modes: Off, All (On for Spotify), One, each read as the button's description.
    EXPECT_EQ(repeat->role(), QAccessible::Button);
    EXPECT_EQ(repeat->text(QAccessible::Name), QStringLiteral("Repeat"));
    EXPECT_EQ(repeat->text(QAccessible::Description), QStringLiteral("Off"));
    EXPECT_EQ(page->repeatButton()->toolTipText(), QStringLiteral("Repeat Off"));
    // Listed in the order the button steps through, starting from "Off". The third press leads
    // back to "Off", which proves the cycle closes.
    for (const QString& mode : {QStringLiteral("All"), QStringLiteral("One"), QStringLiteral("Off")}) {
        SCOPED_TRACE(mode.toStdString());
        repeat->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        settle([&] { return repeat->text(QAccessible::Description) == mode; });
        EXPECT_EQ(repeat->text(QAccessible::Description), mode);
        EXPECT_EQ(repeat->text(QAccessible::Name), QStringLiteral("Repeat"));
        EXPECT_EQ(page->repeatButton()->toolTipText(), QStringLiteral("Repeat ") + mode);
        // For an empty list the index is −1, and value() answers that with an empty string, so
        // silence shows up as a failed comparison rather than a crash.
        EXPECT_EQ(announcer.said.value(announcer.said.size() - 1), QStringLiteral("Repeat ") + mode)
            << "the change is told";
        // Two of the three modes count as on, so the lit state cannot tell "All" from "One"; the
        // description has to do that.
        EXPECT_EQ(page->repeatButton()->isOn(), mode != QStringLiteral("Off"));
    }
}

namespace {

// Every text element under an accessible node, as "name" or "name: description".
QStringList textsUnder(QAccessibleInterface* node)
{
    QStringList texts;
    // A null node gives an empty list, so callers may pass on the result of a query unchecked.
    for (int i = 0; node && i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // Skipping happens before the recursion, so the whole subtree of an invisible child is
        // left out. Without it the hidden controls of the empty state would be listed too.
        if (!child || child->state().invisible)
            continue;
        if (child->role() == QAccessible::StaticText) {
            const QString help = child->text(QAccessible::Description);
            texts << child->text(QAccessible::Name) +
                         (help.isEmpty() ? QString() : QStringLiteral(": ") + help);
        }
        // A child's own text is added before the texts below it, so the list keeps the order of
        // the tree.
        texts << textsUnder(child);
    }
    return texts;
}

} // namespace

// What a sighted user reads on the page is in the tree: the empty state while nothing plays, the title
// block and the times under the bar while a track plays, each as drawn now.
TEST_F(MusicPageTest, TheTextsShownAreReadByAScreenReader)
{
    auto page = makePage();
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(page.get());
    ASSERT_TRUE(read);
    // The complete list is compared, so any control text that is still exposed while nothing plays
    // makes this fail.
    EXPECT_EQ(textsUnder(read),
              QStringList{
                  QStringLiteral("Nothing playing: Play something in a music player and it shows up here.")});

    startPlaying();
    // The same interface is read again once the track has arrived, which shows that the tree
    // follows the page without being queried anew.
    settle([&] { return page->displayTrack().has_value(); });
    const QStringList playing = textsUnder(read);
    EXPECT_TRUE(playing.contains(QStringLiteral("Now playing, Song, Artist")))
        << playing.join(u'|').toStdString();
    EXPECT_TRUE(playing.filter(QStringLiteral("Nothing playing")).isEmpty());
    EXPECT_TRUE(playing.contains(page->progressBar()->elapsedText()));
    EXPECT_TRUE(playing.contains(page->progressBar()->remainingText()));

    // The bar's labels follow the time as drawn, the time left only with a length.
    page->progressBar()->setTimes(75, 200);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(page->progressBar());
    // 75 s is 1:15, and 200 − 75 = 125 s are left, written as -2:05.
    EXPECT_EQ(textsUnder(bar), (QStringList{QStringLiteral("1:15"), QStringLiteral("-2:05")}));
    // Zero stands for an unknown length. The second label then leaves the tree, where a time
    // computed from it would be negative.
    page->progressBar()->setTimes(75, 0);
    EXPECT_EQ(textsUnder(bar), QStringList{QStringLiteral("1:15")});
}

TEST_F(MusicPageTest, TransportShuffleRepeatAndSeekReachThePlayer)
{
    FakeMprisPlayer& player = startPlaying();
    auto page = makePage();
    EXPECT_TRUE(page->playPauseButton()->isVisible());
    EXPECT_FALSE(page->shuffleButton()->isVisible()) << "no modes offered yet";
    // The symbol shows what a press would do, so a playing track gets the pause sign.
    EXPECT_EQ(page->playPauseButton()->symbol(), QStringLiteral("pause.fill"));
    EXPECT_EQ(page->nextButton()->symbol(), QStringLiteral("forward.fill"));

    player.set(QStringLiteral("Shuffle"), false);
    player.set(QStringLiteral("LoopStatus"), QStringLiteral("None"));
    settle([this] { return manager->supportsPlaybackModes(); });
    EXPECT_TRUE(page->shuffleButton()->isVisible());
    EXPECT_TRUE(page->repeatButton()->isVisible());
    // The layout works in fractions and widget geometry in whole pixels, so the expected rectangle
    // is rounded the same way before comparing.
    EXPECT_EQ(page->shuffleButton()->geometry(), ExpandedMusicContent::layoutFor(540).shuffle.toRect());

    // Shuffle: the player gets it, the button turns on, the caption names the new state for 1.4 s.
    page->shuffleButton()->click();
    settle([&] { return player.player.value(QStringLiteral("Shuffle")).toBool(); });
    EXPECT_TRUE(page->shuffleButton()->isOn());
    MusicTransportButton* shuffle = page->shuffleButton();
    MusicTransportButton* repeat = page->repeatButton();
    EXPECT_EQ(page->captionUnder(shuffle), QStringLiteral("Shuffle On"));
    scheduler.advance(1.0);
    // Repeat: off → all → one; a second click within the caption's time replaces it and restarts it.
    // Each button keeps its own caption.
    repeat->click();
    EXPECT_EQ(page->captionUnder(repeat), QStringLiteral("Repeat All"));
    EXPECT_EQ(repeat->symbol(), QStringLiteral("repeat"));
    // There is no wait for the player between the two clicks. The second one steps on from the
    // "Repeat All" the page already shows; working from the player's last answer would make it
    // choose "Repeat All" again.
    repeat->click();
    EXPECT_EQ(page->captionUnder(repeat), QStringLiteral("Repeat One"));
    EXPECT_EQ(page->captionUnder(shuffle), QStringLiteral("Shuffle On"));
    EXPECT_EQ(repeat->symbol(), QStringLiteral("repeat.1"));
    EXPECT_EQ(announcer.said, (QStringList{QStringLiteral("Shuffle On"), QStringLiteral("Repeat All"),
                                           QStringLiteral("Repeat One")}));
    // Shuffle was clicked 1.0 s before repeat, so its caption reaches 1.41 s here and has gone,
    // while repeat's is at 0.41 s. The next steps take repeat to 1.39 s, still shown, and then to
    // 1.41 s, past the 1.4 s limit.
    scheduler.advance(0.41);
    EXPECT_TRUE(page->captionUnder(shuffle).isEmpty());
    scheduler.advance(0.98);
    EXPECT_EQ(page->captionUnder(repeat), QStringLiteral("Repeat One"));
    scheduler.advance(0.02);
    EXPECT_TRUE(page->captionUnder(repeat).isEmpty());
    // "Track" is the MPRIS name for repeating one song. Waiting for it confirms that the last of
    // the two quick clicks is the one that stands.
    settle([&] {
        return player.player.value(QStringLiteral("LoopStatus")).toString() == QLatin1String("Track");
    });

    // Transport and a click on the progress bar.
    page->playPauseButton()->click();
    page->nextButton()->click();
    page->previousButton()->click();
    ProgressBarView* bar = page->progressBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 7));
    // A seek is held back for kSeekDelay after the click, so the clock has to pass that before
    // SetPosition can be expected.
    scheduler.advance(ProgressBarView::kSeekDelay + 0.01);
    settle([&] { return callNames(player).contains(QStringLiteral("SetPosition")); });
    const QStringList names = callNames(player);
    for (const char* method : {"PlayPause", "Next", "Previous"})
        EXPECT_TRUE(names.contains(QLatin1String(method)))
            << method << " in " << names.join(u',').toStdString();
    // Press and release belong to one click, and together they may send one seek.
    EXPECT_EQ(names.count(QStringLiteral("SetPosition")), 1);
}

TEST_F(MusicPageTest, TheVolumeControlSitsInItsSlotAndRevealsItsSlider)
{
    startPlaying();
    test::FakeAudioSystem audio;
    SystemVolume volume(&audio);
    auto page = makePage(&volume);
    MusicVolumeButton* button = page->volumeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    // The fake records whether somebody is listening for output changes. It must be on while the
    // button is visible and off again once the page is hidden, as the end of this test checks.
    EXPECT_TRUE(audio.following) << "the button follows the output while on screen";
    const QRect slot = ExpandedMusicContent::layoutFor(540).volumeSlot.toRect();
    // QRect::right() is the last pixel inside the rectangle, x + width − 1, so one is added to get
    // the edge the button's width maps to.
    EXPECT_EQ(button->mapTo(page.get(), QPoint(button->width(), 0)).x(), slot.right() + 1);
    EXPECT_FALSE(page->volumeSlider()->isVisible());

    // The event is sent straight to the button, which makes the test independent of where the real
    // pointer is. Showing still waits for the reveal's delay.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &enter);
    scheduler.advance(MusicVolumeReveal::kShowDelay + 0.01);
    EXPECT_TRUE(page->volumeSlider()->isVisible());
    // The slider opens to the left of the button, which therefore stays under the pointer that
    // revealed it.
    EXPECT_LT(page->volumeSlider()->geometry().right(), button->geometry().left());

    // Leaving the screen hides the slider at once and stops following the output.
    page->hide();
    EXPECT_FALSE(page->volumeReveal().isShown());
    EXPECT_FALSE(audio.following);
}

TEST_F(MusicPageTest, NothingPlayingShowsTheEmptyStateWithoutControls)
{
    auto page = makePage();
    for (QWidget* control : std::initializer_list<QWidget*>{page->playPauseButton(), page->shuffleButton(),
                                                            page->progressBar(), page->volumeSlot()})
        EXPECT_FALSE(control->isVisible());
    const QImage image = page->grab().toImage();
    int drawn = 0;
    // The area runs from x 150 to 390, leaving 150 px free on both sides of the 540 px page. Each
    // comparison adds 0 or 1, so drawn counts the pixels that are not fully transparent; a low bar
    // of 100 keeps the result from depending on the font.
    for (int y = 50; y < 110; ++y)
        for (int x = 150; x < 390; ++x)
            drawn += image.pixelColor(x, y).alpha() > 0;
    EXPECT_GT(drawn, 100) << "the empty state's note and text are drawn";
}

TEST_F(MusicPageTest, ASampleTrackIsLaidOutWithInertControlsThatStillNudge)
{
    NotchNudge nudge;
    std::optional<NotchSamples> share;
    ExpandedMusicContent::Hooks hooks;
    hooks.nudge = &nudge;
    // The real track that plays later must not reach the lyrics host.
    const MusicLyricsView::Lookup lyrics = [](const LyricsService::Track&, LyricsService::Completion done) {
        done(std::nullopt);
    };
    // Returns null for as long as share is empty, so the first half of the test sees the tour's
    // samples and no share card. The reference capture lets the later assignment take effect.
    hooks.shareSamples = [&share]() -> const NotchSamples* { return share ? &*share : nullptr; };
    ExpandedMusicContent page(*manager, settings, scheduler, pageServices(lyrics), std::move(hooks));
    page.resize(540, 146);
    page.show();
    pageState.setShowsLyrics(true);

    // The tour's track while the player is idle.
    tourSamples.setActive(true);
    ASSERT_TRUE(page.displayTrack());
    EXPECT_TRUE(page.isSample());
    EXPECT_EQ(page.displayTrack()->title, tourSamples.content()->nowPlaying.title);
    EXPECT_EQ(page.playPauseButton()->symbol(), QStringLiteral("pause.fill"));
    EXPECT_EQ(page.nextButton()->symbol(), QStringLiteral("forward.fill"));
    EXPECT_TRUE(page.shuffleButton()->isVisible());
    EXPECT_FALSE(page.shuffleButton()->isOn());
    EXPECT_FALSE(page.repeatButton()->isOn());
    EXPECT_EQ(page.progressBar()->shownPosition(), ExpandedMusicContent::kSamplePlaybackTime);
    EXPECT_EQ(page.progressBar()->duration(), 214);
    ASSERT_TRUE(page.lyricsView()->isVisible());
    EXPECT_EQ(page.lyricsView()->shown()->kind, Lyrics::Kind::notFound) << "nothing looked up";

    const struct {
        MusicTransportButton* button;
        NotchNudge::Kind kind;
    } presses[] = {{page.previousButton(), NotchNudge::Kind::Leading},
                   {page.playPauseButton(), NotchNudge::Kind::Press},
                   {page.nextButton(), NotchNudge::Kind::Trailing}};
    for (const auto& press : presses) {
        // The serial is read afresh before each click and must grow by exactly one, so a press
        // that nudges twice fails as surely as one that does not nudge.
        const auto serial = nudge.serial();
        press.button->click();
        EXPECT_EQ(nudge.serial(), serial + 1);
        EXPECT_EQ(nudge.kind(), press.kind);
    }
    // Shuffle has no nudge of its own. On a sample track its click must not leave a caption, which
    // would claim a change of mode that never happened.
    page.shuffleButton()->click();
    EXPECT_TRUE(page.captionUnder(page.shuffleButton()).isEmpty());
    tourSamples.setActive(false);
    EXPECT_FALSE(page.displayTrack());

    // A share card rendering over a real track: its sample track shows, never the one playing; only when
    // the user lets the song playing now show (samples without a track) does the real track show, and it
    // all counts as a sample.
    FakeMprisPlayer& player = startPlaying();
    share = NotchSamples();
    share->set<MusicSampleSlot>(GuidedTourSamples::makeNowPlaying());
    ExpandedMusicContent::Hooks sharing;
    // Unlike the earlier hook this one dereferences share without asking, so share must hold a
    // value for as long as this page lives. Removing the track below takes out one slot and leaves
    // share itself filled.
    sharing.shareSamples = [&share]() -> const NotchSamples* { return &*share; };
    ExpandedMusicContent shared(*manager, settings, scheduler, pageServices(), std::move(sharing));
    shared.resize(540, 146);
    shared.show();
    EXPECT_EQ(shared.displayTrack()->title, GuidedTourSamples::makeNowPlaying().title);
    share->remove<MusicSampleSlot>();
    EXPECT_EQ(shared.displayTrack()->title, QStringLiteral("Song"));
    EXPECT_TRUE(shared.isSample());
    EXPECT_FALSE(shared.lyricsView()->isVisible()) << "never lyrics on a share card";
    shared.playPauseButton()->click();
    shared.nextButton()->click();
    // Pending events are delivered first, so that a call sent by mistake would have had the chance
    // to be recorded before its absence is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(callNames(player).contains(QStringLiteral("PlayPause")));
    EXPECT_FALSE(callNames(player).contains(QStringLiteral("Next")));
    pageState.setShowsLyrics(false);
}

TEST_F(MusicPageTest, TheArtworkReportsItsSlotAtRestHidesInFlightAndCrossFadesOnANewTrack)
{
    FakeMprisPlayer& player = startPlaying();
    MusicCoverFlight flight;
    flight.setStage({false, false, true, 540.0}); // the notch is closed
    // The page sits at (80, 30) inside a larger window, so a slot measured in the page's own
    // coordinates would differ from one measured in the window's. At the origin the two could not
    // be told apart.
    QWidget window;
    window.resize(700, 200);
    ExpandedMusicContent::Hooks hooks;
    hooks.coverFlight = &flight;
    hooks.clock = &clock;
    ExpandedMusicContent page(*manager, settings, scheduler, pageServices(), std::move(hooks), &window);
    page.setGeometry(80, 30, 540, 146);
    window.show();
    EXPECT_FALSE(flight.openSlot()) << "not measured until the page rests";

    // The second flag says the page is at rest. Setting it is what makes the page measure its
    // artwork; in the closed or flying stage the position would not be the final one.
    flight.setStage({false, true, false, 540.0});
    const QRectF artwork = ExpandedMusicContent::layoutFor(540).artwork.translated(80, 30);
    ASSERT_TRUE(flight.openSlot());
    EXPECT_EQ(*flight.openSlot(), (MusicCoverSlot{artwork, 10}));
    EXPECT_EQ(flight.openSlotWidth(), 540.0);
    page.setIsland(true);
    // The rounder corners of the island shape, 19 instead of 10, have to reach the flight without
    // another change of stage.
    EXPECT_EQ(flight.openSlot()->cornerRadius, 19);

    // Grabs the page anew on each call and reads the pixel at the middle of the artwork, so the
    // result follows the current stage.
    const auto artworkAlpha = [&] {
        return qAlpha(
            page.grab().toImage().pixel(ExpandedMusicContent::layoutFor(540).artwork.center().toPoint()));
    };
    EXPECT_GT(artworkAlpha(), 200);
    // The first flag means the cover is in flight. The artwork is then left out completely, since
    // the flying cover would otherwise be seen twice.
    flight.setStage({true, false, false, 540.0});
    EXPECT_TRUE(page.isArtworkHidden());
    EXPECT_EQ(artworkAlpha(), 0) << "the flying cover stands in";
    flight.setStage({false, true, false, 540.0});
    EXPECT_GT(artworkAlpha(), 200);

    // A new track: the tile cross-fades over the spring.
    EXPECT_EQ(page.artworkFade(), 1);
    player.setTrack(QStringLiteral("Other"), QStringLiteral("Artist"), 180,
                    QStringLiteral("/org/lumrik/track/2"));
    settle(
        [this] { return manager->nowPlaying() && manager->nowPlaying()->title == QLatin1String("Other"); });
    // The fade is exactly 0 because settle() has waited for the track without moving the manual
    // clock; the first advance below starts the visible change.
    EXPECT_EQ(page.artworkFade(), 0);
    scheduler.advance(0.15);
    EXPECT_GT(page.artworkFade(), 0.2);
    EXPECT_LT(page.artworkFade(), 1);
    scheduler.advance(2);
    EXPECT_EQ(page.artworkFade(), 1);
}

TEST(MusicPageGlow, ATintChangeCrossFadesAndTheSameTintDoesNot)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    MusicPageGlow glow;
    glow.resize(600, 300);
    glow.setTiming(clock, scheduler);
    const QPointF centre(100, 50);
    glow.setGlow(centre, QColor(Qt::red));
    scheduler.advance(2);
    EXPECT_EQ(glow.tintFade(), 1);
    // The rectangle is 440 × 236 around (68, 58), which is the given centre moved 32 left and 8
    // down. Its left edge is 68 − 220 = −152, so part of the glow lies outside the widget. The
    // pixel tests below read that same middle point.
    EXPECT_EQ(glow.glowRect(), QRectF(68 - 220, 58 - 118, 440, 236));

    glow.setGlow(centre, QColor(Qt::red));
    EXPECT_EQ(glow.tintFade(), 1) << "the same tint: no fade";
    glow.setGlow(centre, QColor(Qt::blue));
    // The old tint is kept beside the new one while the two cross, and dropped when the fade ends.
    EXPECT_EQ(glow.fadingTint(), QColor(Qt::red));
    scheduler.advance(0.2);
    EXPECT_GT(glow.tintFade(), 0);
    EXPECT_LT(glow.tintFade(), 1);
    scheduler.advance(2);
    EXPECT_EQ(glow.tintFade(), 1);
    EXPECT_FALSE(glow.fadingTint());

    // Withdrawn, the glow fades out from where it was; without a centre it stays at the last one.
    glow.setGlow(std::nullopt, std::nullopt);
    EXPECT_EQ(glow.fadingTint(), QColor(Qt::blue));
    EXPECT_FALSE(glow.isHidden()) << "shown while it fades out";
    QImage image(glow.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    scheduler.advance(0.05);
    glow.render(&image);
    EXPECT_GT(qAlpha(image.pixel(68, 58)), 0) << "still fading out";
    scheduler.advance(2);
    // render() paints over what the image holds, so it is cleared again; the pixels of the earlier
    // pass would otherwise look like a glow that never went out.
    image.fill(Qt::transparent);
    glow.render(&image);
    EXPECT_EQ(qAlpha(image.pixel(68, 58)), 0);
    EXPECT_TRUE(glow.isHidden()) << "nothing left to draw";
}

TEST_F(MusicPageTest, ANewTrackCrossFadesTheTitleBlockWithItsSpringOrTheShortFade)
{
    FakeMprisPlayer& player = startPlaying();
    const struct {
        bool reduceMotion;
        double halfway; // a moment the fade is still under way
        double settled; // when the new block shows alone
    } rows[] = {{false, 0.1, 2.0}, {true, 0.1, 0.25}};
    // Gives each round a title and a track id of its own. Reusing them in the second round would
    // be no change of track, and nothing would fade.
    int track = 2;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reduceMotion ? "reduce motion" : "springs");
        // A new page is built for each round, so that its first track is shown without a fade and
        // the timing under test starts from rest.
        ExpandedMusicContent::Hooks hooks;
        hooks.clock = &clock;
        ExpandedMusicContent page(*manager, settings, scheduler, pageServices(), std::move(hooks));
        page.resize(540, 146);
        page.setReduceMotion(row.reduceMotion);
        page.show();
        EXPECT_EQ(page.titleFade(), 1) << "the first track shows without a fade";
        EXPECT_FALSE(page.isTitleFading());

        const QString title = QStringLiteral("Track %1").arg(track);
        player.setTrack(title, QStringLiteral("Artist"), 180,
                        QStringLiteral("/org/lumrik/track/%1").arg(track++));
        settle([&] { return manager->nowPlaying() && manager->nowPlaying()->title == title; });
        EXPECT_EQ(page.titleFade(), 0);
        scheduler.advance(row.halfway);
        EXPECT_GT(page.titleFade(), 0);
        EXPECT_LT(page.titleFade(), 1);
        double elapsed = row.halfway;
        // The spring is looked at once more at 0.1 + 0.11 = 0.21 s, still short of its end. The
        // reduced fade is skipped here since it may be nearly over by then.
        if (!row.reduceMotion) {
            scheduler.advance(0.11);
            elapsed += 0.11;
            EXPECT_LT(page.titleFade(), 1) << "the spring is slower than the short fade";
            EXPECT_LT(page.artworkFade(), 1);
        }
        // settled counts from the start of the fade, so what has already passed is taken off: 2.0
        // − 0.21 = 1.79 s for the spring, and 0.25 − 0.1 = 0.15 s for the short fade.
        scheduler.advance(row.settled - elapsed);
        EXPECT_EQ(page.titleFade(), 1);
        EXPECT_EQ(page.artworkFade(), 1) << "the tile fades with the same timing";
        EXPECT_FALSE(page.isTitleFading()) << "no frames are scheduled once it rests";
    }
}

TEST(MusicTransportButton, OnlyTheCircleTakesAPressWhichShrinksAndDimsTheButton)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "springs");
        int clicks = 0;
        MusicTransportButton button(19, 0.9, [&] { ++clicks; });
        button.setTiming(clock, scheduler);
        button.setReduceMotion(reduceMotion);
        // At 40 × 40 the circle has its centre at (20, 20) and a radius of 20. The point (3, 3) is
        // about 24 away and outside, (20, 2) is 18 away and inside, and (38, 38) is about 25.5
        // away and outside again.
        button.resize(40, 40);
        button.setSymbol(QStringLiteral("play.fill"), QStringLiteral("Play"));
        button.show();

        // A corner of the square lies outside the circle: no press, no click.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_FALSE(button.isPressed());
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(clicks, 0);

        // Near the circle's edge still counts.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 2));
        EXPECT_TRUE(button.isPressed());
        scheduler.advance(0.14);
        if (reduceMotion) {
            EXPECT_EQ(button.pressOpacity(), 0.7) << "a 0.12 s ease-out";
        }
        scheduler.advance(1);
        // Reduced motion drops the shrinking but keeps the dimming, so a press can still be seen.
        EXPECT_NEAR(button.pressScale(), reduceMotion ? 1.0 : 0.86, 1e-9);
        EXPECT_NEAR(button.pressOpacity(), 0.7, 1e-9);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 2));
        // The click is counted at the release, which must come inside the circle as the press did.
        EXPECT_EQ(clicks, 1);
        scheduler.advance(1);
        EXPECT_EQ(button.pressScale(), 1);
        EXPECT_EQ(button.pressOpacity(), 1);

        // Pressed inside but let go in a corner: no click.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(38, 38));
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(button.isPressed());
        scheduler.advance(1);
    }
}

TEST_F(MusicPageTest, TheGlowLosesItsTintWhileTheOutputPickerIsOpen)
{
    startPlaying(QUrl::fromLocalFile(QStringLiteral(LUMRIK_FIXTURES_DIR "/music/cover.png")).toString());
    // The tint is taken from the cover and arrives some time after the track, so the test waits
    // for it. nowPlaying() is tested first because it may still be empty while waiting.
    settle([this] { return manager->nowPlaying() && manager->nowPlaying()->tint; });
    test::FakeAudioSystem audio;
    AudioOutputDevices outputs(audio);
    AirPlayReceiverBrowser browser(nullptr, scheduler);
    AudioOutputPicker picker(outputs, browser, scheduler, *defaults, {}, std::nullopt);
    // Written by the page through the hook, and declared before the page so that the captured
    // reference stays valid until the page has been destroyed.
    std::optional<MusicGlowSource> glow;
    ExpandedMusicContent::Hooks hooks;
    hooks.glow = [&glow](std::optional<MusicGlowSource> source) { glow = std::move(source); };
    hooks.outputs = &picker;
    ExpandedMusicContent page(*manager, settings, scheduler, pageServices(), std::move(hooks));
    page.resize(540, 146);
    page.show();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->tint, manager->nowPlaying()->tint);

    picker.open();
    ASSERT_TRUE(glow) << "the artwork still shows";
    // The source is sent again without a tint instead of being taken back whole. The glow thereby
    // keeps its place while its colour goes, and closing the picker brings the same tint back.
    EXPECT_FALSE(glow->tint) << "withdrawn: the glow fades out";
    picker.close();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->tint, manager->nowPlaying()->tint);
}

namespace {
// Sends a move with no button held, in the widget's own coordinates, straight to the widget. A
// move is needed besides the enter event because the circle is smaller than the square: the
// pointer can cross its edge without entering or leaving the widget.
void pointerAt(QWidget* widget, QPointF point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}
} // namespace

TEST_F(MusicPageTest, RoundButtonsLightUpOnlyOverTheirCircleEasedInAndOutAndShareThePressFeel)
{
    startPlaying();
    test::FakeAudioSystem audio;
    SystemVolume volume(&audio);
    AudioOutputDevices outputs(audio);
    AirPlayReceiverBrowser browser(nullptr, scheduler);
    AudioOutputPicker picker(outputs, browser, scheduler, *defaults, {}, std::nullopt);
    ExpandedMusicContent::Hooks hooks;
    hooks.volume = &volume;
    hooks.outputs = &picker;
    hooks.clock = &clock;
    ExpandedMusicContent page(*manager, settings, scheduler, pageServices(), std::move(hooks));
    page.resize(540, 146);
    page.show();
    ASSERT_TRUE(page.volumeButton()->isVisible());
    ASSERT_TRUE(page.outputButton()->isVisible());

    // The three buttons are different classes sharing one MusicButtonFace each, so one set of
    // checks serves them. The table keeps references to faces that belong to the page's buttons,
    // so it must not outlive the page.
    const struct {
        const char* name;
        QWidget* button;
        const MusicButtonFace& face;
    } buttons[] = {{"transport", page.nextButton(), page.nextButton()->face()},
                   {"volume", page.volumeButton(), page.volumeButton()->face()},
                   {"output", page.outputButton(), page.outputButton()->face()}};
    for (const auto& row : buttons) {
        SCOPED_TRACE(row.name);
        // QRectF gives the exact middle, where QRect::center() would round to a whole pixel.
        const QPointF centre = QRectF(row.button->rect()).center();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), row.button->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(row.button, &enter);
        EXPECT_FALSE(row.face.isHovering()) << "a corner of the square is outside the circle";
        EXPECT_EQ(row.face.highlight(), 0);

        pointerAt(row.button, centre);
        EXPECT_TRUE(row.face.isHovering());
        // After 0.03 s the light is on its way to 0.08, its value at rest under a hover. The
        // longer advance then reaches it, and the face has to stop asking for frames.
        scheduler.advance(0.03);
        EXPECT_GT(row.face.highlight(), 0);
        EXPECT_LT(row.face.highlight(), 0.08) << "it eases in";
        scheduler.advance(1);
        EXPECT_NEAR(row.face.highlight(), 0.08, 1e-9);
        EXPECT_FALSE(row.face.isMoving());

        // A press outshines the hover, shrinks and dims; the corner does not take it.
        QTest::mousePress(row.button, Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_FALSE(row.face.isPressed());
        QTest::mousePress(row.button, Qt::LeftButton, {}, centre.toPoint());
        EXPECT_TRUE(row.face.isPressed());
        scheduler.advance(1);
        // The pressed light of 0.14 replaces the hover's 0.08 and is not added to it, which would
        // give 0.22.
        EXPECT_NEAR(row.face.highlight(), 0.14, 1e-9);
        EXPECT_NEAR(row.face.pressScale(), 0.86, 1e-9);
        EXPECT_NEAR(row.face.pressOpacity(), 0.7, 1e-9);

        // Sliding off the circle inside the square and letting go there: no click, the highlight eases out.
        pointerAt(row.button, QPointF(1, 1));
        QTest::mouseRelease(row.button, Qt::LeftButton, {}, QPoint(1, 1));
        // Released outside the circle, the press ends without a click. The light starts out from
        // its pressed value, so it is still above 0 after a short step.
        EXPECT_FALSE(row.face.isPressed());
        scheduler.advance(0.03);
        EXPECT_GT(row.face.highlight(), 0) << "it eases out";
        scheduler.advance(1);
        EXPECT_EQ(row.face.highlight(), 0);
        EXPECT_NEAR(row.face.pressScale(), 1, 1e-9);
        EXPECT_FALSE(row.face.isMoving()) << "no frames once it rests";
    }
    // The volume and output buttons are the ones whose clicks would leave traces here, as a write
    // to the audio system or as an open picker.
    EXPECT_TRUE(audio.writes.empty()) << "nothing was clicked";
    EXPECT_FALSE(picker.isOpen());
}

TEST_F(MusicPageTest, ModeButtonSymbolsTakeTheTintWhenOnAndDimWhiteWhenOff)
{
    FakeMprisPlayer& player =
        startPlaying(QUrl::fromLocalFile(QStringLiteral(LUMRIK_FIXTURES_DIR "/music/cover.png")).toString());
    // The modes are set before any page exists, so the buttons are built in their final state and
    // colours can be read without advancing the clock.
    player.set(QStringLiteral("Shuffle"), true);
    player.set(QStringLiteral("LoopStatus"), QStringLiteral("None"));
    settle([this] { return manager->nowPlaying()->tint && manager->playbackModes(); });
    const QColor tint = ExpandedMusicContent::buttonTint(manager->nowPlaying()->tint);
    test::FakeAudioSystem audio;
    AudioOutputDevices outputs(audio);
    AirPlayReceiverBrowser browser(nullptr, scheduler);
    AudioOutputPicker picker(outputs, browser, scheduler, *defaults, {}, std::nullopt);

    // Red, green and blue are compared with the given colour but alpha with its own figure, since
    // white and the tint are passed in opaque. The tolerance covers the rounding of colour
    // channels.
    const auto expectColor = [](const QColor& color, const QColor& rgb, double alpha, const char* what) {
        EXPECT_NEAR(color.redF(), rgb.redF(), 0.01) << what;
        EXPECT_NEAR(color.greenF(), rgb.greenF(), 0.01) << what;
        EXPECT_NEAR(color.blueF(), rgb.blueF(), 0.01) << what;
        EXPECT_NEAR(color.alphaF(), alpha, 0.01) << what;
    };
    // Symbols that are off are half transparent on the normal background and nearly solid, 0.92,
    // on liquid glass. Symbols that are on use 0.95 on both.
    for (const auto& [background, off] :
         {std::pair{NotchBackground::Normal, 0.5}, std::pair{NotchBackground::LiquidGlass, 0.92}}) {
        SCOPED_TRACE(off);
        settings.notchBackground.set(background);
        // The round before leaves the lyrics switched on, and "lyrics off" is checked first in the
        // next one.
        pageState.setShowsLyrics(false);
        ExpandedMusicContent::Hooks hooks;
        hooks.outputs = &picker;
        const MusicLyricsView::Lookup lyrics = [](const LyricsService::Track&,
                                                  LyricsService::Completion done) { done(std::nullopt); };
        ExpandedMusicContent page(*manager, settings, scheduler, pageServices(lyrics), std::move(hooks));
        page.resize(540, 146);
        page.show();
        expectColor(page.shuffleButton()->symbolColor(), tint, 0.95, "shuffle on");
        expectColor(page.repeatButton()->symbolColor(), Qt::white, off, "repeat off");
        expectColor(page.lyricsToggle()->symbolColor(), Qt::white, off, "lyrics off");
        expectColor(page.outputButton()->symbolColor(), Qt::white, off, "output closed");
        // The disc goes with the mode, not with the tint: shuffle is on and has one, while repeat,
        // under the same track's tint, has none.
        EXPECT_NEAR(page.shuffleButton()->face().onAmount(), 1, 1e-9) << "the tint's disc";
        EXPECT_EQ(page.repeatButton()->face().onAmount(), 0) << "no disc";

        // The lyrics toggle and the output button are on in white.
        pageState.setShowsLyrics(true);
        picker.open();
        expectColor(page.lyricsToggle()->symbolColor(), Qt::white, 0.95, "lyrics on");
        expectColor(page.outputButton()->symbolColor(), Qt::white, 0.95, "output open");
        // One picker serves both rounds, so it is closed again before the next page expects to
        // find it closed.
        picker.close();
    }
    pageState.setShowsLyrics(false);
    settings.notchBackground.set(NotchBackground::Normal);
}

TEST_F(MusicPageTest, LyricsAndTitleTradePlacesByAFadeAndTheModeCaptionDropsInAndRisesAway)
{
    FakeMprisPlayer& player = startPlaying();
    player.set(QStringLiteral("Shuffle"), false);
    player.set(QStringLiteral("LoopStatus"), QStringLiteral("None"));
    settle([this] { return manager->supportsPlaybackModes(); });
    int lookups = 0;
    // The second figure is how long the switch is given to finish after a first look at 0.05 s.
    // Under reduced motion that makes 0.05 + 0.151 = 0.201 s in all, far less than the spring is
    // allowed.
    for (const auto& [reduceMotion, settled] : {std::pair{false, 1.0}, std::pair{true, 0.151}}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "springs");
        // A round ends with the lyrics on, so the shared state is put back before the next page is
        // built; its first click would otherwise switch them off.
        pageState.setShowsLyrics(false);
        ExpandedMusicContent::Hooks hooks;
        hooks.clock = &clock;
        const MusicLyricsView::Lookup counted = [&lookups](const LyricsService::Track&,
                                                           LyricsService::Completion done) {
            // Counts a lookup and answers it at once, so no request stays open and the count can
            // be compared before and after hiding.
            ++lookups;
            done(Lyrics::notFound());
        };
        ExpandedMusicContent page(*manager, settings, scheduler, pageServices(counted), std::move(hooks));
        page.resize(540, 146);
        page.setReduceMotion(reduceMotion);
        page.show();
        MusicLyricsView* lyrics = page.lyricsView();
        EXPECT_FALSE(lyrics->isVisible());
        scheduler.advance(5); // the player's own timers run out
        // The player may keep timers of its own, so the number pending at rest serves as the
        // baseline. Comparing with 0 would blame the page for them.
        const int idle = scheduler.pendingCount();

        // Showing: the lyrics fade in over the title block as it fades out, and the toggle turns on.
        page.lyricsToggle()->click();
        EXPECT_TRUE(page.showsLyrics());
        EXPECT_TRUE(lyrics->isVisible());
        scheduler.advance(0.05);
        EXPECT_GT(page.lyricsPresence(), 0);
        EXPECT_LT(page.lyricsPresence(), 1);
        // One value drives both sides: the strip is drawn with the page's own presence, so the two
        // cannot drift apart during the fade.
        EXPECT_EQ(lyrics->opacity(), page.lyricsPresence());
        scheduler.advance(settled);
        EXPECT_EQ(page.lyricsPresence(), 1);
        EXPECT_EQ(lyrics->opacity(), 1);
        EXPECT_FALSE(page.isLyricsSwitching());
        scheduler.advance(1); // the toggle's own colour change ends too
        EXPECT_FALSE(page.lyricsToggle()->face().isMoving());
        EXPECT_EQ(scheduler.pendingCount(), idle) << "nothing scheduled once it rests";

        // Hiding: the strip stays while it fades out, then goes and looks nothing more up.
        const int lookupsShown = lookups;
        page.lyricsToggle()->click();
        EXPECT_FALSE(page.showsLyrics());
        scheduler.advance(0.05);
        // The widget has to stay visible until the fade is over; hiding it at the click would cut
        // the fade short.
        EXPECT_TRUE(lyrics->isVisible());
        EXPECT_GT(page.lyricsPresence(), 0);
        EXPECT_LT(page.lyricsPresence(), 1);
        scheduler.advance(settled);
        EXPECT_EQ(page.lyricsPresence(), 0);
        EXPECT_FALSE(lyrics->isVisible());
        EXPECT_EQ(lookups, lookupsShown);
        scheduler.advance(1);
        EXPECT_EQ(scheduler.pendingCount(), idle);

        // Turning the button off in the settings switches back at once.
        page.lyricsToggle()->click();
        scheduler.advance(settled);
        // The presence is read without moving the clock, so this is a jump and not a fade. The
        // setting hides the lyrics without changing the page's own switch, and turning it on again
        // therefore brings them straight back.
        settings.musicShowLyricsButton.set(false);
        EXPECT_EQ(page.lyricsPresence(), 0);
        EXPECT_FALSE(lyrics->isVisible());
        settings.musicShowLyricsButton.set(true);
        EXPECT_EQ(page.lyricsPresence(), 1) << "the toggle was left on";

        // The caption fades in (dropping 3 px unless motion is reduced) and out after 1.4 s.
        page.shuffleButton()->click();
        EXPECT_FALSE(page.captionUnder(page.shuffleButton()).isEmpty());
        EXPECT_LT(page.captionPresence(page.shuffleButton()), 1);
        scheduler.advance(0.9);
        EXPECT_EQ(page.captionPresence(page.shuffleButton()), 1);
        // Counted from the click this is 0.9 + (1.4 − 0.9 + 0.01) = 1.41 s. The text is dropped at
        // that moment while the presence is still falling, so the two have to be asked for
        // separately.
        scheduler.advance(ExpandedMusicContent::kCaptionSeconds - 0.9 + 0.01);
        EXPECT_TRUE(page.captionUnder(page.shuffleButton()).isEmpty());
        EXPECT_GT(page.captionPresence(page.shuffleButton()), 0) << "still fading out";
        scheduler.advance(1);
        EXPECT_EQ(page.captionPresence(page.shuffleButton()), 0);
        EXPECT_FALSE(page.isCaptionMoving());
        EXPECT_FALSE(page.shuffleButton()->face().isMoving());
    }
    pageState.setShowsLyrics(false);
}

TEST(MusicButtonFace, ANewSymbolReplacesTheOldOneWhileTheCircleStays)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "springs");
        MusicTransportButton button(13, 0.5, [] {});
        button.setTiming(clock, scheduler);
        button.setReduceMotion(reduceMotion);
        button.resize(30, 30);
        button.setSymbol(QStringLiteral("repeat"), QStringLiteral("Repeat"));
        // Switched on before it is shown, so that the disc is already full and a later change of
        // it could come only from the swap of symbols.
        button.setOn(true);
        button.show();
        scheduler.advance(1);
        const MusicButtonFace& face = button.face();
        EXPECT_EQ(face.outgoingSymbol().opacity, 0) << "the first symbol arrives without a swap";
        EXPECT_FALSE(face.isMoving());

        // A new accessible name alone swaps nothing.
        button.setSymbol(QStringLiteral("repeat"), QStringLiteral("Repeat All"));
        EXPECT_FALSE(face.isMoving());

        button.setSymbol(QStringLiteral("repeat.1"), QStringLiteral("Repeat One"));
        EXPECT_TRUE(face.isMoving());
        // At 0.04 s both symbols are partly there. Their opacities add up to 1, so the symbol as a
        // whole does not flash or thin out in the middle of the swap.
        scheduler.advance(0.04);
        const auto leaving = face.outgoingSymbol();
        const auto arriving = face.incomingSymbol();
        EXPECT_GT(leaving.opacity, 0.05);
        EXPECT_GT(arriving.opacity, 0.05);
        EXPECT_NEAR(leaving.opacity + arriving.opacity, 1, 1e-9) << "a cross-fade";
        // Under reduced motion the swap is a fade alone, and both symbols keep their full size.
        // With springs they change size as well, the new one starting no smaller than half.
        if (reduceMotion) {
            EXPECT_EQ(leaving.scale, 1);
            EXPECT_EQ(arriving.scale, 1);
        } else {
            EXPECT_LT(leaving.scale, 1) << "the old symbol shrinks away";
            EXPECT_LT(arriving.scale, 1) << "the new one grows in";
            EXPECT_GT(arriving.scale, 0.5);
        }
        EXPECT_FALSE(button.grab().isNull()); // both symbols paint mid-swap
        EXPECT_EQ(face.onAmount(), 1) << "the tinted circle stays";

        scheduler.advance(1);
        EXPECT_FALSE(face.isMoving());
        EXPECT_EQ(face.outgoingSymbol().opacity, 0);
        EXPECT_EQ(face.incomingSymbol().opacity, 1);
        EXPECT_EQ(face.incomingSymbol().scale, 1);
    }

    // Without timing the new symbol simply stands there.
    MusicTransportButton still(13, 0.5, [] {});
    // No clock or scheduler was given to this button, so the swap cannot be spread over time. The
    // second symbol has to stand complete at once, with nothing left of the first.
    still.setSymbol(QStringLiteral("play.fill"), QStringLiteral("Play"));
    still.setSymbol(QStringLiteral("pause.fill"), QStringLiteral("Pause"));
    EXPECT_EQ(still.face().outgoingSymbol().opacity, 0);
    EXPECT_EQ(still.face().incomingSymbol().opacity, 1);
}

TEST(MusicButtonFace, TheSpeakerSwapsOnlyWhenTheLevelPicksAnotherSymbol)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    test::FakeAudioSystem audio;
    SystemVolume volume(&audio);
    MusicVolumeButton button(volume);
    button.setTiming(clock, scheduler);
    button.resize(33, 33);
    button.show();
    // Asserted rather than expected because the rows build on it: the first one changes the level
    // and counts on the same symbol staying.
    ASSERT_EQ(button.shownSymbol(), MusicVolumeButton::Symbol::wave2);

    struct Row {
        const char* name;
        std::function<void()> change;
        MusicVolumeButton::Symbol shown;
        bool swaps;
    };
    // The rows run in this order on one volume, each from the state the last one left. Level 0.6
    // keeps two waves, 0.2 gives one, and muting shows the slash. The final drop to 0.1 happens
    // while still muted, so the slash stays and nothing moves.
    const Row rows[] = {
        {"within the same waves", [&] { volume.setLevel(0.6, false); }, MusicVolumeButton::Symbol::wave2,
         false},
        {"down to one wave", [&] { volume.setLevel(0.2, false); }, MusicVolumeButton::Symbol::wave1, true},
        {"muted", [&] { volume.setMuted(true); }, MusicVolumeButton::Symbol::slash, true},
        {"lower while muted", [&] { volume.setLevel(0.1, false); }, MusicVolumeButton::Symbol::slash, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        EXPECT_EQ(button.shownSymbol(), row.shown);
        EXPECT_EQ(button.face().isMoving(), row.swaps);
        // Lets a swap finish before the next row. A movement carried over would make a row that
        // expects none fail.
        scheduler.advance(1);
    }
}
