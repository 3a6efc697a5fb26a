#pragma once

#include <QString>

#include <optional>

namespace lumrik {

// The family of a web browser or of a web app made by one.
enum class BrowserKind { chromium, firefox, webApp };

// A browser as the rest of the program names it.
struct KnownBrowser {
    QString bundleID;
    QString name;
    bool operator==(const KnownBrowser&) const = default;
};

// The kind of the application with this identifier (any letter case): a browser's identifier as
// KnownBrowser names it, or a Linux application id or media player name ("chromium", "google-chrome",
// "firefox-esr", a Chromium web app's "chrome-<app id>-Default", …); nothing for other applications.
std::optional<BrowserKind> browserKind(const QString& bundleID);
// The browser behind a Linux application id or media player name (any letter case), if it is one.
std::optional<KnownBrowser> linuxBrowser(const QString& appId);

} // namespace lumrik
