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

template <std::size_t N> bool contains(const std::array<const char*, N>& family, const QString& id)
{
    for (const char* member : family) {
        if (id == QLatin1String(member))
            return true;
    }
    return false;
}

} // namespace

std::optional<BrowserKind> browserKind(const QString& bundleID)
{
    const QString id = bundleID.toLower();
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
