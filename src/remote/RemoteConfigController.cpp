/*
 * Runs two timer chains on one scheduler. The first applies the stored documents, then repeats a
 * download of the configuration and after it the feed; the second empties the banner queue one
 * entry at a time. A changed configuration or feed goes through apply() or setFeedNotices(), and
 * both end in scheduleBanners(), which decides what to queue. Which notices were dismissed or
 * shown, and which version was announced, is kept in the settings, so those decisions hold across
 * launches.
 */
#include "remote/RemoteConfigController.h"

#include "common/OutsideText.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "remote/NoticeFeedService.h"
#include "remote/RemoteBanner.h"
#include "remote/RemoteConfigService.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cmath>

namespace lumrik {

RemoteConfigController::RemoteConfigController(const Clock& clock, Parts parts)
    : m_clock(clock), m_parts(std::move(parts))
{
    // bounded() gives a value from 0 up to but not including 600, so the default wait lies from
    // 21600 to just under 22200 seconds.
    if (!m_parts.refreshGap)
        m_parts.refreshGap = [] {
            return QRandomGenerator::global()->bounded(kRefreshGapHigh - kRefreshGapLow) + kRefreshGapLow;
        };
    if (m_parts.defaults) {
        const QStringList dismissed = m_parts.defaults->stringArray(kDismissedKey).value_or(QStringList());
        m_dismissed.set(QSet<QString>(dismissed.begin(), dismissed.end()));
    }
}

RemoteConfigController::~RemoteConfigController()
{
    *m_alive = false;
}

void RemoteConfigController::start()
{
    if (m_started)
        return;
    // Set before the configuration check, so a second start() returns early and does not log the
    // idle state again.
    m_started = true;
    if (!isConfigured()) {
        qCDebug(log::remoteConfig)
            << "No maker site in this build; remote configuration and notices stay off";
        return;
    }
    m_loop = ScheduledTask(*m_parts.scheduler,
                           m_parts.scheduler->schedule(kFirstPassDelay, [this] { firstPass(); }));
}

bool RemoteConfigController::isRefreshScheduled() const
{
    return m_loop.isPending();
}

QDateTime RemoteConfigController::now() const
{
    return m_clock.now();
}

void RemoteConfigController::firstPass()
{
    apply(m_parts.config->load());
    if (QList<RemoteNotice> notices = m_parts.notices->load(); notices != m_feedNotices.peek())
        setFeedNotices(std::move(notices));
    // Follows at once, whatever the stored documents held, so a first launch with nothing on disk
    // does not wait six hours.
    refreshPass();
}

void RemoteConfigController::refreshPass()
{
    // A download may answer after this object is gone. The weak pointer expires when m_alive is
    // destroyed with the other members, and the callbacks then return before they touch this.
    std::weak_ptr<bool> alive = m_alive;
    m_parts.config->refresh([this, alive](std::optional<RemoteConfig> config) {
        if (alive.expired())
            return;
        apply(std::move(config));
        // The feed is asked only once the configuration has answered, and the next wait begins
        // only once the feed has. Two passes therefore never overlap.
        m_parts.notices->refresh([this, alive](QList<RemoteNotice> notices) {
            if (alive.expired())
                return;
            if (notices != m_feedNotices.peek())
                setFeedNotices(std::move(notices));
            scheduleNextRefresh();
        });
    });
}

void RemoteConfigController::scheduleNextRefresh()
{
    // One timer until the next refresh; a refresh that falls due while the user is busy waits for the next.
    m_loop = ScheduledTask(*m_parts.scheduler, m_parts.scheduler->schedule(m_parts.refreshGap(), [this] {
        if (m_parts.isBusy && m_parts.isBusy()) {
            scheduleNextRefresh();
            return;
        }
        refreshPass();
    }));
}

void RemoteConfigController::apply(std::optional<RemoteConfig> config)
{
    // The first call goes through even with an empty configuration. m_config starts empty as well,
    // so without m_applied the two would compare equal and the sink would not be handed the
    // built-in policies.
    if (m_applied && config == m_config.peek())
        return;
    m_applied = true;
    // Must come before the sink call, because both policy methods read m_config.
    m_config.set(std::move(config));
    if (m_parts.sink)
        m_parts.sink(marketDataPolicy(), fxPolicy());
    scheduleBanners();
}

void RemoteConfigController::setFeedNotices(QList<RemoteNotice> notices)
{
    m_feedNotices.set(std::move(notices));
    scheduleBanners();
}

MarketDataPolicy RemoteConfigController::marketDataPolicy() const
{
    // Starts from the built-in policy and replaces only what the configuration carries. One that
    // sets just a minimum refresh of 30 changes that interval and leaves the provider order alone.
    MarketDataPolicy policy = MarketDataPolicy::defaults();
    if (const auto& config = m_config.get()) {
        if (config->marketProviderOrder)
            policy.providerOrder = *config->marketProviderOrder;
        if (config->marketMinimumRefresh)
            policy.minimumRefreshInterval = *config->marketMinimumRefresh;
    }
    return policy;
}

FXPolicy RemoteConfigController::fxPolicy() const
{
    FXPolicy policy;
    if (const auto& config = m_config.get()) {
        if (config->fxProviderOrder)
            policy.providerOrder = *config->fxProviderOrder;
        if (config->fxRefreshInterval)
            policy.refreshInterval = *config->fxRefreshInterval;
    }
    return policy;
}

QList<RemoteNotice> RemoteConfigController::allNotices() const
{
    QList<RemoteNotice> notices = m_feedNotices.get();
    if (const auto& config = m_config.get(); config && config->notice)
        notices.append(RemoteNotice::fromConfig(*config));
    return notices;
}

std::optional<QString> RemoteConfigController::recommendedVersion() const
{
    const auto& config = m_config.get();
    // An unreadable version on either side compares as not lower, so it recommends nothing.
    // Running 2.1 against a minimum of 2.1.3 returns "2.1.3"; against 2.1.0 the two are equal and
    // nothing is returned.
    if (!config || !config->minAppVersion || !m_parts.appVersion ||
        !versionIsLower(*m_parts.appVersion, *config->minAppVersion))
        return std::nullopt;
    return config->minAppVersion;
}

QList<RemoteNotice> RemoteConfigController::listedNotices() const
{
    return activeNotices(allNotices(), m_dismissed.get(), now());
}

QStringList RemoteConfigController::storedStrings(const QString& key) const
{
    return m_parts.defaults ? m_parts.defaults->stringArray(key).value_or(QStringList()) : QStringList();
}

std::optional<RemoteNotice> RemoteConfigController::noticeForBanner() const
{
    const QStringList shownList = storedStrings(kShownKey);
    const QSet<QString> shown(shownList.begin(), shownList.end());
    const QDateTime current = now();
    QList<RemoteNotice> candidates;
    for (const RemoteNotice& notice : activeNotices(allNotices(), m_dismissed.peek(), current))
        if (!shown.contains(notice.id))
            candidates.append(notice);
    // The configuration's own notice goes first and skips the spacing test below. Showing it still
    // restarts the wait for feed notices, as presentBanner() stamps the time for both kinds.
    for (const RemoteNotice& notice : candidates)
        if (notice.source == RemoteNotice::Source::Config)
            return notice;
    if (m_parts.defaults) {
        // Seconds since 1970.
        const std::optional<double> last = m_parts.defaults->number(kShownAtKey);
        // The distance counts in both directions, so a stamp slightly in the future also holds
        // feed notices back. One ten days ahead (864000 s, more than 604800) does not, so a clock
        // that was set back far cannot block them until it catches up.
        if (last && std::isfinite(*last) &&
            std::abs(static_cast<double>(current.toMSecsSinceEpoch()) / 1000.0 - *last) <
                kNoticeBannerSpacing)
            return std::nullopt;
    }
    if (candidates.isEmpty())
        return std::nullopt;
    return candidates.front();
}

void RemoteConfigController::scheduleBanners()
{
    // The queue holds at most one Notice entry. It names no notice: presentBanner() picks one when
    // the entry's turn comes.
    const bool noticeQueued =
        std::find(m_bannerQueue.begin(), m_bannerQueue.end(), PendingBanner::Notice) != m_bannerQueue.end();
    if (!noticeQueued && noticeForBanner())
        m_bannerQueue.push_back(PendingBanner::Notice);
    if (const std::optional<QString> version = recommendedVersion(); version && m_parts.defaults) {
        if (m_parts.defaults->string(kUpdateShownKey) != *version) {
            // Recorded when queued rather than when shown, so later calls with the same version do
            // not queue it again. Without settings there is nowhere to record it, and no update
            // banner is queued.
            m_parts.defaults->set(kUpdateShownKey, *version);
            m_bannerQueue.push_back(PendingBanner::Update);
        }
    }
    // m_draining allows a single drain chain. While it is set, new entries simply join the queue
    // and the running chain reaches them.
    if (m_bannerQueue.empty() || m_draining || !m_parts.scheduler)
        return;
    m_draining = true;
    drainBanners();
}

void RemoteConfigController::drainBanners()
{
    // Reached only after the gap that follows the last banner, so m_draining stays set during
    // those 12 seconds and a banner queued meanwhile still keeps its distance.
    if (m_bannerQueue.empty()) {
        m_draining = false;
        return;
    }
    // Tested before the pop, so the entry keeps its place at the front while the user is busy.
    if (m_parts.isBusy && m_parts.isBusy()) {
        m_bannerTimer = ScheduledTask(*m_parts.scheduler,
                                      m_parts.scheduler->schedule(kBusyRetry, [this] { drainBanners(); }));
        return;
    }
    const PendingBanner next = m_bannerQueue.front();
    m_bannerQueue.pop_front();
    // The gap is needed only after a banner. When nothing was presented the next entry is tried at
    // once; each such call has removed one entry, so the recursion ends with the queue.
    if (presentBanner(next))
        m_bannerTimer = ScheduledTask(*m_parts.scheduler,
                                      m_parts.scheduler->schedule(kBannerGap, [this] { drainBanners(); }));
    else
        drainBanners();
}

bool RemoteConfigController::presentBanner(PendingBanner banner)
{
    if (banner == PendingBanner::Update) {
        if (m_parts.postBanner)
            m_parts.postBanner(updateBanner());
        return true;
    }
    // Chosen afresh, since the notice that caused the entry may have been dismissed or replaced
    // while it waited. False tells drainBanners() that nothing was presented.
    const std::optional<RemoteNotice> notice = noticeForBanner();
    if (!notice)
        return false;
    // Written before the banner is posted; from here on noticeForBanner() passes over this id. The
    // list keeps the newest 100 ids: with 101, mid(1) drops the oldest.
    if (m_parts.defaults) {
        QStringList shown = storedStrings(kShownKey);
        shown.append(notice->id);
        if (shown.size() > 100)
            shown = shown.mid(shown.size() - 100);
        m_parts.defaults->set(kShownKey, shown);
        m_parts.defaults->set(kShownAtKey, static_cast<double>(now().toMSecsSinceEpoch()) / 1000.0);
    }
    qCDebug(log::remoteConfig).noquote() << "Notice banner:" << log::escaped(notice->id);
    if (m_parts.postBanner)
        m_parts.postBanner(noticeBanner(*notice));
    return true;
}

void RemoteConfigController::dismissNotice(const QString& id)
{
    QSet<QString> dismissed = m_dismissed.peek();
    dismissed.insert(id);
    // The set in memory changes even without settings; the dismissal then lasts only as long as
    // this object.
    m_dismissed.set(dismissed);
    if (!m_parts.defaults)
        return;
    // Ids carry no order of their own: the stored list keeps the 200 most recently dismissed ones, the newest
    // last, so a new dismissal is never the one dropped.
    QStringList stored = storedStrings(kDismissedKey);
    // Removing the id first moves a repeated dismissal to the newest end instead of storing it
    // twice.
    stored.removeAll(id);
    stored.append(id);
    if (stored.size() > 200)
        stored = stored.mid(stored.size() - 200);
    m_parts.defaults->set(kDismissedKey, stored);
}

void RemoteConfigController::openLink(const QUrl& url)
{
    if (m_parts.openLink)
        m_parts.openLink(url);
}

void RemoteConfigController::startUpdate()
{
    if (m_parts.startUpdate)
        m_parts.startUpdate();
}

NotchNotification RemoteConfigController::updateBanner()
{
    // The action captures this directly, so the controller must outlive the banner.
    return RemoteBanner{
        QStringLiteral("lumrik.update-recommended"),
        QStringLiteral("arrow.down.circle.fill"),
        QColor(255, 149, 0),
        QCoreApplication::translate("RemoteConfigController", "Update recommended"),
        QCoreApplication::translate("RemoteConfigController", "This version of Lumrik is out of date"),
        1,
        12,
        QCoreApplication::translate("RemoteConfigController", "Update"),
        [this] { startUpdate(); }}
        .make();
}

NotchNotification RemoteConfigController::noticeBanner(const RemoteNotice& notice)
{
    // The notice's own texts, shown as plain text.
    std::function<void()> open;
    // The link is captured by value because notice is only a reference and may be gone when the
    // banner is clicked. Without a link the action stays empty.
    if (const std::optional<QUrl> url = notice.url)
        open = [this, url] { openLink(*url); };
    return RemoteBanner{QStringLiteral("lumrik.remote-notice"),
                        QStringLiteral("megaphone.fill"),
                        QColor(255, 149, 0),
                        OutsideText::forOneLine(notice.title),
                        notice.body,
                        2,
                        10,
                        QCoreApplication::translate("RemoteConfigController", "Learn More"),
                        std::move(open)}
        .make();
}

} // namespace lumrik
