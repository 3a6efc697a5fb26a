#pragma once

#include "platform/AudioSystem.h"
#include "platform/SessionEvents.h"

namespace lumrik {

// Whether the default output of a sound server plays anything; it follows the output for as long as it
// lives. Without a sound server or an output it counts as running, so nothing pauses on a guess.
class AudioSystemActivityMonitor final : public AudioActivityMonitor {
    Q_OBJECT
public:
    explicit AudioSystemActivityMonitor(AudioSystem& audio, QObject* parent = nullptr);
    ~AudioSystemActivityMonitor() override;

    bool isRunning() const override { return m_running; }

private:
    AudioSystem& m_audio;
    bool m_running = true;
};

} // namespace lumrik
