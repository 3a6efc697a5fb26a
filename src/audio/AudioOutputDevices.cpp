#include "audio/AudioOutputDevices.h"

namespace lumrik {

AudioOutputDevices::AudioOutputDevices(AudioSystem& system, QObject* parent)
    : QObject(parent), m_system(system)
{
    connect(&m_system, &AudioSystem::sinksChanged, this,
            [this](const std::vector<AudioSinkInfo>& list, const QString& defaultSink) {
                if (isListening())
                    apply(list, defaultSink);
            });
}

std::optional<AudioOutputDevice> AudioOutputDevices::defaultDevice() const
{
    const quint32 id = defaultDeviceID();
    for (const auto& device : devices()) {
        if (device.id == id)
            return device;
    }
    return std::nullopt;
}

void AudioOutputDevices::setListening(const QString& client, bool listening)
{
    const bool wasListening = isListening();
    if (listening)
        m_clients.insert(client);
    else
        m_clients.remove(client);
    if (wasListening == isListening())
        return;
    if (isListening())
        m_system.listSinks();
    else
        m_system.unlistSinks();
}

void AudioOutputDevices::setDefaultDevice(quint32 id)
{
    if (id == m_defaultDeviceID.peek())
        return;
    for (const auto& device : m_devices.peek()) {
        if (device.id == id) {
            m_system.setDefaultSink(device.sinkName);
            return;
        }
    }
}

void AudioOutputDevices::loadModule(const QString& name)
{
    m_system.loadModule(name, {});
}

void AudioOutputDevices::apply(const std::vector<AudioSinkInfo>& sinks, const QString& defaultSink)
{
    quint32 defaultID = 0;
    for (const auto& sink : sinks) {
        if (sink.name == defaultSink)
            defaultID = sink.index;
    }
    m_devices.set(AudioOutputDevice::list(sinks));
    m_defaultDeviceID.set(defaultID);
}

} // namespace lumrik
