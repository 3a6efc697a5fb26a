#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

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

// One output sink of the sound server, as read.
struct AudioSinkInfo {
    quint32 index = 0;
    QString name;        // the server's name of the sink (what the default is set to)
    QString description; // the name people see
    QString driver;      // the module that made it, such as module-raop-sink.c
    QString bus;         // device.bus: pci, usb, bluetooth, or empty
    QString activePort;  // the active port's name, or empty
    QString raopName;    // the network speaker's service name for a RAOP sink, or empty
    bool isRaop = false; // made by the RAOP module (or carrying its raop.* properties)
    bool operator==(const AudioSinkInfo&) const = default;
};

// The system's sound server: follows the default output while asked to and sets its volume and mute; lists
// the output sinks while asked to and switches the default one.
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

    // The same for the list of output sinks: while anyone lists them, every change of the sinks or of the
    // default sink is announced as a whole new list (sinksChanged).
    void listSinks()
    {
        if (++m_sinkListeners == 1)
            setListingSinks(true);
    }
    void unlistSinks()
    {
        if (m_sinkListeners > 0 && --m_sinkListeners == 0)
            setListingSinks(false);
    }
    bool isListingSinks() const { return m_sinkListeners > 0; }
    // Asks the server to make the sink the default; the change shows in a later list, not at once.
    virtual void setDefaultSink(const QString& name) = 0;
    // Asks the server to load a module (once per call; the caller keeps count).
    virtual void loadModule(const QString& name, const QString& arguments) = 0;

    // The default output as last announced (nothing before the first answer).
    const std::optional<AudioOutput>& currentOutput() const { return m_output; }

protected:
    virtual void setFollowing(bool following) = 0;
    virtual void setListingSinks(bool listing) = 0;
    // Keeps the output as the current one and announces it; GUI thread.
    void announce(const std::optional<AudioOutput>& output)
    {
        m_output = output;
        Q_EMIT outputChanged(output);
    }

    // Announces a list of the sinks (dropped once nobody lists them any more); GUI thread.
    void announceSinks(const std::vector<AudioSinkInfo>& sinks, const QString& defaultSink)
    {
        if (isListingSinks())
            Q_EMIT sinksChanged(sinks, defaultSink);
    }

Q_SIGNALS:
    // The default output now (nothing when there is none or no sound server answers).
    void outputChanged(const std::optional<lumrik::AudioOutput>& output);
    // The sinks in the server's order and the default sink's name (both empty when none or unreachable).
    void sinksChanged(const std::vector<lumrik::AudioSinkInfo>& sinks, const QString& defaultSink);

private:
    int m_followers = 0;
    int m_sinkListeners = 0;
    std::optional<AudioOutput> m_output;
};

} // namespace lumrik
