#pragma once

#include "music/BrowserAutomationIssue.h"
#include "music/BrowserKind.h"
#include "music/BrowserTabProbe.h"
#include "music/NowPlayingPriority.h"
#include "platform/NowPlayingBus.h"
#include "platform/Observation.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;

// What kind of media application a player is.
enum class MediaAppKind { music, mediaPlayer, other };

// Decides whether a media player counts as music: a music application always, a video player only with
// an artist, other applications never; a browser always, unless the user wants music sites only, when
// the page that plays must be on a music service. It remembers each application's kind for the life of
// the process and the last browser verdict for a short while. GUI thread only.
class MusicSiteFilter {
public:
    struct CacheEntry {
        QString key;
        bool allowed = false;
        QDateTime expiresAt;
        friend bool operator==(const CacheEntry&, const CacheEntry&) = default;
    };
    struct Verdict {
        bool allowed = false;
        NowPlayingPriority::Kind kind = NowPlayingPriority::Kind::otherMedia;
        bool operator==(const Verdict&) const = default;
    };
    // The Categories of an installed application's desktop entry, or nothing.
    using AppCategory = std::function<std::optional<QString>(const QString& desktopId)>;

    MusicSiteFilter(const Clock& clock, AppCategory appCategory);
    static MusicSiteFilter& shared();

    // Judges one player; appId is its application id (desktop entry in lower case, else bus token).
    Verdict judge(const MediaPlayerState& player, const QString& appId, bool musicSitesOnly);

    MediaAppKind mediaAppKind(const QString& appId, const QString& desktopEntry, const QString& appName);
    static bool matchesMusicSite(BrowserKind kind, const QString& title, const QString& appName,
                                 const BrowserTabProbe::Outcome& outcome);
    // Reads Categories from the desktop entry named desktopId in the XDG application folders; ids
    // holding anything but letters, digits, '.', '-' and '_' are not looked up.
    static std::optional<QString> applicationCategory(const QString& desktopId);

    std::optional<BrowserAutomationIssue> automationIssue() const { return m_automationIssue.get(); }
    void setAutomationIssue(std::optional<BrowserAutomationIssue> issue)
    {
        m_automationIssue.set(std::move(issue));
    }

    const std::optional<CacheEntry>& cache() const { return m_cache; }
    void setCache(std::optional<CacheEntry> entry) { m_cache = std::move(entry); }
    int learnedKinds() const { return static_cast<int>(m_appKinds.size()); }

private:
    bool judgeBrowser(const MediaPlayerState& player, const QString& appId, BrowserKind kind);

    const Clock& m_clock;
    AppCategory m_appCategory;
    ObservationRegistrar m_registrar;
    Observed<std::optional<BrowserAutomationIssue>> m_automationIssue{m_registrar};
    std::optional<CacheEntry> m_cache;
    QHash<QString, MediaAppKind> m_appKinds;
};

} // namespace lumrik
