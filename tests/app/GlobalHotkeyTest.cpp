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
    NotificationCenter center;
    GlobalHotkey hotkey({GlobalHotkey::kOpenNotch, QStringLiteral("OpenNotchShortcutPressed")}, keys, center);
    EXPECT_TRUE(hotkey.registerShortcut(spec(ShortcutSpec::kCommand | 0x800000 /* function key */)));
    EXPECT_TRUE(hotkey.isRegistered());
    EXPECT_TRUE(hotkey.registerShortcut(spec(0x800000 | 0x10000 /* function and caps lock only */)));
    EXPECT_FALSE(hotkey.isRegistered());
    EXPECT_TRUE(hotkey.registerShortcut(spec(ShortcutSpec::kCommand, "")));
    EXPECT_TRUE(hotkey.registerShortcut(std::nullopt));
    hotkey.unregister();
    EXPECT_EQ(keys.calls, (QStringList{QStringLiteral("grab 1 45 100000"), QStringLiteral("release 1")}))
        << "modifiers reach the desktop masked to the four keys";
}

TEST(GlobalHotkey, RefusalIsLoggedAndReportedThenALaterRegistrationWorks)
{
    static QStringList messages;
    messages.clear();
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { messages << m; });
    FakeHotKeys keys;
    NotificationCenter center;
    GlobalHotkey hotkey({GlobalHotkey::kColorPicker, QStringLiteral("ColorPickerShortcutPressed")}, keys,
                        center);
    keys.refuseWith = 10;
    EXPECT_FALSE(hotkey.registerShortcut(spec(ShortcutSpec::kCommand | ShortcutSpec::kShift)));
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Global shortcut 5 registration failed (10)")});
    EXPECT_FALSE(hotkey.isRegistered());
    keys.refuseWith = 0;
    EXPECT_TRUE(hotkey.registerShortcut(spec(ShortcutSpec::kCommand | ShortcutSpec::kShift)));
}

TEST(GlobalHotkey, APressPostsOnlyItsOwnersNotificationAfterTheEvent)
{
    FakeHotKeys keys;
    NotificationCenter center;
    test::NotificationRecorder posted(center);
    int opened = 0;
    GlobalHotkey open({GlobalHotkey::kOpenNotch, {}, [&opened] { ++opened; }}, keys, center);
    GlobalHotkey quit({GlobalHotkey::kQuitAll, QStringLiteral("QuitAllShortcutPressed")}, keys, center);
    ASSERT_TRUE(open.registerShortcut(spec(ShortcutSpec::kCommand)));
    ASSERT_TRUE(quit.registerShortcut(spec(ShortcutSpec::kOption)));
    keys.press(GlobalHotkey::kQuitAll);
    EXPECT_TRUE(posted.names().isEmpty()) << "delivered after the key event has been handled";
    QCoreApplication::processEvents();
    EXPECT_EQ(posted.names(), QStringList{QStringLiteral("QuitAllShortcutPressed")});
    EXPECT_TRUE(posted.notifications()[0].userInfo.isEmpty());
    EXPECT_EQ(opened, 0);
    keys.press(GlobalHotkey::kOpenNotch);
    EXPECT_EQ(opened, 0) << "a handler too runs after the key event";
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(posted.names().size(), 1) << "a handler posts nothing";
}

TEST(X11HotKeys, ModifiersAndKeysMapToX11)
{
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
