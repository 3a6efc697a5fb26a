/*
 * Exercises the desktop shell around the notch: the status icon, its menu, the global shortcut and
 * the requests they pass on. A small rig builds the shell on temporary settings, fake hot keys and
 * callbacks that read plain fields or log a word. A test sets the state, calls install(), acts
 * through a menu entry, a key press or a setting, and then looks at the log, the recorded toggles
 * or the shell's own getters. The settings router is one shared object, so the rig clears its
 * pending section at the end to keep one test from affecting the next.
 */
#include "app/ui/AppShell.h"
#include "app/ui/SettingsWindow.h"
#include "platform/DesktopShortcut.h"
#include "platform/HotKeys.h"
#include "power/KeepAwakeController.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "support/FakeDesktopShortcut.h"
#include "support/PrivateBus.h"
#include "support/StatusNotifierPeers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

using namespace lumrik;

namespace {

// The texts are decoded as UTF-8 because some menu titles end in the single character "…", which
// would come out garbled as Latin-1.
QStringList strings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

NotchScreen display(const char* id, QRectF frame, bool main)
{
    NotchScreen screen;
    screen.screenID = QString::fromLatin1(id);
    screen.frame = frame;
    screen.visibleFrame = frame;
    screen.isMain = main;
    return screen;
}

// The displays touch at x = 1920, so that column is the edge case of the pointer rule.
const QList<NotchScreen> kTwoDisplays{display("A", QRectF(0, 0, 1920, 1080), true),
                                      display("B", QRectF(1920, 0, 1280, 1024), false)};

// The order of the members is part of the design. Whatever the services refer to is declared above
// shell, so it exists before the shell is built and is destroyed after it.
struct Shell {
    // Without a bus the shell uses the plain tray icon. A test that passes one gets the path
    // through a status notifier watcher, and the folder is where the icon file is written for its
    // host.
    explicit Shell(std::optional<QDBusConnection> bus = std::nullopt, QString iconFolder = {})
        : notifierBus(std::move(bus)), statusIconFolder(std::move(iconFolder))
    {
        QObject::connect(&shell, &AppShell::toggleNotchRequested,
                         [this](const std::optional<QString>& display) { toggles << display; });
    }

    std::optional<QDBusConnection> notifierBus;
    QString statusIconFolder;
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    test::FakeHotKeys keys;
    // The callbacks read these fields each time they are called, so a test can change them after
    // install() and see the effect the next time the shell asks.
    QPoint pointer{100, 100};
    bool notchOpen = false;
    bool updatesOn = true;
    bool feedbackOn = true;
    QStringList calls;
    QList<std::optional<QString>> toggles;
    KeepAwakeController keepAwake;
    AppShell shell{AppShell::Services{
        settings,
        keys,
        [] { return kTwoDisplays; },
        [this] { return pointer; },
        [this] { return notchOpen; },
        [this] { return updatesOn; },
        [this] { calls << QStringLiteral("update check"); },
        [this] { calls << QStringLiteral("share card"); },
        [this] { calls << QStringLiteral("feedback form"); },
        [this] { return feedbackOn; },
        keepAwake,
        [this] { calls << QStringLiteral("terminate"); },
        notifierBus,
        statusIconFolder,
    }};

    // A pending section would otherwise stay in the shared router and show up in a later test that
    // expects none.
    ~Shell() { SettingsRouter::shared().setPendingSection(std::nullopt); }

    // Calls the same hook as an opening menu, then lists the entries. Separators appear as "---",
    // so a test can also check where the groups end.
    QStringList menuTitles()
    {
        QStringList titles;
        shell.menuNeedsUpdate(shell.statusMenu());
        for (QAction* action : shell.statusMenu()->actions())
            titles << (action->isSeparator() ? QStringLiteral("---") : action->text());
        return titles;
    }
    // Rebuilds the menu on each call, so use the returned action right away and not after another
    // call to item() or menuTitles(). The title must match exactly; with the notch open, for
    // instance, "Open Notch" finds nothing and the result is null.
    QAction* item(const QString& title)
    {
        shell.menuNeedsUpdate(shell.statusMenu());
        for (QAction* action : shell.statusMenu()->actions()) {
            if (action->text() == title)
                return action;
        }
        return nullptr;
    }
    // The display the first toggle request named.
    std::optional<QString> toggleObject() const { return toggles.isEmpty() ? std::nullopt : toggles.front(); }
};

} // namespace

TEST(AppShell, StatusItemFollowsTheMenuBarIconSetting)
{
    Shell f;
    EXPECT_EQ(f.shell.statusItem(), nullptr) << "nothing before install";
    f.shell.install();
    f.shell.install();
    ASSERT_NE(f.shell.statusItem(), nullptr);
    EXPECT_EQ(f.shell.statusItem()->contextMenu(), f.shell.statusMenu());
    EXPECT_EQ(f.shell.statusItem()->toolTip(), QStringLiteral("Lumrik"));
    EXPECT_TRUE(f.shell.statusMenu()->actions().isEmpty()) << "entries are added when the menu opens";

    f.settings.menuBarIconEnabled.set(false);
    EXPECT_EQ(f.shell.statusItem(), nullptr) << "removed at once";
    EXPECT_EQ(f.shell.statusMenu(), nullptr);
    EXPECT_FALSE(f.shell.statusItemFrame());

    f.settings.menuBarIconEnabled.set(true);
    ASSERT_NE(f.shell.statusItem(), nullptr);
    EXPECT_TRUE(f.shell.statusMenu()->actions().isEmpty()) << "a fresh, empty menu";
}

TEST(AppShell, StatusNotifierHostsShowTheSymbolicIconAndTheTrayTakesOverWhenTheyGo)
{
    // The private bus keeps the watcher of the desktop the tests run on out of the picture. The
    // test's own watcher is started before install(), so the shell finds it at once and does not
    // begin with a tray icon.
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    QTemporaryDir icons;
    auto watcher = std::make_unique<test::TestWatcher>(bus.address());
    Shell f(bus.connection(), icons.path());
    f.shell.install();
    EXPECT_EQ(f.shell.statusItem(), nullptr) << "no tray icon while the watcher answers";
    // Registering with the watcher takes a round trip over D-Bus, so the result is waited for.
    ASSERT_TRUE(test::waitUntil([&] { return f.shell.showsOnNotifierHost(); }));
    EXPECT_EQ(f.shell.statusItem(), nullptr);
    ASSERT_EQ(watcher->items.size(), 1);
    // This differs from the tray menu, which stays empty until it opens. A host reads the exported
    // menu over the bus and needs entries to read.
    EXPECT_FALSE(f.shell.statusMenu()->actions().isEmpty()) << "the exported menu has its entries at once";

    test::TestHost host(bus.address());
    const QString service = watcher->items.first();
    const QString iconName = host.itemProperty(service, QStringLiteral("IconName")).toString();
    // The host receives a name, not a picture, and looks it up in the icon theme. The SVG
    // therefore has to lie under hicolor in the given folder with exactly this name.
    EXPECT_EQ(iconName, QStringLiteral("lumrik-status-symbolic"));
    EXPECT_TRUE(QFile::exists(icons.path() + QStringLiteral("/hicolor/scalable/apps/") + iconName +
                              QStringLiteral(".svg")));
    // Item 0 is the root of a D-Bus menu, so this is the call a host makes before it shows the top
    // level.
    const QDBusMessage opened =
        host.call(service, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                  QStringLiteral("AboutToShow"), {0});
    EXPECT_EQ(opened.type(), QDBusMessage::ReplyMessage) << "the host opens the shell's menu";

    // Destroying the watcher takes it off the bus. The shell has to notice that by itself and go
    // back to the tray, or the user would be left without an icon.
    watcher.reset();
    ASSERT_TRUE(test::waitUntil([&] { return f.shell.statusItem() != nullptr; }))
        << "the tray icon comes back";
    EXPECT_EQ(f.shell.statusItem()->contextMenu(), f.shell.statusMenu());
    EXPECT_FALSE(f.shell.showsOnNotifierHost());

    watcher = std::make_unique<test::TestWatcher>(bus.address());
    ASSERT_TRUE(test::waitUntil([&] { return f.shell.showsOnNotifierHost(); }))
        << "a new watcher takes the item";
    EXPECT_EQ(f.shell.statusItem(), nullptr);

    f.settings.menuBarIconEnabled.set(false);
    EXPECT_EQ(f.shell.notifierItem(), nullptr) << "switched off, the item goes";
    EXPECT_EQ(f.shell.statusMenu(), nullptr);
}

TEST(AppShell, OpenNotchShortcutRegistersUnderIdOneAndReportsRefusal)
{
    Shell f;
    f.settings.globalShortcut.set(
        ShortcutSpec{45, ShortcutSpec::kOption | ShortcutSpec::kCommand, QStringLiteral("N")});
    f.shell.install();
    ASSERT_FALSE(f.keys.calls.isEmpty());
    // Id 1, then key code 45, then the Option and Command flags combined into one number.
    EXPECT_EQ(f.keys.calls.last(), QStringLiteral("grab 1 45 180000"));
    EXPECT_FALSE(f.shell.shortcutRegistrationFailed());

    // Assigning the same shortcut registers it again.
    f.keys.refuseWith = 9;
    // The value does not change, so this works only because assigning a setting notifies even when
    // the value is the same. With the fake now refusing, the new attempt fails and raises the
    // flag.
    f.settings.globalShortcut.set(f.settings.globalShortcut());
    EXPECT_TRUE(f.shell.shortcutRegistrationFailed());
    EXPECT_NE(f.shell.statusItem(), nullptr) << "the status item is unaffected";

    f.keys.refuseWith = 0;
    // Writing the icon setting back unchanged makes the shell go through its registrations again,
    // the shortcut included. The fake accepts this time, which clears the failure.
    f.settings.menuBarIconEnabled.set(f.settings.menuBarIconEnabled());
    EXPECT_FALSE(f.shell.shortcutRegistrationFailed()) << "until the next successful registration";
    f.keys.calls.clear();
    f.settings.globalShortcutEnabled.set(false);
    // The whole list is compared, so a release followed by another grab would fail here.
    EXPECT_EQ(f.keys.calls, QStringList{QStringLiteral("release 1")});
    EXPECT_FALSE(f.shell.shortcutRegistrationFailed()) << "nothing to register is no failure";
    EXPECT_FALSE(f.shell.hotkey().isRegistered());
}

TEST(AppShell, ShortcutTogglesTheNotchUnderThePointer)
{
    Shell f;
    f.shell.install();
    f.pointer = QPoint(500, 500);
    f.keys.press(GlobalHotkey::kOpenNotch);
    // Runs the posted events, so that a toggle request that was queued has arrived before it is
    // counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(f.toggles.size(), 1);
    ASSERT_TRUE(f.toggleObject());
    EXPECT_EQ(*f.toggleObject(), QStringLiteral("A"));

    // By default only the main display gets a notch: the pointer on the other one aims at it.
    f.toggles.clear();
    f.pointer = QPoint(2500, 300);
    f.keys.press(GlobalHotkey::kOpenNotch);
    QCoreApplication::processEvents();
    EXPECT_EQ(*f.toggleObject(), QStringLiteral("A"));
}

// The bare geometric rule, which knows nothing of the displays that get a notch. The same spot on
// the second display gives B here, while the shortcut test above ends up at A.
TEST(AppShell, PointerScreenRule)
{
    const struct {
        QPointF pointer;
        QList<NotchScreen> screens;
        std::optional<QString> expected;
    } cases[] = {
        {{10, 10}, kTwoDisplays, QStringLiteral("A")},
        {{2000, 500}, kTwoDisplays, QStringLiteral("B")},
        {{1920, 0}, kTwoDisplays, QStringLiteral("B")},
        {{5000, 5000}, kTwoDisplays, QStringLiteral("A")},
        {{2000, 500}, {kTwoDisplays[1], kTwoDisplays[0]}, QStringLiteral("B")},
        {{10, 10}, {kTwoDisplays[1]}, QStringLiteral("B")},
        {{10, 10}, {}, std::nullopt},
    };
    // The point (1920, 0) lies on the border of both frames, and QRectF::contains() counts edges
    // as inside, so that test alone would find A first. (5000, 5000) is on no display and falls
    // back to the main one. With just B in the list, which is not main, B is still the answer, and
    // an empty list gives none.
    for (const auto& c : cases)
        EXPECT_EQ(AppShell::pointerScreenID(c.screens, c.pointer), c.expected) << c.pointer.x();
}

TEST(AppShell, MenuIsRebuiltEachTimeItOpens)
{
    Shell f;
    f.shell.install();
    const QStringList expected = strings({"Lumrik", "---", "Open Notch", "Keep Awake", "Price Alerts…",
                                          "Welcome Tour…", "Share Your Notch…", "Send Feedback…",
                                          "Check for Updates…", "---", "Settings…", "Quit Lumrik"});
    EXPECT_EQ(f.menuTitles(), expected);
    EXPECT_EQ(f.menuTitles(), expected) << "opening twice rebuilds, never appends";
    // Objects released with deleteLater() go away only when an event loop handles the deletion,
    // and none runs here. Without this line the submenus of both openings would still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.shell.statusMenu()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 1)
        << "the last opening's submenu is gone";
    // The first entry is a heading with the program's name and cannot be chosen.
    EXPECT_FALSE(f.item(QStringLiteral("Lumrik"))->isEnabled());
    EXPECT_EQ(f.item(QStringLiteral("Settings…"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(f.item(QStringLiteral("Quit Lumrik"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    ASSERT_NE(f.item(QStringLiteral("Keep Awake"))->menu(), nullptr);

    f.notchOpen = true;
    f.updatesOn = false;
    const QStringList titles = f.menuTitles();
    // Index 2 follows the heading and its separator. The entry keeps its place and changes only
    // its title.
    EXPECT_EQ(titles[2], QStringLiteral("Close Notch"));
    EXPECT_FALSE(titles.contains(QStringLiteral("Check for Updates…")));
    // With the update entry left out, the separator follows the feedback entry directly, so no
    // blank entry is left behind.
    EXPECT_EQ(titles[titles.indexOf(QStringLiteral("Send Feedback…")) + 1], QStringLiteral("---"));

    // A build without a site to send to does not offer feedback it could never deliver.
    f.feedbackOn = false;
    EXPECT_FALSE(f.menuTitles().contains(QStringLiteral("Send Feedback…")));
}

TEST(AppShell, ToggleItemShowsOneCharacterShortcuts)
{
    // A menu can show the shortcut only if the label is a single character and at least one known
    // modifier is set. Option becomes Alt and Command becomes Meta. The flag 0x800000 is not a
    // known modifier: alone it counts as none, and next to Control it is dropped, which leaves
    // Ctrl+N.
    const quint32 optionCommand = ShortcutSpec::kOption | ShortcutSpec::kCommand;
    const struct {
        bool enabled;
        ShortcutSpec shortcut;
        std::optional<QKeySequence> expected;
    } cases[] = {
        {true, {45, optionCommand, QStringLiteral("N")}, QKeySequence(Qt::ALT | Qt::META | Qt::Key_N)},
        {false, {45, optionCommand, QStringLiteral("N")}, std::nullopt},
        {true, {49, optionCommand, QStringLiteral("Space")}, std::nullopt},
        {true, {45, 0, QStringLiteral("N")}, std::nullopt},
        {true, {45, 0x800000, QStringLiteral("N")}, std::nullopt},
        {true,
         {45, ShortcutSpec::kControl | 0x800000, QStringLiteral("N")},
         QKeySequence(Qt::CTRL | Qt::Key_N)},
        {true, {45, optionCommand, QString()}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppShell::toggleKeyEquivalent(c.enabled, c.shortcut), c.expected)
            << c.shortcut.label.toStdString();

    Shell f;
    f.settings.globalShortcut.set(ShortcutSpec{45, optionCommand, QStringLiteral("N")});
    f.shell.install();
    // The same rule seen through the real menu, from the setting to the action.
    EXPECT_EQ(f.item(QStringLiteral("Open Notch"))->shortcut(), QKeySequence(Qt::ALT | Qt::META | Qt::Key_N));
    // The menu and the shortcut field spell it the one Linux way.
    EXPECT_EQ(f.item(QStringLiteral("Open Notch"))->shortcut().toString(QKeySequence::NativeText),
              f.settings.globalShortcut().displayString());
    EXPECT_EQ(f.settings.globalShortcut().displayString(), QStringLiteral("Meta+Alt+N"));
    f.settings.globalShortcutEnabled.set(false);
    // Switching the shortcut off removes the key from the entry but not the entry itself.
    EXPECT_TRUE(f.item(QStringLiteral("Open Notch"))->shortcut().isEmpty());
}

TEST(AppShell, MenuEntriesPostTheirRequests)
{
    Shell f;
    f.shell.install();
    auto& router = SettingsRouter::shared();
    // The spies are connected before the first entry is triggered and keep counting, so the
    // expected numbers below are running totals.
    QSignalSpy settingsRequests(&router, &SettingsRouter::windowRequested);
    QSignalSpy welcomes(&f.shell, &AppShell::onboardingRequested);

    f.item(QStringLiteral("Open Notch"))->trigger();
    EXPECT_EQ(*f.toggleObject(), QStringLiteral("A"));

    f.item(QStringLiteral("Settings…"))->trigger();
    EXPECT_EQ(settingsRequests.count(), 1);
    // The plain settings entry asks for the window without naming a page. No window listens in
    // this test, so a section that is named, as in the next steps, stays pending and can be read
    // back.
    EXPECT_EQ(router.pendingSection(), std::nullopt);

    f.item(QStringLiteral("Price Alerts…"))->trigger();
    EXPECT_EQ(settingsRequests.count(), 2);
    EXPECT_EQ(router.pendingSection(), SettingsSection::Alerts);

    // This entry does two things: it requests the settings window on the About page and calls the
    // feedback callback, which is why "feedback form" heads the log checked at the end.
    f.item(QStringLiteral("Send Feedback…"))->trigger();
    EXPECT_EQ(settingsRequests.count(), 3);
    EXPECT_EQ(router.pendingSection(), SettingsSection::About);

    f.item(QStringLiteral("Welcome Tour…"))->trigger();
    EXPECT_EQ(welcomes.count(), 1);

    f.item(QStringLiteral("Share Your Notch…"))->trigger();
    f.item(QStringLiteral("Check for Updates…"))->trigger();
    f.item(QStringLiteral("Quit Lumrik"))->trigger();
    // The log is in the order of the triggers. Settings, alerts and the tour leave nothing in it
    // because they go out as signals.
    EXPECT_EQ(f.calls, strings({"feedback form", "share card", "update check", "terminate"}));
}

TEST(AppShell, AlertsAndFeedbackOpenTheSettingsWindowOnTheirPages)
{
    Shell f;
    f.shell.install();
    // The pages are empty widgets, as only the choice of the section matters here.
    SettingsWindow window(SettingsRouter::shared(),
                          {[](SettingsSection, QWidget* parent) { return new QWidget(parent); }, {}});
    // The window is also the context object of the connection, which ends with it. The router
    // outlives this test, and without that context a later request would call into a destroyed
    // window.
    QObject::connect(&SettingsRouter::shared(), &SettingsRouter::windowRequested, &window,
                     [&window] { window.present(QRect(0, 0, 1920, 1080)); });

    f.item(QStringLiteral("Price Alerts…"))->trigger();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.view()->currentSection(), SettingsSection::Alerts);

    f.item(QStringLiteral("Send Feedback…"))->trigger();
    EXPECT_EQ(window.view()->currentSection(), SettingsSection::About) << "the open window switches at once";
    EXPECT_EQ(f.calls, QStringList{QStringLiteral("feedback form")});
    // An open window takes the section it is sent to out of the router, so the next plain opening
    // is not led to the same page again.
    EXPECT_EQ(SettingsRouter::shared().pendingSection(), std::nullopt);
}

// Where the desktop holds the shortcut (a Wayland session), it is asked to, on GNOME only once the user
// agreed; while it holds it the X11 grab is let go, so one press never toggles twice, and its presses
// toggle the notch as the grab's do.
TEST(AppShell, TheDesktopHoldsTheShortcutInPlaceOfTheGrab)
{
    // Both ways go through the same steps, each with a new shell; they differ only where GNOME
    // needs the user's consent.
    for (const DesktopShortcut::Way way :
         {DesktopShortcut::Way::Portal, DesktopShortcut::Way::GnomeKeybinding}) {
        const bool gnome = way == DesktopShortcut::Way::GnomeKeybinding;
        SCOPED_TRACE(gnome ? "GNOME" : "portal");
        Shell f;
        test::FakeDesktopShortcut desktop(way);
        // Set before install(), so that the first registration already asks the desktop.
        f.shell.setDesktopShortcut(&desktop);
        f.shell.install();
        const QString hold = QStringLiteral("hold 45 180000");
        // Without consent GNOME is told to let go instead of being left alone, while the portal is
        // asked to hold the shortcut right away.
        EXPECT_EQ(desktop.asked, QStringList{gnome ? QStringLiteral("let go") : hold});
        EXPECT_TRUE(f.shell.hotkey().isRegistered()) << "the grab stays until the desktop holds it";

        if (gnome) {
            desktop.asked.clear();
            // This setting records the consent. Turning it on sends the request at once, with no
            // new install().
            f.settings.desktopShortcutAdded.set(true);
            EXPECT_EQ(desktop.asked, QStringList{hold});
        }
        // The grab is given up on this answer, not on the request, so the shortcut keeps working
        // while the desktop decides. An unregistered grab is then no failure.
        desktop.answer(DesktopShortcut::Status::Held);
        EXPECT_FALSE(f.shell.hotkey().isRegistered());
        EXPECT_FALSE(f.shell.shortcutRegistrationFailed());
        Q_EMIT desktop.pressed();
        // Exactly one toggle for one press, as the grab no longer listens.
        ASSERT_EQ(f.toggles.size(), 1);

        // The shortcut off: the desktop lets go of it and no grab comes back.
        desktop.asked.clear();
        f.settings.globalShortcutEnabled.set(false);
        EXPECT_EQ(desktop.asked, QStringList{QStringLiteral("let go")});
        // Here the grab is missing because the shortcut is off. The refusal further down shows the
        // opposite case, where the shortcut is wanted and the grab has to step in.
        EXPECT_FALSE(f.shell.hotkey().isRegistered());
        // On again, and the desktop refuses: the grab comes back.
        desktop.asked.clear();
        f.settings.globalShortcutEnabled.set(true);
        EXPECT_EQ(desktop.asked, QStringList{hold});
        desktop.answer(DesktopShortcut::Status::Refused);
        EXPECT_TRUE(f.shell.hotkey().isRegistered());
        if (gnome) {
            desktop.asked.clear();
            // Withdrawing the consent makes the desktop let go even though the shortcut itself is
            // still switched on.
            f.settings.desktopShortcutAdded.set(false);
            EXPECT_EQ(desktop.asked, QStringList{QStringLiteral("let go")}) << "turned off, it is taken out";
        }
    }
}
