/*
 * Clicks through the settings rows against a real notifier and checks that the two stay in step. A
 * click changes the notifier, and the rows then rebuild themselves from its state: some are
 * hidden, others do not exist until they apply. Watching and Unavailable come from the watcher's
 * thread and have to be waited for, while changes made by a click are checked at once.
 */
#include "tray/ui/DownloadNotificationSettingsRows.h"

#include "settings/SettingsManager.h"
#include "settings/ui/PermissionGatedSwitch.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/TestSupport.h"
#include "tray/DownloadNotifier.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;
using Access = DownloadNotifier::Access;

TEST(DownloadNotificationSettingsRowsTest, RowsFollowTheNotifier)
{
    test::TempDefaults defaults;
    // Consent is stored before the notifier is built. It is enough by itself: onboarding is not
    // completed here and watching still begins.
    defaults->set(QStringLiteral("downloadsFolderConsent"), true);
    SettingsManager settings(*defaults);
    // The desktop's downloads folder under the home folder, as usual.
    const QString downloads = QDir::homePath() + QStringLiteral("/Downloads");
    // Succeeds if the folder already exists, and makes it otherwise so that watching can start.
    QDir().mkpath(downloads);
    QTemporaryDir elsewhere;
    DownloadNotifier::Services services;
    services.defaultFolder = [downloads] { return downloads; };
    DownloadNotifier notifier(*defaults, services);
    notifier.followOnboarding(settings);
    QStringList asked;
    std::optional<QString> answer = elsewhere.path();
    // Stands in for the folder dialog: it notes where the dialog would open and returns a prepared
    // answer. It refers to both variables, so they are declared before the rows.
    DownloadNotificationSettingsRows rows(notifier, [&](QWidget*, const QString& start) {
        asked << start;
        return answer;
    });
    ASSERT_TRUE(test::waitUntil([&] { return notifier.access() == Access::Watching; }));
    EXPECT_TRUE(rows.gatedSwitch()->row()->isOn());

    // The default folder: only "Change…", the path with a tilde, no missing-folder row.
    ASSERT_TRUE(rows.folderRow());
    EXPECT_TRUE(rows.useDownloadsButton()->isHidden());
    EXPECT_TRUE(rows.folderRow()->subtitle().startsWith(QStringLiteral("~/Downloads. Lumrik only reads")));
    EXPECT_FALSE(rows.missingFolderRow());

    rows.changeButton()->click();
    // The dialog starts at the folder in use, here the default one.
    EXPECT_EQ(asked, QStringList{downloads});
    EXPECT_EQ(notifier.customFolder(), elsewhere.path());
    EXPECT_FALSE(rows.useDownloadsButton()->isHidden());
    rows.useDownloadsButton()->click();
    EXPECT_FALSE(notifier.customFolder());
    EXPECT_TRUE(rows.useDownloadsButton()->isHidden());

    // A missing folder shows its row until another one is watched.
    notifier.setFolder(elsewhere.filePath(QStringLiteral("gone")));
    ASSERT_TRUE(test::waitUntil([&] { return notifier.access() == Access::Unavailable; }));
    ASSERT_TRUE(rows.missingFolderRow());
    EXPECT_EQ(rows.missingFolderRow()->title(), QStringLiteral("Folder not found"));
    // Clearing the chosen folder returns to the default, which exists, so the notifier recovers
    // without an explicit retry.
    notifier.setFolder(std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return notifier.access() == Access::Watching; }));
    EXPECT_FALSE(rows.missingFolderRow());

    // Off: only the switch.
    rows.gatedSwitch()->row()->toggle()->click();
    EXPECT_FALSE(notifier.isEnabled());
    // The rows are gone while the switch is off, not just hidden, so code using these pointers has
    // to check for null.
    EXPECT_FALSE(rows.folderRow());
    EXPECT_FALSE(rows.missingFolderRow());
}

TEST(DownloadNotificationSettingsRowsTest, ContinueGivesConsent)
{
    test::TempDefaults defaults;
    // An explicit false is needed: with no stored value and onboarding completed, a new notifier
    // would count consent as given.
    defaults->set(QStringLiteral("downloadsFolderConsent"), false);
    SettingsManager settings(*defaults);
    settings.onboardingCompleted.set(true);
    QTemporaryDir folder;
    DownloadNotifier::Services services;
    services.defaultFolder = [&] { return folder.path(); };
    DownloadNotifier notifier(*defaults, services);
    notifier.followOnboarding(settings);
    DownloadNotificationSettingsRows rows(notifier);
    ASSERT_EQ(notifier.access(), Access::NeedsConsent);
    // The switch shows off while consent is missing, although notifications have not been turned
    // off.
    EXPECT_FALSE(rows.gatedSwitch()->row()->isOn());
    EXPECT_EQ(rows.gatedSwitch()->row()->subtitle(), QStringLiteral("Off until Lumrik may see this folder"));
    // The button may be absent, so it is checked before the click that follows.
    ASSERT_TRUE(rows.gatedSwitch()->continueButton());
    rows.gatedSwitch()->continueButton()->click();
    EXPECT_TRUE(notifier.hasFolderConsent());
    // Consent alone starts the watcher; no further call is made between the click and this state.
    ASSERT_TRUE(test::waitUntil([&] { return notifier.access() == Access::Watching; }));
    EXPECT_TRUE(rows.gatedSwitch()->row()->isOn());
}
