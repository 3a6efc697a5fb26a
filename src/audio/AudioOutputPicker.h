#pragma once

#include "audio/AirPlayReceiverBrowser.h"
#include "audio/AudioOutputDevices.h"
#include "audio/AudioRoute.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace lumrik {

class NotchNotification;
class OutsideClickWatch;
class UserDefaults;

// The output picker: whether it is open, the switch under way, the network speaker used last and the
// rows to show. While open (or while a switch is pending) it keeps the output list live; while open it
// browses for network speakers. A switch counts as done only when the sound server's default output
// shows it; it then posts "Playing on …" and the picker closes 0.45 seconds later. GUI thread.
class AudioOutputPicker : public QObject {
    Q_OBJECT
public:
    static constexpr auto listeningClient = "output-picker";
    static constexpr auto discoveryModule = "module-raop-discover";
    static constexpr double deviceTimeoutSeconds = 8;
    static constexpr double receiverTimeoutSeconds = 60;
    static constexpr double closeAfterSuccessSeconds = 0.45;
    static constexpr double pollSeconds = 1;
    static constexpr auto airPlayCardDismissedKey = "privacy.notNow.oneClickAirPlay";

    struct Pending {
        QString routeID;
        QString name;
        QString symbolName;
        bool isAirPlay = false;
        bool isReceiver = false;
        std::optional<quint32> previousDeviceID;
        std::optional<quint32> targetDeviceID; // the sink being switched to, once known
        bool operator==(const Pending&) const = default;
    };

    using BannerPoster = std::function<void(NotchNotification)>;

    AudioOutputPicker(AudioOutputDevices& outputs, AirPlayReceiverBrowser& browser, Scheduler& scheduler,
                      UserDefaults& defaults, BannerPoster postBanner, std::optional<QString> computerName,
                      QObject* parent = nullptr);
    static AudioOutputPicker& shared();

    AudioOutputDevices& outputs() const { return m_outputs; }
    AirPlayReceiverBrowser& browser() const { return m_browser; }

    // Observed.
    bool isOpen() const { return m_isOpen.get(); }
    const std::optional<Pending>& pending() const { return m_pending.get(); }
    const std::optional<LastAirPlayReceiver>& lastAirPlay() const { return m_lastAirPlay.get(); }
    // The receiver row last chosen that the sound server cannot play to, or empty.
    const QString& unsupportedRouteID() const { return m_unsupportedRouteID.get(); }
    bool isActive() const { return isOpen() || pending().has_value(); }
    // Network speakers can be chosen right in the picker: the sound server has a sink for one, or its
    // discovery module was loaded here.
    bool switchesAirPlayInPlace() const;
    // The "Turn on AirPlay speakers" card: speakers are listed without a sink of their own, nothing
    // makes them playable yet, and the user has not set it aside.
    bool showsAirPlayCard() const;
    std::vector<AudioRoute> routes() const;

    void open();
    void close();
    void toggle() { isOpen() ? close() : open(); }
    void select(const AudioRoute& route);
    // A click in another program: closes the picker, or, while a switch is pending, marks it to close
    // when the switch fails.
    void handleOutsideClick();
    // Where clicks in other programs come from; it watches only while the picker is open.
    void setClickWatch(OutsideClickWatch* watch);

    // The card's choices: load the sound server's discovery module (once), or hide the card for good.
    void turnOnAirPlaySpeakers();
    void dismissAirPlayCard();

    // The first of the desktops' sound settings found, as program and arguments; empty when none.
    static QStringList soundSettingsCommand();
    // Starts the sound settings (no shell) and closes the picker.
    void openSoundSettings();

private:
    void watchOutput();
    bool settleIfOutputMatches();
    void finishPending(bool succeeded);
    void releaseOutputListening();
    void schedulePoll();
    void loadDiscoveryModule();
    std::optional<AudioOutputDevice> sinkOfReceiver(const QString& key) const;

    AudioOutputDevices& m_outputs;
    AirPlayReceiverBrowser& m_browser;
    Scheduler& m_scheduler;
    UserDefaults& m_defaults;
    BannerPoster m_postBanner;
    std::optional<QString> m_computerName;
    OutsideClickWatch* m_clickWatch = nullptr;

    ObservationRegistrar m_registrar;
    Observed<bool> m_isOpen{m_registrar, false};
    Observed<std::optional<Pending>> m_pending{m_registrar};
    Observed<std::optional<LastAirPlayReceiver>> m_lastAirPlay{m_registrar};
    Observed<QString> m_unsupportedRouteID{m_registrar};
    Observed<bool> m_discoveryLoaded{m_registrar, false};
    Observed<bool> m_airPlayCardDismissed;

    bool m_closeWhenSettled = false;
    Observer m_outputWatch;
    ScheduledTask m_pendingTimeout;
    ScheduledTask m_poll;
    ScheduledTask m_closeAfterSuccess;
};

} // namespace lumrik
