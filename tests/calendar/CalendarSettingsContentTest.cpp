#include "calendar/ui/CalendarSettingsContent.h"
#include "calendar/CalendarService.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchTestModels.h"
#include "platform/Clock.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

TEST(CalendarSettingsContentTest, DefaultsShowAndAChosenFolderGrantsAccess)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("work")));
    test::TempDefaults defaults;
    ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 50), QTimeZone::utc())};
    ManualScheduler scheduler{clock};
    test::SilentSoundPlayer sounds;
    test::SilentAnnouncer announcer;
    NotchNotificationCenter center{scheduler, sounds, [] { return NotchNotificationSoundChoice::Glass; },
                                   announcer};
    CalendarService service{clock, scheduler, *defaults, center};
    std::optional<QString> chosen = root.path();
    CalendarSettingsContent content(service, *defaults, [&chosen] { return chosen; });
    content.show();

    // Never written: both switches on, the notch shows today.
    const auto toggles = content.findChildren<SettingsToggleRow*>();
    ASSERT_EQ(toggles.size(), 2);
    for (const auto* toggle : toggles)
        EXPECT_TRUE(toggle->isOn());
    auto* range = content.findChild<SettingsMenuPicker*>(QStringLiteral("calendarRange"));
    ASSERT_TRUE(range);
    EXPECT_EQ(range->selectedValue(), QVariant(QStringLiteral("today")));
    EXPECT_EQ(service.access(), CalendarAccess::NotDetermined);
    EXPECT_EQ(content.accessRow()->subtitle().left(11), QStringLiteral("Choose the "));

    content.findChild<QPushButton*>(QStringLiteral("calendarAddFolder"))->click();
    EXPECT_EQ(defaults->stringArray(QStringLiteral("calendar.folders")), QStringList{root.path()});
    EXPECT_EQ(service.access(), CalendarAccess::Granted);
    EXPECT_EQ(content.accessRow()->subtitle(), QStringLiteral("Reading 1 folder"));
    // The collection picker offers the folder's calendars for new events.
    EXPECT_GE(content.collectionPicker()->findData(root.filePath(QStringLiteral("work"))), 1);
    content.removeFolder(root.path());
    EXPECT_EQ(defaults->stringArray(QStringLiteral("calendar.folders")), QStringList{});
}

// The folder dialog opens where the page found the calendars, with ~/.local reachable.
TEST(CalendarSettingsContentTest, TheFolderDialogOpensInTheFoundFolder)
{
    const QString found = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/khal/calendars");
    ASSERT_TRUE(QDir().mkpath(found));
    EXPECT_EQ(CalendarSettingsContent::chooserStart(), QDir::cleanPath(found));
    QFileDialog dialog;
    CalendarSettingsContent::setUpChooser(dialog);
    EXPECT_EQ(QDir::cleanPath(dialog.directory().absolutePath()), QDir::cleanPath(found));
    EXPECT_TRUE(dialog.filter() & QDir::Hidden);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    QDir(found).removeRecursively();
    EXPECT_EQ(CalendarSettingsContent::chooserStart(), QDir::homePath()) << "nothing found: the home folder";
}

} // namespace
} // namespace lumrik
