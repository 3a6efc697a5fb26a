#include "music/BrowserKind.h"

#include <algorithm>

namespace lumrik {

namespace {

// Every browser known on Linux: its desktop ids and media-player tokens, the reverse-domain identifier the
// rest of the program names it by (several are its Flatpak id as well), its family, and the prefix of the
// desktop ids of the web apps it installs ("chrome-<app id>-Default"). Browsers and web-app ids that exist
// only on other systems (Safari, web apps named after their browser's identifier, builds not made for
// Linux) are not listed: no Linux player or window reports them.
struct LinuxBrowser {
    const char* appId;
    const char* bundleID;
    const char* name;
    const char* webAppPrefix;
    BrowserKind kind = BrowserKind::chromium;
};

constexpr LinuxBrowser kLinuxBrowsers[] = {
    {"chromium", "org.chromium.chromium", "Chromium", "chromium-"},
    {"chromium-browser", "org.chromium.chromium", "Chromium", nullptr},
    {"org.chromium.chromium", "org.chromium.chromium", "Chromium", nullptr},
    {"chrome", "com.google.chrome", "Google Chrome", "chrome-"},
    {"google-chrome", "com.google.chrome", "Google Chrome", nullptr},
    {"com.google.chrome", "com.google.chrome", "Google Chrome", nullptr},
    {"google-chrome-beta", "com.google.chrome.beta", "Google Chrome Beta", nullptr},
    {"google-chrome-unstable", "com.google.chrome.dev", "Google Chrome Dev", nullptr},
    {"brave", "com.brave.browser", "Brave", "brave-"},
    {"brave-browser", "com.brave.browser", "Brave", nullptr},
    {"com.brave.browser", "com.brave.browser", "Brave", nullptr},
    {"vivaldi", "com.vivaldi.vivaldi", "Vivaldi", "vivaldi-"},
    {"vivaldi-stable", "com.vivaldi.vivaldi", "Vivaldi", nullptr},
    {"opera", "com.operasoftware.opera", "Opera", nullptr},
    {"msedge", "com.microsoft.edgemac", "Microsoft Edge", "msedge-"},
    {"microsoft-edge", "com.microsoft.edgemac", "Microsoft Edge", nullptr},
    {"firefox", "org.mozilla.firefox", "Firefox", nullptr, BrowserKind::firefox},
    {"firefox-esr", "org.mozilla.firefox", "Firefox", nullptr, BrowserKind::firefox},
    {"org.mozilla.firefox", "org.mozilla.firefox", "Firefox", nullptr, BrowserKind::firefox},
    {"librewolf", "org.mozilla.firefox", "LibreWolf", nullptr, BrowserKind::firefox},
    {"zen", "app.zen-browser.zen", "Zen", nullptr, BrowserKind::firefox},
};

// A Chromium web app's desktop id: the browser's prefix, a 32-letter app id (a to p), a profile.
bool isChromiumWebAppId(const QString& id)
{
    for (const LinuxBrowser& browser : kLinuxBrowsers) {
        if (!browser.webAppPrefix || !id.startsWith(QLatin1String(browser.webAppPrefix)))
            continue;
        const QString rest = id.mid(qsizetype(qstrlen(browser.webAppPrefix)));
        if (rest.size() < 33 || rest.at(32) != QLatin1Char('-'))
            continue;
        const bool appId = std::all_of(rest.begin(), rest.begin() + 32, [](QChar c) {
            return c >= QLatin1Char('a') && c <= QLatin1Char('p');
        });
        if (appId)
            return true;
    }
    return false;
}

} // namespace

std::optional<KnownBrowser> linuxBrowser(const QString& appId)
{
    const QString id = appId.toLower();
    for (const LinuxBrowser& browser : kLinuxBrowsers) {
        if (id == QLatin1String(browser.appId))
            return KnownBrowser{QString::fromLatin1(browser.bundleID), QString::fromLatin1(browser.name)};
    }
    return std::nullopt;
}

std::optional<BrowserKind> browserKind(const QString& bundleID)
{
    const QString id = bundleID.toLower();
    if (isChromiumWebAppId(id))
        return BrowserKind::webApp;
    for (const LinuxBrowser& browser : kLinuxBrowsers) {
        if (id == QLatin1String(browser.appId) || id == QLatin1String(browser.bundleID))
            return browser.kind;
    }
    return std::nullopt;
}

} // namespace lumrik
