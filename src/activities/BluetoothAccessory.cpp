/*
 * Decides whether a Bluetooth device counts as an accessory and of which kind. fromDevice() weighs
 * the evidence in order: the Apple product number, then the name, then the device class. The
 * numbers come from the modalias through fromModalias(), the class from classOf(), which turns to
 * the low-energy appearance when there is no classic class. A device that is neither Apple's nor
 * audio is turned down whatever its name.
 */
#include "activities/BluetoothAccessory.h"

#include "platform/BluetoothBus.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace lumrik {

namespace {

constexpr int kAudioVideoMajorClass = 4;
constexpr int kUsbAppleVendor = 0x05AC;

struct DeviceClass {
    int major = 0;
    int minor = 0;
};

// The major and minor class of a classic device, or what its low-energy appearance says: wearable audio
// (earbuds, headsets, headphones) counts as headphones, an audio sink (speakers) as a loudspeaker.
DeviceClass classOf(const BluetoothDevice& device)
{
    // For 0x240418 the shift by 8 and the mask give major 4, the shift by 2 gives minor 6. Any
    // class other than 0 wins, even one that is not audio, and the appearance is then not read.
    if (device.deviceClass != 0)
        return {static_cast<int>((device.deviceClass >> 8) & 0x1F),
                static_cast<int>((device.deviceClass >> 2) & 0x3F)};
    // The low six bits hold the subcategory and are dropped: 0x0941 becomes 0x025.
    const int category = device.appearance >> 6;
    if (category == 0x025)
        return {kAudioVideoMajorClass, 6};
    if (category == 0x021)
        return {kAudioVideoMajorClass, 5};
    return {};
}

} // namespace

BluetoothDeviceIds BluetoothDeviceIds::fromModalias(const QString& modalias)
{
    // Anchored only at the start, so further fields may follow. "bluetooth:v004Cp200E" gives
    // vendor 76 and product 8206.
    static const QRegularExpression pattern(
        QStringLiteral("^(bluetooth|usb):v([0-9A-Fa-f]{4})p([0-9A-Fa-f]{4})"));
    const auto match = pattern.match(modalias);
    if (!match.hasMatch())
        return {};
    const bool usb = match.captured(1) == QLatin1String("usb");
    int vendor = match.captured(2).toInt(nullptr, 16);
    // USB vendor 05AC becomes kApple, while 054C becomes -1356.
    if (usb)
        vendor = vendor == kUsbAppleVendor ? kApple : -vendor; // another registry's numbers never meet ours
    return {vendor, match.captured(3).toInt(nullptr, 16)};
}

std::optional<BluetoothAccessory> BluetoothAccessory::fromDevice(const BluetoothDevice& device)
{
    if (device.address.isEmpty())
        return std::nullopt;
    const auto ids = BluetoothDeviceIds::fromModalias(device.modalias);
    const bool apple = ids.vendor == BluetoothDeviceIds::kApple;
    const DeviceClass deviceClass = classOf(device);
    const bool audio = deviceClass.major == kAudioVideoMajorClass;

    std::optional<BluetoothAccessoryKind> kind;
    if (apple && ids.product)
        kind = kindForProduct(*ids.product);
    // An Apple product number that yields no kind still gets a chance by name and class.
    if (!kind) {
        if (const auto named = kindForProductName(device.name)) {
            // A matching name alone is not enough; it needs an audio class or Apple's vendor
            // number to back it.
            if (!audio && !apple)
                return std::nullopt;
            kind = named;
        } else {
            if (!audio)
                return std::nullopt;
            switch (deviceClass.minor) {
            case 5:  // loudspeaker
            case 7:  // portable audio
            case 8:  // car audio
            case 10: // hi-fi audio
                kind = BluetoothAccessoryKind::Speaker;
                break;
            // Every other minor class, 0 included, counts as headphones.
            default:
                kind = BluetoothAccessoryKind::Headphones;
            }
        }
    }
    BluetoothAccessory accessory;
    accessory.address = device.address;
    accessory.name = device.name.isEmpty()
                         ? QCoreApplication::translate("BluetoothAccessory", "Bluetooth device")
                         : device.name;
    accessory.kind = *kind;
    // A product number of 0 is not stored, so productID stays unset.
    if (apple && ids.product && *ids.product >= 1)
        accessory.productID = ids.product;
    return accessory;
}

QString bluetoothAccessoryEventTitle(BluetoothAccessoryEvent event)
{
    switch (event) {
    case BluetoothAccessoryEvent::Connected:
        return QCoreApplication::translate("BluetoothAccessory", "Connected");
    case BluetoothAccessoryEvent::Disconnected:
        return QCoreApplication::translate("BluetoothAccessory", "Disconnected");
    case BluetoothAccessoryEvent::CaseOpened:
        return QCoreApplication::translate("BluetoothAccessory", "Case open");
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can warn
    // when a new event is not handled.
    return {};
}

} // namespace lumrik
