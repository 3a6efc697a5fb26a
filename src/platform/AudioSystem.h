#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

// The default audio output as the sound server last told it. level is the average of its channels, a
// fraction of full volume (above 1 when the output is amplified past it).
struct AudioOutput {
    QString sink;
    double level = 0;
    bool muted = false;
    bool settable = false;
    bool canMute = false;
    bool running = true; // something plays through it
    bool operator==(const AudioOutput&) const = default;
};

// The system's sound server: follows the default output while asked to and sets its volume and mute.
// Everything is asynchronous; answers come on the GUI thread. Nothing waits.
class AudioSystem : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(bool)>;

    explicit AudioSystem(QObject* parent = nullptr) : QObject(parent) {}
    ~AudioSystem() override = default;

    // Each user that wants the default output followed calls follow() once and unfollow() when done:
    // while anyone follows, every change of the default output (or of which output is the default) is
    // announced; otherwise nothing is watched.
    void follow()
    {
        if (++m_followers == 1)
            setFollowing(true);
    }
    void unfollow()
    {
        if (m_followers > 0 && --m_followers == 0)
            setFollowing(false);
    }
    // Sets every channel of the sink to level (keeping their balance); done tells whether it took.
    virtual void setVolume(const QString& sink, double level, Done done) = 0;
    virtual void setMute(const QString& sink, bool muted, Done done) = 0;

    // The default output as last announced (nothing before the first answer).
    const std::optional<AudioOutput>& currentOutput() const { return m_output; }

protected:
    virtual void setFollowing(bool following) = 0;
    // Keeps the output as the current one and announces it; GUI thread.
    void announce(const std::optional<AudioOutput>& output)
    {
        m_output = output;
        Q_EMIT outputChanged(output);
    }

Q_SIGNALS:
    // The default output now (nothing when there is none or no sound server answers).
    void outputChanged(const std::optional<lumrik::AudioOutput>& output);

private:
    int m_followers = 0;
    std::optional<AudioOutput> m_output;
};

} // namespace lumrik
