#include "music/BrowserKind.h"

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

struct LinuxBrowser {
    const char*
        appId; // desktop entry or the first part of its player's bus name after "org.mpris.MediaPlayer2."
    const char* bundleID;
    const char* name;
};

constexpr LinuxBrowser kLinuxBrowsers[] = {
    {"chromium", "org.chromium.chromium", "Chromium"},
    {"chromium-browser", "org.chromium.chromium", "Chromium"},
    {"chrome", "com.google.chrome", "Google Chrome"},
    {"google-chrome", "com.google.chrome", "Google Chrome"},
    {"google-chrome-beta", "com.google.chrome.beta", "Google Chrome Beta"},
    {"google-chrome-unstable", "com.google.chrome.dev", "Google Chrome Dev"},
    {"brave", "com.brave.browser", "Brave"},
    {"brave-browser", "com.brave.browser", "Brave"},
    {"vivaldi", "com.vivaldi.vivaldi", "Vivaldi"},
    {"vivaldi-stable", "com.vivaldi.vivaldi", "Vivaldi"},
    {"opera", "com.operasoftware.opera", "Opera"},
    {"msedge", "com.microsoft.edgemac", "Microsoft Edge"},
    {"microsoft-edge", "com.microsoft.edgemac", "Microsoft Edge"},
    {"firefox", "org.mozilla.firefox", "Firefox"},
    {"firefox-esr", "org.mozilla.firefox", "Firefox"},
};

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
