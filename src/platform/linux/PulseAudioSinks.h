#pragma once

#include "platform/AudioSinks.h"

struct pa_context;
struct pa_threaded_mainloop;

namespace lumrik {

// The sinks of PulseAudio (or of PipeWire through its PulseAudio server), read on libpulse's own thread.
// A connection exists only while listening; without a server the snapshot is empty.
class PulseAudioSinks final : public AudioSinks {
    Q_OBJECT
public:
    explicit PulseAudioSinks(QObject* parent = nullptr);
    ~PulseAudioSinks() override;

    void setListening(bool listening) override;
    void setDefaultSink(const QString& name) override;
    void loadModule(const QString& name, const QString& arguments) override;

    // Called on the sound server's thread: the parts of a reading, and its end, which hands the snapshot
    // to the GUI thread (an empty one when the reading failed).
    void setReadDefault(QString name) { m_readDefault = std::move(name); }
    void addReadSink(AudioSinkInfo sink) { m_readSinks.push_back(std::move(sink)); }
    void finishReading(bool complete);
    void deliver(std::vector<AudioSinkInfo> sinks, QString defaultSink);

private:
    void connectToServer();
    void disconnectFromServer();

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    // Touched only on the sound server's thread.
    QString m_readDefault;
    std::vector<AudioSinkInfo> m_readSinks;
};

} // namespace lumrik
