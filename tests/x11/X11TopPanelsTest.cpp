// The top panels against a real X server: a test client plays a panel (a dock window and its strut) and the
// window manager (the client list on the root window), and changes them as panels and window managers do.
#include "platform/linux/X11TopPanels.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

using namespace lumrik;
using Strut = TopPanels::Strut;

namespace {

// A client of its own: one dock window, listed by the client list it writes on the root window.
class TestPanel {
public:
    TestPanel()
    {
        m_c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_root = screen->root;
        m_window = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1280, 26, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                            32, 1, &dock);
        xcb_flush(m_c);
    }
    ~TestPanel()
    {
        xcb_delete_property(m_c, m_root, atom("_NET_CLIENT_LIST"));
        xcb_disconnect(m_c);
    }
    void listed(bool shown)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32,
                            shown ? 1 : 0, &m_window);
        xcb_flush(m_c);
    }
    void keepTop(uint32_t height, uint32_t startX, uint32_t endX)
    {
        const std::array<uint32_t, 12> partial{0, 0, height, 0, 0, 0, 0, 0, startX, endX, 0, 0};
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, partial.data());
        xcb_flush(m_c);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
};

} // namespace

TEST(X11TopPanelsOnX, FollowsAPanelComingResizingAndGoing)
{
    TestPanel panel;
    X11TopPanels panels;
    ASSERT_TRUE(panels.isAvailable());
    EXPECT_TRUE(panels.struts().isEmpty());
    QSignalSpy changes(&panels, &TopPanels::changed);

    // Listed first, its strut set a moment later (as xfce4-panel does once it has its size).
    panel.listed(true);
    panel.keepTop(26, 0, 1279);
    ASSERT_TRUE(test::waitUntil([&] {
        return panels.struts() == QList<Strut>{{26, 0, 1279}};
    })) << "the strut a listed dock sets after it is mapped";
    panel.keepTop(40, 0, 1279);
    ASSERT_TRUE(test::waitUntil([&] {
        return panels.struts() == QList<Strut>{{40, 0, 1279}};
    })) << "the panel growing";
    panel.listed(false);
    ASSERT_TRUE(test::waitUntil([&] { return panels.struts().isEmpty(); })) << "the panel gone from the list";
    EXPECT_GE(changes.size(), 3);
}
