#pragma once

#include <QString>

#include <optional>

namespace lumrik {

// The family of a web browser or of a web app made by one.
enum class BrowserKind { chromium, safari, firefox, webApp };

// The kind of the application with this identifier (any letter case); nothing for other applications.
std::optional<BrowserKind> browserKind(const QString& bundleID);

} // namespace lumrik
