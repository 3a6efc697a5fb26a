#pragma once

#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <thread>

namespace lumrik {

// A connection of its own to the X server that selects XInput 2 raw events on the root window and reads
// them on a thread, handing each one (its XInput event type and the event) to a handler on that thread.
// It exists only while someone watches; destroying it stops the thread and closes the connection.
class XInputRootThread {
public:
    using Handler = std::function<void(uint16_t eventType, const xcb_ge_generic_event_t* event)>;

    // Nothing when the display has no XInput 2. prepare runs on the new connection before the thread starts.
    static std::unique_ptr<XInputRootThread>
    start(uint32_t rawEventMask, Handler handler, const std::function<bool(xcb_connection_t*)>& prepare = {});
    ~XInputRootThread();
    XInputRootThread(const XInputRootThread&) = delete;
    XInputRootThread& operator=(const XInputRootThread&) = delete;

    xcb_connection_t* connection() const { return m_c; }
    xcb_window_t root() const { return m_root; }

private:
    XInputRootThread() = default;
    void run();

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    uint8_t m_opcode = 0;
    int m_wake[2] = {-1, -1};
    Handler m_handler;
    std::thread m_thread;
};

} // namespace lumrik
