#pragma once

#include "platform/AudioSystem.h"

#include <QCollator>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// One sound output as the picker lists it: a sink of the sound server.
struct AudioOutputDevice {
    enum class Transport { BuiltIn, Bluetooth, AirPlay, Usb, Display, Other };

    quint32 id = 0; // the sink's index
    QString name;   // its description
    Transport transport = Transport::Other;
    QString sinkName; // the server's name of the sink
    QString raopName; // for a network speaker's sink: its service name, else empty
    bool operator==(const AudioOutputDevice&) const = default;

    // The kind of connection of a sink; the first rule that applies wins.
    static Transport transportOf(const AudioSinkInfo& sink);
    // The device made of a sink, or none for a sink that is not listed (one without a name).
    static std::optional<AudioOutputDevice> fromSink(const AudioSinkInfo& sink);
    // The listed devices in their order: built-in ones first, then the rest, each group in natural order
    // of names (Speakers 2 before Speakers 10).
    static std::vector<AudioOutputDevice> list(const std::vector<AudioSinkInfo>& sinks);

    QString symbolName() const;
    // The order of names people expect: the user's language, case ignored, numbers by value.
    static QCollator nameCollator();
};

} // namespace lumrik
