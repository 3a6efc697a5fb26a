#pragma once

#include <QString>

namespace lumrik::X11Display {

// Whether the X11 display named (":0", "host:1.0") takes a client now: a connection is opened and closed
// again at once. Its authorisation is checked as the program's own connection's would be.
bool answers(const QString& name);

} // namespace lumrik::X11Display
