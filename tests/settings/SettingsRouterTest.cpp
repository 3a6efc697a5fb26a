/*
 * Checks two small lookups: a router that hands over a requested section once and remembers it
 * afterwards, and a search that settles on the first candidate folder holding the bundle. An
 * Observer counts the router's notifications, and the search runs over real folders in a temporary
 * directory.
 */
#include "settings/SettingsRouter.h"
#include "common/ResourceBundle.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace lumrik;

TEST(SettingsRouter, ARequestIsUsedOnceAndRemembered)
{
    SettingsRouter router;
    EXPECT_EQ(router.takeSection(), SettingsSection::General) << "the first opening";
    // Starts at -1 because the observer runs its function once when it is made, which brings the
    // count to 0 before any request.
    int changes = -1;
    Observer observer([&] {
        (void)router.pendingSection();
        ++changes;
    });
    router.setPendingSection(SettingsSection::Alerts);
    router.setPendingSection(SettingsSection::Alerts);
    EXPECT_EQ(changes, 1);
    router.setPendingSection(SettingsSection::About);
    EXPECT_EQ(router.takeSection(), SettingsSection::About);
    EXPECT_FALSE(router.pendingSection().has_value());
    EXPECT_EQ(router.takeSection(), SettingsSection::About);
}

TEST(ResourceBundle, TheFirstCandidateHoldingTheBundleWins)
{
    QTemporaryDir root;
    const QString app = root.filePath(QStringLiteral("bin"));
    QDir().mkpath(app);
    const QStringList candidates = ResourceBundle::candidateFolders(app);
    ASSERT_EQ(candidates.size(), 3);
    EXPECT_EQ(candidates[0], root.filePath(QStringLiteral("share/lumrik")));
    // Only the first two candidates are searched, so whatever the third folder holds cannot change
    // the result.
    EXPECT_FALSE(ResourceBundle::find(candidates.mid(0, 2)).has_value());

    QDir().mkpath(app + QStringLiteral("/Lumrik_Lumrik.bundle"));
    EXPECT_EQ(ResourceBundle::find(candidates.mid(0, 2)), app + QStringLiteral("/Lumrik_Lumrik.bundle"));
    QDir().mkpath(root.filePath(QStringLiteral("share/lumrik/Lumrik_Lumrik.bundle")));
    EXPECT_EQ(ResourceBundle::find(candidates.mid(0, 2)),
              root.filePath(QStringLiteral("share/lumrik/Lumrik_Lumrik.bundle")));
}
