#pragma once

#include "platform/AudioSystem.h"
#include "platform/Scheduler.h"
#include "platform/linux/SocketFileWait.h"

struct pa_context;
struct pa_threaded_mainloop;

namespace lumrik {

// The sound server through libpulse (PipeWire serves it too): one context on libpulse's own thread,
// connected on first use; it subscribes to sink and server changes only while following or listing the
// sinks. Answers are queued to the GUI thread; the GUI thread only takes the loop's lock to start an
// operation. A server that is missing (it starts after Lumrik) or goes away (it restarts) is asked again
// while anyone follows or lists: once its socket appears when the socket is missing (inotify, no timer),
// otherwise on the scheduler after 1 s and then twice as long each time up to a minute; once it answers,
// the output, its activity and the sinks are read afresh. Nobody following: no retry and no wait.
class PulseAudioSystem final : public AudioSystem {
    Q_OBJECT
public:
    static constexpr double kFirstRetrySeconds = 1;
    static constexpr double kLongestRetrySeconds = 60;

    explicit PulseAudioSystem(Scheduler& scheduler, QObject* parent = nullptr);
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

    // Whether a new connection is scheduled, and after how long the one after it would come.
    bool isRetryPending() const { return m_retry.isPending(); }
    // Whether the server's socket is waited for.
    bool isWaitingForSocket() const { return m_socketWait.isWaiting(); }
    // The socket a local server listens on: $PULSE_SERVER when it names one socket, else "native" in
    // $PULSE_RUNTIME_PATH or $XDG_RUNTIME_DIR/pulse. Empty when the server is elsewhere (a network
    // address, a default-server in client.conf, the system-wide socket), which only tries can find.
    static QString socketPath();
    double nextRetryDelay() const { return m_retryDelay; }

protected:
    void setFollowing(bool following) override;
    void setListingSinks(bool listing) override;

private:
    bool connectContext();
    // Replaces the context by a new one asking the server; loop lock held. False when it could not ask.
    bool openContext();
    void closeContext();
    // GUI thread: the server answered, or the connection failed or ended.
    void connectionAnswered();
    void connectionLost();
    void reconnectIfWanted();
    // Someone started or stopped following or listing.
    void wishChanged();
    bool isWanted() const { return isListingSinks() || m_wantsOutput; }
    void subscribe();
    void reportSinks(std::vector<AudioSinkInfo> sinks, QString defaultSink);
    // Runs start(context) under the loop's lock once connected; false when there is no connection.
    template <typename Start> bool whenReady(Start start);

    Scheduler& m_scheduler;
    ScheduledTask m_retry;
    SocketFileWait m_socketWait;
    double m_retryDelay = kFirstRetrySeconds;
    bool m_wantsOutput = false; // GUI thread's copy of m_following
    bool m_lost = false;        // GUI thread: the context failed and none has been opened since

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
