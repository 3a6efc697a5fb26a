// Runs on a real X server (Xvfb): window pictures taken through the display, a window hidden behind
// another read whole while contents are kept, an unmapped window skipped and a cancelled request silent;
// a picture the caller kept is taken again only once its window was drawn in.
#include "platform/linux/X11WindowCapture.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QHash>

#include <optional>

#include <xcb/xcb.h>

using namespace lumrik;

namespace {

// A plain window of one colour, drawn by this test's own connection.
class PlainWindow {
public:
    // id: the number to make it with (by default a new one).
    PlainWindow(xcb_connection_t* c, QRect place, quint32 colour, xcb_window_t id = 0)
        : m_c(c), m_id(id ? id : xcb_generate_id(c))
    {
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const quint32 values[] = {colour, 1}; // background, override-redirect: no window manager here
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_id, screen->root, int16_t(place.x()), int16_t(place.y()),
                          uint16_t(place.width()), uint16_t(place.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, m_id);
        xcb_flush(c);
    }
    ~PlainWindow() { xcb_destroy_window(m_c, m_id); }
    quint64 id() const { return m_id; }
    // Draws over the whole window in colour, as its program would.
    void paint(quint32 colour)
    {
        const xcb_gcontext_t gc = xcb_generate_id(m_c);
        xcb_create_gc(m_c, gc, m_id, XCB_GC_FOREGROUND, &colour);
        const xcb_rectangle_t all{0, 0, 4000, 4000};
        xcb_poly_fill_rectangle(m_c, m_id, gc, 1, &all);
        xcb_free_gc(m_c, gc);
        xcb_flush(m_c);
    }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_id;
};

void sync(xcb_connection_t* c)
{
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace

TEST(X11WindowCaptureOnX, TakesWindowsWholeBehindOthersAndStopsWhenCancelled)
{
    X11WindowCapture capture;
    ASSERT_TRUE(capture.isConnected());
    capture.keepContents(true);
    ASSERT_TRUE(capture.showsHiddenContents()) << "Xvfb has the Composite extension";

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    {
        PlainWindow hidden(c, QRect(100, 100, 800, 500), 0x00c02040);
        PlainWindow cover(c, QRect(50, 50, 1000, 700), 0x0010e010);
        PlainWindow gone(c, QRect(0, 0, 300, 300), 0x00ffffff);
        xcb_unmap_window(c, xcb_window_t(gone.id()));
        sync(c);

        QHash<quint64, QImage> taken;
        WindowCapture::Request request{{gone.id(), hidden.id(), cover.id()}, {160, 100}, 2, {}};
        capture.start(request, [&](quint64 window, const QImage& shot) { taken.insert(window, shot); });
        ASSERT_TRUE(test::waitUntil([&] { return taken.size() == 2; }));
        EXPECT_FALSE(taken.contains(gone.id())) << "an unmapped window has no picture";
        const QImage picture = taken.value(hidden.id());
        EXPECT_EQ(picture.size(), QSize(320, 200));
        // The hidden window's own colour, not the one covering it, and opaque.
        EXPECT_EQ(picture.pixel(160, 100), qRgb(0xc0, 0x20, 0x40));
        EXPECT_EQ(taken.value(cover.id()).size(), QSize(286, 200));

        // Cancelled at once: nothing of the request arrives.
        taken.clear();
        capture.start(request, [&](quint64 window, const QImage& shot) { taken.insert(window, shot); });
        capture.cancel();
        bool late = false;
        capture.start({{cover.id()}, {160, 100}, 1, {}}, [&](quint64, const QImage&) { late = true; });
        ASSERT_TRUE(test::waitUntil([&] { return late; }));
        EXPECT_TRUE(taken.isEmpty());
    }
    xcb_disconnect(c);
}

TEST(X11WindowCaptureOnX, AKeptPictureIsTakenAgainOnlyOnceItsWindowWasDrawnIn)
{
    X11WindowCapture capture;
    ASSERT_TRUE(capture.isConnected());
    capture.keepContents(true);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    {
        std::optional<PlainWindow> still(std::in_place, c, QRect(0, 0, 320, 200), 0x00204080);
        PlainWindow drawn(c, QRect(400, 0, 320, 200), 0x00208040);
        PlainWindow last(c, QRect(800, 0, 320, 200), 0x00802040); // never kept: taken each time, last
        sync(c);
        QHash<quint64, QImage> taken;
        const auto take = [&](const QList<quint64>& kept) {
            taken.clear();
            capture.start({{still->id(), drawn.id(), last.id()}, {160, 100}, 1, kept},
                          [&](quint64 window, const QImage& shot) { taken.insert(window, shot); });
            // Pictures arrive in the order asked: once the last one is in, nothing else of them comes.
            return test::waitUntil([&] { return taken.contains(last.id()); });
        };
        ASSERT_TRUE(take({}));
        EXPECT_EQ(taken.size(), 3) << "nothing kept yet";

        drawn.paint(0x00ff0000);
        sync(c);
        ASSERT_TRUE(take({still->id(), drawn.id()}));
        EXPECT_TRUE(taken.contains(drawn.id())) << "drawn in since: taken again";
        EXPECT_FALSE(taken.contains(still->id())) << "unchanged and kept: not taken again";
        EXPECT_EQ(taken.value(drawn.id()).pixel(80, 50), qRgb(0xff, 0, 0));

        ASSERT_TRUE(take({still->id(), drawn.id()}));
        EXPECT_EQ(taken.size(), 1) << "both unchanged since";
        drawn.paint(0x00ff0000);
        sync(c);
        ASSERT_TRUE(take({still->id(), drawn.id()}));
        EXPECT_EQ(taken.size(), 1) << "drawn in again to the very pixels it had: the kept picture stays";
        ASSERT_TRUE(take({drawn.id()}));
        EXPECT_TRUE(taken.contains(still->id())) << "a picture the caller no longer has is taken again";

        // A window that goes, and a new one of the same size under the same number: the new one is taken.
        const xcb_window_t number = xcb_window_t(still->id());
        still.reset();
        still.emplace(c, QRect(0, 0, 320, 200), 0x0000ff00, number);
        sync(c);
        ASSERT_TRUE(take({still->id(), drawn.id()}));
        ASSERT_TRUE(taken.contains(still->id())) << "another window under the same number";
        EXPECT_EQ(taken.value(still->id()).pixel(80, 50), qRgb(0, 0xff, 0));
    }
    xcb_disconnect(c);
}
