/*
 * Works out which desktop features this session offers. capabilityProbe gathers the real platform
 * name, backlight folder and bus state, passes them to probeCapabilities and keeps the answer for
 * the rest of the process.
 */
#include "app/CapabilityProbe.h"

#include <QDBusConnection>
#include <QDir>
#include <QGuiApplication>

namespace lumrik {

PlatformCapabilities probeCapabilities(const char* platformName, const char* backlightFolder,
                                       bool sessionBusConnected)
{
    PlatformCapabilities capabilities;
    capabilities.hasSkyLightSpaces = QString::fromLatin1(platformName) == QLatin1String("xcb");
    const QDir backlight(QString::fromLatin1(backlightFolder));
    capabilities.hasDisplayServicesBrightness =
        backlight.exists() &&
        !backlight.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System).isEmpty();
    capabilities.hasAppleScript = true;
    capabilities.hasMediaRemote = sessionBusConnected;
    return capabilities;
}

const PlatformCapabilities& capabilityProbe()
{
    // Filled at the first call and not again, so the QGuiApplication must exist by then: earlier,
    // platformName() is empty and the X11 answer would stay false.
    static const PlatformCapabilities capabilities = [] {
        const QByteArray platform = QGuiApplication::platformName().toLatin1();
        return probeCapabilities(platform.constData(), "/sys/class/backlight",
                                 QDBusConnection::sessionBus().isConnected());
    }();
    return capabilities;
}

} // namespace lumrik
