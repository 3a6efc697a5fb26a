/*
 * Drives one calendar settings page through five states in a row: module off, wanted without a
 * folder, refused, allowed, and switched off again. Each stage starts from what the one before it
 * left in the settings and the service, so the blocks cannot be reordered. The captured variables
 * readable and chosen stand in for the file system and the folder dialog.
 */
#include "calendar/CalendarService.h"
#include "calendar/CalendarTestService.h"
#include "calendar/ui/CalendarSettingsContent.h"
#include "calendar/ui/CalendarSettingsPage.h"
#include "common/ui/PermissionPrePrompt.h"
#include "settings/SettingsManager.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/PermissionGatedSwitch.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using Form = PermissionGate::PromptForm;

TEST(CalendarModuleSettingsTest, TheFiveSituationsOnTheFolder)
{
    QTemporaryDir root;
    test::CalendarTestService calendar;
    test::TempDefaults& defaults = calendar.defaults;
    SettingsManager settings{*defaults};
    CalendarService& service = calendar.service;
    bool readable = true;
    // The lambda reads the flag by reference, so flipping it changes the answer without touching
    // real directory permissions. The service notices only when it checks again, here through
    // updateAccess() or chooseFolder().
    service.setFolderReadable([&](const QString&) { return readable; });
    int chooserOpened = 0;
    // While this is empty the chooser behaves as if cancelled; a path makes it succeed.
    std::optional<QString> chosen;
    auto* calendarSettings = new CalendarSettingsContent(service, *defaults, [&] {
        ++chooserOpened;
        return chosen;
    });
    CalendarModuleSettingsContent page(settings, service, calendarSettings);
    page.resize(600, 900);
    page.show();
    PermissionGatedSwitch* gate = page.moduleSwitch();
    const auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    // An active DimmedUnless means its condition holds, hence the negation.
    const auto dimmed = [&] { return !DimmedUnless::of(calendarSettings)->isActive(); };

    // Module off: switch off, the normal subtitle, no prompt, the calendar's settings dimmed.
    service.updateAccess();
    EXPECT_FALSE(gate->row()->isOn());
    EXPECT_EQ(gate->row()->subtitle(), QStringLiteral("Show your upcoming events in your notch navigation"));
    EXPECT_EQ(gate->promptForm(), Form::none);
    EXPECT_TRUE(dimmed());

    // Wanted, no folder chosen: the ask form; Continue opens the folder chooser (cancelled here).
    gate->row()->toggle()->click();
    settle();
    EXPECT_TRUE(settings.calendarEnabled());
    // The setting holds the wish, while the row shows on only once access is there too, so the two
    // differ here.
    EXPECT_FALSE(gate->row()->isOn());
    EXPECT_EQ(gate->promptForm(), Form::ask);
    EXPECT_TRUE(gate->prePrompt()->content().promise->contains(QStringLiteral("this computer")));
    EXPECT_TRUE(dimmed());
    gate->continueButton()->click();
    settle();
    EXPECT_EQ(chooserOpened, 1);
    EXPECT_TRUE(gate->isAsking());

    // Refused: a chosen folder nobody may read. The ask is over and the wish is taken back.
    readable = false;
    chosen = root.path();
    calendarSettings->chooseFolder();
    settle();
    EXPECT_EQ(service.access(), CalendarAccess::Denied);
    EXPECT_FALSE(settings.calendarEnabled());
    // The refusal has reset the setting, so it is wanted again to bring up the settings form.
    settings.calendarEnabled.set(true);
    settle();
    EXPECT_EQ(gate->promptForm(), Form::settings);
    EXPECT_TRUE(gate->row()->subtitle().contains(QStringLiteral("cannot read")));
    EXPECT_EQ(gate->continueButton()->text(), QStringLiteral("Choose Folder…"));
    EXPECT_TRUE(dimmed());

    // Allowed: on, the normal subtitle, the calendar's settings in use.
    readable = true;
    // The wish is still set from the refused stage, so a fresh access check turns the row on
    // without a click.
    service.updateAccess();
    settle();
    EXPECT_TRUE(gate->row()->isOn());
    EXPECT_EQ(gate->promptForm(), Form::none);
    EXPECT_FALSE(dimmed());
    EXPECT_TRUE(page.countsAsOn());

    // Off again while allowed: dimmed.
    gate->row()->toggle()->click();
    settle();
    EXPECT_FALSE(settings.calendarEnabled());
    EXPECT_TRUE(dimmed());
}

} // namespace
} // namespace lumrik
