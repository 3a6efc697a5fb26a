// The screen colour sampler against a real X server: it shows only while it can hold pointer and keyboard,
// takes its key and its click through them, and gives both back when it goes.
#include "colorpicker/ui/ColorSamplerWindow.h"
#include "colorpicker/ui/ScreenshotColorSampler.h"
#include "platform/Clock.h"
#include "platform/InputGrab.h"
#include "platform/Scheduler.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace lumrik;

namespace {

// Another X client, as another program would be.
class OtherClient {
public:
    // A null display name makes XCB use the DISPLAY variable. xcb_connect returns an object even
    // when it fails, so the error check decides whether the root window of the first screen is
    // read or m_root stays 0.
    OtherClient() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_c))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~OtherClient() { xcb_disconnect(m_c); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    bool connected() const { return m_root != 0; }
    // Waits for the server's verdict. A grab held through another connection gives a status other
    // than success, which is how the test sees that the sampler holds the keyboard. A grab that
    // succeeds stays in force until ungrab() or disconnect.
    bool grabKeyboard()
    {
        std::unique_ptr<xcb_grab_keyboard_reply_t, decltype(&std::free)> reply(
            xcb_grab_keyboard_reply(
                m_c,
                xcb_grab_keyboard(m_c, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                nullptr),
            &std::free);
        return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    }
    bool grabPointer()
    {
        std::unique_ptr<xcb_grab_pointer_reply_t, decltype(&std::free)> reply(
            xcb_grab_pointer_reply(m_c,
                                   xcb_grab_pointer(m_c, 0, m_root, XCB_EVENT_MASK_BUTTON_PRESS,
                                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                                                    XCB_NONE, XCB_CURRENT_TIME),
                                   nullptr),
            &std::free);
        return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    }
    // Ungrab requests have no reply and may sit in the output buffer. Without the round trip, a
    // sampler.start() right after this could reach the server first, on its own connection, and
    // still be refused.
    void ungrab()
    {
        xcb_ungrab_keyboard(m_c, XCB_CURRENT_TIME);
        xcb_ungrab_pointer(m_c, XCB_CURRENT_TIME);
        roundTrip();
    }
    // Mapped top-level windows that bypass the window manager, as the server sees them.
    int mappedOverrideWindows()
    {
        int count = 0;
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr), &std::free);
        // -1 keeps a failed query apart from a count of zero windows.
        if (!tree)
            return -1;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, children[i]), nullptr),
                &std::free);
            // A window can be destroyed between the tree query and this one, which leaves no
            // attributes. It is skipped.
            if (attributes && attributes->override_redirect &&
                attributes->map_state != XCB_MAP_STATE_UNMAPPED)
                ++count;
        }
        return count;
    }

private:
    // The server handles one connection's requests in order, so a reply to this small query proves
    // the earlier ones are done. The focus itself is thrown away.
    void roundTrip() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
};

// Counts widgets that exist, hidden ones too, so zero means the sampler's windows are deleted and
// not merely hidden.
int shownSamplerWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<ColorSamplerWindow*>(widget))
            ++count;
    return count;
}

} // namespace

// One sampler goes through all the steps, so this also checks that it can start again after a
// refusal, a cancel and a pick.
TEST(ScreenshotColorSamplerOnX, ShowsNothingWhileAnotherProgramHoldsKeyboardOrPointer)
{
    OtherClient other;
    ASSERT_TRUE(other.connected());
    // Other programs may already have such windows up, so later counts are compared with this one,
    // not with zero.
    const int overrideBefore = other.mappedOverrideWindows();
    ScreenshotColorSampler sampler{InputGrab::shared(), SystemClock::shared(), TimerScheduler::shared()};
    int answers = 0;
    std::optional<QColor> last;
    // Shared by every start, so the count runs on: 0 after the two refusals, 1 after Escape, 2
    // after the click.
    auto answer = [&](std::optional<QColor> color) {
        ++answers;
        last = color;
    };

    ASSERT_TRUE(other.grabKeyboard());
    EXPECT_FALSE(sampler.start(answer));
    EXPECT_EQ(shownSamplerWindows(), 0);
    EXPECT_EQ(other.mappedOverrideWindows(), overrideBefore);
    other.ungrab();

    // Only the pointer is held now, so a refusal here cannot come from the keyboard.
    ASSERT_TRUE(other.grabPointer());
    EXPECT_FALSE(sampler.start(answer));
    EXPECT_EQ(shownSamplerWindows(), 0);
    EXPECT_EQ(other.mappedOverrideWindows(), overrideBefore);
    other.ungrab();
    // Gives an answer queued by a refused start the chance to arrive before the count is checked.
    // Refusal is told by the return value alone.
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);

    // Free again: the sampler shows and holds both; Escape reaches it through its keyboard grab.
    ASSERT_TRUE(sampler.start(answer));
    EXPECT_EQ(shownSamplerWindows(), static_cast<int>(QGuiApplication::screens().size()));
    EXPECT_FALSE(other.grabKeyboard());
    EXPECT_FALSE(other.grabPointer());
    // execute() blocks until xdotool exits, and a missing xdotool gives a negative result, which
    // stops the test here.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}),
              0);
    ASSERT_TRUE(test::waitUntil([&] { return answers == 1; }));
    // Cancelling answers with no colour. As last also starts out empty, it is the count above that
    // proves the call came.
    EXPECT_EQ(last, std::nullopt);

    // The loupe shows at once where the pointer rests, before it moves.
    ASSERT_TRUE(test::waitUntil([&] { return shownSamplerWindows() == 0; }));
    // With --sync xdotool returns only after the pointer has moved, so the sampler starts with it
    // already at 300, 200.
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                      QStringLiteral("300"), QStringLiteral("200")}),
        0);
    ASSERT_TRUE(sampler.start(answer));
    // Read straight after start(), with no event loop run in between. The window's origin is added
    // to its local point: a window at (200, 0) with its pointer at (100, 200) gives (300, 200). If
    // no window has a pointer this stays empty and the comparison fails.
    std::optional<QPoint> loupeAt;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ColorSamplerWindow*>(widget); window && window->pointer())
            loupeAt = *window->pointer() + window->geometry().topLeft();
    EXPECT_EQ(loupeAt, std::optional(QPoint(300, 200)));

    // A click reaches it through its pointer grab and picks the pixel under the pointer.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("100"),
                                 QStringLiteral("100"), QStringLiteral("click"), QStringLiteral("1")}),
              0);
    ASSERT_TRUE(test::waitUntil([&] { return answers == 2; }));
    // The colour depends on what the screen shows there, so only its presence is checked.
    EXPECT_TRUE(last.has_value());

    // Once it has gone, both are free for others.
    EXPECT_TRUE(other.grabKeyboard());
    EXPECT_TRUE(other.grabPointer());
    other.ungrab();
    // The grabs must be free as soon as the answer is in, but the windows may go a little later,
    // so their end is waited for.
    ASSERT_TRUE(test::waitUntil([&] { return shownSamplerWindows() == 0; }));
}
