/*
 * Checks the music settings page on temporary settings: turning the module off must disable and
 * dim the groups that depend on it, and the browser footer must shorten a long list of services.
 */
#include "music/ui/MusicSettingsPage.h"
#include "settings/SettingsManager.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace lumrik {
namespace {

TEST(MusicSettingsContentTest, ModuleSwitchDimsThePlayerAndBrowserGroups)
{
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    QWidget* access = nullptr;
    // The factory keeps a pointer to the row it hands over, so the test can recognise it inside
    // the browser group.
    MusicSettingsContent page(settings, [&] { return access = new QWidget; });
    page.show();

    // Browser playback: the sites switch, a divider and the access row, nothing else.
    ASSERT_EQ(page.browserGroup()->rowCount(), 3);
    EXPECT_TRUE(qobject_cast<SettingsDivider*>(page.browserGroup()->row(1)));
    EXPECT_EQ(page.browserGroup()->row(2), access);
    EXPECT_EQ(page.playerGroup()->findChildren<SettingsToggleRow*>().size(), 3);

    // Music starts out enabled, so the first click turns it off and the second, below, turns it on
    // again.
    page.moduleRow()->toggle()->click();
    EXPECT_FALSE(settings.musicEnabled());
    for (const QWidget* group :
         {static_cast<QWidget*>(page.playerGroup()), static_cast<QWidget*>(page.browserGroup())}) {
        EXPECT_FALSE(group->isEnabled());
        EXPECT_DOUBLE_EQ(DimmedUnless::of(group)->targetOpacity(), 0.45);
    }
    EXPECT_FALSE(access->isEnabled());
    // The module row must stay enabled, or the user could not switch music back on.
    EXPECT_TRUE(page.moduleRow()->isEnabled());
    page.moduleRow()->toggle()->click();
    EXPECT_TRUE(settings.musicEnabled());
    EXPECT_TRUE(page.browserGroup()->isEnabled());
}

TEST(MusicSettingsContentTest, FooterNamesAtMostEightServices)
{
    const QStringList three{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // The closing words appear even when all three names fit.
    EXPECT_TRUE(MusicSettingsContent::browserFooter(three).contains(QStringLiteral("(A, B, C, and more)")));
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten.append(QString::number(i));
    // Of the names 0 to 9, the first eight are kept in order, and 8 and 9 are dropped.
    const QString footer = MusicSettingsContent::browserFooter(ten);
    EXPECT_TRUE(footer.contains(QStringLiteral("(0, 1, 2, 3, 4, 5, 6, 7, and more)")));
}

} // namespace
} // namespace lumrik
