#include "onboarding/ui/PrivacySettingsContent.h"
#include "onboarding/PrivacyStatusModel.h"
#include "platform/Clock.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsRow.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"
#include "switcher/AltTabSettings.h"

#include <QGuiApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using State = PermissionState;
using P = PrivacyPermission;

int count(const SettingsGroup* group, bool dividers)
{
    int found = 0;
    for (int i = 0; i < group->rowCount(); ++i)
        found += (qobject_cast<SettingsDivider*>(group->row(i)) != nullptr) == dividers ? 1 : 0;
    return found;
}

TEST(PrivacySettingsContentTest, RowsBadgesButtonsAndRefreshOnShow)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    State notifications = State::granted;
    int refreshes = 0;
    PrivacyStatusModel::Sources sources;
    sources.onX11 = true;
    sources.calendars = [&] {
        ++refreshes;
        return State::denied;
    };
    sources.notifications = [&](PrivacyStatusModel::Answer answer) { answer(notifications); };
    PrivacyStatusModel model(sources, scheduler);
    PrivacySettingsContent page(model);

    // Ten rows and nine dividers; before the first refresh everything reads "Unknown".
    EXPECT_EQ(count(page.permissionsGroup(), false), 10);
    EXPECT_EQ(count(page.permissionsGroup(), true), 9);
    for (const P permission : PrivacyPermissions::all()) {
        const bool applies = PrivacyPermissions::applies(permission, true);
        EXPECT_EQ(page.badge(permission)->text(),
                  applies ? QStringLiteral("Unknown") : QStringLiteral("Not needed"));
        if (!applies) {
            EXPECT_EQ(page.openSettingsButton(permission), nullptr);
        }
    }
    EXPECT_EQ(page.badge(P::camera)->symbol(), QStringLiteral("questionmark.circle"));
    EXPECT_EQ(page.row(P::calendars)->title(), QStringLiteral("Calendars"));
    EXPECT_EQ(refreshes, 0);

    page.show();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(page.badge(P::notifications)->text(), QStringLiteral("Allowed"));
    EXPECT_EQ(page.badge(P::calendars)->text(), QStringLiteral("Off"));
    EXPECT_EQ(page.badge(P::localNetwork)->text(), QStringLiteral("Not needed"));
    scheduler.advance(2);
    EXPECT_EQ(page.badge(P::camera)->text(), QStringLiteral("Unknown"));

    // The storage group: the keyring row without badge or button, no claim that only Lumrik reads it.
    const SettingsGroup* storage = page.storageGroup();
    auto* keyring = qobject_cast<SettingsRow*>(storage->row(0));
    ASSERT_TRUE(keyring);
    EXPECT_EQ(keyring->title(), QStringLiteral("Login keyring"));
    EXPECT_EQ(keyring->control(), nullptr);
    EXPECT_FALSE(keyring->subtitle().contains(QStringLiteral("only by Lumrik")));
    EXPECT_FALSE(keyring->subtitle().contains(QStringLiteral("password")));
    // A source build has no site address: no policy row, no divider.
    EXPECT_EQ(storage->rowCount(), 1);

    // "Open Settings" is primary only while refused (where the desktop has a pane for it).
    if (QPushButton* button = page.openSettingsButton(P::notifications)) {
        EXPECT_EQ(button->property("settingsButtonKind").toInt(), 1);
        // The buttons share their text; a screen reader tells them apart by their permission.
        EXPECT_EQ(button->accessibleDescription(), QStringLiteral("Notifications"));
        notifications = State::denied;
        page.hide();
        page.show();
        EXPECT_EQ(refreshes, 2);
        EXPECT_EQ(page.badge(P::notifications)->text(), QStringLiteral("Off"));
        EXPECT_EQ(button->property("settingsButtonKind").toInt(), 0);
    }
}

// What the first run may leave off (Bluetooth, the downloads folder) can be turned on from here: where the
// desktop offers no pane for it, a button shows the settings page whose switch turns it on.
TEST(PrivacySettingsContentTest, WhatTheFirstRunLeavesOffHasAWayToItsSwitch)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    PrivacyStatusModel::Sources sources;
    sources.onX11 = true;
    PrivacyStatusModel model(sources, scheduler);
    QList<SettingsSection> shown;
    PrivacySettingsContent page(model, [&shown](SettingsSection section) { shown << section; });
    for (const P permission : PrivacyPermissions::all()) {
        SCOPED_TRACE(PrivacyPermissions::rawValue(permission).toStdString());
        QPushButton* show = page.showSettingButton(permission);
        if (!PrivacySettingsContent::settingSection(permission)) {
            EXPECT_EQ(show, nullptr);
            continue;
        }
        // One way or the other, never none and never both.
        ASSERT_NE(show == nullptr, page.openSettingsButton(permission) == nullptr);
        if (!show)
            continue;
        EXPECT_EQ(show->text(), QStringLiteral("Show Setting"));
        EXPECT_EQ(show->accessibleDescription(), PrivacySettingsContent::title(permission));
        EXPECT_EQ(show->toolTip(), SettingsSections::title(SettingsSection::Notifications));
        show->click();
        EXPECT_EQ(shown.takeLast(), SettingsSection::Notifications);
    }
    for (P permission : {P::bluetooth, P::downloadsFolder})
        EXPECT_EQ(PrivacySettingsContent::settingSection(permission), SettingsSection::Notifications);
    // Without a way to show a page, no button that would do nothing.
    PrivacySettingsContent alone(model);
    EXPECT_EQ(alone.showSettingButton(P::bluetooth), nullptr);
}

// Coming back to Lumrik (from the desktop's settings, say) reads the permissions again, but only while the
// page shows.
TEST(PrivacySettingsContentTest, RefreshesWhenTheProgramBecomesActiveWhileShown)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    int refreshes = 0;
    PrivacyStatusModel::Sources sources;
    sources.onX11 = true;
    sources.calendars = [&] {
        ++refreshes;
        return State::granted;
    };
    PrivacyStatusModel model(sources, scheduler);
    PrivacySettingsContent page(model);
    page.show();
    ASSERT_EQ(refreshes, 1);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(refreshes, 1);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(refreshes, 2);
    page.hide();
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(refreshes, 2);
}

// The accessibility row names the window switcher's keys in force, and follows them as they change.
TEST(PrivacySettingsContentTest, TheAccessibilityRowNamesTheSwitchersKeys)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    PrivacyStatusModel::Sources sources;
    sources.onX11 = true;
    PrivacyStatusModel model(sources, scheduler);
    test::TempDefaults defaults;
    AltTabSettings switcher(*defaults);
    ASSERT_TRUE(
        switcher.useShortcut(40, ShortcutSpec::kOption | ShortcutSpec::kControl, QStringLiteral("K")));
    switcher.setTrigger(AltTabTrigger::Custom);
    PrivacySettingsContent page(model, {}, nullptr,
                                [&] { return switcher.effectiveShortcut().displayString(); });
    const auto subtitle = [&] { return page.row(P::accessibility)->subtitle(); };
    EXPECT_TRUE(subtitle().endsWith(QStringLiteral("the window switcher takes Ctrl+Alt+K.")))
        << subtitle().toStdString();
    EXPECT_FALSE(subtitle().contains(QStringLiteral("Meta+Tab")));
    switcher.setTrigger(AltTabTrigger::Command);
    EXPECT_TRUE(subtitle().endsWith(QStringLiteral("the window switcher takes Meta+Tab.")))
        << subtitle().toStdString();
}

} // namespace
} // namespace lumrik
