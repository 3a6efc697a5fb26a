#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

#if LUMRIK_HAVE_LIBICAL
#include <libical/ical.h>

namespace lumrik::calendarstore {

// Whether libical may be asked about the file's VTIMEZONEs: every rule repeats daily or less often, and
// the transitions of all the file's zones up to libical's last year stay within the cap. Nothing when the
// read was asked to stop meanwhile.
std::optional<bool> zonesAreBounded(icalcomponent* calendar, const QByteArray& text,
                                    const std::function<bool()>& cancelled);

} // namespace lumrik::calendarstore

#endif
