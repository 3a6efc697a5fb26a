#pragma once

#include "audio/AudioOutputDevice.h"
#include "platform/Observation.h"

#include <QObject>
#include <QSet>

namespace lumrik {

// The live list of sound outputs and the default one. It listens to the sound server only while at least
// one client has asked for it; until the first client, the list is empty and the default is 0. GUI thread.
class AudioOutputDevices : public QObject {
    Q_OBJECT
public:
    explicit AudioOutputDevices(AudioSystem& system, QObject* parent = nullptr);

    // The program's list, over the shared sound server connection.
    static AudioOutputDevices& shared();

    // Observed.
    const std::vector<AudioOutputDevice>& devices() const { return m_devices.get(); }
    quint32 defaultDeviceID() const { return m_defaultDeviceID.get(); }
    // The listed device that is the default, if it is listed.
    std::optional<AudioOutputDevice> defaultDevice() const;

    // Registers (or unregisters) a client that wants live updates; a client counts once.
    void setListening(const QString& client, bool listening);
    bool isListening() const { return !m_clients.isEmpty(); }

    // Asks the server to make the device the default; nothing when it is the default already or not
    // listed. The change shows once the server reports it.
    void setDefaultDevice(quint32 id);
    // Asks the server to load a module (used for the network speakers' discovery).
    void loadModule(const QString& name);

private:
    void apply(const std::vector<AudioSinkInfo>& sinks, const QString& defaultSink);

    AudioSystem& m_system;
    ObservationRegistrar m_registrar;
    Observed<std::vector<AudioOutputDevice>> m_devices{m_registrar};
    Observed<quint32> m_defaultDeviceID{m_registrar, 0};
    QSet<QString> m_clients;
};

} // namespace lumrik
