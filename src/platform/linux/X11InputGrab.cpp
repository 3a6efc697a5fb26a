/*
 * Takes the keyboard and the pointer for one window, both or neither, and gives them back. hold
 * asks the X server for the keyboard first, then for the pointer, and undoes the first when the
 * second is refused; release drops both. Without an xcb connection the same steps go through
 * QWindow's own grab calls.
 */
#include "platform/linux/X11InputGrab.h"

#include "platform/SharedInstance.h"
#include "platform/linux/XcbConnection.h"

#include <QWindow>

namespace lumrik {

InputGrab& InputGrab::shared()
{
    return sharedInstance<X11InputGrab>();
}

bool X11InputGrab::hold(QWindow* window)
{
    if (!window)
        return false;
    xcb_connection_t* c = xcb::applicationConnection();
    if (!c) {
        if (!window->setKeyboardGrabEnabled(true))
            return false;
        if (window->setMouseGrabEnabled(true))
            return true;
        window->setKeyboardGrabEnabled(false);
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Owner events are 0 here, so keys go to this window even when another of the program's
    // windows has the focus; the pointer's grab below passes 1.
    const auto keyboard = xcb::owned(xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, id, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr));
    if (!keyboard || keyboard->status != XCB_GRAB_STATUS_SUCCESS)
        return false;
    constexpr uint16_t kPointerEvents =
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
    const auto pointer = xcb::owned(
        xcb_grab_pointer_reply(c,
                               xcb_grab_pointer(c, 1, id, kPointerEvents, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                               nullptr));
    if (pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS)
        return true;
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    // The ungrab has no reply to wait for: unflushed, it could sit in xcb's buffer and leave the
    // keyboard held after a failed hold.
    xcb_flush(c);
    return false;
}

void X11InputGrab::release(QWindow* window)
{
    xcb_connection_t* c = xcb::applicationConnection();
    if (!c) {
        if (window) {
            window->setMouseGrabEnabled(false);
            window->setKeyboardGrabEnabled(false);
        }
        return;
    }
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    // A round trip: both are free once this returns, for whatever another program does next.
    (void)xcb::owned(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace lumrik
