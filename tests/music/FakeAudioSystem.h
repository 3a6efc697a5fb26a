#pragma once

#include "platform/AudioSystem.h"

#include <QList>
#include <QStringList>

namespace lumrik::test {

// A sound server in memory: follows the given output, records every write and accepts or refuses them;
// lists the given sinks when published and records the default-sink and module requests.
class FakeAudioSystem final : public AudioSystem {
public:
    struct Write {
        QString what; // "volume" or "mute"
        double value;
    };

    bool following = false;
    bool listing = false;

protected:
    void setFollowing(bool on) override
    {
        following = on;
        if (on)
            AudioSystem::announce(output);
    }
    void setListingSinks(bool on) override { listing = on; }

public:
    void setVolume(const QString&, double level, Done done) override
    {
        writes.push_back({QStringLiteral("volume"), level});
        if (accepts && output)
            output->level = level;
        done(accepts);
    }
    void setMute(const QString&, bool muted, Done done) override
    {
        writes.push_back({QStringLiteral("mute"), muted ? 1.0 : 0.0});
        if (accepts && output)
            output->muted = muted;
        done(accepts);
    }
    void setDefaultSink(const QString& name) override { defaultRequests << name; }
    void loadModule(const QString& name, const QString&) override { modules << name; }
    void publish() { announceSinks(sinks, defaultSink); }

    void change(const std::optional<AudioOutput>& now)
    {
        output = now;
        AudioSystem::announce(output);
    }

    std::optional<AudioOutput> output = AudioOutput{QStringLiteral("sink"), 0.5, false, true, true};
    bool accepts = true;
    QList<Write> writes;
    std::vector<AudioSinkInfo> sinks;
    QString defaultSink;
    QStringList defaultRequests;
    QStringList modules;
};

} // namespace lumrik::test
