#include "app/ui/SettingsWindow.h"
#include "activities/ui/BluetoothAccessorySettingsRows.h"
#include "app/ui/MainMenu.h"
#include "colorpicker/ui/ColorPickerSettingsPage.h"
#include "common/DockPresence.h"
#include "markets/alerts/ui/AlertsSettingsContent.h"
#include "markets/crypto/ui/WatchlistSettingsGroup.h"
#include "notch/ui/NotificationBannerSettingsGroup.h"
#include "notch/ui/NotificationSettingsGroup.h"
#include "power/ui/ExtrasSettingsPage.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "settings/ui/DesktopShortcutRows.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSidebar.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"
#include "settings/ui/SettingsTransferGroup.h"
#include "settings/ui/SidebarItem.h"
#include "settings/ui/pages/GeneralSettingsContent.h"
#include "support/FakeDesktopShortcut.h"
#include "support/TestSupport.h"
#include "tray/ui/DownloadNotificationSettingsRows.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <cmath>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace lumrik;

namespace {

const QRect kVisible(0, 32, 1920, 1048);

struct Window {
    SettingsRouter router;
    int shows = 0;
    QList<SettingsSection> built;
    SettingsWindow window{router,
                          {[this](SettingsSection section, QWidget* parent) {
                               built << section;
                               return new QLabel(SettingsSections::rawValue(section), parent);
                           },
                           [this] { ++shows; }}};

    QString heading() const { return window.view()->detail()->heading(); }
    SettingsSection section() const { return window.view()->currentSection(); }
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
    EXPECT_EQ(f.section(), SettingsSection::Alerts);
    EXPECT_TRUE(f.window.view()->sidebar()->item(SettingsSection::Alerts)->isSelected());
    EXPECT_EQ(f.heading(), QStringLiteral("Price Alerts"));
    EXPECT_EQ(f.router.pendingSection(), std::nullopt);
    EXPECT_EQ(f.router.lastSection(), SettingsSection::Alerts);
    EXPECT_EQ(f.built, QList<SettingsSection>{SettingsSection::Alerts}) << "only the page shown is built";
}

// The glass backdrop fills the window beneath the sidebar and the page and lets the pointer through: a
// screen reader asking what is at a sidebar entry finds the entry, not the backdrop.
TEST(SettingsWindow, AScreenReaderFindsTheSidebarOverTheBackdrop)
{
    Window f;
    f.router.setPendingSection(SettingsSection::Alerts);
    f.window.present(kVisible);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window));
    QWidget* entry = f.window.view()->sidebar()->item(SettingsSection::General);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(test::readsAt(f.window, entry, entry->mapTo(&f.window, entry->rect().center())));
}

TEST(SettingsWindow, SecondOpeningKeepsContentAndPlace)
{
    Window f;
    f.window.present(kVisible);
    SettingsWindowView* first = f.window.view();
    EXPECT_EQ(first->currentSection(), SettingsSection::General) << "the first opening of a run";
    f.window.move(300, 100);
    f.window.present(kVisible);
    EXPECT_EQ(f.window.view(), first);
    EXPECT_EQ(f.window.pos(), QPoint(300, 100)) << "where it was last";

    // A section asked for while the window shows Music comes at once, and is remembered as the last.
    first->select(SettingsSection::Music);
    EXPECT_EQ(f.router.lastSection(), SettingsSection::Music);
    f.router.setPendingSection(SettingsSection::LockScreen);
    EXPECT_EQ(first->currentSection(), SettingsSection::LockScreen);
    EXPECT_EQ(f.heading(), QStringLiteral("Lock Screen"));
    EXPECT_EQ(f.router.pendingSection(), std::nullopt);
    EXPECT_EQ(f.router.lastSection(), SettingsSection::LockScreen);

    // Closed on Music, a bare request reopens Music.
    first->select(SettingsSection::Music);
    f.window.close();
    QCoreApplication::processEvents();
    f.window.present(kVisible);
    EXPECT_EQ(f.section(), SettingsSection::Music);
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
    EXPECT_EQ(third->currentSection(), SettingsSection::Crypto) << "the router's last section";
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

    Window roomy;
    roomy.window.present(kVisible);
    roomy.window.resize(600, 400);
    EXPECT_EQ(roomy.window.size(), QSize(820, 640)) << "never smaller than the minimum";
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

    QSignalSpy settingsRequests(&SettingsRouter::shared(), &SettingsRouter::windowRequested);
    QAction* settings = menuItem(bar, QStringLiteral("Settings…"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settings->trigger();
    EXPECT_EQ(settingsRequests.count(), 1);
    EXPECT_EQ(menuItem(bar, QStringLiteral("Redo"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QAction* about = menuItem(bar, QStringLiteral("About Lumrik"));
    ASSERT_NE(about, nullptr);
    about->trigger();
    EXPECT_EQ(settingsRequests.count(), 2) << "About opens the settings window";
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

// Liquid Glass on a desktop without a compositor shows plain black: the row says why and what to run.
TEST(SettingsWindow, LiquidGlassWithoutACompositorSaysWhy)
{
    test::TempDefaults defaults;
    SettingsManager settings(*defaults);
    settings.notchBackground.set(NotchBackground::LiquidGlass);
    bool composited = true;
    GeneralSettingsContent::Services services;
    services.composited = [&composited] { return composited; };
    GeneralSettingsContent glass(settings, services);
    EXPECT_FALSE(glass.backgroundRow()->subtitle().contains(QStringLiteral("compositor")));
    composited = false;
    GeneralSettingsContent plain(settings, services);
    EXPECT_TRUE(plain.backgroundRow()->subtitle().contains(QStringLiteral("needs a compositor")))
        << plain.backgroundRow()->subtitle().toStdString();
}

// The shortcut row says how the shortcut reaches Lumrik in this session: the X11 grab, or the desktop's own
// hold; on GNOME it offers to add it to the desktop's shortcuts, on sway the line to add with a Copy button.
TEST(SettingsWindow, TheShortcutRowSaysWhichWayItWorks)
{
    test::TempDefaults defaults;
    SettingsManager settings(*defaults);
    GeneralSettingsContent::Services services;
    GeneralSettingsContent x11(settings, services);
    EXPECT_TRUE(x11.shortcutRow()->subtitle().contains(QStringLiteral("X11 session")));
    EXPECT_TRUE(x11.desktopRows()->addedRow()->isHidden());
    EXPECT_TRUE(x11.desktopRows()->lineRow()->isHidden());

    test::FakeDesktopShortcut gnome(DesktopShortcut::Way::GnomeKeybinding);
    services.desktopShortcut = &gnome;
    GeneralSettingsContent onGnome(settings, services);
    EXPECT_TRUE(onGnome.shortcutRow()->subtitle().contains(QStringLiteral("until it is added to GNOME")));
    EXPECT_FALSE(onGnome.desktopRows()->addedRow()->isHidden());
    EXPECT_FALSE(onGnome.desktopRows()->addedRow()->isOn());
    EXPECT_TRUE(
        onGnome.desktopRows()->addedRow()->subtitle().contains(QStringLiteral("runs lumrik --toggle-notch")));
    onGnome.desktopRows()->addedRow()->toggle()->click();
    EXPECT_TRUE(settings.desktopShortcutAdded());
    gnome.answer(DesktopShortcut::Status::Held);
    EXPECT_TRUE(onGnome.shortcutRow()->subtitle().startsWith(QStringLiteral("GNOME holds it")));
    settings.globalShortcutEnabled.set(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(onGnome.desktopRows()->isHidden()) << "no consent to ask while the shortcut is off";
    settings.globalShortcutEnabled.set(true);

    test::FakeDesktopShortcut sway(DesktopShortcut::Way::SwayLine);
    services.desktopShortcut = &sway;
    GeneralSettingsContent onSway(settings, services);
    EXPECT_TRUE(onSway.shortcutRow()->subtitle().startsWith(QStringLiteral("Works only while an X11 window")))
        << "the line is not in sway's configuration yet";
    EXPECT_TRUE(onSway.desktopRows()->addedRow()->isHidden());
    EXPECT_FALSE(onSway.desktopRows()->lineRow()->isHidden());
    EXPECT_EQ(onSway.desktopRows()->lineToAdd(), QStringLiteral("bindsym 45 180000"));
    EXPECT_EQ(onSway.desktopRows()->lineRow()->subtitle(),
              QStringLiteral("bindsym 45 180000\nIn ~/.config/sway/config"));
    onSway.desktopRows()->copyLineButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("bindsym 45 180000"));
    // Once sway runs a configuration with the line, the row says so.
    sway.answer(DesktopShortcut::Status::Held);
    EXPECT_TRUE(
        onSway.shortcutRow()->subtitle().startsWith(QStringLiteral("sway holds it: the line is in its")));
    sway.answer(DesktopShortcut::Status::Unavailable);
    EXPECT_TRUE(
        onSway.shortcutRow()->subtitle().startsWith(QStringLiteral("sway holds the shortcuts: add this")))
        << "where sway cannot be asked, the line is only offered";

    // Plasma's and the portal's ways, as their answers come.
    test::FakeDesktopShortcut plasma(DesktopShortcut::Way::Plasma);
    plasma.answer(DesktopShortcut::Status::Held);
    EXPECT_TRUE(DesktopShortcutRows::wayText(&plasma, false).startsWith(QStringLiteral("Plasma holds it")));
    plasma.answer(DesktopShortcut::Status::Refused);
    EXPECT_TRUE(DesktopShortcutRows::wayText(&plasma, false).contains(QStringLiteral("did not take it")));
    test::FakeDesktopShortcut portal(DesktopShortcut::Way::Portal);
    EXPECT_TRUE(DesktopShortcutRows::wayText(&portal, false).contains(QStringLiteral("did not take it")));
    portal.answer(DesktopShortcut::Status::Waiting);
    EXPECT_EQ(DesktopShortcutRows::wayText(&portal, false), QStringLiteral("Asking the desktop to hold it…"));
    portal.answer(DesktopShortcut::Status::Held);
    EXPECT_TRUE(
        DesktopShortcutRows::wayText(&portal, false).startsWith(QStringLiteral("The desktop holds it")));
}

TEST(SettingsWindow, ProgramPagesAndSidebar)
{
    SettingsRouter router;
    SettingsWindowView view(SettingsSection::General, router);
    view.resize(920, 660);
    EXPECT_NE(view.detail()->page()->findChild<SettingsTransferGroup*>(), nullptr);
    EXPECT_NE(qobject_cast<GeneralSettingsContent*>(view.detail()->page()), nullptr);
    // Every section has its sidebar entry, its header and a page.
    for (SettingsSection section : SettingsSections::all()) {
        ASSERT_NE(view.sidebar()->item(section), nullptr);
        view.sidebar()->item(section)->click();
        EXPECT_EQ(view.currentSection(), section);
        EXPECT_EQ(view.detail()->heading(), SettingsSections::title(section));
        EXPECT_NE(view.detail()->page(), nullptr);
        EXPECT_EQ(router.lastSection(), section);
    }
    view.select(SettingsSection::Notifications);
    // The accessory rows (three switches) and the download banners' rows.
    const auto* banners = view.detail()->page()->findChild<NotificationBannerSettingsGroup*>();
    ASSERT_NE(banners, nullptr);
    EXPECT_NE(banners->findChild<BluetoothAccessorySettingsRows*>(), nullptr);
    EXPECT_NE(banners->findChild<DownloadNotificationSettingsRows*>(), nullptr);
    EXPECT_EQ(banners->findChildren<SettingsToggleRow*>().size(), 4);
    EXPECT_NE(view.detail()->page()->findChild<NotificationSettingsGroup*>(), nullptr);
    view.select(SettingsSection::Crypto);
    EXPECT_NE(view.detail()->page()->findChild<WatchlistSettingsGroup*>(), nullptr);
    EXPECT_EQ(view.sidebar()->highlight(), QRectF(view.sidebar()->item(SettingsSection::Crypto)->geometry()));
    view.select(SettingsSection::Alerts);
    EXPECT_NE(qobject_cast<AlertsSettingsContent*>(view.detail()->page()), nullptr);
    view.select(SettingsSection::Extras);
    EXPECT_NE(qobject_cast<ExtrasSettingsContent*>(view.detail()->page()), nullptr);
    view.select(SettingsSection::ColorPicker);
    EXPECT_NE(qobject_cast<ColorPickerSettingsContent*>(view.detail()->page()), nullptr);
}

// To a screen reader: the window is a frame, the sidebar's entries list items with the page shown selected
// (in the state, not in a description), and Tab goes from the last entry straight to a named control of the
// page, with only that one focused.
TEST(SettingsWindow, ScreenReadersReadAFrameASelectedEntryAndNamedTabStops)
{
    Window w;
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&w.window);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);

    SettingsRouter router;
    SettingsWindowView view(SettingsSection::General, router);
    view.resize(920, 660);
    view.show();
    QApplication::setActiveWindow(&view);
    for (SettingsSection section : {SettingsSection::General, SettingsSection::About}) {
        view.select(section);
        for (SettingsSection each : SettingsSections::all()) {
            QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(view.sidebar()->item(each));
            ASSERT_NE(entry, nullptr);
            SCOPED_TRACE(entry->text(QAccessible::Name).toStdString());
            EXPECT_EQ(entry->role(), QAccessible::ListItem);
            EXPECT_TRUE(entry->state().selectable);
            EXPECT_EQ(entry->state().selected, each == section);
            EXPECT_TRUE(entry->text(QAccessible::Description).isEmpty());
        }
    }
    // Pressed through its action, an entry shows its page.
    QAccessible::queryAccessibleInterface(view.sidebar()->item(SettingsSection::Music))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(view.currentSection(), SettingsSection::Music);

    view.select(SettingsSection::General);
    SidebarItem* last = view.sidebar()->item(SettingsSections::all().back());
    last->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(last->hasFocus());
    QTest::keyClick(last, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(view.detail()->page()->isAncestorOf(next)) << next->metaObject()->className();
    QAccessibleInterface* reached = QAccessible::queryAccessibleInterface(next);
    EXPECT_FALSE(reached->text(QAccessible::Name).isEmpty()) << next->metaObject()->className();
    int focused = 0;
    for (QWidget* widget : view.findChildren<QWidget*>())
        focused += QAccessible::queryAccessibleInterface(widget)->state().focused;
    EXPECT_EQ(focused, 1);
}

// To the keyboard the sidebar is one list: one Tab stop, the entry chosen, where the arrows move along
// the entries and choose them, Tab goes on to the page and Shift+Tab comes back. Return presses a page's
// button as Space does, and a page that the router takes away hands the keyboard to the new entry.
TEST(SettingsWindow, TheSidebarIsOneListAndReturnPressesButtons)
{
    SettingsRouter router;
    int presses = 0;
    SettingsWindowView view(SettingsSection::General, router, [&](SettingsSection section, QWidget* parent) {
        auto* page = new QWidget(parent);
        auto* layout = new QVBoxLayout(page);
        auto* plain = new QPushButton(SettingsSections::title(section), page);
        plain->setObjectName(QStringLiteral("plain"));
        plain->setFocusPolicy(Qt::TabFocus);
        QObject::connect(plain, &QPushButton::clicked, [&presses] { ++presses; });
        auto* checkable = new QPushButton(QStringLiteral("Segment"), page);
        checkable->setObjectName(QStringLiteral("checkable"));
        checkable->setCheckable(true);
        checkable->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(plain);
        layout->addWidget(checkable);
        return page;
    });
    const auto button = [&view](const char* name) {
        return view.detail()->page()->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    view.resize(920, 660);
    view.show();
    QApplication::setActiveWindow(&view);
    SettingsSidebar* sidebar = view.sidebar();
    const auto tabStops = [&] {
        QList<SettingsSection> stops;
        for (SettingsSection each : SettingsSections::all()) {
            if (sidebar->item(each)->focusPolicy() & Qt::TabFocus)
                stops << each;
            EXPECT_TRUE(QAccessible::queryAccessibleInterface(sidebar->item(each))->state().focusable);
        }
        return stops;
    };
    EXPECT_EQ(tabStops(), QList{SettingsSection::General});
    SidebarItem* general = sidebar->item(SettingsSection::General);
    general->setFocus(Qt::TabFocusReason);
    const auto key = [](Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), code, modifiers);
    };
    const struct {
        Qt::Key key;
        SettingsSection lands;
    } moves[] = {{Qt::Key_Up, SettingsSection::General},   {Qt::Key_Down, SettingsSection::Crypto},
                 {Qt::Key_Down, SettingsSection::Alerts},  {Qt::Key_End, SettingsSection::About},
                 {Qt::Key_Down, SettingsSection::About},   {Qt::Key_Up, SettingsSection::Privacy},
                 {Qt::Key_Home, SettingsSection::General}, {Qt::Key_Right, SettingsSection::General}};
    for (const auto& move : moves) {
        key(move.key);
        SCOPED_TRACE(SettingsSections::rawValue(move.lands).toStdString());
        EXPECT_EQ(view.currentSection(), move.lands) << "the arrows choose";
        EXPECT_EQ(QApplication::focusWidget(), sidebar->item(move.lands)) << "and the keyboard goes along";
        EXPECT_EQ(tabStops(), QList{move.lands});
    }
    QPushButton* plain = button("plain");
    QPushButton* checkable = button("checkable");
    ASSERT_TRUE(plain && checkable);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), plain) << "Tab leaves the sidebar for the page";
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), general) << "Shift+Tab comes back to the entry chosen";

    // Return presses a button as Space does; a checkable one (a segment, a switch) keeps Space alone.
    plain->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(presses, 2);
    checkable->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    EXPECT_FALSE(checkable->isChecked());

    // A page's own way to another page (the router): the keyboard comes to that page's entry.
    plain->setFocus(Qt::TabFocusReason);
    router.setPendingSection(SettingsSection::Notifications);
    EXPECT_EQ(view.currentSection(), SettingsSection::Notifications);
    EXPECT_EQ(QApplication::focusWidget(), sidebar->item(SettingsSection::Notifications));
}

// The focus ring is the keyboard's: Tab and the arrows draw it, and an entry chosen with the pointer takes
// the keyboard along without one, also when the click comes before the window has the keyboard back. The
// entry that had the ring draws it no more.
TEST(SettingsWindow, TheSidebarsFocusRingShowsOnlyWhereTheKeyboardWent)
{
    Window f;
    f.window.present(kVisible);
    QApplication::setActiveWindow(&f.window); // as the desktop does once the window shows
    SettingsSidebar* sidebar = f.window.view()->sidebar();
    // Which entries draw a ring, as painted: the ring runs along an entry's edge, where nothing else is
    // drawn on an entry that is neither hovered nor selected (the highlight is the sidebar's).
    const auto ringed = [sidebar] {
        QList<SettingsSection> drawn;
        for (SettingsSection section : SettingsSections::all()) {
            SidebarItem* entry = sidebar->item(section);
            QImage image(entry->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            entry->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            if (qAlpha(image.pixel(1, entry->height() / 2)) > 100)
                drawn << section;
        }
        return drawn;
    };
    const auto click = [](SidebarItem* entry) {
        QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, entry->rect().center());
    };
    SidebarItem* general = sidebar->item(SettingsSection::General);
    SidebarItem* music = sidebar->item(SettingsSection::Music);

    general->setFocus(Qt::TabFocusReason); // as Tab brings the keyboard
    EXPECT_EQ(ringed(), QList{SettingsSection::General}) << "Tab brings the ring";

    click(music);
    EXPECT_EQ(f.section(), SettingsSection::Music);
    EXPECT_EQ(QApplication::focusWidget(), music) << "the keyboard goes with the choice";
    EXPECT_EQ(ringed(), QList<SettingsSection>()) << "General keeps no ring, Music shows none for a click";
    QTest::keyClick(music, Qt::Key_Up);
    const SettingsSection above = f.section();
    ASSERT_NE(above, SettingsSection::Music);
    EXPECT_EQ(ringed(), QList{above}) << "the arrows bring it back";

    // A click in the window while another is active: the window gets the keyboard back after the click.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    click(general);
    QApplication::setActiveWindow(&f.window);
    EXPECT_EQ(f.section(), SettingsSection::General);
    EXPECT_EQ(QApplication::focusWidget(), general);
    EXPECT_EQ(ringed(), QList<SettingsSection>()) << "the entry that had it keeps no ring";
}

// The hover band follows the pointer even when an entry is not told it was left: the pointer moving on
// over the sidebar, or leaving the window, clears it.
TEST(SettingsWindow, SidebarHoverBandClearsWhenThePointerIsGone)
{
    SettingsRouter router;
    SettingsWindowView view(SettingsSection::General, router);
    view.resize(920, 660);
    view.show();
    SettingsSidebar* sidebar = view.sidebar();
    SidebarItem* music = sidebar->item(SettingsSection::Music);
    SidebarItem* about = sidebar->item(SettingsSection::About);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(music, &enter);
    ASSERT_TRUE(music->isHovered());
    // The next position the sidebar sees is on About: Music's leave was lost.
    const QPointF onAbout = QPointF(about->geometry().center());
    QMouseEvent move(QEvent::MouseMove, onAbout, sidebar->mapToGlobal(onAbout), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(sidebar, &move);
    EXPECT_FALSE(music->isHovered());
    EXPECT_TRUE(about->isHovered());
    // The pointer leaves the window at once.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view.window(), &leave);
    EXPECT_FALSE(about->isHovered());
    QCoreApplication::sendEvent(music, &enter);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(view.window(), &deactivate);
    EXPECT_FALSE(music->isHovered());
}

TEST(SettingsWindow, ReducedMotionFadesThePageBriefly)
{
    SettingsRouter router;
    SettingsWindowView view(SettingsSection::General, router,
                            [](SettingsSection, QWidget* parent) { return new QWidget(parent); });
    view.resize(920, 660);
    view.show();
    view.setAccessibility({false, true, false});
    view.sidebar()->item(SettingsSection::About)->click();
    EXPECT_TRUE(view.detail()->isTransitioning());
    EXPECT_DOUBLE_EQ(view.detail()->transitionMotion().duration, 0.12);
    view.setAccessibility({});
    view.sidebar()->item(SettingsSection::Music)->click();
    // Otherwise the page comes in on its spring (response 0.3 s, critically damped): fast at first, easing
    // into its place, at rest within a thousandth after 441 ms.
    const TweenMotion& motion = view.detail()->transitionMotion();
    EXPECT_DOUBLE_EQ(motion.duration, 0.441);
    EXPECT_NEAR(motion.curve(0.2205), 1 - (1 + 4.6188) * std::exp(-4.6188), 1e-3);
    EXPECT_GT(motion.curve(0.11025), 0.5) << "more than half the way in a quarter of the time";
    EXPECT_NEAR(motion.curve(0.441), 1.0, 1e-3);
}
