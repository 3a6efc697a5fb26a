#pragma once

#include "activities/BluetoothAccessory.h"
#include "activities/BluetoothAccessoryBattery.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace lumrik {

class AccessibilityAnnouncer;
class Clock;

// An accessory event shown in the closed notch.
struct AccessoryActivity {
    QUuid id; // fresh per event: a new id gives a new view with its own entrance
    BluetoothAccessory accessory;
    BluetoothAccessoryEvent event = BluetoothAccessoryEvent::Connected;
    BluetoothAccessoryBattery battery;
    bool animatesIn = true;
    bool operator==(const AccessoryActivity&) const = default;

    // The one level the closed notch shows: none for a disconnect; the case while the buds sit in it;
    // the lower bud; the known bud; else the single level.
    std::optional<int> level() const;
    // Whether the part whose level is shown charges.
    bool isCharging() const;
    // The event's title, each battery row ("Left 80%") and "Charging", each ending with a full stop.
    QString summary() const;
};

// The one accessory activity the closed notch shows now: shows, keeps its levels current, ends it after
// its time (1.2 s for a disconnect, 3 s otherwise) and has it read aloud. GUI thread.
class AccessoryActivityCenter {
public:
    static constexpr double kDisconnectTime = 1.2;
    static constexpr double kShowTime = 3.0;
    static constexpr double kLateLevelTime = 2.0;

    AccessoryActivityCenter(Scheduler& scheduler, Clock& clock, AccessibilityAnnouncer* announcer = nullptr);
    AccessoryActivityCenter(const AccessoryActivityCenter&) = delete;
    AccessoryActivityCenter& operator=(const AccessoryActivityCenter&) = delete;
    static AccessoryActivityCenter& shared();

    const std::optional<AccessoryActivity>& current() const { return m_current.get(); }
    // Puts the activity on show, replacing any other, schedules its end and announces it.
    void show(const AccessoryActivity& activity);
    // New levels for the activity on show when it belongs to this address; late first levels stay at
    // least 2 s.
    void updateBattery(const BluetoothAccessoryBattery& battery, const QString& address);
    bool isShowing(const QString& address) const;
    void end();
    // Seconds until the activity on show ends, or none.
    std::optional<double> timeLeft() const;
    // Sets the activity on show without timing or announcement (the tour's samples, tests).
    void setCurrent(std::optional<AccessoryActivity> activity) { m_current.set(std::move(activity)); }

private:
    void scheduleEnd(double seconds);

    Scheduler& m_scheduler;
    Clock& m_clock;
    AccessibilityAnnouncer* m_announcer = nullptr;
    ObservationRegistrar m_registrar;
    Observed<std::optional<AccessoryActivity>> m_current{m_registrar};
    ScheduledTask m_endTask;
    std::optional<double> m_endsAt;
};

} // namespace lumrik
