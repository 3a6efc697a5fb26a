#pragma once

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

#include <functional>
#include <map>
#include <vector>

namespace lumrik {

// Tells when a top-level window the program has hidden is off the screen: when the window manager frames
// it, that is when the frame has been unmapped (or destroyed) too, not just the window inside it.
class X11FrameWatch final : public QAbstractNativeEventFilter {
public:
    static X11FrameWatch& shared();

    // Runs done once window (hidden by the program) and its frame are off the screen, at once when they
    // already are. False away from X11 or when the server cannot tell: done never runs then.
    bool whenUnmapped(xcb_window_t window, std::function<void()> done);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    X11FrameWatch();

    // The frames (or unframed windows) still on the screen, with whoever waits for them to leave.
    std::map<xcb_window_t, std::vector<std::function<void()>>> m_waiting;
};

} // namespace lumrik
