// The compositor watch against a real X server: a test client takes and drops the compositor's selection
// as a compositing manager would when it starts and ends.
#include "platform/linux/X11CompositorWatch.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace lumrik;

namespace {

// A client of its own that owns _NET_WM_CM_S<screen> while it lives, as a compositor does.
class TestCompositor {
public:
    TestCompositor()
    {
        m_c = xcb_connect(nullptr, nullptr);
        const QByteArray name = QByteArrayLiteral("_NET_WM_CM_S") +
                                QByteArray::number(X11CompositorWatch::screenNumber(qgetenv("DISPLAY")));
        auto* atom = xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
        m_atom = atom->atom;
        std::free(atom);
        m_window = xcb_generate_id(m_c);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_c, m_window, m_atom, XCB_CURRENT_TIME);
        xcb_flush(m_c);
    }
    // Gives the selection up while the client stays.
    void release()
    {
        xcb_set_selection_owner(m_c, XCB_WINDOW_NONE, m_atom, XCB_CURRENT_TIME);
        xcb_flush(m_c);
    }
    ~TestCompositor() { xcb_disconnect(m_c); }

private:
    xcb_connection_t* m_c = nullptr;
    xcb_atom_t m_atom = 0;
    xcb_window_t m_window = 0;
};

} // namespace

TEST(X11CompositorWatch, ScreenFromTheDisplayName)
{
    for (const auto& [name, screen] : std::initializer_list<std::pair<const char*, int>>{
             {":0", 0}, {":1.2", 2}, {"host.example:3.1", 1}, {"host.example:3", 0}, {":1.x", 0}, {"", 0}})
        EXPECT_EQ(X11CompositorWatch::screenNumber(name), screen) << name;
}

TEST(X11CompositorWatchOnX, FollowsTheCompositorStartingAndEnding)
{
    X11CompositorWatch watch;
    ASSERT_TRUE(watch.isAvailable());
    EXPECT_FALSE(watch.isComposited()) << "Xvfb alone composites nothing";
    QSignalSpy changes(&watch, &CompositorWatch::compositedChanged);
    {
        TestCompositor compositor;
        ASSERT_TRUE(test::waitUntil([&] { return watch.isComposited(); }));
        compositor.release();
        ASSERT_TRUE(test::waitUntil([&] { return !watch.isComposited(); }))
            << "a compositor giving up its place";
    }
    {
        TestCompositor compositor;
        ASSERT_TRUE(test::waitUntil([&] { return watch.isComposited(); }));
    } // the client ends without a word, as a killed compositor does
    ASSERT_TRUE(test::waitUntil([&] { return !watch.isComposited(); }));
    ASSERT_EQ(changes.size(), 4);
    EXPECT_EQ(changes.at(0).at(0).toBool(), true);
    EXPECT_EQ(changes.at(3).at(0).toBool(), false);
}
