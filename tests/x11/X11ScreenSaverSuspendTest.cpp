// The display half of Keep Awake where the desktop has no screensaver service: the X server's own screen
// saver is suspended. Runs on Xvfb, which speaks MIT-SCREEN-SAVER, and once more on an Xvfb started without
// it (x11.no_screen_saver), where asking must not cost the program its connection.
#include "platform/linux/X11ScreenSaverSuspend.h"
#include "platform/linux/DBusKeepAwakeAssertion.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

using namespace lumrik;

namespace {

xcb_connection_t* programConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool serverHasScreenSaverExtension(xcb_connection_t* c)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_screensaver_id);
    return extension && extension->present;
}

// The server's screen saver set to start after one idle second for the test's length, and what the
// extension says of it.
class FastScreenSaver {
public:
    explicit FastScreenSaver(xcb_connection_t* c) : m_c(c)
    {
        auto saved = xcb_get_screen_saver_reply(c, xcb_get_screen_saver(c), nullptr);
        if (saved) {
            m_timeout = saved->timeout;
            m_interval = saved->interval;
            std::free(saved);
        }
        xcb_set_screen_saver(c, 1, 0, XCB_BLANKING_PREFERRED, XCB_EXPOSURES_DEFAULT);
        xcb_flush(c);
    }
    ~FastScreenSaver()
    {
        xcb_set_screen_saver(m_c, m_timeout, m_interval, XCB_BLANKING_DEFAULT, XCB_EXPOSURES_DEFAULT);
        xcb_force_screen_saver(m_c, XCB_SCREEN_SAVER_RESET);
        xcb_flush(m_c);
    }

    bool isOn() const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        auto* info = xcb_screensaver_query_info_reply(m_c, xcb_screensaver_query_info(m_c, root), nullptr);
        const bool on = info && info->state == XCB_SCREENSAVER_STATE_ON;
        std::free(info);
        return on;
    }
    void reset() const
    {
        xcb_force_screen_saver(m_c, XCB_SCREEN_SAVER_RESET);
        xcb_flush(m_c);
    }
    bool becomesOn() const
    {
        return test::waitUntil([&] { return isOn(); });
    }
    // Ends a running screen saver, as input would, and watches it for more than twice its timeout: true
    // when it did not start again. (The server's suspension does not end a running saver: it only keeps
    // the next one from starting.)
    bool staysOffAfterReset() const
    {
        reset();
        return !test::waitUntil([&] { return isOn(); }, 2500);
    }

private:
    xcb_connection_t* m_c;
    int16_t m_timeout = 600;
    int16_t m_interval = 600;
};

std::optional<bool> acquire(KeepAwakeAssertion& assertion, bool displayOn)
{
    std::optional<bool> answer;
    assertion.acquire(displayOn, [&](bool held) { answer = held; });
    test::waitUntil([&] { return answer.has_value(); });
    return answer;
}

const QString kSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// logind, and a screensaver service when asked for.
bool startDesktop(test::PrivateBus& bus, bool withScreenSaver)
{
    if (!bus.isReady() || !bus.startMock({QStringLiteral("-t"), QStringLiteral("logind")},
                                         QStringLiteral("org.freedesktop.login1")))
        return false;
    if (!withScreenSaver)
        return true;
    if (!bus.startMock({kSaver, kSaverPath, kSaver}, kSaver))
        return false;
    for (const QVariantList& method :
         {QVariantList{kSaver, QStringLiteral("Inhibit"), QStringLiteral("ss"), QStringLiteral("u"),
                       QStringLiteral("ret = 42")},
          QVariantList{kSaver, QStringLiteral("UnInhibit"), QStringLiteral("u"), QString(), QString()}}) {
        QDBusMessage add = QDBusMessage::createMethodCall(
            kSaver, kSaverPath, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("AddMethod"));
        add.setArguments(method);
        if (bus.connection().call(add).type() != QDBusMessage::ReplyMessage)
            return false;
    }
    return true;
}

} // namespace

TEST(X11ScreenSaverSuspend, HoldsTheServersScreenSaverOffUntilResumed)
{
    xcb_connection_t* c = programConnection();
    ASSERT_NE(c, nullptr);
    if (!serverHasScreenSaverExtension(c))
        GTEST_SKIP() << "this X server has no MIT-SCREEN-SAVER";
    FastScreenSaver saver(c);
    ASSERT_TRUE(saver.becomesOn());

    X11ScreenSaverSuspend suspension;
    EXPECT_TRUE(suspension.suspend());
    EXPECT_TRUE(suspension.suspend()) << "a second ask holds the one suspension";
    EXPECT_TRUE(suspension.isSuspended());
    EXPECT_TRUE(saver.staysOffAfterReset());

    // One resume ends it, though suspend was asked twice.
    suspension.resume();
    EXPECT_FALSE(suspension.isSuspended());
    EXPECT_TRUE(saver.becomesOn());

    {
        X11ScreenSaverSuspend scoped;
        ASSERT_TRUE(scoped.suspend());
        EXPECT_TRUE(saver.staysOffAfterReset());
    }
    EXPECT_TRUE(saver.becomesOn()) << "gone with its owner";
    EXPECT_EQ(xcb_connection_has_error(c), 0);
}

TEST(X11ScreenSaverSuspend, AServerWithoutTheExtensionKeepsTheProgramsConnection)
{
    xcb_connection_t* c = programConnection();
    ASSERT_NE(c, nullptr);
    if (serverHasScreenSaverExtension(c))
        GTEST_SKIP() << "this X server has MIT-SCREEN-SAVER";

    X11ScreenSaverSuspend suspension;
    EXPECT_FALSE(suspension.suspend());
    EXPECT_FALSE(suspension.isSuspended());
    suspension.resume();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    EXPECT_EQ(xcb_connection_has_error(c), 0);

    // Keep Awake still holds the computer awake, without a display lock.
    test::PrivateBus bus;
    ASSERT_TRUE(startDesktop(bus, false));
    DBusKeepAwakeAssertion assertion(bus.connection(), bus.connection());
    EXPECT_EQ(acquire(assertion, true), true);
    EXPECT_FALSE(test::waitUntil([&] { return assertion.holdsDisplayLock(); }, 500));
    assertion.release();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    EXPECT_EQ(xcb_connection_has_error(c), 0);
}

TEST(X11ScreenSaverSuspend, IsKeepAwakesDisplayLockOnlyWhereNoScreensaverServiceRuns)
{
    xcb_connection_t* c = programConnection();
    ASSERT_NE(c, nullptr);
    if (!serverHasScreenSaverExtension(c))
        GTEST_SKIP() << "this X server has no MIT-SCREEN-SAVER";
    FastScreenSaver saver(c);

    {
        // The desktop's screensaver service answers: its cookie is the lock, the server is left alone.
        test::PrivateBus bus;
        ASSERT_TRUE(startDesktop(bus, true));
        DBusKeepAwakeAssertion assertion(bus.connection(), bus.connection());
        EXPECT_EQ(acquire(assertion, true), true);
        ASSERT_TRUE(test::waitUntil([&] { return assertion.holdsDisplayLock(); }));
        EXPECT_FALSE(assertion.suspendsXScreenSaver());
        assertion.release();
    }

    test::PrivateBus bus;
    ASSERT_TRUE(startDesktop(bus, false));
    DBusKeepAwakeAssertion assertion(bus.connection(), bus.connection());
    ASSERT_TRUE(saver.becomesOn());
    EXPECT_EQ(acquire(assertion, true), true);
    ASSERT_TRUE(test::waitUntil([&] { return assertion.holdsDisplayLock(); }));
    EXPECT_TRUE(assertion.suspendsXScreenSaver());
    EXPECT_TRUE(saver.staysOffAfterReset());

    // The display option turned off while the session runs: the suspension ends, the computer stays awake.
    EXPECT_EQ(acquire(assertion, false), true);
    EXPECT_FALSE(assertion.holdsDisplayLock());
    EXPECT_TRUE(assertion.holdsSystemLock());
    EXPECT_TRUE(saver.becomesOn());

    // On again, then Keep Awake ends.
    EXPECT_EQ(acquire(assertion, true), true);
    ASSERT_TRUE(test::waitUntil([&] { return assertion.suspendsXScreenSaver(); }));
    assertion.release();
    EXPECT_FALSE(assertion.holdsDisplayLock());
    saver.reset();
    EXPECT_TRUE(saver.becomesOn());
}
