#pragma once

#include "platform/AudioSystem.h"
#include "platform/Observation.h"

#include <QMetaObject>
#include <QString>

#include <memory>

namespace lumrik {

// The volume and mute of the default audio output, for the music page's speaker control. It follows the
// output only while at least one control is on screen (addClient/removeClient). A level above full shows
// full and is only written when the user moves the control. GUI thread only.
class SystemVolume {
public:
    explicit SystemVolume(AudioSystem* audio);
    ~SystemVolume();
    SystemVolume(const SystemVolume&) = delete;
    SystemVolume& operator=(const SystemVolume&) = delete;
    static SystemVolume& shared();

    double level() const { return m_level.get(); }
    bool isMuted() const { return m_isMuted.get(); }
    bool isSettable() const { return m_isSettable.get(); }
    bool canMute() const { return m_canMute.get(); }
    int clients() const { return m_clients; }

    void addClient();
    void removeClient();
    // Sets the level (clamped to 0…1); a muted output is unmuted when the new level is above the current
    // one, or above 0 with unmuting.
    void setLevel(double level, bool unmuting);
    void setMuted(bool muted);

    // The level as a whole percentage in the user's locale ("50 %").
    static QString volumePercentText(double level);

private:
    void apply(const std::optional<AudioOutput>& output);

    AudioSystem* m_audio = nullptr;
    ObservationRegistrar m_registrar;
    Observed<double> m_level{m_registrar, 0.0};
    Observed<bool> m_isMuted{m_registrar, false};
    Observed<bool> m_isSettable{m_registrar, false};
    Observed<bool> m_canMute{m_registrar, false};
    int m_clients = 0;
    QString m_sink;
    QMetaObject::Connection m_connection;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace lumrik
