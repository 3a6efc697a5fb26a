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
    f.model.setPage(ShareCardPage::Music);
    EXPECT_TRUE(f.view.songSwitch()->isVisible());
    f.view.songSwitch()->click();
    EXPECT_TRUE(f.model.showsSong());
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
