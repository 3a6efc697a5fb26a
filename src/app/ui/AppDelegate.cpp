#include "app/ui/AppDelegate.h"

#include "app/AppNotifications.h"
#include "app/LaunchServices.h"
#include "app/ui/SharedLaunchServices.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QTimer>

namespace lumrik {

AppDelegate::AppDelegate(LaunchServices& services, SettingsManager& settings, NotificationCenter& center,
                         QObject* parent)
    : QObject(parent), m_services(services), m_settings(settings), m_center(center)
{}

AppDelegate::~AppDelegate()
{
    m_center.removeObservers(this);
}

AppDelegate& AppDelegate::shared()
{
    static AppDelegate* delegate = new AppDelegate(SharedLaunchServices::shared(), SettingsManager::shared());
    return *delegate;
}

void AppDelegate::launch()
{
    if (m_launched)
        return;
    m_launched = true;

    struct Step {
        const char* name;
        void (LaunchServices::*run)();
    };
    static constexpr Step steps[] = {
        {"dock presence", &LaunchServices::startDockPresence},
        {"usage counters", &LaunchServices::startUsageCounters},
        {"system activity", &LaunchServices::createSystemActivity},
        {"lock screen", &LaunchServices::startLockScreen},
        {"clipboard history follows its settings", &LaunchServices::followClipboardSettings},
        {"on-device model", &LaunchServices::startIntelligence},
        {"clipboard suggestions", &LaunchServices::attachClipboardSuggestions},
        {"calendar follows its setting", &LaunchServices::followCalendarSetting},
        {"status-bar shell", &LaunchServices::installStatusBarShell},
        {"quit-all", &LaunchServices::startQuitAll},
        {"keep awake", &LaunchServices::startKeepAwake},
        {"colour picker", &LaunchServices::startColorPicker},
        {"window switcher follows its settings", &LaunchServices::followWindowSwitcherSettings},
        {"crash reports follow consent", &LaunchServices::followCrashReportConsent},
        {"Bluetooth accessories", &LaunchServices::startBluetoothAccessories},
        {"downloads follow onboarding", &LaunchServices::followOnboardingForDownloads},
        {"face unlock", &LaunchServices::startFaceUnlock},
        {"updates", &LaunchServices::startUpdater},
        {"remote configuration", &LaunchServices::startRemoteConfig},
    };
    int number = 0;
    for (const Step& step : steps) {
        qCInfo(log::app).noquote()
            << QStringLiteral("Launch step %1: %2").arg(++number).arg(QLatin1String(step.name));
        (m_services.*step.run)();
    }

    qCInfo(log::app).noquote() << QStringLiteral("Launch step %1: observations").arg(++number);
    m_center.addObserver(AppNotifications::openSettings(), this,
                         [this](const Notification&) { showSettingsWindow(); });
    m_center.addObserver(AppNotifications::screenParametersChanged(), this, [this](const Notification&) {
        if (m_hasInitializedSession)
            reconcileNotchPanels();
    });
    m_center.addObserver(AppNotifications::notchDisplayPreferencesChanged(), this,
                         [this](const Notification&) {
                             if (m_hasInitializedSession)
                                 reconcileNotchPanels();
                         });
    m_center.addObserver(AppNotifications::showOnboardingRequested(), this,
                         [this](const Notification&) { m_services.showOnboarding(); });

    qCInfo(log::app).noquote() << QStringLiteral("Launch step %1: notch panels").arg(++number);
    m_hasInitializedSession = true;
    reconcileNotchPanels();

    qCInfo(log::app).noquote() << QStringLiteral("Launch step %1: onboarding check").arg(++number);
    QTimer::singleShot(0, this, [this] {
        if (!m_settings.onboardingCompleted())
            m_services.showOnboarding();
    });
}

void AppDelegate::reconcileNotchPanels()
{
    // The panels themselves come with the notch panel window; the delegate keeps their table.
    ++m_reconcileCount;
}

void AppDelegate::showSettingsWindow()
{
    m_services.showSettingsWindow();
}

void AppDelegate::openURLs(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        const QString scheme = url.scheme().isEmpty() ? QStringLiteral("?") : url.scheme();
        qCInfo(log::app).noquote() << QStringLiteral("Ignoring a URL Lumrik does not handle: %1").arg(scheme);
    }
}

void AppDelegate::willTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    qCInfo(log::app) << "Termination step 1: tray drag exports";
    m_services.removeTrayDragExports();
    qCInfo(log::app) << "Termination step 2: keep awake";
    m_services.stopKeepAwakeForQuit();
    qCInfo(log::app) << "Termination step 3: colour pick";
    m_services.endColorPickOnQuit();
    qCInfo(log::app) << "Termination step 4: window switcher";
    m_services.turnOffWindowSwitcher();
}

bool AppDelegate::acceptsPreviewPanelControl() const
{
    return m_services.trayHasQuickLookItems();
}

} // namespace lumrik
