#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace lumrik::xcb {

// A reply or event from xcb, freed when it goes out of scope.
template <class T> std::unique_ptr<T, decltype(&std::free)> owned(T* reply)
{
    return {reply, &std::free};
}

// The root window of the given screen of a connection, or XCB_WINDOW_NONE when there is no such screen.
inline xcb_window_t rootOfScreen(xcb_connection_t* c, int screenNumber)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    return it.rem ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace lumrik::xcb
