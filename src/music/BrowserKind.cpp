#include "music/BrowserKind.h"

#include <algorithm>
#include <array>

namespace lumrik {

namespace {

constexpr std::array kSafariFamily{"com.apple.safari", "com.apple.safaritechnologypreview"};
constexpr std::array kChromiumFamily{
    "com.google.chrome",          "com.google.chrome.beta",       "com.google.chrome.dev",
    "com.google.chrome.canary",   "com.microsoft.edgemac",        "com.microsoft.edgemac.beta",
    "com.microsoft.edgemac.dev",  "com.microsoft.edgemac.canary", "com.brave.browser",
    "com.brave.browser.beta",     "com.brave.browser.nightly",    "org.chromium.chromium",
    "com.operasoftware.opera",    "com.operasoftware.operagx",    "com.vivaldi.vivaldi",
    "company.thebrowser.browser", "company.thebrowser.dia",       "ai.perplexity.comet"};
constexpr std::array kFirefoxFamily{"org.mozilla.firefox", "org.mozilla.firefoxdeveloperedition",
                                    "org.mozilla.nightly", "app.zen-browser.zen"};

// Every browser known on Linux: its desktop ids and media-player tokens, the bundle identifier the rest of
// the program names it by, and the prefix of the desktop ids of the web apps it installs
// ("chrome-<app id>-Default").
struct LinuxBrowser {
    const char* appId;
    const char* bundleID;
    const char* name;
    const char* webAppPrefix;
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
    {"firefox", "org.mozilla.firefox", "Firefox", nullptr},
    {"firefox-esr", "org.mozilla.firefox", "Firefox", nullptr},
    {"org.mozilla.firefox", "org.mozilla.firefox", "Firefox", nullptr},
    {"librewolf", "org.mozilla.firefox", "LibreWolf", nullptr},
    {"zen", "app.zen-browser.zen", "Zen", nullptr},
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

template <std::size_t N> bool contains(const std::array<const char*, N>& family, const QString& id)
{
    for (const char* member : family) {
        if (id == QLatin1String(member))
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
    const auto known = linuxBrowser(bundleID);
    const QString id = (known ? known->bundleID : bundleID).toLower();
    if (isChromiumWebAppId(id))
        return BrowserKind::webApp;
    if (id.startsWith(QStringLiteral("com.apple.safari.webapp")))
        return BrowserKind::webApp;
    if (id.contains(QStringLiteral(".app."))) {
        for (const char* member : kChromiumFamily) {
            if (id.startsWith(QLatin1String(member) + QStringLiteral(".app.")))
                return BrowserKind::webApp;
        }
    }
    if (contains(kSafariFamily, id))
        return BrowserKind::safari;
    if (contains(kChromiumFamily, id))
        return BrowserKind::chromium;
    if (contains(kFirefoxFamily, id))
        return BrowserKind::firefox;
    return std::nullopt;
}

} // namespace lumrik
