// Runs on a real X server (Xvfb): grabs, presses sent with XTEST through xdotool, and a grab another client
// already holds.
#include "platform/linux/X11HotKeys.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

using namespace lumrik;

TEST(X11HotKeysOnX, APressAnywhereReachesTheGrab)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    X11HotKeys keys;
    ASSERT_TRUE(keys.isAvailable());
    QList<quint32> pressed;
    QObject::connect(&keys, &HotKeys::pressed, [&](quint32 id) { pressed << id; });
    ASSERT_EQ(keys.grab(7, 0x2D, 0x100000 | 0x20000), 0); // Command-Shift-N: Super+Shift+n
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("key"), QStringLiteral("super+shift+n")}),
              0);
    ASSERT_TRUE(test::waitUntil([&] { return !pressed.isEmpty(); }));
    EXPECT_EQ(pressed, QList<quint32>{7});

    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("super+n")});
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(pressed.size(), 1) << "another combination is not ours";

    keys.release(7);
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("super+shift+n")});
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(pressed.size(), 1);
}

// A combination held down is reported once, whether the server sends its key's repeats as presses alone
// (detectable auto-repeat, as Qt asks for) or as a release and a press of the same time; a new press after
// the key was let go counts again, and its time is the one noted.
TEST(X11HotKeysOnX, AHeldCombinationIsReportedOnce)
{
    X11HotKeys keys;
    ASSERT_TRUE(keys.isAvailable());
    QList<quint32> pressed;
    QObject::connect(&keys, &HotKeys::pressed, [&](quint32 id) { pressed << id; });
    ASSERT_EQ(keys.grab(7, 0x2D, 0x100000 | 0x20000), 0); // Super+Shift+n
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(x11->connection());
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 'n');
    ASSERT_TRUE(codes);
    const xcb_keycode_t n = codes[0];
    std::free(codes);
    xcb_key_symbols_free(symbols);
    const auto send = [&keys, n](uint8_t type, xcb_timestamp_t time) {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = n;
        event.time = time;
        event.state = XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT;
        return keys.nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), &event, nullptr);
    };
    EXPECT_TRUE(send(XCB_KEY_PRESS, 1000));
    EXPECT_TRUE(send(XCB_KEY_PRESS, 1660)) << "a repeat is taken, and dropped";
    EXPECT_TRUE(send(XCB_KEY_PRESS, 1700));
    EXPECT_FALSE(send(XCB_KEY_RELEASE, 1800)) << "releases go on to Qt";
    EXPECT_TRUE(send(XCB_KEY_PRESS, 2500));
    EXPECT_FALSE(send(XCB_KEY_RELEASE, 3160));
    EXPECT_TRUE(send(XCB_KEY_PRESS, 3160)) << "a repeat without detectable auto-repeat";
    EXPECT_FALSE(send(XCB_KEY_RELEASE, 3200));
    EXPECT_TRUE(send(XCB_KEY_PRESS, 4000));
    EXPECT_EQ(pressed, (QList<quint32>{7, 7, 7}));
    EXPECT_EQ(keys.lastPressTime(), 4000u);
}

TEST(X11HotKeysOnX, ACombinationHeldByAnotherProgramIsRefused)
{
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 'm');
    ASSERT_TRUE(codes);
    xcb_generic_error_t* error =
        xcb_request_check(other, xcb_grab_key_checked(other, 1, root, XCB_MOD_MASK_4, codes[0],
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);
    std::free(codes);
    xcb_key_symbols_free(symbols);

    X11HotKeys keys;
    EXPECT_EQ(keys.grab(3, 0x2E, 0x100000), XCB_ACCESS) << "BadAccess";
    EXPECT_EQ(keys.grab(4, 0x2E, 0x80000), 0) << "another combination of the key is free";
    xcb_disconnect(other);
}

namespace {

// xmodmap's view of one key code: its keysyms, or puts others on it.
QString keysOf(int code)
{
    QProcess xmodmap;
    xmodmap.start(QStringLiteral("xmodmap"), {QStringLiteral("-pke")});
    xmodmap.waitForFinished(10000);
    const QString prefix = QStringLiteral("keycode %1 =").arg(code, 3);
    for (const QString& line : QString::fromLatin1(xmodmap.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    return {};
}

void setKeys(int code, const QString& keysyms)
{
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("xmodmap"),
                          {QStringLiteral("-e"), QStringLiteral("keycode %1 = %2").arg(code).arg(keysyms)}),
        0);
}

// Whether another program could take Super with the key code (let go at once).
bool otherCanGrab(xcb_keycode_t code)
{
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_generic_error_t* error =
        xcb_request_check(other, xcb_grab_key_checked(other, 1, root, XCB_MOD_MASK_4, code,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    const bool free = error == nullptr;
    std::free(error);
    xcb_disconnect(other); // lets go of a grab it took
    return free;
}

} // namespace

TEST(X11HotKeysOnX, AShortcutFollowsItsKeyToAnotherKeyCode)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xmodmap")).isEmpty())
        GTEST_SKIP() << "xmodmap is needed";
    constexpr int kSpare = 250;
    const int jCode = 44; // Xvfb's layout has j on 44
    const QString j = keysOf(jCode);
    const QString spare = keysOf(kSpare);
    ASSERT_TRUE(j.startsWith(QLatin1String("j"))) << j.toStdString();

    X11HotKeys keys;
    QList<quint32> pressed;
    QObject::connect(&keys, &HotKeys::pressed, [&](quint32 id) { pressed << id; });
    ASSERT_EQ(keys.grab(9, 0x26, 0x100000), 0); // Command-J: Super+j
    EXPECT_FALSE(otherCanGrab(jCode));

    // Super+j as a user types it, until it reaches the grab: that proves the program took the mapping change
    // in (polling the key codes with grabs of another client instead would race the program's own grabs).
    const auto pressUntil = [&](int times) {
        for (int attempt = 0; attempt < 50 && pressed.size() < times; ++attempt) {
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("super+j")});
            test::waitUntil([&] { return pressed.size() >= times; }, 200);
        }
        return pressed.size() == times;
    };

    // j moves to a spare key code: the grab moves with it, and the old key code is let go.
    setKeys(kSpare, QStringLiteral("j J"));
    setKeys(jCode, QString());
    EXPECT_TRUE(pressUntil(1)) << "the key on its new code is ours";
    EXPECT_TRUE(test::waitUntil([&] { return otherCanGrab(jCode); }, 10000)) << "the old key code is let go";
    EXPECT_FALSE(otherCanGrab(kSpare));

    // And back, as when a layout switch is undone.
    setKeys(jCode, j);
    setKeys(kSpare, spare);
    EXPECT_TRUE(pressUntil(2));
    EXPECT_TRUE(test::waitUntil([&] { return otherCanGrab(kSpare); }, 10000));
    EXPECT_FALSE(otherCanGrab(jCode));
    keys.release(9);
    EXPECT_TRUE(otherCanGrab(jCode)) << "nothing is left grabbed";
}
