/*
 * Drives the share view through its real model while the test controls what surrounds them: the
 * card arrives when the fake snapshots answer, a copy succeeds or fails as the fake clipboard
 * says, and time passes when the scheduler is advanced. Clicks go in at the view's own buttons,
 * and results are read back from the view or the model. Visibility and the spinner depend on the
 * window being shown, so show() comes before those checks.
 */
#include "share/ui/ShareNotchView.h"

#include "clipboard/FakeClipboardMonitor.h"
#include "notch/NotchTestSupport.h"
#include "settings/ui/SettingsSegmentedPicker.h"
#include "share/FakeShareSnapshots.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Members are built in the order they are declared and destroyed in reverse, so the fakes stand
// above the model that is given them, and the model above the view. The close callback captures
// this, so a fixture must not be copied or moved.
struct ViewFixture : test::NotchModelsHarness {
    test::FakeShareSnapshots snapshots;
    test::FakeClipboardMonitor clipboard;
    ShareNotchModel model{
        {settings, snapshots, clock, scheduler, clipboard, hasTrack(), [](const QUrl&) {}, QUrl(), {}}};
    int closes = 0;
    ShareNotchView view{model, [this] { ++closes; }};
};

} // namespace

TEST(ShareNotchView, ButtonsWaitForTheCardAndTheStatusLineKeepsItsPlace)
{
    ViewFixture f;
    f.view.show();
    EXPECT_EQ(f.view.width(), ShareNotchView::fixedWidth);
    for (QPushButton* button : {f.view.postButton(), f.view.copyButton(), f.view.saveButton()})
        EXPECT_FALSE(button->isEnabled()) << "no card yet";
    EXPECT_EQ(f.view.statusText(), QStringLiteral(" "));
    f.snapshots.answer();
    for (QPushButton* button : {f.view.postButton(), f.view.copyButton(), f.view.saveButton()})
        EXPECT_TRUE(button->isEnabled());
    f.view.copyButton()->click();
    EXPECT_EQ(f.view.statusText(), ShareNotchView::statusText(ShareNotchModel::Status::Copied));
    // The first message is gone by 4.1 seconds, so the refused copy below starts from a blank line
    // and its text cannot be a leftover.
    f.scheduler.advance(4.1);
    EXPECT_EQ(f.view.statusText(), QStringLiteral(" "));
    f.clipboard.writesSucceed = false;
    f.view.copyButton()->click();
    EXPECT_EQ(f.view.statusText(), ShareNotchView::statusText(ShareNotchModel::Status::NotCopied))
        << "a copy the desktop refused is not reported as copied";
    EXPECT_EQ(f.view.pagePicker()->segmentTexts(),
              (QStringList{QStringLiteral("Crypto"), QStringLiteral("Music")}));
}

TEST(ShareNotchView, SongSwitchShowsOnlyOnTheMusicPageWhileATrackPlays)
{
    ViewFixture f;
    f.view.show();
    test::playTrack(f.music, QStringLiteral("Song"));
    EXPECT_FALSE(f.view.songSwitch()->isVisible()) << "crypto page";
    // The track started on the crypto page and is not started again, so the switch has to follow
    // the page as well as the music.
    f.model.setPage(ShareCardPage::Music);
    EXPECT_TRUE(f.view.songSwitch()->isVisible());
    f.view.songSwitch()->click();
    EXPECT_TRUE(f.model.showsSong());
    // Compares the first 20 characters only, which leaves the rest of the sentence free to change.
    EXPECT_EQ(f.view.infoText().left(20), QStringLiteral("The card shows the s"));
    test::playTrack(f.music, QString());
    EXPECT_FALSE(f.view.songSwitch()->isVisible());
    EXPECT_TRUE(f.model.showsSong()) << "the switch keeps its value";
}

// The preview names what the card shows: the notch's page and the product's site, by its host.
TEST(ShareNotchView, ThePreviewIsLabelledWithThePageAndTheSite)
{
    EXPECT_EQ(ShareNotchView::previewLabel(ShareCardPage::Music,
                                           QUrl(QStringLiteral("https://lumrik.example/app"))),
              QStringLiteral("Preview of the card: the notch on its Music page, with lumrik.example"));
    EXPECT_EQ(ShareNotchView::previewLabel(ShareCardPage::Crypto, QUrl()),
              QStringLiteral("Preview of the card: the notch on its Crypto page"));
    ViewFixture f;
    f.view.show();
    bool labelled = false;
    for (const QWidget* child : f.view.findChildren<QWidget*>())
        labelled = labelled || child->accessibleName().startsWith(
                                   QStringLiteral("Preview of the card: the notch on its "));
    EXPECT_TRUE(labelled);
}

// While the notch is drawn the busy spinner turns, a turn a second in twelve steps; it stops once it has
// faded out with the render, and while the window is hidden nothing turns.
TEST(ShareNotchView, TheBusySpinnerTurnsOnlyWhileItShows)
{
    ViewFixture f;
    f.view.show();
    EXPECT_TRUE(f.view.isBusyTurning());
    EXPECT_EQ(f.view.busyStep(), 0);
    // Twelve steps a second, rounded down: 0.3 s gives 3.6, step 3; 0.95 s gives 11.4, step 11;
    // 1.3 s gives 15.6, step 15, which is 3 of the second turn.
    f.scheduler.advance(0.3);
    EXPECT_EQ(f.view.busyStep(), 3);
    f.scheduler.advance(0.65);
    EXPECT_EQ(f.view.busyStep(), 11);
    f.scheduler.advance(0.35);
    EXPECT_TRUE(f.view.isBusyTurning());
    EXPECT_EQ(f.view.busyStep(), 3) << "the next turn, as the first";
    f.view.hide();
    EXPECT_FALSE(f.view.isBusyTurning());
    f.view.show();
    EXPECT_TRUE(f.view.isBusyTurning());

    f.snapshots.answer();
    f.scheduler.advance(0.1);
    EXPECT_TRUE(f.view.isBusyTurning()) << "still turning as it fades out";
    f.scheduler.advance(0.2);
    EXPECT_EQ(f.view.busyOpacity(), 0);
    EXPECT_FALSE(f.view.isBusyTurning());
    // With the card in and the fades over, no timer may be left to wake an idle view.
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}

// A new card fades in over the one before, the busy mark fades with the render and a status fades in and,
// when its time is up, out; each line says what it is with its symbol.
TEST(ShareNotchView, CardBusyMarkAndStatusFadeInAndOut)
{
    ViewFixture f;
    f.view.show();
    EXPECT_EQ(f.view.infoSymbol(), QStringLiteral("lock.shield.fill"));
    f.scheduler.advance(0.1);
    EXPECT_GT(f.view.busyOpacity(), 0);
    EXPECT_LT(f.view.busyOpacity(), 1) << "the busy mark fades in";
    f.scheduler.advance(0.2);
    EXPECT_EQ(f.view.busyOpacity(), 1);

    f.snapshots.answer();
    // Lands in the middle of the swap; the wide bounds of 0.2 and 0.8 leave room for an easing
    // curve. At 0.275 s in all, both fades must have ended exactly on their final values.
    f.scheduler.advance(0.125);
    EXPECT_GT(f.view.previewSwap(), 0.2);
    EXPECT_LT(f.view.previewSwap(), 0.8) << "the card comes in over the placeholder";
    EXPECT_LT(f.view.busyOpacity(), 1);
    f.scheduler.advance(0.15);
    EXPECT_EQ(f.view.previewSwap(), 1);
    EXPECT_EQ(f.view.busyOpacity(), 0);

    f.view.copyButton()->click();
    EXPECT_EQ(ShareNotchView::statusSymbol(ShareNotchModel::Status::Copied),
              QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(ShareNotchView::statusSymbol(ShareNotchModel::Status::Failed),
              QStringLiteral("exclamationmark.triangle.fill"));
    f.scheduler.advance(0.1);
    EXPECT_GT(f.view.statusOpacity(), 0);
    EXPECT_LT(f.view.statusOpacity(), 1) << "the status fades in";
    // This is 4.05 s after the click: the text already reads blank while the fade out is still
    // running, and another 0.25 s finishes it.
    f.scheduler.advance(3.95);
    EXPECT_EQ(f.view.statusText(), QStringLiteral(" "));
    EXPECT_GT(f.view.statusOpacity(), 0) << "and out, still reading as it did";
    f.scheduler.advance(0.25);
    EXPECT_EQ(f.view.statusOpacity(), 0);
}
