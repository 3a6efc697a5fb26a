#pragma once

#include <QString>

namespace lumrik::mutterIdleMonitor {

// The names of GNOME's idle monitor (Mutter's) on the session bus.
inline const QString kService = QStringLiteral("org.gnome.Mutter.IdleMonitor");
inline const QString kPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
inline const QString kInterface = QStringLiteral("org.gnome.Mutter.IdleMonitor");
inline const QString kWatchFired = QStringLiteral("WatchFired");
// QtDBus waits this long for a reply: an answer after a watch's own deadline still names a watch to remove.
constexpr int kLateAnswerMs = 25000;

} // namespace lumrik::mutterIdleMonitor
