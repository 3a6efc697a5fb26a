/*
 * Decides whether the downloads folder is watched and turns the files the watcher reports into
 * banners. Each change of switch, consent or onboarding goes through updateWatching, which keeps,
 * stops or replaces the one watcher. Reports cross from the watcher's thread to the GUI thread
 * through the relay, where a generation number sorts out those of replaced watchers. Accepted
 * files then pass handleFinished, which grows the batch, has makeIcon prepare a picture, and posts
 * what makeBanner builds. A second counter, the banner revision, lets only the latest preparation
 * of a burst post.
 */
#include "tray/DownloadNotifier.h"

#include "notch/NotchNotificationCenter.h"
#include "notch/TrayAddRequest.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

namespace lumrik {

namespace {
const QString kEnabledKey = QStringLiteral("downloadNotificationsEnabled");
const QString kConsentKey = QStringLiteral("downloadsFolderConsent");
const QString kFolderKey = QStringLiteral("downloadsFolderPath");

QString standardized(const QString& folder)
{
    // An empty path stays empty: QDir would take it for the working directory, and callers test
    // for empty to mean "no folder".
    if (folder.isEmpty())
        return folder;
    // Makes paths comparable as text: "/home/ann/Downloads/" and "/home/ann/x/../Downloads" both
    // become "/home/ann/Downloads". Symbolic links are not resolved.
    return QDir::cleanPath(QDir(folder).absolutePath());
}

QString copiedText()
{
    return QCoreApplication::translate("DownloadNotifier", "Copied \u00B7 Paste with Ctrl+V");
}

const char* accessName(DownloadNotifier::Access access)
{
    switch (access) {
    case DownloadNotifier::Access::Off:
        return "off";
    case DownloadNotifier::Access::Waiting:
        return "waiting";
    case DownloadNotifier::Access::NeedsConsent:
        return "needsConsent";
    case DownloadNotifier::Access::Watching:
        return "watching";
    case DownloadNotifier::Access::Denied:
        return "denied";
    case DownloadNotifier::Access::Unavailable:
        return "unavailable";
    }
    return "?";
}
} // namespace

DownloadNotifier::DownloadNotifier(UserDefaults& defaults) : DownloadNotifier(defaults, Services{})
{}

DownloadNotifier::DownloadNotifier(UserDefaults& defaults, Services services)
    : m_defaults(defaults), m_services(std::move(services))
{
    m_isEnabled.set(m_defaults.boolValue(kEnabledKey).value_or(true));
    m_customFolder.set(loadFolder());
    if (const auto consent = m_defaults.boolValue(kConsentKey)) {
        m_hasFolderConsent.set(*consent);
    } else {
        // Users who finished onboarding before the consent existed count as having given it.
        const bool onboarded = m_defaults.boolValue(QStringLiteral("onboardingCompleted")).value_or(false);
        m_hasFolderConsent.set(onboarded);
        // Stored even when false, so the question is settled at the first run: a later launch
        // finds the key and does not take an onboarding finished since then for consent.
        m_defaults.set(kConsentKey, onboarded);
    }
    m_access.set(m_isEnabled.peek() ? Access::Waiting : Access::Off);
    m_relay->context = &m_context;
}

DownloadNotifier::~DownloadNotifier()
{
    {
        // stopWatcher does not wait for the thread, so the context is cleared first. A report
        // under way either posted before this lock, and its event goes with m_context, or finds
        // null afterwards.
        std::lock_guard lock(m_relay->mutex);
        m_relay->context = nullptr;
    }
    stopWatcher();
}

std::optional<QString> DownloadNotifier::loadFolder() const
{
    const auto path = m_defaults.string(kFolderKey);
    // An empty stored path counts as no choice, so the default folder applies.
    if (!path || path->isEmpty())
        return std::nullopt;
    return standardized(*path);
}

QString DownloadNotifier::effectiveFolder() const
{
    if (const auto custom = m_customFolder.peek())
        return *custom;
    // Asked anew at each call, so a changed downloads folder of the desktop is noticed the next
    // time updateWatching compares folders.
    const QString folder = m_services.defaultFolder
                               ? m_services.defaultFolder()
                               : QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return standardized(folder);
}

QString DownloadNotifier::folderDisplayPath() const
{
    // effectiveFolder only peeks, so this read is what ties an observing caller to the chosen
    // folder.
    m_customFolder.get(); // observed
    const QString folder = effectiveFolder();
    const QString home = QDir::cleanPath(QDir::homePath());
    if (folder == home)
        return QStringLiteral("~");
    // The slash keeps a sibling with the same beginning out: with home "/home/ann",
    // "/home/ann/Downloads" becomes "~/Downloads", while "/home/anna/Downloads" stays as it is.
    if (folder.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + folder.mid(home.size());
    return folder;
}

void DownloadNotifier::setEnabled(bool enabled)
{
    if (!m_isEnabled.set(enabled))
        return;
    m_defaults.set(kEnabledKey, enabled);
    m_defaults.settingChanged();
    updateWatching();
}

void DownloadNotifier::followOnboarding(SettingsManager& settings)
{
    if (m_isStarted)
        return;
    // Set before following, since updateWatching gets no further than Waiting or Off while this is
    // false.
    m_isStarted = true;
    // The observer keeps a reference to settings, which therefore has to outlive it.
    m_settingsObserver.follow([this, &settings] {
        m_isOnboarded = settings.onboardingCompleted();
        updateWatching();
    });
}

void DownloadNotifier::setAccess(Access access)
{
    if (m_access.peek() == access)
        return;
    qCDebug(log::app) << "Downloads access" << accessName(access);
    m_access.set(access);
}

// Checks in order: started and switched on, then consent, then the folder. Onboarding does not
// hold back watching by itself; without consent it only chooses between NeedsConsent and Waiting.
void DownloadNotifier::updateWatching()
{
    const bool enabled = m_isEnabled.peek();
    if (!m_isStarted || !enabled) {
        stopWatcher();
        setAccess(enabled ? Access::Waiting : Access::Off);
        return;
    }
    if (!m_hasFolderConsent.peek()) {
        stopWatcher();
        setAccess(m_isOnboarded ? Access::NeedsConsent : Access::Waiting);
        return;
    }
    // A watcher already on this folder is kept. A new one would take a fresh baseline, and files
    // that arrived just before it would never be reported.
    if (m_watcher && m_watcher->folder() == effectiveFolder())
        return;
    startWatcher();
}

void DownloadNotifier::stopWatcher()
{
    if (m_watcher)
        m_watcher->stop();
    m_watcher.reset();
    // Reports already queued on the GUI thread carry an older number and are dropped when they
    // run. The access is left alone, so callers set it themselves.
    ++m_generation;
}

void DownloadNotifier::startWatcher()
{
    stopWatcher();
    // On the first start the counter goes from 0 to 1 in stopWatcher and to 2 here. This watcher's
    // reports run while it is 2; the next stop makes it 3 and they are ignored.
    const int generation = ++m_generation;
    // The watcher's thread hands its reports to the GUI thread, where those of an older watcher are dropped.
    // A report of a thread that outlives the notifier finds no context and goes nowhere.
    const auto relay = [this, generation, shared = m_relay](std::function<void()> work) {
        // Held until the event is posted, so the destructor cannot clear the context between the
        // check and the post. The work itself runs later, without the lock.
        std::lock_guard lock(shared->mutex);
        if (!shared->context)
            return;
        QMetaObject::invokeMethod(
            shared->context,
            [this, generation, work = std::move(work)] {
                // Compared here and not on the watcher's thread, because m_generation belongs to
                // the GUI thread and has no lock.
                if (generation == m_generation)
                    work();
            },
            Qt::QueuedConnection);
    };
    DownloadFolderWatcher::Callbacks callbacks;
    // The one callback that is not relayed: it runs on the watcher's thread, so it must not touch
    // the notifier's members.
    callbacks.accepts = &isDownloadedFile;
    callbacks.onFinished = [this, relay](const QList<FinishedDownload>& files) {
        relay([this, files] { handleFinished(files); });
    };
    callbacks.onState = [this, relay](DownloadFolderWatcher::State state) {
        relay([this, state] { handleWatcherState(state); });
    };
    m_watcher = std::make_unique<DownloadFolderWatcher>(effectiveFolder(), std::move(callbacks));
    // Stands until the watcher's first state report, which is queued and so cannot run before
    // control returns to the event loop.
    setAccess(Access::Waiting);
    m_watcher->start();
}

void DownloadNotifier::handleWatcherState(DownloadFolderWatcher::State state)
{
    switch (state) {
    case DownloadFolderWatcher::State::Watching:
        setAccess(Access::Watching);
        break;
    case DownloadFolderWatcher::State::Denied:
        setAccess(Access::Denied);
        // Dropping the watcher lets a later updateWatching build a new one; a watcher left for the
        // same folder would make it return early. The access stays Denied, which is what
        // retryIfBlocked looks for.
        stopWatcher();
        break;
    case DownloadFolderWatcher::State::Unavailable:
        setAccess(Access::Unavailable);
        stopWatcher();
        break;
    }
}

void DownloadNotifier::grantFolderConsent()
{
    if (m_hasFolderConsent.peek())
        return;
    m_hasFolderConsent.set(true);
    m_defaults.set(kConsentKey, true);
    updateWatching();
}

void DownloadNotifier::folderChosen(const QString& folder)
{
    // Records consent without grantFolderConsent, which would start a watcher on the old folder
    // just before setFolder replaces it.
    if (!m_hasFolderConsent.peek()) {
        m_hasFolderConsent.set(true);
        m_defaults.set(kConsentKey, true);
    }
    setFolder(folder);
}

void DownloadNotifier::setFolder(const std::optional<QString>& folder)
{
    const QString chosen = folder ? standardized(*folder) : QString();
    const QString fallback = standardized(
        m_services.defaultFolder ? m_services.defaultFolder()
                                 : QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    // Picking the default folder is stored as no choice, so the setting goes on following the
    // desktop's folder if that moves. No folder given arrives here as an empty string.
    if (chosen.isEmpty() || chosen == fallback) {
        m_customFolder.set(std::nullopt);
        m_defaults.remove(kFolderKey);
    } else {
        m_customFolder.set(chosen);
        m_defaults.set(kFolderKey, chosen);
    }
    m_defaults.settingChanged();
    // Restarts even when the folder is unchanged, which takes a fresh baseline.
    if (m_isStarted && m_isEnabled.peek() && m_hasFolderConsent.peek())
        startWatcher();
}

void DownloadNotifier::retryIfBlocked()
{
    const Access access = m_access.peek();
    // Leaves other states alone, so calling this often does not cost a working watcher its
    // baseline.
    if (access != Access::Denied && access != Access::Unavailable)
        return;
    stopWatcher();
    updateWatching();
}

// Tells whether new files join the banner in progress. The flag covers the time when the icon is
// still being made and the queue holds no banner yet; after that the banner counts while it is
// shown or waiting.
bool DownloadNotifier::burstContinues() const
{
    if (m_isPreparingBanner)
        return true;
    if (!m_services.banners)
        return false;
    const NotchNotificationQueue& queue = m_services.banners->queue();
    if (queue.current && queue.current->key() == bannerKey())
        return true;
    return std::any_of(queue.pending.begin(), queue.pending.end(),
                       [](const NotchNotification& n) { return n.key() == bannerKey(); });
}

void DownloadNotifier::handleFinished(const QList<FinishedDownload>& files)
{
    QList<FinishedDownload> kept;
    // The tray is asked by file name alone, without the folder.
    for (const FinishedDownload& file : files)
        if (!m_services.wasDraggedOutOfTray || !m_services.wasDraggedOutOfTray(file.url.fileName()))
            kept.push_back(file);
    if (kept.isEmpty())
        return;
    // Files finishing while banners are suppressed are dropped before they reach the batch, and
    // are not announced later.
    if (m_services.isBannerSuppressed && m_services.isBannerSuppressed())
        return;
    // burstContinues has to be asked before m_isPreparingBanner is set below, or each report would
    // seem to continue a burst.
    m_batch.add(kept, burstContinues());
    // If a second file comes 0.3 s after the first, the revision goes from 1 to 2. The first icon
    // then finds 1 outdated and leaves the flag set, and the second posts the banner for both.
    const int revision = ++m_bannerRevision;
    m_isPreparingBanner = true;
    const QList<FinishedDownload> batch = m_batch.files;
    makeIcon(batch, [this, revision, batch](NotchNotification::Icon icon) {
        if (revision != m_bannerRevision)
            return; // a newer preparation posts the grown batch
        // Cleared before the suppression check, so a banner that is held back does not keep the
        // burst open.
        m_isPreparingBanner = false;
        // Checked again because the icon may have taken until its deadline, and a full-screen
        // window or the lock may have come meanwhile.
        if (m_services.isBannerSuppressed && m_services.isBannerSuppressed())
            return;
        if (m_services.banners)
            m_services.banners->post(makeBanner(batch, icon, false));
    });
}

// Has to answer through done in each case, since handleFinished keeps the burst open until it
// does.
void DownloadNotifier::makeIcon(const QList<FinishedDownload>& files,
                                std::function<void(NotchNotification::Icon)> done)
{
    const NotchNotification::Icon symbol =
        NotchNotification::SymbolIcon{QStringLiteral("arrow.down"), QColor(0x0a, 0x84, 0xff)};
    if (files.size() != 1 || !m_services.thumbnail || !m_services.scheduler) {
        // Queued, so that done does not run inside this call, just as with a real thumbnail.
        QMetaObject::invokeMethod(
            &m_context, [done, symbol] { done(symbol); }, Qt::QueuedConnection);
        return;
    }
    const QString path = files.first().url.toLocalFile();
    // The thumbnail or the deadline, whichever comes first; the other finds the answer given.
    auto answered = std::make_shared<bool>(false);
    auto typeIcon = m_services.typeIcon;
    // Falls back from the picture to the type icon, then to the symbol. A thumbnail ready after
    // 0.3 s is used; one ready after 1.2 s comes too late, because the deadline at 0.8 s has
    // already answered with the fallback.
    auto finish = [answered, done, typeIcon, path, symbol](const QImage& image) {
        if (*answered)
            return;
        *answered = true;
        QImage picture = image;
        if (picture.isNull() && typeIcon)
            picture = typeIcon(path);
        done(picture.isNull() ? symbol : NotchNotification::Icon(NotchNotification::ImageIcon{picture}));
    };
    auto deadline = std::make_shared<ScheduledTask>(
        *m_services.scheduler,
        m_services.scheduler->schedule(kIconDeadlineSeconds, [finish] { finish({}); }));
    auto* watcher = new QFutureWatcher<QImage>(&m_context);
    // Connected before setFuture, so a job that ends at once is not missed. The lambda also holds
    // the last reference to the deadline task once this function returns.
    QObject::connect(watcher, &QFutureWatcher<QImage>::finished, &m_context, [watcher, finish, deadline] {
        watcher->deleteLater();
        deadline->cancel();
        finish(watcher->result());
    });
    // Runs on a pool thread with its own copy of the function and the path, so it needs nothing of
    // the notifier while it works.
    watcher->setFuture(
        QtConcurrent::run([thumbnail = m_services.thumbnail, path] { return thumbnail(path); }));
}

NotchNotification DownloadNotifier::makeBanner(const QList<FinishedDownload>& files,
                                               const NotchNotification::Icon& icon, bool copied)
{
    // Built from the files passed in and not from m_batch, which may have changed by the time Copy
    // posts its own banner.
    DownloadBatch batch;
    batch.files = files;
    const QList<QUrl> urls = batch.urls();
    // The normal and the copied form share this key, by which burstContinues finds them.
    NotchNotification banner(bannerKey());
    banner.icon = icon;
    banner.title = batch.title();
    banner.subtitle = copied ? copiedText() : batch.subtitle();
    banner.subtitleLineLimit = 1;
    banner.action = NotchNotification::Action{
        files.size() == 1 ? QCoreApplication::translate("DownloadNotifier", "Add to Tray")
                          : QCoreApplication::translate("DownloadNotifier", "Add All to Tray"),
        QStringLiteral("tray.and.arrow.down.fill"), false, [this, urls] { addToTray(urls); }};
    banner.showsCloseButton = true;
    banner.secondaryActions = {
        NotchNotification::Action{QCoreApplication::translate("DownloadNotifier", "Show in Folder"),
                                  QStringLiteral("folder"), false, [this, urls] { showInFolder(urls); }},
        NotchNotification::Action{QCoreApplication::translate("DownloadNotifier", "Copy"),
                                  copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), true,
                                  [this, files, icon] { copyToClipboard(files, icon); }},
    };
    banner.onTap = NotchNotification::Perform{[this, urls] { openDownloads(urls); }};
    banner.duration = std::chrono::seconds(copied ? 4 : 6);
    banner.pausesOnHover = true;
    banner.priority = NotchNotification::Priority::Normal;
    banner.sound = copied ? NotchNotification::Sound::None : NotchNotification::Sound::Default;
    return banner;
}

void DownloadNotifier::addToTray(const QList<QUrl>& urls) const
{
    if (!m_services.addToTray || urls.isEmpty())
        return;
    m_services.addToTray({urls, m_services.pointerScreenID ? m_services.pointerScreenID() : std::nullopt});
}

void DownloadNotifier::showInFolder(const QList<QUrl>& urls) const
{
    if (!urls.isEmpty() && m_services.reveal)
        m_services.reveal(urls);
}

void DownloadNotifier::openDownloads(const QList<QUrl>& urls) const
{
    // Several files, or a missing open service, lead to the folder instead.
    if (urls.size() == 1 && m_services.open)
        m_services.open(urls.first()); // programs and launchers are shown, never run
    else
        showInFolder(urls);
}

void DownloadNotifier::copyToClipboard(const QList<FinishedDownload>& files,
                                       const NotchNotification::Icon& icon)
{
    QList<QUrl> existing;
    // Files moved or deleted since the banner appeared are left off the clipboard; if none
    // remains, the beep is the only answer and the banner stays unchanged.
    for (const FinishedDownload& file : files)
        if (QFileInfo::exists(file.url.toLocalFile()))
            existing.push_back(file.url);
    if (existing.isEmpty()) {
        if (m_services.beep)
            m_services.beep();
        return;
    }
    if (m_services.copyFiles)
        m_services.copyFiles(existing);
    // Reuses the icon the banner already has, so no new preparation starts and the revision stays
    // the same.
    if (m_services.banners)
        m_services.banners->post(makeBanner(files, icon, true));
    if (m_services.announce)
        m_services.announce(copiedText());
}

PermissionState downloadsPermissionState(DownloadNotifier::Access access)
{
    switch (access) {
    case DownloadNotifier::Access::Watching:
        return PermissionState::granted;
    case DownloadNotifier::Access::Denied:
        return PermissionState::denied;
    case DownloadNotifier::Access::Unavailable:
        // A missing folder says nothing about whether reading it would be allowed.
        return PermissionState::unknown;
    case DownloadNotifier::Access::Off:
    case DownloadNotifier::Access::Waiting:
    case DownloadNotifier::Access::NeedsConsent:
        return PermissionState::notAsked;
    }
    return PermissionState::unknown;
}

} // namespace lumrik
