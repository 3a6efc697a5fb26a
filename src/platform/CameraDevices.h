#pragma once

#include <QString>

#include <vector>

namespace lumrik {

// A video capture device as the system lists it.
struct CameraDeviceInfo {
    QString id;         // the video node, e.g. /dev/video0
    QString name;       // the device's own name
    QString model;      // USB "vendor:product", empty when the device is not on USB
    bool fixed = false; // its USB port is marked fixed (a camera built into the computer)
    bool operator==(const CameraDeviceInfo&) const = default;
};

// The video capture devices of the computer, through Qt Multimedia, with their USB facts from sysfs.
class CameraDevices {
public:
    virtual ~CameraDevices() = default;
    virtual std::vector<CameraDeviceInfo> list() const;
    static const CameraDevices& system();

    struct UsbFacts {
        QString model;
        bool fixed = false;
        bool operator==(const UsbFacts&) const = default;
    };
    // The USB device above a video node in sysfs (class/video4linux/<node>/device, then up to its idVendor
    // and idProduct): "vendor:product" and whether its port's "removable" says "fixed". Empty facts when the
    // node is not a USB device.
    static UsbFacts usbFacts(const QString& node, const QString& sysfsRoot = QStringLiteral("/sys"));
};

} // namespace lumrik
