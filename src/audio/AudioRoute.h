#pragma once

#include "audio/AudioOutputDevice.h"

#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

class UserDefaults;

// A network speaker found by browsing.
struct AirPlayReceiver {
    QString name;
    std::optional<QString> model;
    bool hasRaop = false; // it announces the older protocol the sound server can play to
    bool operator==(const AirPlayReceiver&) const = default;

    QString symbolName() const;
};

// The network speaker last switched to with success; stored as JSON {"name", "symbolName"}.
struct LastAirPlayReceiver {
    QString name;
    QString symbolName;
    bool operator==(const LastAirPlayReceiver&) const = default;

    static constexpr auto key = "audioOutputLastAirPlayReceiver";
    static std::optional<LastAirPlayReceiver> load(const UserDefaults& defaults);
    void save(UserDefaults& defaults) const;
};

// One row of the output picker: a sound output, or a network speaker without a sink of its own.
struct AudioRoute {
    enum class Section { Devices, AirPlay };
    enum class Kind { Device, AirPlayReceiver };

    QString id; // "device:<index>" or "airplay:<match key>"
    QString name;
    Kind kind = Kind::Device;
    quint32 deviceID = 0; // for a device row
    Section section = Section::Devices;
    QString symbolName;
    bool operator==(const AudioRoute&) const = default;

    // The rows in display order: devices, then network sinks, then receivers by name, leaving out a
    // receiver whose name is a listed output's, this computer's or an earlier receiver's.
    static std::vector<AudioRoute> list(const std::vector<AudioOutputDevice>& devices,
                                        const std::vector<AirPlayReceiver>& receivers,
                                        const std::optional<QString>& computerName,
                                        const std::optional<LastAirPlayReceiver>& remembered);
    // The form in which names are compared: trimmed, case, accents and width folded, a dotless i made
    // plain, and a network speaker's "XXXXXXXXXXXX@" service prefix dropped.
    static QString matchKey(const QString& name);
};

} // namespace lumrik
