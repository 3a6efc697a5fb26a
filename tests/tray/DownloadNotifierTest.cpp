/*
 * Drives the notifier from finished files to the banner on screen and on to the banner's buttons.
 * Files passed to handleFinished() join a batch, an icon is prepared, and the banner then enters
 * the notification queue, which the tests read. Banner time moves only through the manual
 * scheduler, but icons arrive through the event loop and folder states from a real watcher, so
 * those are waited for. Effects on the outside are recorded by replacement services.
 */
#include "tray/DownloadNotifier.h"

#include "notch/NotchNotificationCenter.h"
#include "notch/NotchTestModels.h"
#include "notch/TrayAddRequest.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;
using Access = DownloadNotifier::Access;

namespace {
// Order matters among the first members: the scheduler is built on the clock, and the banner
// center on the scheduler, sounds and announcer.
struct Bed {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::SilentSoundPlayer sounds;
    test::SilentAnnouncer announcer;
    NotchNotificationCenter banners{scheduler, sounds, [] { return NotchNotificationSoundChoice::Glass; },
                                    announcer};
    QTemporaryDir folder;
    bool suppressed = false;
    QStringList draggedOut;
    // One inner list for each call, so a test can tell one call with two files from two calls with
    // one.
    QList<QList<QUrl>> reveals, opens, copies;
    int beeps = 0;
    QStringList announcements;
    std::unique_ptr<DownloadNotifier> notifier;
    std::vector<TrayAddRequest> trayRequests;

    // The functions read the members when called, so a test can change suppressed or draggedOut
    // after the notifier is built. They hold a pointer to this Bed, which must outlive the
    // notifier's use of them.
    DownloadNotifier::Services services()
    {
        DownloadNotifier::Services s;
        s.banners = &banners;
        s.addToTray = [this](const TrayAddRequest& request) { trayRequests.push_back(request); };
        s.scheduler = &scheduler;
        s.defaultFolder = [this] { return folder.path(); };
        s.isBannerSuppressed = [this] { return suppressed; };
        s.wasDraggedOutOfTray = [this](const QString& name) { return draggedOut.contains(name); };
        // A fixed screen, which the test of the tray button expects to find in the request.
        s.pointerScreenID = [] { return std::optional<QString>(QStringLiteral("screen-2")); };
        s.reveal = [this](const QList<QUrl>& urls) { reveals << urls; };
        s.open = [this](const QUrl& url) { opens << QList<QUrl>{url}; };
        s.copyFiles = [this](const QList<QUrl>& urls) { copies << urls; };
        s.beep = [this] { ++beeps; };
        s.announce = [this](const QString& text) { announcements << text; };
        return s;
    }
    // Separate from construction because the notifier reads stored settings when it is built;
    // tests put their values into defaults first.
    DownloadNotifier& make()
    {
        notifier = std::make_unique<DownloadNotifier>(*defaults, services());
        return *notifier;
    }
    // Writes a real file, as copying from the banner depends on which files still exist.
    FinishedDownload file(const QString& name, qint64 size = 1000)
    {
        QFile f(folder.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(size, 'd'));
        return {QUrl::fromLocalFile(folder.filePath(name)), size};
    }
    std::optional<NotchNotification> banner() const { return banners.queue().current; }
    // The banner's icon comes from the event loop (or the thumbnail's deadline).
    bool waitForBanner(const QString& title)
    {
        // Waits for the exact title, so a banner for an earlier state of the batch does not end
        // the wait.
        return test::waitUntil([&] { return banner() && banner()->title == title; }, 5000);
    }
};
} // namespace

TEST(DownloadNotifierTest, FirstRunConsentFollowsOnboarding)
{
    for (const bool onboarded : {false, true}) {
        Bed bed;
        // Set in the defaults before make(), since consent is decided when the notifier is built
        // and nothing is stored yet.
        if (onboarded)
            bed.defaults->set(QStringLiteral("onboardingCompleted"), true);
        EXPECT_EQ(bed.make().hasFolderConsent(), onboarded);
        // The decision is also saved, a refusal included, so completing onboarding later does not
        // turn it into consent.
        EXPECT_EQ(bed.defaults->boolValue(QStringLiteral("downloadsFolderConsent")), onboarded);
    }
}

TEST(DownloadNotifierTest, WatchingFollowsTheSwitchConsentAndOnboarding)
{
    Bed bed;
    DownloadNotifier& n = bed.make();
    EXPECT_EQ(n.access(), Access::Waiting); // before start
    // Off takes precedence even before watching has been started.
    n.setEnabled(false);
    EXPECT_EQ(n.access(), Access::Off);
    EXPECT_EQ(bed.defaults->boolValue(QStringLiteral("downloadNotificationsEnabled")), false);
    n.setEnabled(true);
    n.followOnboarding(bed.settings);
    EXPECT_EQ(n.access(), Access::Waiting); // no consent, not onboarded
    // The notifier follows the setting by itself; no call on it is needed for the new state.
    bed.settings.onboardingCompleted.set(true);
    EXPECT_EQ(n.access(), Access::NeedsConsent);
    n.grantFolderConsent();
    // Granting consent starts the watcher, but Watching is reported only once its thread confirms
    // it.
    EXPECT_EQ(n.access(), Access::Waiting);
    ASSERT_TRUE(test::waitUntil([&] { return n.access() == Access::Watching; }));
    n.setEnabled(false);
    EXPECT_EQ(n.access(), Access::Off);
}

TEST(DownloadNotifierTest, AMissingFolderIsUnavailableUntilRetried)
{
    Bed bed;
    bed.defaults->set(QStringLiteral("downloadsFolderConsent"), true);
    DownloadNotifier& n = bed.make();
    n.followOnboarding(bed.settings);
    // Not created yet, so the first attempt has to fail.
    const QString chosen = bed.folder.filePath(QStringLiteral("Elsewhere"));
    n.setFolder(chosen);
    // The choice is stored although the folder is missing, so it is kept for a later retry.
    EXPECT_EQ(bed.defaults->string(QStringLiteral("downloadsFolderPath")), chosen);
    ASSERT_TRUE(test::waitUntil([&] { return n.access() == Access::Unavailable; }));
    QDir().mkpath(chosen);
    n.retryIfBlocked();
    ASSERT_TRUE(test::waitUntil([&] { return n.access() == Access::Watching; }));
    EXPECT_EQ(n.effectiveFolder(), chosen);

    // Back to the desktop's folder: the stored folder goes.
    n.setFolder(bed.folder.path());
    // Choosing the default path counts as having no custom folder, so the notifier goes on
    // following the default.
    EXPECT_FALSE(n.customFolder());
    EXPECT_FALSE(bed.defaults->contains(QStringLiteral("downloadsFolderPath")));

    // The home folder itself is never watched.
    n.setFolder(QDir::homePath());
    ASSERT_TRUE(test::waitUntil([&] { return n.access() == Access::Unavailable; }));
}

TEST(DownloadNotifierTest, APickedFolderGrantsConsent)
{
    Bed bed;
    // Stored explicitly so that the notifier does not derive consent from a finished onboarding.
    bed.defaults->set(QStringLiteral("downloadsFolderConsent"), false);
    DownloadNotifier& n = bed.make();
    bed.settings.onboardingCompleted.set(true);
    n.followOnboarding(bed.settings);
    EXPECT_EQ(n.access(), Access::NeedsConsent);
    const QString other = bed.folder.filePath(QStringLiteral("Browser"));
    QDir().mkpath(other);
    // Unlike setFolder(), this also grants consent: picking a folder counts as permission to read
    // it.
    n.folderChosen(other);
    EXPECT_TRUE(n.hasFolderConsent());
    ASSERT_TRUE(test::waitUntil([&] { return n.access() == Access::Watching; }));
    EXPECT_EQ(n.customFolder(), other);
}

TEST(DownloadNotifierTest, ABurstIsOneBannerAndALaterFileStartsAnew)
{
    Bed bed;
    DownloadNotifier& n = bed.make();
    n.handleFinished({bed.file(QStringLiteral("a.zip"))});
    n.handleFinished({bed.file(QStringLiteral("b.png"))}); // while the first banner is prepared
    ASSERT_TRUE(bed.waitForBanner(QStringLiteral("2 files downloaded")));
    const NotchNotification banner = *bed.banner();
    // Every download banner has the same key, so an updated one can take the place of the one on
    // screen.
    EXPECT_EQ(banner.key(), DownloadNotifier::bannerKey());
    EXPECT_EQ(banner.action->title, QStringLiteral("Add All to Tray"));
    EXPECT_EQ(banner.duration, std::chrono::seconds(6));
    EXPECT_EQ(banner.sound, NotchNotification::Sound::Default);
    ASSERT_EQ(banner.secondaryActions.size(), 2u);
    EXPECT_EQ(banner.secondaryActions[0].title, QStringLiteral("Show in Folder"));
    // Several files share a symbol, where a single file can show its own picture.
    EXPECT_EQ(std::get<NotchNotification::SymbolIcon>(banner.icon).name, QStringLiteral("arrow.down"));

    // Still on screen: a third file joins the batch.
    n.handleFinished({bed.file(QStringLiteral("c.txt"))});
    ASSERT_TRUE(bed.waitForBanner(QStringLiteral("3 files downloaded")));
    // Gone: the next file starts a batch of its own.
    bed.scheduler.advance(60);
    // Sixty seconds on the manual clock is well past the banner's six.
    ASSERT_FALSE(bed.banner());
    n.handleFinished({bed.file(QStringLiteral("d.pdf"))});
    ASSERT_TRUE(bed.waitForBanner(QStringLiteral("\u2068d.pdf\u2069 downloaded")));
    EXPECT_EQ(bed.banner()->action->title, QStringLiteral("Add to Tray"));
}

TEST(DownloadNotifierTest, SuppressedAndDraggedOutFilesAreNeverAnnounced)
{
    Bed bed;
    DownloadNotifier& n = bed.make();
    bed.suppressed = true;
    // Dropped, not postponed: the file does not turn up in the banner shown after suppression
    // ends.
    n.handleFinished({bed.file(QStringLiteral("locked.zip"))});
    bed.suppressed = false;
    bed.draggedOut << QStringLiteral("mine.png");
    n.handleFinished({bed.file(QStringLiteral("mine.png"))});
    n.handleFinished({bed.file(QStringLiteral("new.bin"))});
    ASSERT_TRUE(bed.waitForBanner(QStringLiteral("\u2068new.bin\u2069 downloaded")));
    // Neither earlier file entered the batch; otherwise the title would also count them.
    EXPECT_EQ(n.batch().files.size(), 1);
}

TEST(DownloadNotifierTest, TheIconWaitsForTheThumbnailNoLongerThanItsDeadline)
{
    Bed bed;
    auto services = bed.services();
    // 8 by 8 pixels for the thumbnail and 4 by 4 for the type icon further down, so the size tells
    // which one was used.
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    services.thumbnail = [picture](const QString&) { return picture; };
    bed.notifier = std::make_unique<DownloadNotifier>(*bed.defaults, services);
    bed.notifier->handleFinished({bed.file(QStringLiteral("photo.png"))});
    ASSERT_TRUE(bed.waitForBanner(QStringLiteral("\u2068photo.png\u2069 downloaded")));
    EXPECT_EQ(std::get<NotchNotification::ImageIcon>(bed.banner()->icon).image, picture);

    // A thumbnail that does not come in time: the deadline posts the banner with the type icon.
    auto release = std::make_shared<std::atomic<bool>>(false);
    Bed slow;
    auto slowServices = slow.services();
    // Holds the flag by shared pointer, so it stays valid for as long as the thumbnail function
    // runs, even if the test returns early.
    slowServices.thumbnail = [release](const QString&) {
        while (!release->load())
            QThread::msleep(5);
        return QImage();
    };
    slowServices.typeIcon = [picture](const QString&) { return picture.scaled(4, 4); };
    slow.notifier = std::make_unique<DownloadNotifier>(*slow.defaults, slowServices);
    slow.notifier->handleFinished({slow.file(QStringLiteral("slow.iso"))});
    // One pass of the event loop would deliver a ready icon; the missing banner shows that the
    // notifier is still waiting.
    QCoreApplication::processEvents();
    EXPECT_FALSE(slow.banner());
    slow.scheduler.advance(DownloadNotifier::kIconDeadlineSeconds);
    *release = true;
    // No waiting here: the deadline itself posts the banner during advance(). The flag is set
    // before this check because a failing ASSERT leaves the test at once and the thumbnail loop
    // would go on spinning.
    ASSERT_TRUE(slow.banner());
    EXPECT_EQ(std::get<NotchNotification::ImageIcon>(slow.banner()->icon).image.size(), QSize(4, 4));
    // Lets the released thumbnail job end before the objects it may report to are destroyed.
    QThreadPool::globalInstance()->waitForDone();
}

TEST(DownloadNotifierTest, TheBannersActions)
{
    Bed bed;
    DownloadNotifier& n = bed.make();
    const FinishedDownload a = bed.file(QStringLiteral("a.zip"));
    const FinishedDownload b = bed.file(QStringLiteral("b.zip"));
    const NotchNotification::Icon icon = NotchNotification::LumrikIcon{};
    const NotchNotification banner = n.makeBanner({a, b}, icon, false);

    banner.action->perform();
    // Both files go into one request, together with the screen the pointer was on.
    EXPECT_EQ(bed.trayRequests, (std::vector<TrayAddRequest>{{{a.url, b.url}, QStringLiteral("screen-2")}}));
    banner.secondaryActions[0].perform();
    EXPECT_EQ(bed.reveals, (QList<QList<QUrl>>{{a.url, b.url}}));
    // A tap opens one file, and shows several.
    std::get<NotchNotification::Perform>(banner.onTap).perform();
    // The second reveal comes from the tap; the first came from the button.
    EXPECT_EQ(bed.reveals.size(), 2);
    std::get<NotchNotification::Perform>(n.makeBanner({a}, icon, false).onTap).perform();
    EXPECT_EQ(bed.opens, (QList<QList<QUrl>>{{a.url}}));

    // Copy: the files that still exist, then the copied form of the banner for 4 s without a sound.
    QFile::remove(a.url.toLocalFile());
    // Existence is checked at the click, not when the banner was made: a.zip was removed in
    // between, so only b.zip is copied.
    banner.secondaryActions[1].perform();
    EXPECT_EQ(bed.copies, (QList<QList<QUrl>>{{b.url}}));
    ASSERT_TRUE(bed.banner());
    EXPECT_EQ(bed.banner()->subtitle, QStringLiteral("Copied \u00B7 Paste with Ctrl+V"));
    EXPECT_EQ(bed.banner()->duration, std::chrono::seconds(4));
    EXPECT_EQ(bed.banner()->sound, NotchNotification::Sound::None);
    EXPECT_EQ(bed.banner()->secondaryActions[1].symbol, QStringLiteral("checkmark"));
    EXPECT_EQ(bed.announcements, QStringList{QStringLiteral("Copied \u00B7 Paste with Ctrl+V")});
    // Nothing left to copy: a beep, and the banner stays as it is.
    QFile::remove(b.url.toLocalFile());
    const QUuid shown = bed.banner()->id();
    banner.secondaryActions[1].perform();
    EXPECT_EQ(bed.beeps, 1);
    // The contents would be equal either way, so the id is compared to show that no new banner was
    // posted.
    EXPECT_EQ(bed.banner()->id(), shown);
}
