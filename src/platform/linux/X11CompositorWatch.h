#pragma once

#include "platform/CompositorWatch.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>

struct xcb_connection_t;

namespace lumrik {

// A compositing manager owns the selection _NET_WM_CM_S<screen>: the watch asks XFixes to tell each change
// of its owner (a new owner, the owner's window destroyed, its client gone) on the program's own X
// connection, and reads the events there. Nothing runs between changes.
class X11CompositorWatch final : public CompositorWatch, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // The screen of the program's display (DISPLAY's ".n", else 0).
    explicit X11CompositorWatch(QObject* parent = nullptr);
    ~X11CompositorWatch() override;

    bool isComposited() const override { return m_composited; }
    // Whether the desktop could be asked (an X display with XFixes).
    bool isAvailable() const { return m_connection != nullptr; }
    // The screen a display name such as ":1.2" names (2; 0 when it names none).
    static int screenNumber(const QByteArray& displayName);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void setComposited(bool composited);

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_atom = 0;
    uint8_t m_firstEvent = 0;
    bool m_composited = false;
};

} // namespace lumrik
