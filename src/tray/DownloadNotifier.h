#pragma once

#include "common/PrivacyPermission.h"
#include "notch/NotchNotification.h"
#include "notch/TrayAddRequest.h"
#include "platform/Observation.h"
#include "tray/DownloadBatch.h"
#include "tray/DownloadFolderWatcher.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace lumrik {

class NotchNotificationCenter;
class Scheduler;
class SettingsManager;
class UserDefaults;

// Turns finished downloads into one notch banner per burst ("report.pdf downloaded", with Add to Tray, Show
// in Folder and Copy). It decides whether the downloads folder is watched (the switch, the user's consent,
// onboarding, the chosen folder), owns the folder watcher and the batch the banner shows. GUI thread.
class DownloadNotifier {
public:
    // What the watching does now.
    enum class Access {
        Off,          // the switch is off
        Waiting,      // on, not watching yet (before start or onboarding, or until the watcher reports)
        NeedsConsent, // onboarding is done but the user has not agreed that the folder is read
        Watching,
        Denied,      // the folder may not be read (EACCES, EPERM)
        Unavailable, // missing, not a folder, the home folder itself, or gone while watched
    };

    // What the notifier reaches outside itself; the program fills it at start, tests with fakes.
    struct Services {
        NotchNotificationCenter* banners = nullptr;
        // Hands files to the notches' trays (the banner's Add to Tray); empty: nothing is added.
        std::function<void(const TrayAddRequest&)> addToTray;
        Scheduler* scheduler = nullptr; // the banner icon's deadline
        // The downloads folder of the desktop (its user folder "Download").
        std::function<QString()> defaultFolder;
        // The tour or onboarding runs, a full-screen window hides the notch, or the screen is locked.
        std::function<bool()> isBannerSuppressed;
        // Whether the tray exported a file of this name by a drag less than two minutes ago.
        std::function<bool(const QString& name)> wasDraggedOutOfTray;
        // The display under the pointer, whose notch takes added files; nothing: every display.
        std::function<std::optional<QString>()> pointerScreenID;
        std::function<void(const QList<QUrl>&)> reveal;
        std::function<void(const QUrl&)> open;
        // Puts the files on the clipboard.
        std::function<void(const QList<QUrl>&)> copyFiles;
        std::function<void()> beep;
        std::function<void(const QString&)> announce;
        // A picture of one file for the banner, off the GUI thread (the decoder), and its type icon.
        std::function<QImage(const QString& path)> thumbnail;
        std::function<QImage(const QString& path)> typeIcon;
    };

    static constexpr double kIconDeadlineSeconds = 0.8;
    static constexpr int kDragOutGraceSeconds = 120;

    // The program's notifier, over the standard user defaults, with no services until setServices.
    static DownloadNotifier& shared();
    // With no services until setServices.
    explicit DownloadNotifier(UserDefaults& defaults);
    DownloadNotifier(UserDefaults& defaults, Services services);
    ~DownloadNotifier();
    DownloadNotifier(const DownloadNotifier&) = delete;
    DownloadNotifier& operator=(const DownloadNotifier&) = delete;

    void setServices(Services services) { m_services = std::move(services); }

    // Observed.
    bool isEnabled() const { return m_isEnabled.get(); }
    Access access() const { return m_access.get(); }
    bool hasFolderConsent() const { return m_hasFolderConsent.get(); }
    // The folder the user chose; nothing means the desktop's downloads folder.
    std::optional<QString> customFolder() const { return m_customFolder.get(); }

    bool isStarted() const { return m_isStarted; }
    bool isOnboarded() const { return m_isOnboarded; }
    bool isWatching() const { return m_access.peek() == Access::Watching; }
    // The folder watched (or to be watched), and the same with the home folder written as "~".
    QString effectiveFolder() const;
    QString folderDisplayPath() const;
    const DownloadBatch& batch() const { return m_batch; }

    // Whether finished downloads are announced; a change is stored under "downloadNotificationsEnabled".
    void setEnabled(bool enabled);
    // Once per process: follows onboardingCompleted and starts watching as the state allows.
    void followOnboarding(SettingsManager& settings);
    // Starts, stops or restarts the watcher after the current state.
    void updateWatching();
    // The user agreed that the folder may be read.
    void grantFolderConsent();
    // A folder the user picked (which also grants consent).
    void folderChosen(const QString& folder);
    // Another folder; nothing (or the desktop's downloads folder) goes back to the default.
    void setFolder(const std::optional<QString>& folder);
    // Retries watching after a refusal or a missing folder (the settings rows appear, the program is active).
    void retryIfBlocked();

    // Files the watcher reported finished, in listing order (GUI thread).
    void handleFinished(const QList<FinishedDownload>& files);

    // The banner's actions.
    void addToTray(const QList<QUrl>& urls) const;
    void showInFolder(const QList<QUrl>& urls) const;
    void openDownloads(const QList<QUrl>& urls) const;
    void copyToClipboard(const QList<FinishedDownload>& files, const NotchNotification::Icon& icon);

    // The banner for the files (the copied form after Copy).
    NotchNotification makeBanner(const QList<FinishedDownload>& files, const NotchNotification::Icon& icon,
                                 bool copied);

    static QString bannerKey() { return QStringLiteral("downloads:finished"); }

private:
    void stopWatcher();
    void startWatcher();
    void setAccess(Access access);
    void handleWatcherState(DownloadFolderWatcher::State state);
    void makeIcon(const QList<FinishedDownload>& files, std::function<void(NotchNotification::Icon)> done);
    std::optional<QString> loadFolder() const;
    bool burstContinues() const;

    // Where the watchers' threads hand their reports; cleared when the notifier goes (a stopped watcher's
    // thread may end later).
    struct Relay {
        std::mutex mutex;
        QObject* context = nullptr;
    };

    UserDefaults& m_defaults;
    Services m_services;
    QObject m_context; // receives the watcher's reports on the GUI thread
    std::shared_ptr<Relay> m_relay = std::make_shared<Relay>();
    bool m_isStarted = false;
    bool m_isOnboarded = false;
    std::unique_ptr<DownloadFolderWatcher> m_watcher;
    int m_generation = 0;
    DownloadBatch m_batch;
    bool m_isPreparingBanner = false;
    int m_bannerRevision = 0;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isEnabled{m_registrar, true};
    Observed<Access> m_access{m_registrar, Access::Off};
    Observed<bool> m_hasFolderConsent{m_registrar, false};
    Observed<std::optional<QString>> m_customFolder{m_registrar};
    Observer m_settingsObserver;
};

// The permission the settings and the privacy page show for the watching: granted while watching, denied
// when the folder may not be read, unknown when it is missing, not asked otherwise.
PermissionState downloadsPermissionState(DownloadNotifier::Access access);

} // namespace lumrik
