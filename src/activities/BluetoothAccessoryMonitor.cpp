/*
 * Watches paired Bluetooth audio accessories and shows when one connects, disconnects or has its
 * case opened, with battery levels where known. Settings decide whether the bus is watched at all;
 * bus signals then lead to the connect and disconnect handlers, which pass through a debouncer
 * before anything is shown. Battery levels come from the bus and from nearby proximity messages,
 * and a shown connection is re-read at set delays while it stays visible. Proximity scanning has
 * its own conditions, re-evaluated whenever settings, access, pairing, suspension or sleep change.
 * Call start() first; before that no setting or bus signal is followed.
 */
#include "activities/BluetoothAccessoryMonitor.h"

#include "activities/AccessoryActivityCenter.h"
#include "activities/ProximityScanRadio.h"
#include "activities/ProximityScanner.h"
#include "notch/NotchNotificationCenter.h"
#include "platform/BluetoothBus.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <limits>

namespace lumrik {

const BluetoothAccessorySetting BluetoothAccessorySetting::connectBanners{"bluetooth.connectBanners", true};
const BluetoothAccessorySetting BluetoothAccessorySetting::disconnectBanners{"bluetooth.disconnectBanners",
                                                                             false};
const BluetoothAccessorySetting BluetoothAccessorySetting::caseOpenBattery{"bluetooth.caseOpenBattery", true};

// A key that was never stored counts as its default, so disconnect banners stay off until they are
// switched on.
bool BluetoothAccessorySetting::isOn(const UserDefaults& defaults) const
{
    return defaults.boolValue(QString::fromLatin1(key)).value_or(defaultValue);
}

namespace {

// A condition that was not supplied counts as false, so leaving one out does not block anything.
bool ask(const std::function<bool()>& condition)
{
    return condition && condition();
}

// The two generic kinds, which name no particular model. They are left out of the proximity burst
// and, without a product number, out of m_pairedApple.
bool isOneOfAKind(BluetoothAccessoryKind kind)
{
    return kind == BluetoothAccessoryKind::Headphones || kind == BluetoothAccessoryKind::Speaker;
}

} // namespace

BluetoothAccessoryMonitor::BluetoothAccessoryMonitor(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{}

BluetoothAccessoryMonitor::~BluetoothAccessoryMonitor()
{
    // The scanner was built on a reference to the radio, so it has to go first. stopWatching keeps
    // the same order.
    m_scanner.reset();
    m_radio.reset();
}

void BluetoothAccessoryMonitor::start()
{
    // A second call would connect the settings signal twice.
    if (m_started)
        return;
    m_started = true;
    connect(&m_services.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key.startsWith(QLatin1String("bluetooth.")))
            applySettings();
    });
    // The first function reads the suspended condition and drops the value;
    // updateProximityScanning asks for it again when it runs.
    m_activity.followChanges([this] { (void)ask(m_services.conditions.isSuspended); },
                             [this] { updateProximityScanning(); });
    applySettings();
}

bool BluetoothAccessoryMonitor::showsConnectBanners() const
{
    return BluetoothAccessorySetting::connectBanners.isOn(m_services.defaults);
}

bool BluetoothAccessoryMonitor::showsDisconnectBanners() const
{
    return BluetoothAccessorySetting::disconnectBanners.isOn(m_services.defaults);
}

bool BluetoothAccessoryMonitor::showsCaseOpenBattery() const
{
    return BluetoothAccessorySetting::caseOpenBattery.isOn(m_services.defaults);
}

double BluetoothAccessoryMonitor::now() const
{
    return m_services.clock.uptime();
}

// Acts only when the connect or case-open setting really changed, so other "bluetooth." keys cost
// nothing. The disconnect setting is not part of the pair, as handleDisconnect reads it at the
// moment it is needed. Connect banners carry the whole watch: switching them off also ends the
// scanning for opened cases.
void BluetoothAccessoryMonitor::applySettings()
{
    const std::pair<bool, bool> relevant{showsConnectBanners(), showsCaseOpenBattery()};
    if (m_lastRelevantDefaults == relevant)
        return;
    m_lastRelevantDefaults = relevant;
    if (relevant.first)
        startWatching();
    else
        stopWatching();
    updateProximityScanning();
}

void BluetoothAccessoryMonitor::applyAccess()
{
    // Forgetting the last settings makes applySettings run in full even though no setting changed.
    m_lastRelevantDefaults.reset();
    applySettings();
    refreshAccess();
}

void BluetoothAccessoryMonitor::refreshAccess()
{
    // Until the bus is ready its access state is not asked for, and the state is given as not
    // determined.
    m_access.set(m_services.bus.isReady() ? m_services.bus.access() : BluetoothAccessState::NotDetermined);
}

// Watching starts with the subscription to the Bluetooth service; the accessories connected then are
// known once it has answered.
void BluetoothAccessoryMonitor::startWatching()
{
    if (m_watching)
        return;
    // Set before the bus starts, because busReady returns at once while this is false.
    m_watching = true;
    BluetoothBus& bus = m_services.bus;
    // Kept so that stopWatching can cut exactly these connections and a later start does not
    // double them.
    m_busConnections = {
        connect(&bus, &BluetoothBus::ready, this, &BluetoothAccessoryMonitor::busReady),
        connect(&bus, &BluetoothBus::accessChanged, this,
                [this] {
                    refreshAccess();
                    updateProximityScanning();
                }),
        connect(&bus, &BluetoothBus::connectedChanged, this,
                &BluetoothAccessoryMonitor::deviceConnectedChanged),
        connect(&bus, &BluetoothBus::pairedDevicesChanged, this,
                [this] {
                    refreshPairedApple();
                    updateProximityScanning();
                }),
    };
    bus.start();
    qCDebug(log::app).noquote() << "Bluetooth accessories: watching";
    // A bus that is ready by now is read directly instead of waiting for the signal. Should the
    // signal have come as well, the second run does no harm: busReady rebuilds its sets from
    // scratch.
    if (bus.isReady())
        busReady();
}

// Takes stock once the bus has answered. Access is refreshed before the scanning update, since
// scanning requires it to be allowed, and the paired list too, since the models to look for come
// from it.
void BluetoothAccessoryMonitor::busReady()
{
    if (!m_watching)
        return;
    refreshAccess();
    // Accessories connected before watching began are not news. handleConnect swallows one connect
    // signal for each address noted here.
    m_alreadyConnected.clear();
    for (const BluetoothDevice& device : m_services.bus.pairedDevices())
        if (device.connected && !device.address.isEmpty())
            m_alreadyConnected.insert(device.address);
    refreshPairedApple();
    updateProximityScanning();
    qCDebug(log::app).noquote() << "Bluetooth accessories: service read," << m_alreadyConnected.size()
                                << "connected";
}

// Undoes startWatching and forgets what was heard, so that a later start begins afresh. The flag
// falls first, which makes busReady, the handlers and a late disconnect announcement return early.
void BluetoothAccessoryMonitor::stopWatching()
{
    if (!m_watching)
        return;
    m_watching = false;
    for (const auto& connection : m_busConnections)
        disconnect(connection);
    m_busConnections.clear();
    cancelTasks();
    m_alreadyConnected.clear();
    m_scanner.reset();
    m_radio.reset();
    m_recentProximity.clear();
    m_pruneTask = {};
    m_services.bus.stop();
    m_access.set(BluetoothAccessState::NotDetermined);
    qCDebug(log::app).noquote() << "Bluetooth accessories: not watching";
}

void BluetoothAccessoryMonitor::cancelTasks()
{
    // Dropping a follow-up also voids a battery answer still on its way: its callback no longer
    // finds the entry in this table.
    m_batteryTasks.clear();
    m_disconnectTasks.clear();
}

void BluetoothAccessoryMonitor::refreshPairedApple()
{
    m_pairedApple.clear();
    QSet<QString> paired;
    for (const BluetoothDevice& device : m_services.bus.pairedDevices()) {
        paired.insert(device.address);
        const auto accessory = BluetoothAccessory::fromDevice(device);
        // Kept are accessories with an Apple product number or a recognised model; plain
        // headphones and speakers of other makes are left out.
        if (accessory && (accessory->productID || !isOneOfAKind(accessory->kind)))
            m_pairedApple.push_back(*accessory);
    }
    // Only paired devices are remembered: addresses that come and go do not pile up.
    m_debouncer.keepOnly(paired);
}

void BluetoothAccessoryMonitor::deviceConnectedChanged(const BluetoothDevice& device)
{
    // Devices that are merely nearby or not yet paired are ignored.
    if (!device.paired)
        return;
    if (device.connected)
        handleConnect(device);
    else
        handleDisconnect(device);
}

bool BluetoothAccessoryMonitor::gatePassed(double at) const
{
    return !m_debouncer.isQuiet(at) && !ask(m_services.conditions.presentationBlocked);
}

bool BluetoothAccessoryMonitor::notchBusy() const
{
    return ask(m_services.conditions.notchBusy);
}

// Announces a connection when nothing speaks against it. The checks run from identity to timing to
// what is already on screen, and the battery is read after them because the repeat check needs it.
// Whatever returns early leaves no record of having been shown and starts no follow-up.
void BluetoothAccessoryMonitor::handleConnect(const BluetoothDevice& device)
{
    if (!m_watching || device.address.isEmpty())
        return;
    const auto accessory = BluetoothAccessory::fromDevice(device);
    if (!accessory)
        return;
    const QString& address = accessory->address;
    // Removing the address makes this a one-time exemption: the next connect of the same accessory
    // is announced.
    if (m_alreadyConnected.remove(address))
        return;
    // The accessory is back within the delay, so its waiting disconnect announcement is dropped.
    m_disconnectTasks.remove(address);
    // A recognised model missing from the list was probably paired since it was last read, so the
    // list and the scan models are renewed.
    if (!isOneOfAKind(accessory->kind) &&
        std::none_of(m_pairedApple.begin(), m_pairedApple.end(),
                     [&address](const BluetoothAccessory& a) { return a.address == address; })) {
        refreshPairedApple();
        updateProximityScanning();
    }
    const double at = now();
    // The debouncer is asked first, so it hears of the connect even while the gate is closed.
    if (!m_debouncer.shouldAnnounceConnect(address, at) || !gatePassed(at))
        return;
    const auto& current = m_services.activities.current();
    // Opening the case often precedes the connection; the card already shown for this accessory is
    // left in place.
    if (current && current->accessory.address == address &&
        current->event == BluetoothAccessoryEvent::CaseOpened)
        return;
    const BluetoothAccessoryBattery battery = addingProximity(readBattery(address), *accessory);
    if (!m_debouncer.allowsRepeat(address, battery, at))
        return;
    // Nothing appeared, so the debouncer must not count it as shown and there is no battery
    // display to keep up to date.
    if (!present(*accessory, BluetoothAccessoryEvent::Connected, battery))
        return;
    m_debouncer.recordShown(address, at, battery);
    followBattery(*accessory, battery);
    // A short scan for bud and case levels, which the bus does not supply. It does not depend on
    // the case-open setting, but does need access and a machine that is awake.
    if (!isOneOfAKind(accessory->kind) && !m_asleep && m_access.get() == BluetoothAccessState::Allowed) {
        ensureScanner();
        m_scanner->burst(proximityModels({*accessory}));
    }
}

void BluetoothAccessoryMonitor::handleDisconnect(const BluetoothDevice& device)
{
    if (!m_watching || device.address.isEmpty())
        return;
    const QString& address = device.address;
    // Having left, the accessory loses its exemption, so its next connect is treated as new.
    m_alreadyConnected.remove(address);
    m_batteryTasks.remove(address);
    const double at = now();
    // Recorded before the setting is looked at: the debouncer needs disconnect times even when
    // disconnects are not shown.
    m_debouncer.recordDisconnect(address, at);
    if (!showsDisconnectBanners() || m_debouncer.isQuiet(at))
        return;
    const auto accessory = BluetoothAccessory::fromDevice(device);
    if (!accessory)
        return;
    // The announcement waits so that a quick reconnect can cancel it. The accessory and the time
    // are captured by value, as `device` is a reference that need not outlive this call.
    auto task = std::make_shared<ScheduledTask>();
    *task = ScheduledTask(m_services.scheduler,
                          m_services.scheduler.schedule(kDisconnectDelay, [this, accessory = *accessory, at] {
                              announceDisconnect(accessory, at);
                          }));
    m_disconnectTasks.insert(address, std::move(task));
}

void BluetoothAccessoryMonitor::announceDisconnect(const BluetoothAccessory& accessory, double disconnectedAt)
{
    // Keep the task alive while it runs: it is dropped from the table here.
    const auto self = m_disconnectTasks.take(accessory.address);
    if (!m_watching)
        return;
    // With a disconnect at 100 s, a connect at 101 s means the accessory is back and nothing is
    // said; a last connect at 95 s lets the announcement go on.
    if (const auto connect = m_debouncer.lastConnect(accessory.address); connect && *connect > disconnectedAt)
        return;
    // The conditions are checked again with a fresh time, since they may have changed during the
    // delay.
    const double at = now();
    // Switching Bluetooth off disconnects everything and announces nothing.
    if (m_debouncer.isQuiet(at) || !m_services.bus.isPowered() ||
        ask(m_services.conditions.presentationBlocked))
        return;
    present(accessory, BluetoothAccessoryEvent::Disconnected, BluetoothAccessoryBattery::empty());
}

// Shows the event as a banner while the notch is busy and as an activity otherwise. The result is
// false just when the notch is busy and hidden by a full-screen app; handleConnect then records
// nothing.
bool BluetoothAccessoryMonitor::present(const BluetoothAccessory& accessory, BluetoothAccessoryEvent event,
                                        const BluetoothAccessoryBattery& battery)
{
    if (notchBusy()) {
        if (ask(m_services.conditions.hiddenByFullScreen))
            return false;
        const bool connected = event == BluetoothAccessoryEvent::Connected;
        NotchNotification banner(bannerKey(accessory.address));
        banner.icon = NotchNotification::GlyphIcon{firstAvailableSymbol(symbolNames(accessory.kind))};
        banner.title = accessory.name;
        banner.subtitle = bluetoothAccessoryEventTitle(event);
        // A disconnected accessory has no level worth showing, so its banner gets no gauges, a
        // shorter stay and no sound.
        if (connected)
            banner.gauges = battery.gauges(accessory.kind);
        banner.showsCloseButton = false;
        banner.duration = connected ? std::chrono::milliseconds(4000) : std::chrono::milliseconds(2500);
        banner.sound = connected ? NotchNotification::Sound::Default : NotchNotification::Sound::None;
        m_services.banners.post(banner);
        qCDebug(log::app).noquote() << "Bluetooth accessory banner posted:" << banner.subtitle
                                    << log::priv(accessory.name);
        return true;
    }
    m_services.activities.show({QUuid::createUuid(), accessory, event, battery, true});
    qCDebug(log::app).noquote() << "Bluetooth accessory shown:" << bluetoothAccessoryEventTitle(event)
                                << log::priv(accessory.address) << "level"
                                << battery.comparisonLevel().value_or(-1);
    return true;
}

// The device's battery service, as `single`: bud levels come from the proximity adverts only.
BluetoothAccessoryBattery BluetoothAccessoryMonitor::readBattery(const QString& address) const
{
    BluetoothAccessoryBattery battery;
    // An unknown device or a level outside 1…100 leaves the reading empty.
    if (const auto device = m_services.bus.device(address))
        battery.single = BluetoothAccessoryBattery::validLevel(device->battery);
    return battery;
}

// Adds the newest fitting proximity message to a reading from the bus. Messages carry a model and
// not an address, so they are matched by kind and product number and must also agree with the
// reading; otherwise the reading comes back unchanged.
BluetoothAccessoryBattery
BluetoothAccessoryMonitor::addingProximity(BluetoothAccessoryBattery battery,
                                           const BluetoothAccessory& accessory) const
{
    const double at = now();
    const Recent* latest = nullptr;
    // Several models can match one kind, so the search goes on to the latest message and does not
    // stop at the first match.
    for (auto it = m_recentProximity.cbegin(); it != m_recentProximity.cend(); ++it) {
        if (!ProximityPairingMessage::matches(it.key(), accessory.kind, accessory.productID) ||
            at - it->at > kProximityMaxAge)
            continue;
        if (!latest || it->at > latest->at)
            latest = &*it;
    }
    if (!latest || !latest->message.isConsistent(battery))
        return battery;
    return mergingProximity(battery, latest->message);
}

// Starts the series of later readings for a shown connection. Inserting under the address replaces
// an earlier series for the same accessory.
void BluetoothAccessoryMonitor::followBattery(const BluetoothAccessory& accessory,
                                              const BluetoothAccessoryBattery& shown)
{
    auto followUp = std::make_shared<FollowUp>();
    followUp->accessory = accessory;
    followUp->current = shown;
    const QString address = accessory.address;
    followUp->task = ScheduledTask(
        m_services.scheduler,
        m_services.scheduler.schedule(kFollowUps[0], [this, address] { followUpAttempt(address); }));
    m_batteryTasks.insert(address, std::move(followUp));
}

bool BluetoothAccessoryMonitor::isStillShown(const QString& address) const
{
    if (m_services.activities.isShowing(address))
        return true;
    // A banner counts while it is the current one; one still waiting in the queue does not.
    const auto& current = m_services.banners.queue().current;
    return current && current->key() == bannerKey(address);
}

void BluetoothAccessoryMonitor::followUpAttempt(const QString& address)
{
    const auto followUp = m_batteryTasks.value(address);
    if (!followUp)
        return;
    if (!isStillShown(address)) {
        m_batteryTasks.remove(address);
        return;
    }
    // Counted before the reading is applied, because applyReading uses the count as the index of
    // the next delay: the first attempt makes it 1 and so leads to kFollowUps[1].
    ++followUp->attempt;
    const BluetoothAccessoryBattery reading = addingProximity(readBattery(address), followUp->accessory);
    // Asks the battery service directly when neither this reading nor the display has a level. The
    // flag limits this to one request per series.
    if (!reading.hasLevel() && !followUp->current.hasLevel() && !followUp->triedService &&
        m_access.get() == BluetoothAccessState::Allowed) {
        followUp->triedService = true;
        // The answer may arrive after the series has ended or been replaced, so the callback must
        // not keep it alive. Comparing it with the table entry tells a newer series for the same
        // address apart.
        std::weak_ptr<FollowUp> weak = followUp;
        m_services.bus.readBattery(address, [this, weak, address, reading](std::optional<int> level) {
            const auto alive = weak.lock();
            if (!alive || m_batteryTasks.value(address) != alive)
                return; // cancelled meanwhile
            BluetoothAccessoryBattery serviced = reading;
            if (const auto valid = BluetoothAccessoryBattery::validLevel(level))
                serviced.single = valid;
            // The display may have closed while the service was being asked.
            if (!isStillShown(address)) {
                m_batteryTasks.remove(address);
                return;
            }
            applyReading(address, serviced);
        });
        // The callback applies the reading and schedules the next attempt, so doing it here as
        // well would run the series twice.
        return;
    }
    applyReading(address, reading);
}

void BluetoothAccessoryMonitor::applyReading(const QString& address, const BluetoothAccessoryBattery& reading)
{
    const auto followUp = m_batteryTasks.value(address);
    if (!followUp)
        return;
    // An empty reading does not wipe levels already on display, and an unchanged one causes no
    // redraw.
    if (reading.hasLevel() && reading != followUp->current) {
        updateShownBattery(reading, followUp->accessory);
        followUp->current = reading;
    }
    const int next = followUp->attempt;
    // The count has reached the end of the delays: with three of them, attempts 1 and 2 would
    // schedule the next and attempt 3 would end the series.
    if (next >= static_cast<int>(std::size(kFollowUps))) {
        m_batteryTasks.remove(address);
        return;
    }
    followUp->task = ScheduledTask(
        m_services.scheduler,
        m_services.scheduler.schedule(kFollowUps[next], [this, address] { followUpAttempt(address); }));
}

void BluetoothAccessoryMonitor::updateShownBattery(const BluetoothAccessoryBattery& battery,
                                                   const BluetoothAccessory& accessory)
{
    // An activity is updated in place, whereas a banner is posted again under its own key. The
    // banner text can be fixed to the connected event because followBattery is started for
    // connections alone.
    if (m_services.activities.isShowing(accessory.address)) {
        m_services.activities.updateBattery(battery, accessory.address);
        return;
    }
    const auto& current = m_services.banners.queue().current;
    if (!current || current->key() != bannerKey(accessory.address))
        return;
    NotchNotification banner(bannerKey(accessory.address));
    banner.icon = NotchNotification::GlyphIcon{firstAvailableSymbol(symbolNames(accessory.kind))};
    banner.title = accessory.name;
    banner.subtitle = bluetoothAccessoryEventTitle(BluetoothAccessoryEvent::Connected);
    banner.gauges = battery.gauges(accessory.kind);
    banner.showsCloseButton = false;
    banner.duration = std::chrono::milliseconds(4000);
    m_services.banners.post(banner);
}

void BluetoothAccessoryMonitor::ensureScanner()
{
    if (m_scanner)
        return;
    // Created on first need, radio before scanner, because the scanner takes a reference to it.
    m_radio = std::make_unique<ProximityScanRadio>(
        m_services.bus, m_services.clock,
        [this](const ProximityPairingMessage& message, int rssi) { handleProximity(message, rssi); });
    m_scanner = std::make_unique<ProximityScanner>(*m_radio, m_services.scheduler,
                                                   m_services.conditions.isPowerSaver);
}

bool BluetoothAccessoryMonitor::isScanning() const
{
    return m_scanner && (m_scanner->isCycling() || m_scanner->isBursting());
}

void BluetoothAccessoryMonitor::updateProximityScanning()
{
    // Nothing heard nearby is kept beyond its 30 s.
    pruneProximity();
    std::vector<BluetoothAccessory> cased;
    // Lid openings concern accessories with a case, so other paired models are not looked for.
    for (const auto& accessory : m_pairedApple)
        if (hasChargingCase(accessory.kind))
            cased.push_back(accessory);
    const QSet<int> models = proximityModels(cased);
    // Every condition has to hold, and an empty model set also means no scan. This is re-read in
    // full on each call, so callers simply call again after a change.
    const bool scan = m_watching && showsCaseOpenBattery() && !m_asleep &&
                      !ask(m_services.conditions.isSuspended) && !models.isEmpty() &&
                      m_access.get() == BluetoothAccessState::Allowed;
    if (scan) {
        ensureScanner();
        // The lid state is reset when a cycle begins; doing so during a running cycle would
        // discard what has been seen of a lid.
        if (!m_scanner->isCycling())
            m_lidTracker.reset(now());
        m_scanner->setScanning(true, models);
    } else if (m_scanner) {
        // The scanner is told to stop but kept, ready for the next burst or cycle.
        m_scanner->setScanning(false, models);
    }
}

void BluetoothAccessoryMonitor::pruneProximity()
{
    const double at = now();
    for (auto it = m_recentProximity.begin(); it != m_recentProximity.end();)
        it = at - it->at > kProximityMaxAge ? m_recentProximity.erase(it) : std::next(it);
    m_lidTracker.forgetOlderThan(at, kProximityMaxAge);
    // What is left goes once it is 30 s old; no timer while nothing is kept.
    if (m_recentProximity.isEmpty()) {
        m_pruneTask = {};
        return;
    }
    // One timer is enough: when it fires, the remaining messages are looked at again and a new one
    // is set if needed.
    if (m_pruneTask.isPending())
        return;
    double oldest = at;
    for (const Recent& recent : std::as_const(m_recentProximity))
        oldest = std::min(oldest, recent.at);
    // With the oldest message heard at 100 s, a limit of 30 s and a time of 110 s, the wait is 100
    // + 30 + 0.5 - 110 = 20.5 s. The extra half second matters because a message is removed only
    // when older than the limit, not exactly at it.
    m_pruneTask = ScheduledTask(m_services.scheduler,
                                m_services.scheduler.schedule(oldest + kProximityMaxAge + 0.5 - at, [this] {
                                    m_pruneTask = {};
                                    pruneProximity();
                                }));
}

void BluetoothAccessoryMonitor::handleProximity(const ProximityPairingMessage& message, int rssi)
{
    if (!m_watching || m_asleep)
        return;
    const double at = now();
    // Keyed by model, so a newer message replaces the earlier one of the same model.
    m_recentProximity.insert(message.model, {message, at});
    pruneProximity();
    // A connected card on display takes new levels at once, without waiting for the next
    // follow-up, provided the message fits its model and its current levels.
    if (const auto& current = m_services.activities.current();
        current && current->event == BluetoothAccessoryEvent::Connected &&
        ProximityPairingMessage::matches(message.model, current->accessory.kind,
                                         current->accessory.productID) &&
        message.isConsistent(current->battery)) {
        const auto merged = mergingProximity(current->battery, message);
        if (merged != current->battery)
            m_services.activities.updateBattery(merged, current->accessory.address);
    }
    // The tracker is asked first, so it sees the message even while the case-open setting is off
    // and a burst is running.
    if (m_lidTracker.observe(message, at) && showsCaseOpenBattery()) {
        const auto accessory = pairedAccessory(message, rssi, kCaseOpenRssi, m_pairedApple);
        if (accessory && hasChargingCase(accessory->kind))
            showCaseOpened(*accessory, batteryFromProximity(message));
    }
}

void BluetoothAccessoryMonitor::showCaseOpened(const BluetoothAccessory& accessory,
                                               const BluetoothAccessoryBattery& battery)
{
    const double at = now();
    // Stricter than a connection: with a busy notch this is left out altogether and does not
    // become a banner.
    if (!gatePassed(at) || notchBusy() || m_services.activities.isShowing(accessory.address))
        return;
    m_services.activities.show(
        {QUuid::createUuid(), accessory, BluetoothAccessoryEvent::CaseOpened, battery, true});
    m_debouncer.recordShown(accessory.address, at, battery);
}

void BluetoothAccessoryMonitor::handleSleep()
{
    m_asleep = true;
    // Quiet without end; handleWake sets a finite limit again.
    m_debouncer.quietUntil = std::numeric_limits<double>::infinity();
    cancelTasks();
    // Called after m_asleep is set, since that flag is what stops the scan.
    updateProximityScanning();
}

void BluetoothAccessoryMonitor::handleWake()
{
    m_asleep = false;
    // Accessories that reconnect just after waking fall into this quiet time and are not
    // announced, while scanning may resume at once.
    m_debouncer.quietUntil = now() + kWakeQuiet;
    updateProximityScanning();
}

} // namespace lumrik
