#pragma once

#include "common/PrivacyPermission.h"
#include "platform/Observation.h"

#include <QList>
#include <QString>

#include <functional>
#include <set>

namespace lumrik {

class PrivacyStatusModel;
class UserDefaults;

// The optional permissions the first-run window's privacy page may list.
enum class OnboardingPermission { bluetooth, downloads };

namespace OnboardingPermissionNames {
// "bluetooth", "downloads": the name the log line uses.
QString rawValue(OnboardingPermission permission);
} // namespace OnboardingPermissionNames

// The facts that decide which rows the page lists.
struct OnboardingPermissionContext {
    bool bluetoothBannersOn = false; // accessory connect banners are on
    bool bluetoothAvailable = false; // the program may watch Bluetooth at all
    bool downloadBannersOn = false;  // finished-download banners are on
    bool operator==(const OnboardingPermissionContext&) const = default;
};

// The model of the privacy page's rows: which permissions the switched-on features need, how each stands,
// asking for one (one question at a time, each at most once per tour), the "Not now" a row remembers, and,
// when the tour ends, switching off every feature whose permission was not given. Its work with the rest
// of the program goes through callbacks fixed at construction. GUI thread only.
class OnboardingPermissions {
public:
    struct Callbacks {
        std::function<OnboardingPermissionContext()> context;
        std::function<PermissionState(OnboardingPermission)> readState;
        // Whether an answer to an ask of this permission is still out.
        std::function<bool(OnboardingPermission)> isAnswerPending;
        std::function<void()> refreshStates;
        std::function<void(OnboardingPermission)> ask;
        std::function<void(OnboardingPermission)> turnOff;
        // The row's remembered "Not now" (kept across starts with the pre-prompt of the same feature).
        std::function<bool(OnboardingPermission)> saidNotNow;
        std::function<void(OnboardingPermission)> rememberNotNow;
    };

    // What the downloads row reads and does; the program registers it at start (the download notifier).
    struct DownloadHooks {
        std::function<bool()> isEnabled;
        std::function<PermissionState()> state;
        std::function<void()> grantConsent;
        std::function<void()> switchOff;
        // Tries watching again after a refusal or a missing folder.
        std::function<void()> retry;
    };
    static DownloadHooks& downloadHooks();

    explicit OnboardingPermissions(Callbacks callbacks);
    // Over the Bluetooth monitor, the privacy status table, the registered download hooks, the Clock timers
    // monitor and the user defaults.
    static Callbacks defaultCallbacks();
    // The Bluetooth banners' switch as the rows use it: whether connection banners are on, switching them
    // off, and having Bluetooth read again and watched or not (the monitor's applyAccess).
    struct BluetoothBanners {
        std::function<bool()> areOn;
        std::function<void()> switchOff;
        std::function<void()> apply;
    };
    // The same over a status table, user defaults and Bluetooth banners of the caller's.
    static Callbacks callbacksOver(PrivacyStatusModel& status, UserDefaults& defaults,
                                   BluetoothBanners bluetooth);

    // Observed: the rows the page shows, built by the first refresh and fixed afterwards.
    const QList<OnboardingPermission>& rows() const { return m_rows.get(); }
    // Observed: the permissions asked for during this tour.
    const std::set<OnboardingPermission>& requested() const { return m_requested.get(); }
    bool isPrepared() const { return m_isPrepared; }

    PermissionState readState(OnboardingPermission permission) const;
    bool isAnswerPending(OnboardingPermission permission) const;
    bool saidNotNow(OnboardingPermission permission) const;

    // The page calls it when it shows and whenever the program becomes active again.
    void refresh();
    // An answer to some ask is still out: no further question is asked meanwhile.
    bool hasPendingPrompt() const;
    // A row's "Allow".
    void request(OnboardingPermission permission);
    // A row's "Not now": remembered; the feature is switched off when the tour ends.
    void sayNotNow(OnboardingPermission permission);
    // Once, when the tour finishes: one log line and one switch-off per row not allowed.
    void turnOffNotAllowed();
    // The rows that finishing now would switch off (observed through the rows and the requests).
    QList<OnboardingPermission> notAllowed() const;

    static QList<OnboardingPermission> makeRows(const OnboardingPermissionContext& context);
    static QList<OnboardingPermission>
    notAllowedRows(const QList<OnboardingPermission>& rows,
                   const std::function<PermissionState(OnboardingPermission)>& readState,
                   const std::set<OnboardingPermission>& requested);

private:
    Callbacks m_callbacks;
    ObservationRegistrar m_registrar;
    Observed<QList<OnboardingPermission>> m_rows{m_registrar};
    Observed<std::set<OnboardingPermission>> m_requested{m_registrar};
    Observed<int> m_notNowRevision{m_registrar, 0};
    bool m_isPrepared = false;
};

} // namespace lumrik
