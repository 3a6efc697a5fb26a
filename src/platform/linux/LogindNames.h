#pragma once

#include <QString>

namespace lumrik::logind {

// The names of systemd-logind on the system bus.
inline const QString kService = QStringLiteral("org.freedesktop.login1");
inline const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
inline const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
inline const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

} // namespace lumrik::logind
