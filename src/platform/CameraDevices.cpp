#include "platform/CameraDevices.h"

#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>

#if LUMRIK_HAVE_FACE_UNLOCK
#include <QCameraDevice>
#include <QMediaDevices>
#endif

namespace lumrik {

namespace {

// A sysfs attribute: one short line.
QString attribute(const QString& folder, const char* name)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.read(64)).trimmed();
}

bool isHexId(const QString& text)
{
    if (text.size() != 4)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return std::isxdigit(c.toLatin1()) != 0; });
}

} // namespace

CameraDevices::UsbFacts CameraDevices::usbFacts(const QString& node, const QString& sysfsRoot)
{
    const QString name = QFileInfo(node).fileName();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..") ||
        name == QLatin1String("."))
        return {};
    QString folder =
        QFileInfo(sysfsRoot + QStringLiteral("/class/video4linux/") + name + QStringLiteral("/device"))
            .canonicalFilePath();
    // The interface folder sits below its USB device; a few steps up at most.
    for (int step = 0; step < 4 && !folder.isEmpty(); ++step) {
        const QString vendor = attribute(folder, "idVendor");
        const QString product = attribute(folder, "idProduct");
        if (isHexId(vendor) && isHexId(product))
            return {vendor.toLower() + QLatin1Char(':') + product.toLower(),
                    attribute(folder, "removable") == QLatin1String("fixed")};
        const QString parent = QFileInfo(folder).path();
        if (parent == folder || parent.size() <= sysfsRoot.size())
            break;
        folder = parent;
    }
    return {};
}

std::vector<CameraDeviceInfo> CameraDevices::list() const
{
    std::vector<CameraDeviceInfo> devices;
#if LUMRIK_HAVE_FACE_UNLOCK
    for (const QCameraDevice& camera : QMediaDevices::videoInputs()) {
        const QString id = QString::fromUtf8(camera.id());
        const UsbFacts facts = usbFacts(id);
        devices.push_back({id, camera.description(), facts.model, facts.fixed});
    }
#endif
    return devices;
}

const CameraDevices& CameraDevices::system()
{
    static const CameraDevices devices;
    return devices;
}

} // namespace lumrik
