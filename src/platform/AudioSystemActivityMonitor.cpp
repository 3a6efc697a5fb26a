#include "platform/AudioSystemActivityMonitor.h"

namespace lumrik {

AudioSystemActivityMonitor::AudioSystemActivityMonitor(AudioSystem& audio, QObject* parent)
    : AudioActivityMonitor(parent), m_audio(audio)
{
    connect(&m_audio, &AudioSystem::outputChanged, this, [this](const std::optional<AudioOutput>& output) {
        const bool running = !output || output->running;
        if (running == m_running)
            return;
        m_running = running;
        Q_EMIT runningChanged(running);
    });
    m_audio.follow();
}

AudioSystemActivityMonitor::~AudioSystemActivityMonitor()
{
    m_audio.unfollow();
}

} // namespace lumrik
