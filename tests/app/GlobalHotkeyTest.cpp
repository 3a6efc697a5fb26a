/*
 * Checks how a shortcut is registered, refused and answered, against fake keys that record grabs
 * and releases as text, and how key codes and modifiers translate to X11. Each hotkey under test
 * is made with an id, an action and the fake; a press is sent to the fake by id, and the matching
 * action runs once the event loop turns.
 */
#include "app/GlobalHotkey.h"
#include "platform/HotKeys.h"
#include "platform/linux/X11HotKeys.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace lumrik;

namespace {

using test::FakeHotKeys;

ShortcutSpec spec(quint32 modifiers, const char* label = "⌘N")
{
    return ShortcutSpec{45, modifiers, QString::fromUtf8(label)};
}

} // namespace

TEST(GlobalHotkey, NothingToRegisterDropsTheOldRegistration)
{
    FakeHotKeys keys;
    GlobalHotkey hotkey(
        GlobalHotkey::kOpenNotch, [] {}, keys);
    EXPECT_TRUE(hotkey.registerShortcut(spec(ShortcutSpec::kCommand | 0x800000 /* function key */)));
    EXPECT_TRUE(hotkey.isRegistered());
    // Masking leaves no modifier here, so the call succeeds without a grab and lets go of the one
    // held.
    EXPECT_TRUE(hotkey.registerShortcut(spec(0x800000 | 0x10000 /* function and caps lock only */)));
    EXPECT_FALSE(hotkey.isRegistered());
    // Neither an empty label nor a missing shortcut is grabbed; with nothing held, these two calls
    // and unregister() add no second release to the list below.
    EXPECT_TRUE(hotkey.registerShortcut(spec(ShortcutSpec::kCommand, "")));
    EXPECT_TRUE(hotkey.registerShortcut(std::nullopt));
    hotkey.unregister();
    EXPECT_EQ(keys.calls, (QStringList{QStringLiteral("grab 1 45 100000"), QStringLiteral("release 1")}))
        << "modifiers reach the desktop masked to the four keys";
}

TEST(GlobalHotkey, RefusalIsLoggedAndReportedThenALaterRegistrationWorks)
{
    // Static because a Qt message handler is a plain function pointer, so its lambda can capture
    // nothing; cleared because it outlives one run of the test.
    static QStringList messages;
    messages.clear();
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { messages << m; });
    FakeHotKeys keys;
    GlobalHotkey hotkey(
        GlobalHotkey::kColorPicker, [] {}, keys);
    keys.refuseWith = 10;
    EXPECT_FALSE(hotkey.registerShortcut(spec(ShortcutSpec::kCommand | ShortcutSpec::kShift)));
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Global shortcut 5 registration failed (10)")});
    EXPECT_FALSE(hotkey.isRegistered());
    keys.refuseWith = 0;
    EXPECT_TRUE(hotkey.registerShortcut(spec(ShortcutSpec::kCommand | ShortcutSpec::kShift)));
}

TEST(GlobalHotkey, APressReachesOnlyItsOwnerAfterTheEvent)
{
    // Keys and counters are declared before the hotkeys that refer to them, so they are destroyed
    // after them.
    FakeHotKeys keys;
    int opened = 0;
    int quitPresses = 0;
    int pickPresses = 0;
    GlobalHotkey open(
        GlobalHotkey::kOpenNotch, [&] { ++opened; }, keys);
    GlobalHotkey quit(
        GlobalHotkey::kQuitAll, [&] { ++quitPresses; }, keys);
    GlobalHotkey pick(
        GlobalHotkey::kColorPicker, [&] { ++pickPresses; }, keys);
    ASSERT_TRUE(open.registerShortcut(spec(ShortcutSpec::kCommand)));
    ASSERT_TRUE(quit.registerShortcut(spec(ShortcutSpec::kOption)));
    ASSERT_TRUE(pick.registerShortcut(spec(ShortcutSpec::kShift)));

    keys.press(GlobalHotkey::kQuitAll);
    EXPECT_EQ(quitPresses, 0) << "called after the key event has been handled";
    QCoreApplication::processEvents();
    EXPECT_EQ(quitPresses, 1);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(pickPresses, 0);

    keys.press(GlobalHotkey::kOpenNotch);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(quitPresses, 1);
    EXPECT_EQ(pickPresses, 0);
}

TEST(X11HotKeys, ModifiersAndKeysMapToX11)
{
    // 0x180000 is 0x100000 (command) plus 0x080000 (option), giving 0x40 | 0x08 = 0x48; 0x060000
    // gives control 0x04 | shift 0x01 = 0x05.
    EXPECT_EQ(X11HotKeys::x11Modifiers(0x180000), 0x48) << "command and option: Mod4 and Mod1";
    EXPECT_EQ(X11HotKeys::x11Modifiers(0x060000), 0x05) << "control and shift";
    EXPECT_EQ(X11HotKeys::keysymFor(0x2D), quint32('n'));
    EXPECT_EQ(X11HotKeys::keysymFor(0x31), quint32(' '));
    EXPECT_EQ(X11HotKeys::keysymFor(0x7A), 0xffbeu) << "F1";
    EXPECT_FALSE(X11HotKeys::keysymFor(0x0A).has_value());
    X11HotKeys offscreen;
    EXPECT_FALSE(offscreen.isAvailable());
    EXPECT_NE(offscreen.grab(1, 0x2D, 0x100000), 0) << "no X11 session: refused";
}
