#include "calendar/ui/CalendarSettingsContent.h"
#include "calendar/CalendarService.h"
#include "calendar/CalendarTestService.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

TEST(CalendarSettingsContentTest, DefaultsShowAndAChosenFolderGrantsAccess)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("work")));
    test::CalendarTestService calendar;
    test::TempDefaults& defaults = calendar.defaults;
    CalendarService& service = calendar.service;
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
    // No folder left is no folder chosen: the section asks for one again, it does not say that the chosen
    // folders cannot be read.
    EXPECT_EQ(service.access(), CalendarAccess::NotDetermined);
    EXPECT_EQ(content.accessRow()->subtitle().left(11), QStringLiteral("Choose the "));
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

// Space on Add Folder… with the keyboard alone: the chooser's folder is added and the keyboard is back on
// Add Folder…, made anew with the folders. Each folder's button is named after it; Space on one's Remove
// leaves the keyboard on the row that took its place, then on the one before it. (The window's focus is
// read: it is where the window puts the keyboard when active.)
TEST(CalendarSettingsContentTest, TheKeyboardStaysWithTheFoldersAsTheyChange)
{
    QTemporaryDir root;
    QStringList folders;
    for (const char* name : {"home", "office", "club"}) {
        folders << root.filePath(QLatin1String(name));
        ASSERT_TRUE(QDir().mkpath(folders.back() + QStringLiteral("/personal")));
    }
    test::CalendarTestService calendar;
    test::TempDefaults& defaults = calendar.defaults;
    CalendarService& service = calendar.service;
    QStringList toChoose = folders;
    CalendarSettingsContent content(service, *defaults, [&toChoose]() -> std::optional<QString> {
        return toChoose.isEmpty() ? std::nullopt : std::optional(toChoose.takeFirst());
    });
    content.resize(600, 1200);
    content.show();
    const auto button = [&content](const QString& folder) -> QPushButton* {
        for (SettingsRow* row : content.findChildren<SettingsRow*>())
            if (row->isVisible() && row->title() == QFileInfo(folder).fileName())
                return qobject_cast<QPushButton*>(row->control());
        return nullptr;
    };
    const auto addFolder = [&content]() -> QPushButton* {
        for (QPushButton* add : content.findChildren<QPushButton*>(QStringLiteral("calendarAddFolder")))
            if (add->isVisible())
                return add;
        return nullptr;
    };
    for (int chosen = 1; chosen <= 3; ++chosen) {
        ASSERT_NE(addFolder(), nullptr);
        addFolder()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(addFolder(), Qt::Key_Space);
        QCoreApplication::processEvents();
        ASSERT_EQ(content.chosenFolders().size(), chosen);
        EXPECT_EQ(content.focusWidget(), addFolder()) << "after choosing folder " << chosen;
    }
    for (const QString& folder : folders) {
        ASSERT_NE(button(folder), nullptr);
        EXPECT_EQ(button(folder)->accessibleName(), QStringLiteral("Remove ") + QFileInfo(folder).fileName());
    }
    button(folders[0])->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button(folders[0]), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(content.chosenFolders(), folders.mid(1));
    EXPECT_EQ(content.focusWidget(), button(folders[1])) << "on the row now first";
    button(folders[2])->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button(folders[2]), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(content.focusWidget(), button(folders[1])) << "on the row before the last";
}

} // namespace
} // namespace lumrik
