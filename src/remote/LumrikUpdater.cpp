/*
 * Fetches a signed update feed, verifies it, compares the offered version and build with the
 * running ones, and publishes the result as state, status text and banners. Manual and automatic
 * requests meet in check, whose answer goes to finishCheck; a failure branches off into
 * checkFailed. Both ends record the time that scheduleAutomaticCheck works from and then call it,
 * so automatic checks form a chain of single timers. start has to run first: until then
 * canCheckForUpdates refuses. The settings carry the automatic switch, the last check and the
 * issue floor across runs.
 */
#include "remote/LumrikUpdater.h"

#include "BuildConfig.h"
#include "common/IcuDateText.h"
#include "net/MarketHTTPClient.h"
#include "notch/NotchNotification.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "remote/RemoteBanner.h"
#include "remote/RemoteConfig.h"
#include "remote/RemoteNotice.h"
#include "remote/SignedEnvelope.h"

#include <QCoreApplication>

#include <cmath>

namespace lumrik {

namespace {

// Optional, so that an address set to an empty string still counts as an override; feedAddress
// falls back to the built-in one only when none was set.
std::optional<QString>& feedOverride()
{
    static std::optional<QString> address;
    return address;
}

// "12" gives 12; "-1", "1.2" and "12a" give none.
std::optional<qint64> wholeNumber(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value >= 0 ? std::optional(value) : std::nullopt;
}

} // namespace

// The later initialisers read m_parts because parts has been moved from by then. Members are
// initialised in declaration order, so m_parts has to be declared before m_backoff and m_floor.
LumrikUpdater::LumrikUpdater(const Clock& clock, Parts parts)
    : m_clock(clock), m_parts(std::move(parts)), m_backoff(kAutomaticCheckInterval, m_parts.random),
      m_floor(m_parts.defaults, kFloorKey)
{
    if (m_parts.defaults) {
        m_automatic.set(m_parts.defaults->boolValue(kAutomaticKey).value_or(false));
        // Stored as seconds with a fraction: 1.5 becomes 1500 ms. Restoring it lets the daily wait
        // continue across restarts.
        if (const auto last = m_parts.defaults->number(kLastCheckKey))
            m_lastCheck.set(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*last * 1000.0), Qt::UTC));
    }
}

LumrikUpdater::~LumrikUpdater()
{
    *m_alive = false;
}

QString LumrikUpdater::feedAddress()
{
    return feedOverride().value_or(QString::fromUtf8(build::kUpdateFeedUrl));
}

void LumrikUpdater::setFeedOverride(const QString& address)
{
    feedOverride() = address;
}

void LumrikUpdater::start()
{
    if (m_started)
        return;
    m_started = true;
    if (!updatesAreOn()) {
        qCDebug(log::updates) << "Updates are off in this build: no update feed";
        return;
    }
    m_state.set(State::Idle);
    scheduleAutomaticCheck();
}

// Refusing while a check is running also protects m_announce, which belongs to the request in
// flight and would be overwritten by a second one.
bool LumrikUpdater::canCheckForUpdates() const
{
    return updatesAreOn() && m_started && m_state.get() != State::Checking;
}

void LumrikUpdater::setChecksAutomatically(bool on)
{
    if (!updatesAreOn())
        return;
    m_automatic.set(on);
    if (m_parts.defaults)
        m_parts.defaults->set(kAutomaticKey, on);
    // Switching off cancels the waiting timer; a request already sent still runs to its end.
    scheduleAutomaticCheck();
}

QDateTime LumrikUpdater::now() const
{
    return m_clock.now();
}

void LumrikUpdater::scheduleAutomaticCheck()
{
    // No timer while automatic checks are off: a day after the last check that reached the feed (at once
    // when that is past), or, after a failed check, when its back-off ends.
    if (!m_started || !updatesAreOn() || !m_automatic.peek() || !m_parts.scheduler) {
        m_automaticCheck.cancel();
        return;
    }
    // A pending retry takes precedence over the last check; with neither, a full interval passes
    // first. With a day of 86400 s, a check 20 hours ago leaves 14400 s, and one 30 hours ago
    // gives 0. The upper bounds keep a clock that was set back from stretching the wait.
    double wait = kAutomaticCheckInterval;
    const QDateTime current = now();
    if (m_retryAt)
        wait = std::clamp(static_cast<double>(current.msecsTo(*m_retryAt)) / 1000.0, 0.0,
                          2 * kAutomaticCheckInterval);
    else if (const auto& last = m_lastCheck.peek())
        wait = std::clamp(kAutomaticCheckInterval - static_cast<double>(last->msecsTo(current)) / 1000.0, 0.0,
                          kAutomaticCheckInterval);
    m_automaticCheck = ScheduledTask(*m_parts.scheduler, m_parts.scheduler->schedule(wait, [this] {
        // A busy user delays the check by kBusyRetry; after that check runs without asking isBusy
        // again. If it finds another check running it returns, and the end of that one schedules
        // the next.
        if (m_parts.isBusy && m_parts.isBusy()) {
            m_automaticCheck = ScheduledTask(
                *m_parts.scheduler,
                m_parts.scheduler->schedule(kBusyRetry, [this] { check(Announce::NewRelease); }));
            return;
        }
        check(Announce::NewRelease);
    }));
}

// While the user is busy the request is dropped, not postponed. With announce false the outcome
// still shows in the state and status text, just without a banner.
void LumrikUpdater::checkForUpdates(bool announce)
{
    if (!canCheckForUpdates() || (m_parts.isBusy && m_parts.isBusy()))
        return;
    check(announce ? Announce::Result : Announce::Nothing);
}

std::optional<QString> LumrikUpdater::statusText() const
{
    if (!updatesAreOn())
        return std::nullopt;
    switch (m_state.get()) {
    case State::Checking:
        return QCoreApplication::translate("LumrikUpdater", "Checking…");
    case State::Available:
        if (const auto& offered = m_available.get())
            return QCoreApplication::translate("LumrikUpdater", "Lumrik %1 is available")
                .arg(offered->version);
        break;
    case State::UpToDate:
        return QCoreApplication::translate("LumrikUpdater", "Lumrik is up to date");
    case State::Failed:
        return QCoreApplication::translate("LumrikUpdater", "The update check failed. Try again later.");
    case State::Off:
    case State::Idle:
        break;
    }
    // Reached when idle, or when Available holds no release. If ICU gives no relative text, the
    // local date and time in short form stands in.
    const auto& last = m_lastCheck.get();
    if (!last)
        return QCoreApplication::translate("LumrikUpdater", "Not checked yet");
    const std::optional<QString> ago = icuRelativeTimeText(*last, now(), QLocale());
    return QCoreApplication::translate("LumrikUpdater", "Last checked %1")
        .arg(ago.value_or(QLocale().toString(last->toLocalTime(), QLocale::ShortFormat)));
}

void LumrikUpdater::check(Announce announce)
{
    if (!canCheckForUpdates())
        return;
    m_announce = announce;
    // Set before the request goes out, so that even an answer delivered at once sets the final
    // state last.
    m_state.set(State::Checking);
    std::weak_ptr<bool> alive = m_alive;
    m_parts.client->get(m_parts.feed, [this, alive](MarketResult<HTTPResponse> answer) {
        // The answer can come after the updater is gone, so this is tested before any member is
        // touched.
        if (alive.expired())
            return;
        // Transport errors and any status but 200 become a reason text, such as "status 404".
        // checkFailed compares that text to tell a new failure from a repeated one.
        if (!answer)
            finishCheck(unexpected(errorSummary(answer.error())));
        else if (answer->status != 200)
            finishCheck(unexpected(QStringLiteral("status %1").arg(answer->status)));
        else
            finishCheck(std::move(answer->body));
    });
}

// Leaves m_lastCheck and m_available alone: a failure does not count as a check, and a release
// found earlier remains on offer for openReleasePage.
void LumrikUpdater::checkFailed(const QString& reason, const QString& line)
{
    // The next automatic check waits a growing back-off: a feed that is down, refused or answers garbage is
    // not asked again at once (every copy would flood it). The first failure of a run and each new reason
    // are logged; the same failure again only in the debug log.
    const double wait = m_backoff.failed();
    // Kept as a point in time, not a delay, so rescheduling waits just for the rest: 5400 s set at
    // 10:00 ends at 11:30, and toggling the switch at 11:00 leaves 1800 s.
    m_retryAt = now().addMSecs(static_cast<qint64>(wait * 1000.0));
    QString text = line;
    if (m_automatic.peek())
        text += QStringLiteral("; the next automatic check in %1 minutes").arg(std::lround(wait / 60.0));
    if (m_backoff.isNewReason(reason))
        qCWarning(log::updates).noquote() << text;
    else
        qCDebug(log::updates).noquote() << text;
    m_state.set(State::Failed);
    if (m_announce == Announce::Result)
        announceWhenFree(
            statusBanner(QCoreApplication::translate("LumrikUpdater", "Could not check for updates"),
                         QCoreApplication::translate("LumrikUpdater", "Try again later")));
    scheduleAutomaticCheck();
}

void LumrikUpdater::finishCheck(Expected<QByteArray, QString> body)
{
    // The destructor logs on each way out of finishCheck, after the state has been set, so the
    // status text it reads is the new one.
    struct LogAtEnd {
        const LumrikUpdater& updater;
        ~LogAtEnd() { updater.logResult(); }
    } logAtEnd{*this};
    const QDateTime current = now();
    if (!body) {
        checkFailed(body.error(), QStringLiteral("Update feed not fetched: ") + body.error());
        return;
    }
    const qint64 floor = m_floor.value().value_or(0);
    auto release = verifyFeed(*body, m_parts.keys, floor, m_parts.linkHosts);
    if (!release) {
        const QString name = remoteConfigErrorName(release.error());
        checkFailed(name, QStringLiteral("Rejected the update feed: ") + name);
        return;
    }
    // Reached only with a verified feed. m_retryAt has to be cleared, since scheduleAutomaticCheck
    // would otherwise prefer it to the new m_lastCheck.
    m_backoff.succeeded();
    m_retryAt.reset();
    m_lastCheck.set(current);
    if (m_parts.defaults)
        m_parts.defaults->set(kLastCheckKey, static_cast<double>(current.toMSecsSinceEpoch()) / 1000.0);
    // Done before the version comparison, so a feed that offers nothing newer raises the floor
    // too.
    m_floor.raise(release->issuedAt, current.toSecsSinceEpoch());
    if (!isNewer(*release, m_parts.runningVersion, m_parts.runningBuild)) {
        m_available.set(std::nullopt);
        m_state.set(State::UpToDate);
        if (m_announce == Announce::Result)
            announceWhenFree(
                statusBanner(QCoreApplication::translate("LumrikUpdater", "Lumrik is up to date"),
                             QCoreApplication::translate("LumrikUpdater", "You have the latest version")));
        scheduleAutomaticCheck();
        return;
    }
    // Compared before m_available is overwritten. As failed checks keep m_available, the same
    // release is not announced again after one; an up-to-date result clears it.
    const bool announced = m_available.peek() == *release;
    m_available.set(*release);
    m_state.set(State::Available);
    // An automatic check announces a release once, when the user is not busy.
    if (m_announce == Announce::Result || (m_announce == Announce::NewRelease && !announced))
        announceWhenFree(availableBanner(*release));
    scheduleAutomaticCheck();
}

void LumrikUpdater::logResult() const
{
    qCDebug(log::updates).noquote() << "Update check:" << statusText().value_or(QString());
}

void LumrikUpdater::announceWhenFree(NotchNotification banner)
{
    // Asks again after each kBusyRetry until the user is free. Without a scheduler there is no way
    // to wait, and the banner is posted at once.
    if (m_parts.isBusy && m_parts.isBusy() && m_parts.scheduler) {
        m_bannerWait = ScheduledTask(
            *m_parts.scheduler,
            m_parts.scheduler->schedule(kBusyRetry, [this, banner] { announceWhenFree(banner); }));
        return;
    }
    if (m_parts.postBanner)
        m_parts.postBanner(std::move(banner));
}

NotchNotification LumrikUpdater::statusBanner(const QString& title, const QString& subtitle)
{
    return RemoteBanner{QStringLiteral("lumrik.update"),
                        QStringLiteral("arrow.down.circle.fill"),
                        QColor(10, 132, 255),
                        title,
                        subtitle,
                        1,
                        5,
                        {},
                        {}}
        .make();
}

void LumrikUpdater::openReleasePage()
{
    // Reads the offer at the time of the click, so an older banner opens the page of the release
    // on offer now. Without an offer or a notes link the site opens instead.
    const auto& offered = m_available.peek();
    const QUrl page = offered && offered->notesURL ? *offered->notesURL : m_parts.site;
    if (!page.isEmpty() && m_parts.openLink)
        m_parts.openLink(page);
}

NotchNotification LumrikUpdater::availableBanner(const UpdateRelease& release)
{
    return RemoteBanner{
        QStringLiteral("lumrik.update"),
        QStringLiteral("arrow.down.circle.fill"),
        QColor(10, 132, 255),
        QCoreApplication::translate("LumrikUpdater", "Lumrik %1 is available").arg(release.version),
        QCoreApplication::translate("LumrikUpdater", "See what’s new and update"),
        1,
        12,
        QCoreApplication::translate("LumrikUpdater", "Update"),
        [this] { openReleasePage(); }}
        .make();
}

// The envelope is opened and checked before any field is read. A missing or unparsable version
// rejects the feed, while a build or notes value that is not a string is just left out.
Expected<UpdateRelease, RemoteConfigError> LumrikUpdater::verifyFeed(const QByteArray& envelope,
                                                                     const TrustedKeys& keys,
                                                                     qint64 minimumIssuedAt,
                                                                     const QSet<QString>& linkHosts)
{
    auto opened = SignedEnvelope::open(envelope, SignedEnvelope::kUpdatePrefix, keys, minimumIssuedAt, false);
    if (!opened)
        return unexpected(opened.error());
    const QJsonValue version = opened->payload.value(QLatin1String("version"));
    if (!version.isString() || !versionComponents(version.toString()))
        return unexpected(RemoteConfigError::Malformed);
    UpdateRelease release;
    release.version = trimmedHorizontalSpace(version.toString());
    release.issuedAt = opened->issuedAt;
    if (const QJsonValue build = opened->payload.value(QLatin1String("build")); build.isString())
        release.build = build.toString();
    if (const QJsonValue notes = opened->payload.value(QLatin1String("notes")); notes.isString())
        release.notesURL = validatedNoticeLink(notes.toString(), linkHosts);
    return release;
}

// The version decides first and the build breaks a tie: over 1.4 build 20, both 1.5 and 1.4 build
// 21 are newer, but 1.3 is not, whatever its build. An unparsable running version gets no offer.
bool LumrikUpdater::isNewer(const UpdateRelease& offered, const QString& runningVersion,
                            const std::optional<QString>& runningBuild)
{
    if (!versionComponents(runningVersion))
        return false;
    if (versionIsLower(runningVersion, offered.version))
        return true;
    if (versionIsLower(offered.version, runningVersion) || !offered.build || !runningBuild)
        return false;
    // Compared as numbers because as text "10" would sort before "9". A build that is not a whole
    // number, such as "21a", makes the answer false.
    const auto offeredBuild = wholeNumber(*offered.build);
    const auto ownBuild = wholeNumber(*runningBuild);
    return offeredBuild && ownBuild && *ownBuild < *offeredBuild;
}

} // namespace lumrik
