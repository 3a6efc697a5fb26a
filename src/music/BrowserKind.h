#pragma once

#include <QString>

#include <optional>

namespace lumrik {

// The family of a web browser or of a web app made by one.
enum class BrowserKind { chromium, safari, firefox, webApp };

// A browser as the rest of the program names it.
struct KnownBrowser {
    QString bundleID;
    QString name;
    bool operator==(const KnownBrowser&) const = default;
};

// The kind of the application with this identifier (any letter case): a bundle identifier, or a Linux
// application id or media player name ("chromium", "google-chrome", "firefox-esr", …); nothing for
// other applications.
std::optional<BrowserKind> browserKind(const QString& bundleID);
// The browser behind a Linux application id or media player name (any letter case), if it is one.
std::optional<KnownBrowser> linuxBrowser(const QString& appId);

} // namespace lumrik
