#pragma once

#include "platform/SessionEvents.h"

struct pa_context;
struct pa_threaded_mainloop;

namespace lumrik {

// Whether PulseAudio's (or PipeWire's) default output sink is running. Without a sound server it counts
// as running, so nothing pauses on a guess.
class PulseAudioActivityMonitor final : public AudioActivityMonitor {
    Q_OBJECT
public:
    explicit PulseAudioActivityMonitor(QObject* parent = nullptr);
    ~PulseAudioActivityMonitor() override;

    bool isRunning() const override { return m_running; }

    // Called on the sound server's thread; hands the answer to the GUI thread.
    void report(bool running);

private:
    void setRunning(bool running);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    bool m_running = true;
};

} // namespace lumrik
