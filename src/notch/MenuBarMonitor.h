#pragma once

#include "notch/MenuBarScanner.h"
#include "platform/NotificationCenter.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "settings/NotchScreen.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class NotchGeometryModel;

// Keeps every registered notch geometry model's menu-bar snapshot current (GUI thread). Scans are asked
// for by screen changes, system-activity changes and an 8-second timer; requests close together merge
// into one scan, and a snapshot is assigned only when it differs.
//
// Register each panel's model once, after creating it: registerGeometry() stores a weak entry, starts
// the monitor and asks for a full scan at once. An entry dies with its model.
//
// On Linux the scanner's sources are a stand-in that sees no menu bar, so snapshots carry no items.
class MenuBarMonitor {
public:
    struct Environment {
        Clock& clock;
        Scheduler& scheduler;
        NotificationCenter& center;
        // The current displays (NotchScreen::current() in the program).
        std::function<QList<NotchScreen>()> screens;
        // Whether the session is inactive (SystemActivity in the program): scans that come due are skipped.
        std::function<bool()> isSuspended;
        MenuBarScanner::Sources sources;
        // The frame of the program's own tray icon in global coordinates, when known.
        std::function<std::optional<QRectF>()> ownStatusItem = [] { return std::optional<QRectF>{}; };
        // Whether the platform can read other applications' menu bars at all (not on Linux); without it
        // the monitor never asks the user for a permission that does not exist.
        bool accessibilityAvailable = false;
    };

    explicit MenuBarMonitor(Environment environment);
    MenuBarMonitor(const MenuBarMonitor&) = delete;
    MenuBarMonitor& operator=(const MenuBarMonitor&) = delete;

    static MenuBarMonitor& shared();

    void registerGeometry(NotchGeometryModel* model);
    // Installs the observers and the timer once; later calls do nothing.
    void start();
    bool isStarted() const { return !m_tokens.empty(); }
    // Asks for a scan delay seconds from now; full asks for a full sweep. Returns at once.
    void scheduleScan(bool full, double delay);

    // True when the last scan could see no status item and the user could grant access to see them.
    bool needsAccessibility() const { return m_needsAccessibility.get(); }

    // State for tests.
    std::optional<double> pendingDeadline() const { return m_pendingDeadline; }
    std::optional<double> followUpDeadline() const { return m_followUpDeadline; }
    bool pendingFullSweep() const { return m_pendingFullSweep; }
    int scanCount() const { return m_scanCount; }
    int liveGeometryCount();

    static constexpr double kTimerInterval = 8;
    static constexpr double kMergeWindow = 0.5;
    static constexpr double kFullSweepInterval = 60;

private:
    struct WeakGeometry {
        NotchGeometryModel* model;
        std::weak_ptr<const void> alive;
    };

    void performScan();
    MenuBarScanner::Request makeRequest(bool fullSweep);
    void apply(const MenuBarScanner::Result& result, bool usesAccessibility);
    void armTimer();
    void pruneDead();

    Environment m_env;
    ObservationRegistrar m_registrar;
    Observed<bool> m_needsAccessibility{m_registrar, false};
    std::map<const NotchGeometryModel*, WeakGeometry> m_geometries;
    std::vector<ScopedObservation> m_tokens;
    ScheduledTask m_timer;
    ScheduledTask m_pendingScan;
    std::optional<double> m_pendingDeadline;
    bool m_pendingFullSweep = false;
    std::optional<double> m_followUpDeadline;
    bool m_isScanning = false;
    bool m_rescanAfterCurrent = false;
    QSet<qint64> m_knownExtrasPIDs;
    std::optional<double> m_lastFullSweep;
    int m_scanCount = 0;
};

} // namespace lumrik
