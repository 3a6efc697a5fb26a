/*
 * Keeps one accessory activity on show and derives the level, charging flag and spoken text that
 * go with it. show() publishes the activity, sets its end and then announces it; updateBattery()
 * swaps in new levels without another announcement and may put the end later. The end time and the
 * end task are set together in scheduleEnd() and cleared together in end(), so timeLeft() agrees
 * with the running timer.
 */
#include "activities/AccessoryActivityCenter.h"

#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"

#include <QCoreApplication>

namespace lumrik {

std::optional<int> AccessoryActivity::level() const
{
    if (event == BluetoothAccessoryEvent::Disconnected)
        return std::nullopt;
    // The case comes before the buds: case 40, left 90 and right 85 give 40. Without a case level
    // the buds decide, even while they sit in it.
    if (battery.budsInCase && battery.caseLevel)
        return battery.caseLevel;
    if (battery.left && battery.right)
        return std::min(*battery.left, *battery.right);
    if (battery.left)
        return battery.left;
    if (battery.right)
        return battery.right;
    return battery.single;
}

// Tests the parts in the same order as level(), so the flag belongs to the part whose number is
// shown. A change to one order needs the same change in the other.
bool AccessoryActivity::isCharging() const
{
    if (event == BluetoothAccessoryEvent::Disconnected)
        return false;
    if (battery.budsInCase && battery.caseLevel)
        return battery.caseCharging;
    if (battery.left && battery.right) {
        // At equal levels neither bud is the lower one, so either of them charging counts.
        if (*battery.left == *battery.right)
            return battery.leftCharging || battery.rightCharging;
        return *battery.left < *battery.right ? battery.leftCharging : battery.rightCharging;
    }
    if (battery.left)
        return battery.leftCharging;
    if (battery.right)
        return battery.rightCharging;
    // Reached when neither bud has a level; a single level is reported as not charging.
    return false;
}

QString AccessoryActivity::summary() const
{
    QStringList items{bluetoothAccessoryEventTitle(event)};
    if (event != BluetoothAccessoryEvent::Disconnected) {
        for (const auto& gauge : battery.gauges(accessory.kind))
            items.append(gauge.label + QLatin1Char(' ') + QString::number(gauge.level) + QLatin1Char('%'));
        if (isCharging())
            items.append(QCoreApplication::translate("AccessoryActivity", "Charging"));
    }
    for (QString& item : items)
        item.append(QLatin1Char('.'));
    return items.join(QLatin1Char(' '));
}

AccessoryActivityCenter::AccessoryActivityCenter(Scheduler& scheduler, Clock& clock,
                                                 AccessibilityAnnouncer* announcer)
    : m_scheduler(scheduler), m_clock(clock), m_announcer(announcer)
{}

void AccessoryActivityCenter::show(const AccessoryActivity& activity)
{
    m_current.set(activity);
    scheduleEnd(activity.event == BluetoothAccessoryEvent::Disconnected ? kDisconnectTime : kShowTime);
    if (m_announcer)
        m_announcer->announce(activity.accessory.name + QStringLiteral(", ") + activity.summary());
}

void AccessoryActivityCenter::updateBattery(const BluetoothAccessoryBattery& battery, const QString& address)
{
    const auto& current = m_current.get();
    if (!current || current->accessory.address != address || current->battery == battery)
        return;
    // Worked out before the set() below, because current refers to the observed value that set()
    // replaces.
    const bool hadNoLevel = !current->battery.hasLevel();
    // The copy keeps the id, so the new levels do not count as a new event with its own entrance.
    AccessoryActivity updated = *current;
    updated.battery = battery;
    m_current.set(std::move(updated));
    // A first level that arrives with 0.5 s left moves the end to 2 s from now; with 2.5 s left
    // the end stands. An activity with no end time gets none here.
    if (hadNoLevel && m_endsAt && *m_endsAt - m_clock.uptime() < kLateLevelTime)
        scheduleEnd(kLateLevelTime);
}

bool AccessoryActivityCenter::isShowing(const QString& address) const
{
    const auto& current = m_current.get();
    return current && current->accessory.address == address;
}

void AccessoryActivityCenter::end()
{
    m_endTask = {};
    m_endsAt.reset();
    if (m_current.get())
        m_current.set(std::nullopt);
}

std::optional<double> AccessoryActivityCenter::timeLeft() const
{
    if (!m_endsAt)
        return std::nullopt;
    return *m_endsAt - m_clock.uptime();
}

void AccessoryActivityCenter::scheduleEnd(double seconds)
{
    m_endsAt = m_clock.uptime() + seconds;
    m_endTask = ScheduledTask(m_scheduler, m_scheduler.schedule(seconds, [this] { end(); }));
}

} // namespace lumrik
