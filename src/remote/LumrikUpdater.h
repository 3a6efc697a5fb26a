#pragma once

#include "net/MarketDataError.h"
#include "notch/NotchNotification.h"
#include "platform/Expected.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "remote/IssueFloor.h"
#include "remote/RemoteConfigError.h"
#include "remote/RetryBackoff.h"
#include "remote/TrustedKeys.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class QtMarketHTTPClient;
class UserDefaults;

// A release the update feed offers.
struct UpdateRelease {
    QString version;
    std::optional<QString> build;
    std::optional<QUrl> notesURL; // the release page on the maker's site
    qint64 issuedAt = 0;
    bool operator==(const UpdateRelease&) const = default;
};

// Checks a signed update feed: an envelope signed with the configuration keys over "lumrik-update/v1\n" and
// the payload {"v": 1, "issuedAt", "version", "build", "notes"}. Lumrik never downloads or installs anything
// itself: an offered release newer than the running one is announced (banner, settings) and its release page
// opened on request; a packaged copy gets its updates from the package manager. Off without a feed address
// (a source build). Observable: state, lastCheck, available, checksAutomatically.
class LumrikUpdater {
public:
    enum class State { Off, Idle, Checking, UpToDate, Available, Failed };

    struct Parts {
        QUrl feed; // empty: updates are off
        QtMarketHTTPClient* client = nullptr;
        TrustedKeys keys;
        QSet<QString> linkHosts;
        QUrl site; // opened when the offered release names no page of its own
        Scheduler* scheduler = nullptr;
        UserDefaults* defaults = nullptr;
        QString runningVersion;
        std::optional<QString> runningBuild;
        std::function<void(NotchNotification)> postBanner;
        std::function<bool()> isBusy;
        std::function<void(const QUrl&)> openLink;
        // A number in [0, 1) that spreads the waits after failed checks (QRandomGenerator when none).
        std::function<double()> random;
    };

    static constexpr double kAutomaticCheckInterval = 86400;
    static constexpr double kBusyRetry = 30;
    static inline const QString kAutomaticKey = QStringLiteral("updatesCheckAutomatically");
    static inline const QString kLastCheckKey = QStringLiteral("updatesLastCheck");
    static inline const QString kFloorKey = QStringLiteral("updatesFeedIssuedAt");

    // Checks and their waits are timed on clock.
    LumrikUpdater(const Clock& clock, Parts parts);
    ~LumrikUpdater();
    static LumrikUpdater& shared();

    // The configured feed address (none in a source build); a test build may set another before first use.
    static QString feedAddress();
    static void setFeedOverride(const QString& address);

    // Reads the configuration; with no feed, updates are off and this is logged. Arms the daily check when
    // on.
    void start();
    bool isStarted() const { return m_started; }
    bool updatesAreOn() const { return !m_parts.feed.isEmpty() && m_parts.client; }

    // A check the user asked for; nothing while updates are off, busy or a check runs. With announce, the
    // result also comes as a banner (a check from the tray menu).
    void checkForUpdates(bool announce = false);
    // What the last check found, for the settings: "Checking…", "Lumrik 2.3 is available", "Last checked
    // yesterday", "Not checked yet", ...; nothing while updates are off.
    std::optional<QString> statusText() const;
    bool canCheckForUpdates() const;
    // Opens the offered release's page (the site when it has none).
    void openReleasePage();

    State state() const { return m_state.get(); }
    std::optional<QDateTime> lastCheck() const { return m_lastCheck.get(); }
    const std::optional<UpdateRelease>& available() const { return m_available.get(); }
    bool checksAutomatically() const { return m_automatic.get(); }
    void setChecksAutomatically(bool on);
    bool isAutomaticCheckScheduled() const { return m_automaticCheck.isPending(); }
    // When the automatic check after a failed one falls due; none after a check that found the feed.
    std::optional<QDateTime> retryAt() const { return m_retryAt; }

    // The feed's release when its envelope verifies; pure.
    static Expected<UpdateRelease, RemoteConfigError> verifyFeed(const QByteArray& envelope,
                                                                 const TrustedKeys& keys,
                                                                 qint64 minimumIssuedAt,
                                                                 const QSet<QString>& linkHosts);
    // Whether an offered release is newer than the running one: a higher version, or the same version with a
    // higher build number.
    static bool isNewer(const UpdateRelease& offered, const QString& runningVersion,
                        const std::optional<QString>& runningBuild);

    NotchNotification availableBanner(const UpdateRelease& release);
    static NotchNotification statusBanner(const QString& title, const QString& subtitle);

private:
    enum class Announce { Nothing, NewRelease, Result };
    void check(Announce announce);
    void finishCheck(Expected<QByteArray, QString> body);
    void checkFailed(const QString& reason, const QString& line);
    QDateTime now() const;
    void scheduleAutomaticCheck();
    void logResult() const;
    void announceWhenFree(NotchNotification banner);

    const Clock& m_clock;
    Parts m_parts;
    ObservationRegistrar m_registrar;
    Observed<State> m_state{m_registrar, State::Off};
    Observed<std::optional<QDateTime>> m_lastCheck{m_registrar};
    Observed<std::optional<UpdateRelease>> m_available{m_registrar};
    Observed<bool> m_automatic{m_registrar, false};
    bool m_started = false;
    Announce m_announce = Announce::Nothing;
    ScheduledTask m_automaticCheck;
    RetryBackoff m_backoff;
    IssueFloor m_floor;
    std::optional<QDateTime> m_retryAt;
    ScheduledTask m_bannerWait;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace lumrik
