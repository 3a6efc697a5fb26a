/*
 * Mirrors BlueZ's adapters, devices and batteries in m_objects, keyed by object path, and answers
 * queries from that copy. start() subscribes to changes and then reads the whole tree; the first
 * read and the later signals both pass through applyInterface(), which merges properties and, for
 * signals, tells listeners what changed. Discovery is kept as a wish in m_discovering and matched
 * to the adapter's state by applyDiscovery() whenever either may have changed. m_generation keeps
 * an answer from before a stop() out of the next run.
 */
#include "platform/linux/BluezBluetoothBus.h"

#include "platform/SharedInstance.h"
#include "platform/linux/DBusWhenAnswered.h"
#include "platform/linux/dbus/BluezAdapterProxy.h"
#include "platform/linux/dbus/DBusPropertiesProxy.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace lumrik {

namespace {

const QString kService = QStringLiteral("org.bluez");
const QString kObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kAdapter = QStringLiteral("org.bluez.Adapter1");
const QString kDevice = QStringLiteral("org.bluez.Device1");
const QString kBattery = QStringLiteral("org.bluez.Battery1");
constexpr quint16 kAppleCompany = 0x004C;
// Manufacturer data longer than an advertisement can carry is not believed.
constexpr qsizetype kMaxManufacturerData = 255;

using InterfaceMap = QHash<QString, QVariantMap>;

// Reads one a{sa{sv}} map and leaves the cursor just behind it, so readManagedObjects() can use it
// in the middle of a larger walk. The result is a hash, so callers get an object's interfaces in
// no set order.
InterfaceMap readInterfaces(const QDBusArgument& argument)
{
    InterfaceMap interfaces;
    argument.beginMap();
    while (!argument.atEnd()) {
        argument.beginMapEntry();
        QString interface;
        QVariantMap properties;
        argument >> interface >> properties;
        argument.endMapEntry();
        interfaces.insert(interface, properties);
    }
    argument.endMap();
    return interfaces;
}

// The value Apple's company identifier carries in a ManufacturerData map (a{qv}), if any.
std::optional<QByteArray> appleData(const QVariant& value)
{
    if (!value.canConvert<QDBusArgument>())
        return std::nullopt;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a{qv}"))
        return std::nullopt;
    std::optional<QByteArray> found;
    argument.beginMap();
    while (!argument.atEnd()) {
        argument.beginMapEntry();
        quint16 company = 0;
        QDBusVariant data;
        argument >> company >> data;
        argument.endMapEntry();
        // The type is compared instead of converted, as QVariant would also turn a string into
        // bytes. An entry that is too long is passed over, and the map is still read to its end.
        const QVariant bytes = data.variant();
        if (company == kAppleCompany && bytes.metaType() == QMetaType::fromType<QByteArray>() &&
            bytes.toByteArray().size() <= kMaxManufacturerData)
            found = bytes.toByteArray();
    }
    argument.endMap();
    return found;
}

// Gives a value only if the property is present with exactly this type; nothing is converted.
// Callers treat nullopt as "not mentioned" and keep the old value, so an RSSI sent as a 32-bit
// integer would change nothing.
template <class T> std::optional<T> typed(const QVariantMap& properties, const char* name)
{
    const auto it = properties.constFind(QString::fromLatin1(name));
    if (it == properties.cend() || it->metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return it->value<T>();
}

} // namespace

BluezBluetoothBus::BluezBluetoothBus(QDBusConnection bus, QObject* parent)
    : BluetoothBus(parent), m_bus(std::move(bus))
{}

BluezBluetoothBus::~BluezBluetoothBus()
{
    stop();
}

// Subscribes before reading the tree: an object added between the two would otherwise be missed.
// Signals that arrive before the answer are already applied, but access and discovery wait for
// m_ready.
void BluezBluetoothBus::start()
{
    if (m_started)
        return;
    m_started = true;
    ++m_generation;
    m_bus.connect(kService, QStringLiteral("/"), kObjectManager, QStringLiteral("InterfacesAdded"), this,
                  SLOT(onInterfacesAdded(QDBusMessage)));
    m_bus.connect(kService, QStringLiteral("/"), kObjectManager, QStringLiteral("InterfacesRemoved"), this,
                  SLOT(onInterfacesRemoved(QDBusMessage)));
    m_bus.connect(kService, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                  SLOT(onPropertiesChanged(QDBusMessage)));
    readObjects();
}

void BluezBluetoothBus::stop()
{
    if (!m_started)
        return;
    // Has to come before m_objects is cleared: applyDiscovery() needs the adapter's path to send
    // StopDiscovery. It also drops the wish, so discovery has to be asked for again after the next
    // start().
    setDiscovering(false);
    m_started = false;
    ++m_generation;
    m_bus.disconnect(kService, QStringLiteral("/"), kObjectManager, QStringLiteral("InterfacesAdded"), this,
                     SLOT(onInterfacesAdded(QDBusMessage)));
    m_bus.disconnect(kService, QStringLiteral("/"), kObjectManager, QStringLiteral("InterfacesRemoved"), this,
                     SLOT(onInterfacesRemoved(QDBusMessage)));
    m_bus.disconnect(kService, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                     SLOT(onPropertiesChanged(QDBusMessage)));
    m_objects.clear();
    m_ready = false;
    // Set directly, not through setAccess(), so stopping does not emit accessChanged().
    m_access = BluetoothAccessState::NotDetermined;
}

// The access a GetManagedObjects answer tells, handing every interface of every object to visit: an
// adapter means Allowed; the bus's AccessDenied Denied; anything else (no owner, no adapter, an answer of
// another signature, none within the call's limit) Unavailable.
BluetoothAccessState BluezBluetoothBus::readManagedObjects(
    const QDBusPendingCall& answer,
    const std::function<void(const QString&, const QString&, const QVariantMap&)>& visit)
{
    // Errors come first, as an error message carries no tree. The signature check then guards the
    // walk below, which reads without checking types.
    const QDBusMessage reply = answer.reply();
    if (reply.type() == QDBusMessage::ErrorMessage)
        return answer.error().type() == QDBusError::AccessDenied ? BluetoothAccessState::Denied
                                                                 : BluetoothAccessState::Unavailable;
    if (reply.signature() != QLatin1String("a{oa{sa{sv}}}") || reply.arguments().size() != 1)
        return BluetoothAccessState::Unavailable;
    bool adapter = false;
    const auto objects = reply.arguments().first().value<QDBusArgument>();
    objects.beginMap();
    while (!objects.atEnd()) {
        objects.beginMapEntry();
        QDBusObjectPath path;
        objects >> path;
        const InterfaceMap interfaces = readInterfaces(objects);
        objects.endMapEntry();
        for (auto it = interfaces.cbegin(); it != interfaces.cend(); ++it) {
            adapter = adapter || it.key() == kAdapter;
            // visit may be empty: read() wants just the access state and passes none.
            if (visit)
                visit(path.path(), it.key(), it.value());
        }
    }
    objects.endMap();
    return adapter ? BluetoothAccessState::Allowed : BluetoothAccessState::Unavailable;
}

QDBusPendingCall BluezBluetoothBus::callManagedObjects() const
{
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, QStringLiteral("/"), kObjectManager,
                                                             QStringLiteral("GetManagedObjects"));
    return m_bus.asyncCall(call, kCallTimeoutMs);
}

// Makes its own call and leaves m_objects and m_access alone, so it works without start() and does
// not disturb a running one.
void BluezBluetoothBus::read(std::function<void(BluetoothAccessState)> done)
{
    whenAnswered<QDBusPendingCall>(
        this, callManagedObjects(),
        [done = std::move(done)](const QDBusPendingCall& answer) { done(readManagedObjects(answer, {})); });
}

void BluezBluetoothBus::readObjects()
{
    const quint64 generation = m_generation;
    whenAnswered<QDBusPendingCall>(
        this, callManagedObjects(), [this, generation](const QDBusPendingCall& answer) {
            // After a stop(), or a stop() and start(), the numbers differ and the old tree is
            // dropped instead of being mixed into the new state.
            if (generation != m_generation)
                return;
            // Applied without announcements: listeners get one ready() for the whole tree, not a
            // signal for each device.
            const BluetoothAccessState access = readManagedObjects(
                answer, [this](const QString& path, const QString& interface, const QVariantMap& properties) {
                    applyInterface(path, interface, properties, false);
                });
            dropStrangersIfTooMany();
            // Must be set before applyDiscovery(), which starts nothing until then. A
            // setDiscovering(true) made earlier takes effect here. ready() comes last, when access
            // and objects are both in place.
            m_ready = true;
            setAccess(access);
            applyDiscovery();
            Q_EMIT ready();
        });
}

void BluezBluetoothBus::setAccess(BluetoothAccessState access)
{
    if (access == m_access)
        return;
    m_access = access;
    Q_EMIT accessChanged();
}

// Merges one interface's properties into the entry for path. The map may hold just the changed
// properties, and those left out keep their values. With announce false the state is stored
// silently. Signals about connection, battery and the device list concern paired devices; adverts
// are passed on for unpaired ones too.
void BluezBluetoothBus::applyInterface(const QString& path, const QString& interface,
                                       const QVariantMap& properties, bool announce)
{
    // Checked before m_objects[path], which creates an entry when there is none; unrelated BlueZ
    // objects would otherwise fill the map.
    if (interface != kAdapter && interface != kDevice && interface != kBattery)
        return;
    Entry& entry = m_objects[path];
    if (interface == kAdapter) {
        entry.isAdapter = true;
        if (const auto powered = typed<bool>(properties, "Powered")) {
            // Compares the state over all adapters, not this one's. With two powered adapters,
            // switching one off emits nothing; switching off the second emits
            // poweredChanged(false).
            const bool was = isPowered();
            entry.powered = *powered;
            if (announce && was != isPowered())
                Q_EMIT poweredChanged(isPowered());
        }
        return;
    }
    BluetoothDevice& device = entry.device;
    const BluetoothDevice before = device;
    if (interface == kBattery) {
        // The battery may be applied before the device interface of the same object. The value is
        // then stored without a signal, and the device's own arrival announces it if paired.
        if (const auto percentage = typed<uchar>(properties, "Percentage"))
            device.battery = *percentage;
        if (announce && entry.isDevice && device.paired && device.battery != before.battery)
            Q_EMIT batteryChanged(device);
        return;
    }
    const bool wasDevice = entry.isDevice;
    entry.isDevice = true;
    if (const auto v = typed<QString>(properties, "Address"))
        device.address = *v;
    if (const auto v = typed<QString>(properties, "Alias"))
        device.name = *v;
    if (const auto v = typed<quint32>(properties, "Class"))
        device.deviceClass = *v;
    if (const auto v = typed<quint16>(properties, "Appearance"))
        device.appearance = *v;
    if (const auto v = typed<QString>(properties, "Modalias"))
        device.modalias = *v;
    if (const auto v = typed<bool>(properties, "Paired"))
        device.paired = *v;
    if (const auto v = typed<bool>(properties, "Connected"))
        device.connected = *v;
    // Strength and data can come in separate messages, so either one counts as an advert and is
    // paired with the last known other half. With data stored earlier, a message with only RSSI
    // -60 emits that data with -60. As long as one half is empty or zero, nothing is emitted.
    bool advert = false;
    if (const auto v = typed<qint16>(properties, "RSSI")) {
        entry.rssi = *v;
        advert = true;
    }
    if (const auto it = properties.constFind(QStringLiteral("ManufacturerData")); it != properties.cend()) {
        if (const auto data = appleData(*it)) {
            entry.appleData = *data;
            advert = true;
        }
    }
    if (!announce)
        return;
    if (advert && !entry.appleData.isEmpty() && entry.rssi != 0)
        Q_EMIT appleAdvert(entry.appleData, entry.rssi);
    // A device that has just appeared is left to pairedDevicesChanged() below; this signal is for
    // one already known.
    if (device.paired && wasDevice && device.connected != before.connected)
        Q_EMIT connectedChanged(device);
    // Takes over the new connection and battery values, so the comparison sees only the other
    // fields. A paired device going from disconnected to connected emits connectedChanged() alone,
    // while a new name emits pairedDevicesChanged(). Unpairing counts too, through the first
    // condition.
    BluetoothDevice same = before;
    same.connected = device.connected;
    same.battery = device.battery;
    if (device.paired != before.paired || (device.paired && same != device) || (device.paired && !wasDevice))
        Q_EMIT pairedDevicesChanged();
}

void BluezBluetoothBus::onInterfacesAdded(const QDBusMessage& message)
{
    if (message.signature() != QLatin1String("oa{sa{sv}}") || message.arguments().size() != 2)
        return;
    const QString path = message.arguments().at(0).value<QDBusObjectPath>().path();
    const InterfaceMap interfaces = readInterfaces(message.arguments().at(1).value<QDBusArgument>());
    // Taken before the interfaces are applied, to tell the first adapter from a further one.
    // Before m_ready the pending answer in readObjects() sets the access instead.
    const bool hadAdapter = !firstAdapter().isEmpty();
    for (auto it = interfaces.cbegin(); it != interfaces.cend(); ++it)
        applyInterface(path, it.key(), it.value(), true);
    dropStrangersIfTooMany();
    if (m_ready && !hadAdapter && !firstAdapter().isEmpty()) {
        setAccess(BluetoothAccessState::Allowed);
        applyDiscovery();
    }
}

void BluezBluetoothBus::onInterfacesRemoved(const QDBusMessage& message)
{
    if (message.signature() != QLatin1String("oas") || message.arguments().size() != 2)
        return;
    const QString path = message.arguments().at(0).value<QDBusObjectPath>().path();
    const QStringList interfaces = message.arguments().at(1).toStringList();
    const auto it = m_objects.find(path);
    if (it == m_objects.end())
        return;
    // A battery can go while its device stays, so the level is cleared and the entry kept.
    if (interfaces.contains(kBattery) && it->isDevice) {
        it->device.battery.reset();
        if (it->device.paired)
            Q_EMIT batteryChanged(it->device);
    }
    if (interfaces.contains(kDevice) || interfaces.contains(kAdapter)) {
        // Both are noted before the erase, which invalidates the iterator and can change
        // isPowered(). The signals follow it, so listeners who query back see the new state.
        const bool wasPaired = it->isDevice && it->device.paired;
        const bool wasPowered = isPowered();
        m_objects.erase(it);
        if (wasPaired)
            Q_EMIT pairedDevicesChanged();
        if (wasPowered != isPowered())
            Q_EMIT poweredChanged(isPowered());
        if (m_ready && firstAdapter().isEmpty()) {
            // Reset by hand because applyDiscovery() returns early without an adapter. Left true,
            // it would equal the wanted state when a new powered adapter arrives, and discovery
            // would not start again.
            m_discoveryRunning = false;
            setAccess(BluetoothAccessState::Unavailable);
        }
    }
}

void BluezBluetoothBus::onPropertiesChanged(const QDBusMessage& message)
{
    if (message.signature() != QLatin1String("sa{sv}as") || message.arguments().size() != 3)
        return;
    const QString interface = message.arguments().at(0).toString();
    const auto properties = qdbus_cast<QVariantMap>(message.arguments().at(1).value<QDBusArgument>());
    const QString path = message.path();
    // A device change may create an entry, which lets a stranger removed by
    // dropStrangersIfTooMany() be heard again. Adapter and battery changes need a path that is
    // already known.
    if (!m_objects.contains(path) && interface != kDevice)
        return;
    const bool adapterPowerChange = interface == kAdapter && properties.contains(QStringLiteral("Powered"));
    applyInterface(path, interface, properties, true);
    dropStrangersIfTooMany();
    // Power gates discovery: with the wish set, switching the only adapter off sends
    // StopDiscovery, and switching it on again sends the filter and StartDiscovery.
    if (adapterPowerChange)
        applyDiscovery();
}

// Bounds the unpaired devices that discovery piles up. Once past the limit they all go, not just
// the surplus; exactly kMaxStrangers are still kept. Paired devices and adapters stay. Callers run
// it after applyInterface(), which holds a reference into m_objects that an erase could break.
void BluezBluetoothBus::dropStrangersIfTooMany()
{
    int strangers = 0;
    for (const Entry& entry : std::as_const(m_objects))
        strangers += entry.isDevice && !entry.device.paired ? 1 : 0;
    if (strangers <= kMaxStrangers)
        return;
    for (auto it = m_objects.begin(); it != m_objects.end();)
        it = it->isDevice && !it->device.paired ? m_objects.erase(it) : std::next(it);
}

bool BluezBluetoothBus::isPowered() const
{
    for (const Entry& entry : m_objects)
        if (entry.isAdapter && entry.powered)
            return true;
    return false;
}

// Picks the lowest path in text order, so the choice does not depend on how the map is ordered:
// "/org/bluez/hci0" wins over "/org/bluez/hci1". An empty result means there is no adapter.
QString BluezBluetoothBus::firstAdapter() const
{
    QString first;
    for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it)
        if (it->isAdapter && (first.isEmpty() || it.key() < first))
            first = it.key();
    return first;
}

std::vector<BluetoothDevice> BluezBluetoothBus::pairedDevices() const
{
    std::vector<BluetoothDevice> devices;
    for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it)
        if (it->isDevice && it->device.paired)
            devices.push_back(it->device);
    // Sorted by address so that the list keeps its order between calls, whatever the order in the
    // map.
    std::sort(devices.begin(), devices.end(),
              [](const BluetoothDevice& a, const BluetoothDevice& b) { return a.address < b.address; });
    return devices;
}

QString BluezBluetoothBus::pathOf(const QString& address) const
{
    for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it)
        if (it->isDevice && it->device.address == address)
            return it.key();
    return {};
}

// Returns a copy, which later signals don't update. Unpaired devices are found too, as long as
// they are in the map.
std::optional<BluetoothDevice> BluezBluetoothBus::device(const QString& address) const
{
    const QString path = pathOf(address);
    if (path.isEmpty())
        return std::nullopt;
    return m_objects.value(path).device;
}

void BluezBluetoothBus::setDiscovering(bool discovering)
{
    if (discovering == m_discovering)
        return;
    // The wish is remembered even if it can't be met yet; applyDiscovery() runs again when the
    // tree has been read, the power changes or a first adapter appears.
    m_discovering = discovering;
    applyDiscovery();
}

// Sends a request only when the wanted state differs from the last one requested, so it can be
// called after any change. m_discoveryRunning records what was asked for, not what BlueZ answered,
// as the replies are not read.
void BluezBluetoothBus::applyDiscovery()
{
    const QString adapter = firstAdapter();
    const bool wanted = m_started && m_discovering && m_ready && isPowered();
    if (adapter.isEmpty() || wanted == m_discoveryRunning)
        return;
    m_discoveryRunning = wanted;
    BluezAdapterProxy& proxy = adapterProxy(adapter);
    if (wanted) {
        // The filter, then the discovery: the bus keeps their order.
        proxy.SetDiscoveryFilter(
            {{QStringLiteral("Transport"), QStringLiteral("le")}, {QStringLiteral("DuplicateData"), true}});
        proxy.StartDiscovery();
    } else {
        proxy.StopDiscovery();
    }
}

// Keeps one proxy and replaces it when the path differs, so a reference from an earlier call must
// not be held across this one.
BluezAdapterProxy& BluezBluetoothBus::adapterProxy(const QString& path)
{
    if (!m_adapter || m_adapter->path() != path) {
        delete m_adapter;
        m_adapter = new BluezAdapterProxy(kService, path, m_bus, this);
        m_adapter->setTimeout(kCallTimeoutMs);
    }
    return *m_adapter;
}

void BluezBluetoothBus::readBattery(const QString& address, std::function<void(std::optional<int>)> done)
{
    const QString path = pathOf(address);
    if (path.isEmpty() || !m_objects.value(path).device.connected) {
        // Queued so that done runs after readBattery() has returned, as it does when the bus is
        // asked. It covers unknown and disconnected devices, for which no call is made.
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    // One read now and then: the device's proxy lasts for the call only.
    auto* properties = new DBusPropertiesProxy(kService, path, m_bus, this);
    properties->setTimeout(kBatteryTimeoutMs);
    const QDBusPendingCall call = properties->Get(kBattery, QStringLiteral("Percentage"));
    // The pending call does not need the proxy once it has been sent, so the proxy can go while
    // the answer is still on its way.
    properties->deleteLater();
    whenAnswered<QDBusPendingReply<QDBusVariant>>(
        this, call, [done = std::move(done)](const QDBusPendingReply<QDBusVariant>& reply) {
            // A failed call gives an empty variant, which the type check turns into nullopt like
            // any other unexpected type. A level of 100 is passed on, 101 is not. The stored
            // device.battery is left as it is.
            const QVariant value = reply.isValid() ? reply.value().variant() : QVariant();
            if (value.metaType() != QMetaType::fromType<uchar>() || value.value<uchar>() > 100) {
                done(std::nullopt);
                return;
            }
            done(static_cast<int>(value.value<uchar>()));
        });
}

namespace {

// One object serves both shared() functions below, so bus and access users work with the same
// connection and state.
BluezBluetoothBus& sharedBluez()
{
    return sharedInstance<BluezBluetoothBus>(
        [] { return new BluezBluetoothBus(QDBusConnection::systemBus()); });
}

} // namespace

BluetoothBus& BluetoothBus::shared()
{
    return sharedBluez();
}

BluetoothAccess& BluetoothAccess::shared()
{
    return sharedBluez();
}

} // namespace lumrik
