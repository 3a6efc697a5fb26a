#include "platform/linux/XInputRootThread.h"

#include "platform/linux/XcbConnection.h"

#include <xcb/xinput.h>

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace lumrik {

std::unique_ptr<XInputRootThread>
XInputRootThread::start(uint32_t rawEventMask, Handler handler,
                        const std::function<bool(xcb_connection_t*)>& prepare)
{
    std::unique_ptr<XInputRootThread> watch(new XInputRootThread);
    int screenNumber = 0;
    watch->m_c = xcb_connect(nullptr, &screenNumber);
    xcb_connection_t* c = watch->m_c;
    if (!c || xcb_connection_has_error(c))
        return nullptr;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_input_id);
    if (!extension || !extension->present)
        return nullptr;
    watch->m_opcode = extension->major_opcode;
    auto version =
        xcb::owned(xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 0), nullptr));
    if (!version || version->major_version < 2)
        return nullptr;
    watch->m_root = xcb::rootOfScreen(c, screenNumber);
    if (watch->m_root == XCB_WINDOW_NONE || (prepare && !prepare(c)))
        return nullptr;
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, rawEventMask};
    xcb_input_xi_select_events(c, watch->m_root, 1, &selection.head);
    xcb_flush(c);
    if (pipe(watch->m_wake) != 0)
        return nullptr;
    watch->m_handler = std::move(handler);
    watch->m_thread = std::thread([w = watch.get()] { w->run(); });
    return watch;
}

void XInputRootThread::run()
{
    for (;;) {
        while (auto* raw = xcb_poll_for_event(m_c)) {
            const auto event = xcb::owned(raw);
            if ((event->response_type & 0x7f) != XCB_GE_GENERIC)
                continue;
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event.get());
            if (generic->extension == m_opcode)
                m_handler(generic->event_type, generic);
        }
        if (xcb_connection_has_error(m_c))
            return;
        pollfd fds[2] = {{xcb_get_file_descriptor(m_c), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[1].revents)
            return;
    }
}

XInputRootThread::~XInputRootThread()
{
    if (m_thread.joinable()) {
        const char byte = 1;
        [[maybe_unused]] const auto n = ::write(m_wake[1], &byte, 1);
        m_thread.join();
    }
    for (int fd : m_wake)
        if (fd >= 0)
            ::close(fd);
    if (m_c)
        xcb_disconnect(m_c);
}

} // namespace lumrik
