#pragma once

#include "activities/BluetoothAccessory.h"
#include "activities/BluetoothAccessoryBattery.h"
#include "activities/BluetoothConnectionDebouncer.h"
#include "activities/ProximityLidTracker.h"
#include "activities/ProximityPairingMessage.h"
#include "platform/BluetoothAccess.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

namespace lumrik {

class AccessoryActivityCenter;
class BluetoothBus;
class Clock;
class NotchNotificationCenter;
class ProximityScanRadio;
class ProximityScanner;
class UserDefaults;
struct BluetoothDevice;

// The three switches of the accessory banners, stored in the user defaults.
struct BluetoothAccessorySetting {
    const char* key;
    bool defaultValue;
    static const BluetoothAccessorySetting connectBanners;
    static const BluetoothAccessorySetting disconnectBanners;
    static const BluetoothAccessorySetting caseOpenBattery;
    bool isOn(const UserDefaults& defaults) const;
};

// Watches the paired Bluetooth audio accessories: a connect (and, when asked, a disconnect) shows the
// accessory with its battery in the closed notch, or as a banner while a notch is open; opening the case
// of paired earbuds nearby shows the bud and case levels. Levels come from the device's battery service,
// then from the earbuds' proximity adverts. GUI thread.
class BluetoothAccessoryMonitor : public QObject {
    Q_OBJECT
public:
    // What the monitor asks of the rest of the program; each answer defaults to "no".
    struct Conditions {
        std::function<bool()> notchBusy;           // a notch is open or a timer is on show
        std::function<bool()> presentationBlocked; // screen locked, tour or first-run window
        std::function<bool()> isSuspended;         // nobody looks (locked, asleep, switched away)
        std::function<bool()> hiddenByFullScreen;  // banners are hidden over a full-screen window
        std::function<bool()> isPowerSaver;
    };
    struct Services {
        BluetoothBus& bus;
        UserDefaults& defaults;
        Clock& clock;
        Scheduler& scheduler;
        AccessoryActivityCenter& activities;
        NotchNotificationCenter& banners;
        Conditions conditions;
    };

    static constexpr double kWakeQuiet = 6.0;
    static constexpr double kDisconnectDelay = 3.0;
    static constexpr double kProximityMaxAge = 30.0;
    static constexpr int kCaseOpenRssi = -60;
    static constexpr double kFollowUps[] = {0.7, 1.5, 2.5};

    explicit BluetoothAccessoryMonitor(Services services, QObject* parent = nullptr);
    ~BluetoothAccessoryMonitor() override;
    // The program's monitor over BlueZ and the shared notch services.
    static BluetoothAccessoryMonitor& shared();

    // Once: follows the settings, sleep and wake and the system's activity, then applies the settings.
    void start();
    bool isStarted() const { return m_started; }
    // Reads the switches again; only the connect and case-open switches change anything.
    void applySettings();
    // Observed: Allowed while the Bluetooth service answers with an adapter.
    BluetoothAccessState access() const { return m_access.get(); }
    // Reads the access and the switches afresh and starts or stops watching (the settings rows ask).
    void applyAccess();
    bool isWatching() const { return m_watching; }
    bool isScanning() const;

    // The conditions only the program's wiring can see (power saver, guided tour, first-run window) are set
    // here before start().
    Conditions& conditions() { return m_services.conditions; }
    void handleSleep();
    void handleWake();
    void updateProximityScanning();
    void handleProximity(const ProximityPairingMessage& message, int rssi);

    const BluetoothConnectionDebouncer& debouncer() const { return m_debouncer; }
    const std::vector<BluetoothAccessory>& pairedApple() const { return m_pairedApple; }
    // Models heard nearby in the last 30 s.
    int recentAdvertCount() const { return static_cast<int>(m_recentProximity.size()); }
    int pendingFollowUps() const { return static_cast<int>(m_batteryTasks.size()); }
    static QString bannerKey(const QString& address) { return QStringLiteral("bluetooth:") + address; }

private:
    struct FollowUp {
        BluetoothAccessory accessory;
        BluetoothAccessoryBattery current;
        int attempt = 0;
        bool triedService = false;
        ScheduledTask task;
    };
    struct Recent {
        ProximityPairingMessage message;
        double at = 0;
    };

    bool showsConnectBanners() const;
    bool showsDisconnectBanners() const;
    bool showsCaseOpenBattery() const;
    bool gatePassed(double now) const;
    bool notchBusy() const;
    double now() const;
    void refreshAccess();
    void startWatching();
    void stopWatching();
    void busReady();
    void refreshPairedApple();
    void deviceConnectedChanged(const BluetoothDevice& device);
    void handleConnect(const BluetoothDevice& device);
    void handleDisconnect(const BluetoothDevice& device);
    void announceDisconnect(const BluetoothAccessory& accessory, double disconnectedAt);
    bool present(const BluetoothAccessory& accessory, BluetoothAccessoryEvent event,
                 const BluetoothAccessoryBattery& battery);
    BluetoothAccessoryBattery readBattery(const QString& address) const;
    BluetoothAccessoryBattery addingProximity(BluetoothAccessoryBattery battery,
                                              const BluetoothAccessory& accessory) const;
    void followBattery(const BluetoothAccessory& accessory, const BluetoothAccessoryBattery& shown);
    void followUpAttempt(const QString& address);
    void applyReading(const QString& address, const BluetoothAccessoryBattery& reading);
    bool isStillShown(const QString& address) const;
    void updateShownBattery(const BluetoothAccessoryBattery& battery, const BluetoothAccessory& accessory);
    void showCaseOpened(const BluetoothAccessory& accessory, const BluetoothAccessoryBattery& battery);
    void ensureScanner();
    void pruneProximity();
    void cancelTasks();

    Services m_services;
    bool m_started = false;
    bool m_watching = false;
    bool m_asleep = false;
    std::optional<std::pair<bool, bool>> m_lastRelevantDefaults;
    ObservationRegistrar m_registrar;
    Observed<BluetoothAccessState> m_access{m_registrar, BluetoothAccessState::NotDetermined};
    QSet<QString> m_alreadyConnected;
    BluetoothConnectionDebouncer m_debouncer;
    QHash<QString, std::shared_ptr<FollowUp>> m_batteryTasks;
    QHash<QString, std::shared_ptr<ScheduledTask>> m_disconnectTasks;
    std::unique_ptr<ProximityScanRadio> m_radio;
    std::unique_ptr<ProximityScanner> m_scanner;
    ProximityLidTracker m_lidTracker;
    std::vector<BluetoothAccessory> m_pairedApple;
    QHash<int, Recent> m_recentProximity;
    ScheduledTask m_pruneTask;
    std::vector<QMetaObject::Connection> m_busConnections;
    Observer m_activity; // follows isSuspended once started
};

} // namespace lumrik
