#pragma once

#include "platform/AudioSystem.h"

struct pa_context;
struct pa_threaded_mainloop;

namespace lumrik {

// The sound server through libpulse (PipeWire serves it too): one context on libpulse's own thread,
// connected on first use; it subscribes to sink and server changes only while following or listing the
// sinks. Answers are
// queued to the GUI thread; the GUI thread only takes the loop's lock to start an operation.
class PulseAudioSystem final : public AudioSystem {
    Q_OBJECT
public:
    explicit PulseAudioSystem(QObject* parent = nullptr);
    ~PulseAudioSystem() override;
    static PulseAudioSystem& shared();

    void setVolume(const QString& sink, double level, Done done) override;
    void setMute(const QString& sink, bool muted, Done done) override;
    void setDefaultSink(const QString& name) override;
    void loadModule(const QString& name, const QString& arguments) override;

    // Called on libpulse's thread with its lock held.
    void contextStateChanged();
    void query();
    void report(const std::optional<AudioOutput>& output);
    void finish(Done* done, bool success);
    // A reading of the sinks: the default sink's name, every sink, then its end, which hands the list to
    // the GUI thread (an empty one when the reading failed).
    void setReadDefault(QString name) { m_readDefault = std::move(name); }
    void addReadSink(AudioSinkInfo sink) { m_readSinks.push_back(std::move(sink)); }
    void finishReading(bool complete);

protected:
    void setFollowing(bool following) override;
    void setListingSinks(bool listing) override;

private:
    bool connectContext();
    void subscribe();
    void reportSinks(std::vector<AudioSinkInfo> sinks, QString defaultSink);
    // Runs start(context) under the loop's lock once connected; false when there is no connection.
    template <typename Start> bool whenReady(Start start);

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    // Read on libpulse's thread under its lock.
    bool m_following = false;
    bool m_listing = false;
    bool m_ready = false;
    // Touched only on libpulse's thread.
    QString m_readDefault;
    std::vector<AudioSinkInfo> m_readSinks;
};

} // namespace lumrik
