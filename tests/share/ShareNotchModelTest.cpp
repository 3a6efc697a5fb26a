/*
 * Drives the share window's model and the settle loop through fakes and a hand-moved clock, so no
 * test waits for real time. In the model tests, building the model or changing its page or song
 * switch queues a render; the test answers it and then looks at the image, the status and what
 * reached the clipboard, the browser callback or the disk. The settle tests feed a numbered series
 * of drawings and check which one is taken and when. Exact times matter: the scheduler runs due
 * work at its own moment inside a longer advance.
 */
#include "share/ShareNotchModel.h"
#include "app/NotchSampleSlots.h"
#include "share/FakeShareSnapshots.h"
#include "share/ShareSnapshotSettle.h"

#include "calendar/CalendarSampleSlot.h"
#include "clipboard/FakeClipboardMonitor.h"
#include "markets/MarketsTestSupport.h"
#include "music/MusicSampleSlot.h"
#include "notch/NotchTestSupport.h"
#include "onboarding/GuidedTourSamples.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// The model is the last member, so it is destroyed first, while the fakes it was given are still
// alive. Its URL callback captures this fixture, which therefore must not be moved once make() has
// run.
struct ModelFixture : test::NotchModelsHarness {
    test::FakeShareSnapshots snapshots;
    test::FakeClipboardMonitor clipboard;
    std::vector<QUrl> opened;
    std::unique_ptr<ShareNotchModel> model;

    ShareNotchModel& make()
    {
        // Building the model already queues the first render, so settings and the playing track
        // have to be set before make() when a test wants them in that request.
        model = std::make_unique<ShareNotchModel>(ShareNotchModel::Services{
            settings, snapshots, clock, scheduler, clipboard, hasTrack(),
            [this](const QUrl& url) { opened.push_back(url); },
            QUrl(QStringLiteral("https://lumrik.example")), &NotchSampleSlots::shareCard});
        return *model;
    }
};

} // namespace

TEST(ShareNotchModel, ShowsThePlaceholderAtOnceThenTheCardWithTheNotch)
{
    ModelFixture f;
    // Without crypto the list starts with music, which then becomes the page shown first.
    f.settings.cryptoEnabled.set(false);
    ShareNotchModel& model = f.make();
    EXPECT_EQ(model.pages(), (std::vector{ShareCardPage::Music}));
    EXPECT_EQ(model.page(), ShareCardPage::Music);
    ASSERT_EQ(f.snapshots.requests.size(), 1u) << "one render at creation";
    EXPECT_TRUE(model.isRendering());
    EXPECT_TRUE(model.image().isNull());
    EXPECT_EQ(model.placeholder().size(), QSize(1600, 900));

    f.snapshots.answer();
    EXPECT_FALSE(model.isRendering());
    EXPECT_EQ(model.image().size(), QSize(1600, 900));
    EXPECT_FALSE(model.image().hasAlphaChannel());
    EXPECT_EQ(model.status(), std::nullopt);

    // The same page or switch value again starts nothing.
    model.setPage(ShareCardPage::Music);
    // The song switch starts off, so this is no change either; the count below would be 2 or 3 if
    // an equal value drew again.
    model.setShowsSong(false);
    EXPECT_EQ(f.snapshots.requests.size(), 1u);
}

TEST(ShareNotchModel, OnlyTheNewestRenderReachesTheCard)
{
    ModelFixture f;
    ShareNotchModel& model = f.make();
    model.setPage(ShareCardPage::Music);
    model.setPage(ShareCardPage::Crypto);
    ASSERT_EQ(f.snapshots.requests.size(), 3u);
    // Each page change drops the job before it, which is what sets the flag. Request 0 comes from
    // creation, 1 from music and 2 from crypto, so only the last may still deliver.
    EXPECT_TRUE(f.snapshots.requests[0]->cancelled);
    EXPECT_TRUE(f.snapshots.requests[1]->cancelled);
    EXPECT_FALSE(f.snapshots.requests[2]->cancelled);
    EXPECT_EQ(f.snapshots.requests[2]->page, ShareCardPage::Crypto);
    f.snapshots.answer();
    EXPECT_FALSE(model.image().isNull());
}

TEST(ShareNotchModel, DrawsOnlySamplesUnlessTheSongPlayingNowIsAllowed)
{
    ModelFixture f;
    // A real song plays before the model exists, so the first request would carry it if the switch
    // were not respected.
    test::playTrack(f.music, QStringLiteral("My Real Song"));
    ShareNotchModel& model = f.make();
    // This reference stays good after later renders, since the request is shared and not stored in
    // the vector itself.
    const auto& first = f.snapshots.requests.back()->samples;
    ASSERT_TRUE(first.find<MusicSampleSlot>());
    EXPECT_EQ(first.find<MusicSampleSlot>()->title, GuidedTourSamples::makeNowPlaying().title);
    ASSERT_TRUE(first.find<CalendarSampleSlot>());
    ASSERT_EQ(first.find<CalendarSampleSlot>()->size(), 4u);
    EXPECT_EQ(first.find<CalendarSampleSlot>()->front().title, QStringLiteral("Design review"));

    model.setPage(ShareCardPage::Music);
    model.setShowsSong(true);
    EXPECT_TRUE(model.usesLiveSong());
    // A missing music sample is how the request says that the live song should be drawn; a sample
    // in the slot hides it.
    EXPECT_FALSE(f.snapshots.requests.back()->samples.contains<MusicSampleSlot>()) << "the live song shows";

    // Nothing playing: the switch on still shows the sample song.
    test::playTrack(f.music, QString());
    EXPECT_FALSE(model.usesLiveSong());
    // Setting the same value draws nothing, so the switch goes off and on again to get a request
    // made after the song ended.
    model.setShowsSong(false);
    model.setShowsSong(true);
    EXPECT_TRUE(f.snapshots.requests.back()->samples.contains<MusicSampleSlot>());
}

TEST(ShareNotchModel, AFailedDrawingShowsTheFailedStatusForFourSeconds)
{
    ModelFixture f;
    ShareNotchModel& model = f.make();
    f.snapshots.answer(false);
    EXPECT_FALSE(model.isRendering());
    EXPECT_TRUE(model.image().isNull());
    EXPECT_FALSE(model.placeholder().isNull()) << "the placeholder stays";
    EXPECT_EQ(model.status(), ShareNotchModel::Status::Failed);
    // The status stands for 4 s: still there at 3.9 s, gone at 4.1 s. Testing on both sides of the
    // limit avoids relying on what happens exactly at it.
    f.scheduler.advance(3.9);
    EXPECT_EQ(model.status(), ShareNotchModel::Status::Failed);
    f.scheduler.advance(0.2);
    EXPECT_EQ(model.status(), std::nullopt);
}

TEST(ShareNotchModel, CopyPutsAPngOnTheClipboardAndStatusesReplaceEachOther)
{
    ModelFixture f;
    ShareNotchModel& model = f.make();
    model.copy();
    EXPECT_EQ(model.status(), ShareNotchModel::Status::Failed) << "nothing to copy while rendering";
    // Posting copies the card first and opens the page only after that, so without a card neither
    // the clipboard nor the browser is touched.
    model.postOnX();
    EXPECT_TRUE(f.opened.empty()) << "no page opens without a card";
    EXPECT_EQ(f.clipboard.writes, 0);

    f.snapshots.answer();
    model.copy();
    EXPECT_EQ(model.status(), ShareNotchModel::Status::Copied);
    ASSERT_EQ(f.clipboard.writes, 1) << "the copy goes through the program's clipboard writer";
    ASSERT_TRUE(f.clipboard.written && f.clipboard.written->hasFormat(QStringLiteral("image/png")));
    QImage copied;
    ASSERT_TRUE(copied.loadFromData(f.clipboard.written->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(copied.size(), QSize(1600, 900));

    // Three seconds pass so that the copy's status is already old when posting replaces it. A
    // timer left over from it would then clear the new status too early.
    f.scheduler.advance(3);
    model.postOnX();
    ASSERT_EQ(f.opened.size(), 1u);
    EXPECT_TRUE(f.opened[0].toString().startsWith(QStringLiteral("https://x.com/intent/post?text=")));
    EXPECT_EQ(model.status(), ShareNotchModel::Status::CopiedForPost);
    // This status stands for 10 s, longer than the 4 s of a failure: 9.9 s keeps it, 10.1 s clears
    // it.
    f.scheduler.advance(9.9);
    EXPECT_EQ(model.status(), ShareNotchModel::Status::CopiedForPost)
        << "a new status runs its own full time";
    f.scheduler.advance(0.2);
    EXPECT_EQ(model.status(), std::nullopt);
}

TEST(ShareNotchModel, ACopyTheDesktopRefusesIsNeverReportedAsCopied)
{
    ModelFixture f;
    ShareNotchModel& model = f.make();
    f.snapshots.answer();
    // The fake still counts the write but reports failure, so the count of 1 below shows an
    // attempt and not a success.
    f.clipboard.writesSucceed = false;
    model.copy();
    EXPECT_EQ(f.clipboard.writes, 1);
    EXPECT_EQ(model.status(), ShareNotchModel::Status::NotCopied);
    f.scheduler.advance(4.1);
    EXPECT_EQ(model.status(), std::nullopt);
    // The link carries text but no image, so the user has to paste the picture. A refused write
    // therefore keeps the page from opening at all.
    model.postOnX();
    EXPECT_TRUE(f.opened.empty()) << "the post page waits for a picture to paste";
    EXPECT_EQ(model.status(), ShareNotchModel::Status::NotCopied);

    // An answer that comes after the window closed touches nothing.
    struct LateClipboard final : ClipboardMonitor {
        quint64 changeCount() const override { return 0; }
        bool latestChangeIsOwn() const override { return false; }
        void read(quint64, ClipboardReadRules) override {}
        void write(QMimeData* data, std::function<void(bool)> done) override
        {
            // The write receives the data as its own to free. Only the callback is kept, so the
            // test can answer after the model is gone.
            delete data;
            answer = std::move(done);
        }
        std::function<void(bool)> answer;
    } late;
    // Built on the same fake snapshots as the first model, so its request is now the latest and
    // the one answered next. The clipboard is declared earlier and outlives it.
    auto closing = std::make_unique<ShareNotchModel>(ShareNotchModel::Services{f.settings,
                                                                               f.snapshots,
                                                                               f.clock,
                                                                               f.scheduler,
                                                                               late,
                                                                               f.hasTrack(),
                                                                               {},
                                                                               {},
                                                                               &NotchSampleSlots::shareCard});
    f.snapshots.answer();
    closing->copy();
    ASSERT_TRUE(late.answer);
    EXPECT_EQ(closing->status(), std::nullopt) << "no status before the desktop answers";
    closing.reset();
    // Runs the kept callback with the model already destroyed, so the callback has to notice that
    // by itself before it sets a status.
    late.answer(true);
}

TEST(ShareNotchModel, SavesThePngAtomicallyAndReportsAFolderThatCannotBeWritten)
{
    ModelFixture f;
    ShareNotchModel& model = f.make();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.png"));
    // Before the first answer there is no card to encode, so saving fails and must not leave an
    // empty file behind.
    EXPECT_FALSE(model.saveTo(path)) << "no card yet";
    EXPECT_FALSE(QFile::exists(path));

    f.snapshots.answer();
    ASSERT_TRUE(model.saveTo(path));
    EXPECT_EQ(model.status(), ShareNotchModel::Status::Saved);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the same bytes as pngData().
    EXPECT_EQ(file.readAll(), model.pngData());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("card.png")})
        << "no temporary file is left beside it";

    // A folder in the way of the file: the old contents stay and the failure shows.
    const QString blocked = dir.filePath(QStringLiteral("folder.png"));
    // A directory at the target path makes the write fail whatever rights the test runs with,
    // which a read-only folder would not do for an administrator.
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_FALSE(model.saveTo(blocked));
    EXPECT_EQ(model.status(), ShareNotchModel::Status::Failed);
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}

TEST(ShareNotchModel, ClosingDuringARenderCancelsItQuietly)
{
    ModelFixture f;
    f.make();
    // Keeps its own hold on the request, so the flag can be read after the model and its job are
    // gone.
    auto request = f.snapshots.requests.back();
    f.model.reset();
    EXPECT_TRUE(request->cancelled);
    // Nothing may stay scheduled either, or a timer could fire into the destroyed model.
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}

// The settle loop ---------------------------------------------------------------------------------------

namespace {

// Records each drawing's time and whether loading parts were left out, then the end result. The
// settle object comes last because it is given the scheduler, and its callbacks capture this
// fixture, so the fixture must stay where it was made. Set the picture function before start().
struct SettleFixture {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::vector<double> drawnAt;
    // The outer value says that the loop finished, the inner one whether it ended with a picture.
    std::optional<std::optional<QImage>> result;
    double finishedAt = -1;
    std::function<QImage(int)> picture;
    // Something on the drawing is loading until this time.
    double loadingUntil = 0;
    std::vector<bool> leftOut;
    ShareSnapshotSettle settle{scheduler,
                               [this](bool leaveOutLoading) {
                                   // Recorded before the picture is asked for, so the first
                                   // drawing gets the number 1.
                                   drawnAt.push_back(clock.uptime());
                                   leftOut.push_back(leaveOutLoading);
                                   return picture(static_cast<int>(drawnAt.size()));
                               },
                               [this](std::optional<QImage> image) {
                                   result = std::move(image);
                                   finishedAt = clock.uptime();
                               },
                               [this] { return clock.uptime() < loadingUntil; }};
};

QImage filled(int shade)
{
    QImage image(8, 4, QImage::Format_ARGB32_Premultiplied);
    // Shades less than 256 apart give different images, so drawing numbers used as shades never
    // repeat within these tests.
    image.fill(QColor(shade % 256, 0, 0));
    return image;
}

} // namespace

TEST(ShareSnapshotSettle, StaticNotchIsTakenAfterTwoDrawingsAt062Seconds)
{
    SettleFixture f;
    f.picture = [](int) { return filled(7); };
    f.settle.start();
    // The first drawing comes at 0.5 s, so nothing may be drawn yet at 0.49 s.
    f.scheduler.advance(0.49);
    EXPECT_TRUE(f.drawnAt.empty());
    f.scheduler.advance(5);
    // Drawings are 0.12 s apart. The second, at 0.62 s, equals the first, and two equal ones in a
    // row end the loop.
    ASSERT_EQ(f.drawnAt.size(), 2u);
    EXPECT_NEAR(f.finishedAt, 0.62, 1e-9);
    ASSERT_TRUE(f.result && *f.result);
    EXPECT_EQ(**f.result, filled(7));
}

TEST(ShareSnapshotSettle, EndlessMotionIsTakenAtTheLatestDrawingAt254Seconds)
{
    SettleFixture f;
    f.picture = [](int n) { return filled(n); };
    f.settle.start();
    f.scheduler.advance(10);
    // With no two alike the loop ends at the first drawing past 2.5 s: the 18th, at 0.5 + 17 ×
    // 0.12 = 2.54 s.
    EXPECT_EQ(f.drawnAt.size(), 18u);
    EXPECT_NEAR(f.finishedAt, 2.54, 1e-9);
    ASSERT_TRUE(f.result && *f.result);
    EXPECT_EQ(**f.result, filled(18));
}

TEST(ShareSnapshotSettle, SettlesWhenTheMotionEnds)
{
    SettleFixture f;
    // Drawings 4 and 5 are the first equal pair, and the fifth comes at 0.5 + 4 × 0.12 = 0.98 s.
    f.picture = [](int n) { return filled(std::min(n, 4)); };
    f.settle.start();
    f.scheduler.advance(10);
    EXPECT_EQ(f.drawnAt.size(), 5u);
    EXPECT_NEAR(f.finishedAt, 0.98, 1e-9);
}

TEST(ShareSnapshotSettle, ALoadingDrawingIsNeverTakenAndIsLeftOutAtSixSeconds)
{
    // A spinner that turns (every drawing differs) until the chart comes at 3 s; then the chart is still.
    SettleFixture waits;
    waits.loadingUntil = 3;
    // The spinner's drawings number about twenty, so none of them can match shade 200. The still
    // ones come at 3.02 and 3.14 s, and the second ends the loop.
    waits.picture = [&waits](int n) { return filled(waits.clock.uptime() < 3 ? n : 200); };
    waits.settle.start();
    waits.scheduler.advance(20);
    ASSERT_TRUE(waits.result && *waits.result);
    EXPECT_EQ(**waits.result, filled(200)) << "not a frame of the spinner at 2.54 s";
    EXPECT_NEAR(waits.finishedAt, 3.14, 1e-9) << "the first two still drawings after it went";

    // Still moving once the spinner went: the 2.5 s count from its last drawing, at 2.9 s.
    SettleFixture moving;
    // The last drawing while loading is at 2.90 s, so the limit moves to 5.40 s and the next
    // drawing after it is at 5.42 s.
    moving.loadingUntil = 3;
    moving.picture = [](int n) { return filled(n); };
    moving.settle.start();
    moving.scheduler.advance(20);
    EXPECT_NEAR(moving.finishedAt, 5.42, 1e-9);

    // Loading for good: the picture leaves it out at 6 s.
    SettleFixture stuck;
    // Past 6 s the next drawing is at 0.5 + 46 × 0.12 = 6.02 s. It is made without the loading
    // parts and taken at once, with no second one to match, so exactly one drawing has the flag
    // set.
    stuck.loadingUntil = 1000;
    stuck.picture = [](int n) { return filled(n); };
    stuck.settle.start();
    stuck.scheduler.advance(20);
    ASSERT_TRUE(stuck.result && *stuck.result);
    EXPECT_NEAR(stuck.finishedAt, 6.02, 1e-9);
    ASSERT_FALSE(stuck.leftOut.empty());
    EXPECT_TRUE(stuck.leftOut.back());
    EXPECT_EQ(std::count(stuck.leftOut.begin(), stuck.leftOut.end(), true), 1);
}

TEST(ShareSnapshotSettle, CancelOrAFailedDrawingEndsWithoutAPicture)
{
    SettleFixture cancelled;
    cancelled.picture = [](int) { return filled(1); };
    cancelled.settle.start();
    // Cancelled at 0.3 s, before the first drawing is due at 0.5 s, so neither callback may run.
    cancelled.scheduler.advance(0.3);
    cancelled.settle.cancel();
    cancelled.scheduler.advance(5);
    EXPECT_TRUE(cancelled.drawnAt.empty());
    EXPECT_FALSE(cancelled.result) << "nothing after cancel";
    EXPECT_EQ(cancelled.scheduler.pendingCount(), 0);

    SettleFixture failing;
    // A null image stands for a drawing that failed. The loop ends there with an empty picture and
    // does not try again.
    failing.picture = [](int n) { return n == 1 ? filled(1) : QImage(); };
    failing.settle.start();
    failing.scheduler.advance(5);
    ASSERT_TRUE(failing.result);
    EXPECT_FALSE(*failing.result);
    EXPECT_NEAR(failing.finishedAt, 0.62, 1e-9);
}
