#include "platform/linux/X11InputShape.h"

#include "platform/linux/X11CompositorWatch.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumrik {

namespace {

xcb_connection_t* connection()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

void applyShape(xcb_connection_t* c, QWindow* window, xcb_shape_sk_t kind,
                const std::optional<QRegion>& region)
{
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!region) {
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, kind, id, 0, 0, XCB_NONE); // the whole window again
    } else {
        // Shapes are in device pixels.
        const qreal ratio = window->devicePixelRatio();
        std::vector<xcb_rectangle_t> rectangles;
        rectangles.reserve(static_cast<size_t>(region->rectCount()));
        for (const QRect& rect : *region) {
            rectangles.push_back(xcb_rectangle_t{
                static_cast<int16_t>(rect.x() * ratio), static_cast<int16_t>(rect.y() * ratio),
                static_cast<uint16_t>(rect.width() * ratio), static_cast<uint16_t>(rect.height() * ratio)});
        }
        // A region's rectangles come in bands of rows, each band's from left to right, none overlapping:
        // said so, the server takes them as they are instead of sorting and merging them again (a notch's
        // rounded outline is some hundred rectangles, set again on every frame of a motion). Scaled by a
        // fraction, rows may meet or overlap: those the server sorts out.
        const bool banded = ratio == std::floor(ratio);
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind,
                             banded ? XCB_CLIP_ORDERING_YX_BANDED : XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
                             static_cast<uint32_t>(rectangles.size()), rectangles.data());
    }
}

// The native window's id, 0 when it has none now (winId() would create one).
WId nativeId(const QWindow* window)
{
    return window && window->handle() ? window->winId() : 0;
}

} // namespace

void X11InputShape::setInputRegion(QWindow* window, const std::optional<QRegion>& region)
{
    request(window, XCB_SHAPE_SK_INPUT, region);
}

void X11InputShape::setVisibleRegion(QWindow* window, const std::optional<QRegion>& region)
{
    request(window, XCB_SHAPE_SK_BOUNDING, region);
}

void X11InputShape::request(QWindow* window, uint8_t kind, const std::optional<QRegion>& region)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const WId id = window->winId();
    // Windows that went away (or got a new native window) forget their shapes.
    std::erase_if(m_shapes, [](const Shape& shape) { return nativeId(shape.window) != shape.id; });
    auto it = std::find_if(m_shapes.begin(), m_shapes.end(),
                           [&](const Shape& shape) { return shape.window == window && shape.kind == kind; });
    if (it == m_shapes.end()) {
        m_shapes.push_back(Shape{window, id, kind, std::nullopt});
        it = std::prev(m_shapes.end());
    } else if (it->region == region) {
        return; // what the window has
    }
    it->region = region;
    applyShape(c, window, static_cast<xcb_shape_sk_t>(kind), region);
    ++m_sent;
    flushSoon(c);
}

void X11InputShape::flushSoon(xcb_connection_t* c)
{
    // The request goes out with the frame the window paints next (Qt flushes after each paint), or at the
    // latest when the event loop next turns: one write per frame rather than one more per shape.
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) {
        xcb_flush(c);
        return;
    }
    if (!m_flushHooks[0]) {
        const auto flush = [this] {
            if (!m_flushPending)
                return;
            m_flushPending = false;
            if (xcb_connection_t* now = connection())
                xcb_flush(now);
        };
        m_flushHooks[0] =
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, flush);
        m_flushHooks[1] = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, flush);
    }
    m_flushPending = true;
}

X11InputShape::~X11InputShape()
{
    for (const QMetaObject::Connection& hook : m_flushHooks)
        QObject::disconnect(hook);
}

bool X11InputShape::showsTransparency() const
{
    // Asked on every change of a drawn shape (each frame of an animation): the watch follows the
    // compositor's selection without a round trip. Off X11 transparency is the toolkit's own.
    return m_compositor.isAvailable() ? m_compositor.isComposited() : connection() == nullptr;
}

} // namespace lumrik
