#include "audio/AudioOutputDevice.h"

#include <QLocale>

#include <algorithm>

namespace lumrik {

AudioOutputDevice::Transport AudioOutputDevice::transportOf(const AudioSinkInfo& sink)
{
    if (sink.isRaop)
        return Transport::AirPlay;
    if (sink.bus == QLatin1String("bluetooth"))
        return Transport::Bluetooth;
    if (sink.bus == QLatin1String("usb"))
        return Transport::Usb;
    const QString port = sink.activePort.toLower();
    const QString name = sink.name.toLower();
    for (const auto* display : {"hdmi", "displayport"}) {
        if (port.contains(QLatin1String(display)) || name.contains(QLatin1String(display)))
            return Transport::Display;
    }
    if (sink.bus == QLatin1String("pci"))
        return Transport::BuiltIn;
    return Transport::Other;
}

std::optional<AudioOutputDevice> AudioOutputDevice::fromSink(const AudioSinkInfo& sink)
{
    if (sink.description.trimmed().isEmpty())
        return std::nullopt;
    return AudioOutputDevice{sink.index, sink.description, transportOf(sink), sink.name, sink.raopName};
}

std::vector<AudioOutputDevice> AudioOutputDevice::list(const std::vector<AudioSinkInfo>& sinks)
{
    std::vector<AudioOutputDevice> devices;
    for (const auto& sink : sinks) {
        if (auto device = fromSink(sink))
            devices.push_back(std::move(*device));
    }
    const QCollator collator = nameCollator();
    std::stable_sort(devices.begin(), devices.end(), [&](const auto& a, const auto& b) {
        const bool aBuiltIn = a.transport == Transport::BuiltIn;
        const bool bBuiltIn = b.transport == Transport::BuiltIn;
        if (aBuiltIn != bBuiltIn)
            return aBuiltIn;
        return collator.compare(a.name, b.name) < 0;
    });
    return devices;
}

QCollator AudioOutputDevice::nameCollator()
{
    // The C locale has no numeric collation; English stands in for it.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

QString AudioOutputDevice::symbolName() const
{
    const QString lower = name.toLower();
    const auto has = [&](const char* text) { return lower.contains(QLatin1String(text)); };
    switch (transport) {
    case Transport::BuiltIn:
        if (has("headphone"))
            return QStringLiteral("headphones");
        if (has("laptop") || has("macbook"))
            return QStringLiteral("laptopcomputer");
        return QStringLiteral("speaker.wave.2");
    case Transport::Bluetooth:
        if (has("airpods max"))
            return QStringLiteral("airpodsmax");
        if (has("airpods pro"))
            return QStringLiteral("airpodspro");
        if (has("airpods"))
            return QStringLiteral("airpods");
        return QStringLiteral("headphones");
    case Transport::AirPlay:
        if (has("homepod mini"))
            return QStringLiteral("homepodmini");
        if (has("homepod"))
            return QStringLiteral("homepod");
        if (has("apple tv"))
            return QStringLiteral("appletv");
        return QStringLiteral("airplayaudio");
    case Transport::Usb:
        return QStringLiteral("hifispeaker");
    case Transport::Display:
        return QStringLiteral("tv");
    case Transport::Other:
        break;
    }
    return QStringLiteral("speaker.wave.2");
}

} // namespace lumrik
