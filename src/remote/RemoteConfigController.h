#pragma once

#include "common/FXPolicy.h"
#include "common/MarketDataPolicy.h"
#include "notch/NotchNotification.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "remote/RemoteConfig.h"
#include "remote/RemoteNotice.h"

#include <QSet>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class NoticeFeedService;
class RemoteConfigService;
class UserDefaults;

// Turns the maker's signed configuration and notice feed into effects: a few seconds after start it applies
// the stored documents, then refreshes them about every six hours, hands the market-data and exchange-rate
// policies to their services, and announces notices and a recommended update in notch banners (never while
// the user is busy). Without a maker site it does nothing at all: no request, no timer. GUI thread;
// observable (config, feedNotices, dismissedNotices).
class RemoteConfigController {
public:
    enum class PendingBanner { Notice, Update };
    using Sink = std::function<void(const MarketDataPolicy&, const FXPolicy&)>;

    struct Parts {
        // Both absent when the program has no maker site.
        RemoteConfigService* config = nullptr;
        NoticeFeedService* notices = nullptr;
        Scheduler* scheduler = nullptr;
        UserDefaults* defaults = nullptr;
        std::optional<QString> appVersion;
        Sink sink;
        std::function<void(NotchNotification)> postBanner;
        std::function<bool()> isBusy;
        // The wait before the next refresh, in seconds (by default uniform in 21600...22200).
        std::function<double()> refreshGap;
        // Opens a link in the browser; starts the update (the update banner's and the settings' action).
        std::function<void(const QUrl&)> openLink;
        std::function<void()> startUpdate;
    };

    static constexpr double kFirstPassDelay = 4;
    static constexpr double kRefreshGapLow = 21600;
    static constexpr double kRefreshGapHigh = 22200;
    static constexpr double kBannerGap = 12;
    static constexpr double kBusyRetry = 30;
    static constexpr double kNoticeBannerSpacing = 604800; // seven days between feed notice banners
    static inline const QString kDismissedKey = QStringLiteral("remoteConfigDismissedNotices");
    static inline const QString kShownKey = QStringLiteral("remoteConfigShownNotices");
    static inline const QString kShownAtKey = QStringLiteral("remoteNoticeBannerShownAt");
    static inline const QString kUpdateShownKey = QStringLiteral("remoteConfigUpdateNoticeShown");

    // Notices and banners are timed on clock.
    RemoteConfigController(const Clock& clock, Parts parts);
    ~RemoteConfigController();
    static RemoteConfigController& shared();
    // What the program is busy with (tour, onboarding, lock screen, a suspended session); the shell adds
    // the windows it knows of. Shared with the updater.
    static std::function<bool()>& busyTest();

    // Starts the refresh loop once; with no maker site it logs that and stays idle.
    void start();
    bool isStarted() const { return m_started; }
    bool isConfigured() const { return m_parts.config && m_parts.notices; }

    const std::optional<RemoteConfig>& config() const { return m_config.get(); }
    const QList<RemoteNotice>& feedNotices() const { return m_feedNotices.get(); }
    const QSet<QString>& dismissedNotices() const { return m_dismissed.get(); }

    MarketDataPolicy marketDataPolicy() const;
    FXPolicy fxPolicy() const;
    // The feed's notices followed by the configuration's own.
    QList<RemoteNotice> allNotices() const;
    // The version the configuration asks for when the running one is lower.
    std::optional<QString> recommendedVersion() const;
    // The notices the settings list shows (active, not dismissed).
    QList<RemoteNotice> listedNotices() const;
    QDateTime now() const;

    void apply(std::optional<RemoteConfig> config);
    void setFeedNotices(QList<RemoteNotice> notices);
    void scheduleBanners();
    std::optional<RemoteNotice> noticeForBanner() const;
    bool presentBanner(PendingBanner banner);
    void dismissNotice(const QString& id);
    void openLink(const QUrl& url);
    void startUpdate();
    NotchNotification updateBanner();
    NotchNotification noticeBanner(const RemoteNotice& notice);

    const std::deque<PendingBanner>& bannerQueue() const { return m_bannerQueue; }
    bool isDrainingBanners() const { return m_draining; }
    bool isRefreshScheduled() const;

private:
    void firstPass();
    void refreshPass();
    void scheduleNextRefresh();
    void drainBanners();
    QStringList storedStrings(const QString& key) const;

    const Clock& m_clock;
    Parts m_parts;
    ObservationRegistrar m_registrar;
    Observed<std::optional<RemoteConfig>> m_config{m_registrar};
    Observed<QList<RemoteNotice>> m_feedNotices{m_registrar};
    Observed<QSet<QString>> m_dismissed{m_registrar};
    bool m_started = false;
    bool m_applied = false;
    ScheduledTask m_loop;
    ScheduledTask m_bannerTimer;
    bool m_draining = false;
    std::deque<PendingBanner> m_bannerQueue;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace lumrik
