#pragma once

#include "platform/InputShape.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWindow>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumrik {

// Input and bounding shapes of X11 windows (the SHAPE extension). A shape is sent only when it differs
// from the one the window last got, and the changes asked for within one turn of the event loop (one
// frame of an animation) go out together on the next turn, the last one of each kind only.
class X11InputShape final : public InputShape {
public:
    void setInputRegion(QWindow* window, const std::optional<QRegion>& region) override;
    void setVisibleRegion(QWindow* window, const std::optional<QRegion>& region) override;
    bool showsTransparency() const override;

    // Sends what is waiting now (the next turn of the event loop does it otherwise).
    void flush();
    // Shape requests sent so far.
    int sentCount() const { return m_sent; }

private:
    struct Shape {
        QPointer<QWindow> window;
        WId id = 0;       // the native window the shape was for (a recreated window starts afresh)
        uint8_t kind = 0; // xcb_shape_sk_t
        std::optional<QRegion> region;
        bool known = false; // region was asked for (until then the window's shape is not known)
        bool pending = false;
    };
    void request(QWindow* window, uint8_t kind, const std::optional<QRegion>& region);

    static constexpr qint64 kRecheckMs = 2000;
    mutable uint32_t m_atom = 0; // the compositor selection's atom, once interned
    mutable std::optional<bool> m_composited;
    mutable QElapsedTimer m_checked;
    std::vector<Shape> m_shapes; // per window and kind: the last shape asked for
    bool m_flushPosted = false;
    int m_sent = 0;
    QObject m_context; // the posted flush goes with this object
};

} // namespace lumrik
