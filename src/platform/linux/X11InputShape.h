#pragma once

#include "platform/InputShape.h"

#include <QPointer>
#include <QRegion>
#include <QWindow>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace lumrik {

class X11CompositorWatch;

// Input and bounding shapes of X11 windows (the SHAPE extension). A shape is sent only when it differs
// from the one the window last got (the first one always).
class X11InputShape final : public InputShape {
public:
    // compositor says whether the display draws transparency.
    explicit X11InputShape(const X11CompositorWatch& compositor) : m_compositor(compositor) {}
    X11InputShape(const X11InputShape&) = delete;
    X11InputShape& operator=(const X11InputShape&) = delete;
    ~X11InputShape() override;

    void setInputRegion(QWindow* window, const std::optional<QRegion>& region) override;
    void setVisibleRegion(QWindow* window, const std::optional<QRegion>& region) override;
    bool showsTransparency() const override;

    // Shape requests sent so far.
    int sentCount() const { return m_sent; }

private:
    struct Shape {
        QPointer<QWindow> window;
        WId id = 0;       // the native window the shape was for (a recreated window starts afresh)
        uint8_t kind = 0; // xcb_shape_sk_t
        std::optional<QRegion> region; // what the window has
    };
    void request(QWindow* window, uint8_t kind, const std::optional<QRegion>& region);
    void flushSoon(xcb_connection_t* c);

    std::vector<Shape> m_shapes; // per window and kind: the last shape sent
    const X11CompositorWatch& m_compositor;
    int m_sent = 0;
    // Flush what was sent when the event loop turns (before it waits, or as it runs without waiting).
    std::array<QMetaObject::Connection, 2> m_flushHooks;
    bool m_flushPending = false;
};

} // namespace lumrik
