#pragma once

#include "platform/AudioSystem.h"

struct pa_context;
struct pa_threaded_mainloop;

namespace lumrik {

// The sound server through libpulse (PipeWire serves it too): one context on libpulse's own thread,
// connected on first use; it subscribes to sink and server changes only while following. Answers are
// queued to the GUI thread; the GUI thread only takes the loop's lock to start an operation.
class PulseAudioSystem final : public AudioSystem {
    Q_OBJECT
public:
    explicit PulseAudioSystem(QObject* parent = nullptr);
    ~PulseAudioSystem() override;
    static PulseAudioSystem& shared();

    void setVolume(const QString& sink, double level, Done done) override;
    void setMute(const QString& sink, bool muted, Done done) override;

    // Called on libpulse's thread with its lock held.
    void contextStateChanged();
    void query();
    void report(const std::optional<AudioOutput>& output);
    void finish(Done* done, bool success);

protected:
    void setFollowing(bool following) override;

private:
    bool connectContext();
    void subscribe();

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    bool m_following = false; // read on libpulse's thread under its lock
    bool m_ready = false;
};

} // namespace lumrik
