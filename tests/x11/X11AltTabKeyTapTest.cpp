// Runs on a real X server (Xvfb): the window switcher's trigger grab follows the keyboard's layout, waits on
// one connection while another program holds it, and follows the held modifiers with its thread asleep.
#include "platform/linux/X11AltTabKeyTap.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace lumrik;

namespace {

constexpr quint32 kTab = 0x30;
constexpr quint32 kCommand = 0x100000;
constexpr xcb_keycode_t kSpareCode = 250;

// Another program's view of the display: whether it could grab Super with a key code (the grab is let go
// at once).
class OtherClient {
public:
    OtherClient() : m_c(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~OtherClient() { xcb_disconnect(m_c); }

    bool canGrab(xcb_keycode_t code)
    {
        xcb_generic_error_t* error =
            xcb_request_check(m_c, xcb_grab_key_checked(m_c, 1, m_root, XCB_MOD_MASK_4, code,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        if (error) {
            std::free(error);
            return false;
        }
        xcb_ungrab_key(m_c, code, m_root, XCB_MOD_MASK_4);
        // Let go before this returns: the server reads each client on its own, so a grab by another client
        // right after could otherwise still find the key taken.
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
        return true;
    }

    // Takes Super with the key code and keeps it, as a window manager binding it does.
    void hold(xcb_keycode_t code)
    {
        xcb_grab_key(m_c, 1, m_root, XCB_MOD_MASK_4, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); // the grab is in place
    }
    void letGo(xcb_keycode_t code)
    {
        xcb_ungrab_key(m_c, code, m_root, XCB_MOD_MASK_4);
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

    std::vector<xcb_keysym_t> symbols(xcb_keycode_t code, uint8_t& perCode)
    {
        auto* reply = xcb_get_keyboard_mapping_reply(m_c, xcb_get_keyboard_mapping(m_c, code, 1), nullptr);
        perCode = reply->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        std::vector<xcb_keysym_t> result(syms, syms + perCode);
        std::free(reply);
        return result;
    }

    void setSymbols(xcb_keycode_t code, uint8_t perCode, const std::vector<xcb_keysym_t>& syms)
    {
        xcb_change_keyboard_mapping(m_c, 1, code, perCode, syms.data());
        xcb_flush(m_c);
    }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
};

int openSockets()
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        count += !error && target.string().rfind("socket:", 0) == 0;
    }
    return count;
}

// The context switches of each thread of this process.
std::map<std::string, long> threadSwitches()
{
    std::map<std::string, long> switches;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(entry.path() / "status");
        long total = 0;
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::stol(line.substr(line.find(':') + 1));
        switches[entry.path().filename().string()] = total;
    }
    return switches;
}

void xdotool(const QStringList& arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

} // namespace

TEST(X11AltTabKeyTapOnX, TheHeldTriggerIsFollowedKeyByKeyWhileItsThreadSleeps)
{
    const std::map<std::string, long> before = threadSwitches();
    X11AltTabKeyTap tap;
    std::vector<std::string> events;
    // Between two cases the release of the last may still be on its way to the GUI: a change of the
    // modifiers before a case's opening is the case before's.
    bool betweenCases = false;
    const auto nextCase = [&] {
        events.clear();
        betweenCases = true;
    };
    AltTabKeyTap::Handler handler;
    handler.open = [&](bool reverse) {
        betweenCases = false;
        events.push_back(reverse ? "open back" : "open");
    };
    handler.key = [&](const AltTabKeyTap::Key& key) {
        events.push_back(std::string(key.isTrigger ? "trigger" : "key") + (key.shift ? " shifted" : ""));
    };
    handler.modifiersChanged = [&] {
        if (!betweenCases)
            events.push_back("modifiers");
    };
    ASSERT_EQ(tap.start(kTab, kCommand, handler), AltTabKeyTap::Start::Listening);
    std::string thread; // the tap's own
    for (const auto& [tid, switches] : threadSwitches())
        if (!before.count(tid))
            thread = tid;
    ASSERT_FALSE(thread.empty());
    const auto seen = [&](size_t count) { return test::waitUntil([&] { return events.size() >= count; }); };

    // Held: open, the trigger again (with Shift, which is a modifier going down and up), then let go.
    xdotool(
        {QStringLiteral("keydown"), QStringLiteral("super"), QStringLiteral("key"), QStringLiteral("Tab")});
    ASSERT_TRUE(seen(1));
    EXPECT_TRUE(tap.isHeld());
    // Asked many times over, the thread is not woken: the answer is what the keys sent to it told it (the
    // margin is for the Tab's release, which may reach it meanwhile).
    const long asleep = threadSwitches()[thread];
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(tap.isHeld());
    EXPECT_LT(threadSwitches()[thread] - asleep, 10)
        << "asking whether the trigger is held woke the key thread";
    xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
    ASSERT_TRUE(seen(2));
    EXPECT_TRUE(tap.isHeld());
    xdotool({QStringLiteral("key"), QStringLiteral("shift+Tab")});
    ASSERT_TRUE(seen(5));
    EXPECT_TRUE(tap.isHeld()) << "Shift went down and up while the trigger's modifier stayed down";
    xdotool({QStringLiteral("keyup"), QStringLiteral("super")});
    ASSERT_TRUE(seen(6));
    EXPECT_FALSE(tap.isHeld());
    EXPECT_EQ(events, (std::vector<std::string>{"open", "trigger", "modifiers", "trigger shifted",
                                                "modifiers", "modifiers"}));
    tap.endCapture();

    // Pressed and let go at once: let go of before or after the keyboard was taken, it reads as let go.
    nextCase();
    xdotool({QStringLiteral("keydown"), QStringLiteral("--delay"), QStringLiteral("0"),
             QStringLiteral("super"), QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"),
             QStringLiteral("Tab"), QStringLiteral("keyup"), QStringLiteral("--delay"), QStringLiteral("0"),
             QStringLiteral("super")});
    ASSERT_TRUE(seen(1));
    EXPECT_EQ(events.front(), "open");
    EXPECT_TRUE(test::waitUntil([&] { return !tap.isHeld(); }));
    tap.endCapture();

    // Shift+Tab opens backwards; a modifier still down keeps it held.
    nextCase();
    xdotool({QStringLiteral("keydown"), QStringLiteral("super"), QStringLiteral("keydown"),
             QStringLiteral("shift"), QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("keyup"),
             QStringLiteral("shift")});
    ASSERT_TRUE(seen(2));
    EXPECT_EQ(events, (std::vector<std::string>{"open back", "modifiers"}));
    EXPECT_TRUE(tap.isHeld()) << "Super is still down";
    xdotool({QStringLiteral("keyup"), QStringLiteral("super")});
    ASSERT_TRUE(seen(3));
    EXPECT_FALSE(tap.isHeld());
    tap.endCapture();
    EXPECT_FALSE(tap.isHeld()) << "nothing is held once the capture ended";

    // Tab held down: the server's key repeat reaches the switcher as the trigger again and again, the
    // modifier still held; the releases of the repeats go nowhere else.
    nextCase();
    xdotool({QStringLiteral("keydown"), QStringLiteral("super"), QStringLiteral("keydown"),
             QStringLiteral("Tab")});
    ASSERT_TRUE(seen(4)) << "no key repeat";
    EXPECT_EQ(events.front(), "open");
    EXPECT_TRUE(
        std::all_of(events.begin() + 1, events.end(), [](const std::string& e) { return e == "trigger"; }));
    EXPECT_TRUE(tap.isHeld());
    xdotool(
        {QStringLiteral("keyup"), QStringLiteral("Tab"), QStringLiteral("keyup"), QStringLiteral("super")});
    EXPECT_TRUE(test::waitUntil([&] { return events.back() == "modifiers"; }));
    EXPECT_FALSE(tap.isHeld());
    tap.endCapture();
    tap.stop();
}

TEST(X11AltTabKeyTapOnX, TheTriggerFollowsTheKeyboardLayout)
{
    OtherClient other;
    const xcb_keycode_t tabCode = 23;
    uint8_t perCode = 0;
    const std::vector<xcb_keysym_t> tab = other.symbols(tabCode, perCode);
    ASSERT_EQ(tab.front(), 0xff09u) << "Xvfb's layout has Tab on 23";
    const std::vector<xcb_keysym_t> spare = other.symbols(kSpareCode, perCode);

    X11AltTabKeyTap tap;
    int opened = 0;
    AltTabKeyTap::Handler handler;
    handler.open = [&](bool) { ++opened; };
    ASSERT_EQ(tap.start(kTab, kCommand, handler), AltTabKeyTap::Start::Listening);
    EXPECT_FALSE(other.canGrab(tabCode));
    // Super+Tab as a user types it, until the tap opens: the tap takes the layout change in on its own
    // thread, and a press before that is not for it. (Trying a grab here instead would race the tap's own.)
    const auto pressUntilOpened = [&](int times) {
        for (int attempt = 0; attempt < 100 && opened < times; ++attempt) {
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("key"), QStringLiteral("super+Tab")});
            test::waitUntil([&] { return opened >= times; }, 200);
        }
        tap.endCapture();
        return opened == times;
    };

    // Tab moves to another key: the grab moves with it, and the old key is free again.
    other.setSymbols(kSpareCode, perCode, tab);
    other.setSymbols(tabCode, perCode, std::vector<xcb_keysym_t>(perCode, XCB_NO_SYMBOL));
    EXPECT_TRUE(pressUntilOpened(1)) << "the trigger on its new key opens";
    // The tap lets the old key go on its own thread, after it took the new one.
    EXPECT_TRUE(test::waitUntil([&] { return other.canGrab(tabCode); })) << "the old key is let go";

    // And back, as when a layout switch is undone.
    other.setSymbols(tabCode, perCode, tab);
    other.setSymbols(kSpareCode, perCode, spare);
    EXPECT_TRUE(pressUntilOpened(2));
    EXPECT_TRUE(test::waitUntil([&] { return other.canGrab(kSpareCode); }));

    tap.stop();
    EXPECT_TRUE(other.canGrab(tabCode)) << "nothing is left grabbed";
}

TEST(X11AltTabKeyTapOnX, ATakenTriggerIsAskedForAgainOnTheConnectionThatWaits)
{
    OtherClient other;
    const xcb_keycode_t tabCode = 23;
    uint8_t perCode = 0;
    const std::vector<xcb_keysym_t> spare = other.symbols(kSpareCode, perCode);
    other.hold(tabCode);

    X11AltTabKeyTap tap;
    int hints = 0;
    AltTabKeyTap::Handler handler;
    handler.mayBeFree = [&] { ++hints; };
    const int sockets = openSockets();
    ASSERT_EQ(tap.start(kTab, kCommand, handler), AltTabKeyTap::Start::Taken);
    EXPECT_FALSE(tap.isListening());
    EXPECT_EQ(openSockets(), sockets + 1) << "the tap keeps its connection while it waits";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tap.start(kTab, kCommand, handler), AltTabKeyTap::Start::Taken);
    EXPECT_EQ(openSockets(), sockets + 1) << "a try is asked on that connection, not on a new one";

    // A layout change is a hint that the key may have been let go.
    other.setSymbols(kSpareCode, perCode, spare);
    EXPECT_TRUE(test::waitUntil([&] { return hints > 0; })) << "no hint from the layout change";

    // Let go while a shortcut is being recorded: the tap takes the trigger only once the recording ends.
    tap.setSuspended(true);
    other.letGo(tabCode);
    ASSERT_EQ(tap.start(kTab, kCommand, handler), AltTabKeyTap::Start::Listening);
    EXPECT_TRUE(tap.isListening());
    EXPECT_EQ(openSockets(), sockets + 1);
    // The tap's let-go is read by the server on its own connection: a moment after this one's requests.
    EXPECT_TRUE(test::waitUntil([&] { return other.canGrab(tabCode); })) << "the recorder keeps the key";
    tap.setSuspended(false);
    EXPECT_FALSE(other.canGrab(tabCode)) << "the switcher has its key";

    tap.stop();
    EXPECT_EQ(openSockets(), sockets);
    EXPECT_TRUE(test::waitUntil([&] { return other.canGrab(tabCode); })) << "nothing is left grabbed";
}
