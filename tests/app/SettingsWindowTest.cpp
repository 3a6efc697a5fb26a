#include "app/ui/SettingsWindow.h"
#include "app/AppNotifications.h"
#include "app/DockPresence.h"
#include "app/SettingsRouter.h"
#include "app/ui/MainMenu.h"
#include "notch/ui/NotificationBannerSettingsGroup.h"
#include "notch/ui/NotificationSettingsGroup.h"
#include "settings/ui/SettingsTransferGroup.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QWindow>

using namespace lumrik;

namespace {

const QRect kVisible(0, 32, 1920, 1048);

struct Window {
    SettingsRouter router;
    int shows = 0;
    QList<SettingsPage> built;
    SettingsWindow window{router,
                          {[this](SettingsPage page, QWidget* parent) {
                               built << page;
                               return new QLabel(SettingsWindowView::title(page), parent);
                           },
                           [this] { ++shows; }}};

    QString heading() const
    {
        auto* heading = window.view()
                            ->pageWidget(window.view()->currentPage())
                            ->findChild<QLabel*>(QStringLiteral("pageHeading"));
        return heading ? heading->text() : QString();
    }
};

QAction* menuItem(QMenuBar* bar, const QString& title)
{
    for (QAction* top : bar->actions()) {
        for (QAction* action : top->menu()->actions()) {
            if (action->text() == title)
                return action;
        }
    }
    return nullptr;
}

} // namespace

TEST(SettingsWindow, OpensCentredOnTheRequestedPage)
{
    Window f;
    EXPECT_EQ(f.window.windowTitle(), QStringLiteral("Lumrik Settings"));
    EXPECT_EQ(f.window.windowHandle()->property(DockPresence::kIdentifierProperty).toString(),
              QStringLiteral("lumrik.window.settings"));
    EXPECT_EQ(f.window.minimumSize(), QSize(820, 640));

    f.router.setPendingSection(SettingsSection::Alerts);
    f.window.present(kVisible);
    ASSERT_TRUE(f.window.isVisible());
    EXPECT_EQ(f.shows, 1);
    EXPECT_EQ(f.window.geometry(), QRect(500, 226, 920, 660));
    EXPECT_EQ(f.window.view()->currentPage(), SettingsPage::Alerts);
    EXPECT_EQ(f.window.view()->sidebar()->currentItem()->text(), QStringLiteral("Price Alerts"));
    EXPECT_EQ(f.heading(), QStringLiteral("Price Alerts"));
    EXPECT_EQ(f.router.pendingSection(), std::nullopt);
    EXPECT_EQ(f.router.lastSection(), SettingsSection::Alerts);
    EXPECT_EQ(f.built.size(), SettingsWindowView::pages().size());
}

TEST(SettingsWindow, SecondOpeningKeepsContentAndRecentres)
{
    Window f;
    f.window.present(kVisible);
    SettingsWindowView* first = f.window.view();
    EXPECT_EQ(first->currentPage(), SettingsPage::General);
    f.window.move(2400, 300);
    f.window.present(kVisible);
    EXPECT_EQ(f.window.view(), first);
    EXPECT_EQ(f.window.geometry().topLeft(), QPoint(500, 226));

    // A page asked for while the window is open shows at once; the last page stays.
    f.router.setPendingSection(SettingsSection::About);
    EXPECT_EQ(first->currentPage(), SettingsPage::About);
    EXPECT_EQ(f.router.pendingSection(), std::nullopt);
    EXPECT_EQ(f.router.lastSection(), SettingsSection::General);
}

TEST(SettingsWindow, ClosingReleasesContentButNotTheWindow)
{
    Window f;
    f.window.present(kVisible);
    f.window.close();
    EXPECT_FALSE(f.window.isVisible());
    ASSERT_NE(f.window.view(), nullptr) << "released after the close has finished";
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window.view(), nullptr);

    // Reopened before the queued release runs: the fresh content stays.
    f.router.setPendingSection(SettingsSection::Crypto);
    f.window.present(kVisible);
    SettingsWindowView* second = f.window.view();
    f.window.close();
    f.window.present(kVisible);
    ASSERT_NE(f.window.view(), second) << "each opening after a close starts afresh";
    SettingsWindowView* third = f.window.view();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window.view(), third);
    EXPECT_EQ(third->currentPage(), SettingsPage::Crypto) << "the router's last page";
}

TEST(SettingsWindow, FitsASmallDisplayAndStaysHiddenWithoutOne)
{
    EXPECT_EQ(SettingsWindow::centredFrame(QSize(920, 660), QRect(0, 0, 800, 600)), QRect(0, 0, 800, 600));
    EXPECT_EQ(SettingsWindow::centredFrame(QSize(920, 660), QRect(1920, 0, 1280, 1024)),
              QRect(2100, 182, 920, 660));

    Window f;
    f.window.present(std::nullopt);
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_NE(f.window.view(), nullptr) << "the content is built";
    EXPECT_EQ(f.shows, 0);

    f.window.present(QRect(0, 0, 800, 600));
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_EQ(f.window.size(), QSize(800, 600)) << "below the minimum size, to fit";
}

TEST(SettingsWindow, MainMenuCommands)
{
    Window f;
    QMenuBar* bar = f.window.menuBar();
    QStringList menus;
    for (QAction* action : bar->actions())
        menus << action->text();
    EXPECT_EQ(menus,
              (QStringList{QStringLiteral("Lumrik"), QStringLiteral("Edit"), QStringLiteral("Window")}));

    test::NotificationRecorder posted(NotificationCenter::defaultCenter());
    QAction* settings = menuItem(bar, QStringLiteral("Settings…"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settings->trigger();
    EXPECT_EQ(posted.count(AppNotifications::openSettings()), 1);
    EXPECT_EQ(menuItem(bar, QStringLiteral("Redo"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QAction* about = menuItem(bar, QStringLiteral("About Lumrik"));
    ASSERT_NE(about, nullptr);
    about->trigger();
    EXPECT_EQ(posted.count(AppNotifications::openSettings()), 2) << "About opens the settings window";
    EXPECT_EQ(SettingsRouter::shared().pendingSection(), SettingsSection::About);
    SettingsRouter::shared().setPendingSection(std::nullopt);
    for (const char* title :
         {"Hide Lumrik", "Quit Lumrik", "Undo", "Cut", "Copy", "Paste", "Select All", "Minimize", "Close"})
        EXPECT_NE(menuItem(bar, QString::fromUtf8(title)), nullptr) << title;

    f.window.present(kVisible);
    menuItem(bar, QStringLiteral("Close"))->trigger();
    EXPECT_FALSE(f.window.isVisible());
}

TEST(SettingsWindow, EditCommandsGoToTheFieldThatHasThem)
{
    QLineEdit field;
    field.setText(QStringLiteral("one"));
    field.selectAll();
    field.insert(QStringLiteral("two"));
    EXPECT_TRUE(sendEditCommand(&field, "undo"));
    EXPECT_EQ(field.text(), QStringLiteral("one"));
    EXPECT_TRUE(sendEditCommand(&field, "redo"));
    EXPECT_EQ(field.text(), QStringLiteral("two"));

    QLabel label;
    EXPECT_FALSE(sendEditCommand(&label, "undo"));
    EXPECT_FALSE(sendEditCommand(nullptr, "copy"));
}

TEST(SettingsWindow, ProgramPagesHoldTheExistingGroups)
{
    SettingsRouter router;
    SettingsWindowView view(SettingsSection::General, router);
    view.resize(920, 660);
    EXPECT_NE(view.pageWidget(SettingsPage::General)->findChild<SettingsTransferGroup*>(), nullptr);
    EXPECT_NE(view.pageWidget(SettingsPage::Notifications)->findChild<NotificationBannerSettingsGroup*>(),
              nullptr);
    EXPECT_NE(view.pageWidget(SettingsPage::Notifications)->findChild<NotificationSettingsGroup*>(), nullptr);
    const QImage image = view.grab().toImage();
    // The sidebar stands apart from the page.
    EXPECT_NE(image.pixel(10, 600), image.pixel(600, 600));
}
