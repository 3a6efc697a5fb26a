#include "audio/AudioOutputPicker.h"

#include "notch/NotchNotification.h"
#include "platform/DesktopSettingsPanes.h"
#include "platform/OutsideClickWatch.h"
#include "platform/UserDefaults.h"

namespace lumrik {

namespace {
const QString genericAirPlayKey = QStringLiteral("airplay");
}

AudioOutputPicker::AudioOutputPicker(AudioOutputDevices& outputs, AirPlayReceiverBrowser& browser,
                                     Scheduler& scheduler, UserDefaults& defaults, BannerPoster postBanner,
                                     std::optional<QString> computerName, QObject* parent)
    : QObject(parent), m_outputs(outputs), m_browser(browser), m_scheduler(scheduler), m_defaults(defaults),
      m_postBanner(std::move(postBanner)), m_computerName(std::move(computerName)),
      m_lastAirPlay(m_registrar, LastAirPlayReceiver::load(defaults)),
      m_airPlayCardDismissed(m_registrar,
                             defaults.boolValue(QLatin1String(airPlayCardDismissedKey)).value_or(false))
{}

std::vector<AudioRoute> AudioOutputPicker::routes() const
{
    // The computer's own announcement is hidden under either of its names.
    std::vector<AirPlayReceiver> receivers = m_browser.receivers();
    if (const QString& host = m_browser.localHostName(); !host.isEmpty()) {
        const QString hostKey = AudioRoute::matchKey(host);
        std::erase_if(receivers,
                      [&](const AirPlayReceiver& r) { return AudioRoute::matchKey(r.name) == hostKey; });
    }
    return AudioRoute::list(m_outputs.devices(), receivers, m_computerName, lastAirPlay());
}

void AudioOutputPicker::open()
{
    if (isOpen())
        return;
    m_outputs.setListening(QLatin1String(listeningClient), true);
    m_browser.start();
    m_closeWhenSettled = false;
    m_unsupportedRouteID.set({});
    m_isOpen.set(true);
    if (m_clickWatch)
        m_clickWatch->setWatching(true);
}

void AudioOutputPicker::close()
{
    if (!isOpen())
        return;
    m_isOpen.set(false);
    m_closeWhenSettled = false;
    if (m_clickWatch)
        m_clickWatch->setWatching(false);
    m_browser.stop();
    releaseOutputListening();
}

void AudioOutputPicker::setClickWatch(OutsideClickWatch* watch)
{
    if (m_clickWatch)
        disconnect(m_clickWatch, nullptr, this, nullptr);
    m_clickWatch = watch;
    if (!watch)
        return;
    connect(watch, &OutsideClickWatch::pressedElsewhere, this, &AudioOutputPicker::handleOutsideClick);
    watch->setWatching(isOpen());
}

void AudioOutputPicker::handleOutsideClick()
{
    if (pending()) {
        m_closeWhenSettled = true;
        return;
    }
    close();
}

void AudioOutputPicker::releaseOutputListening()
{
    if (!isActive())
        m_outputs.setListening(QLatin1String(listeningClient), false);
}

std::optional<AudioOutputDevice> AudioOutputPicker::sinkOfReceiver(const QString& key) const
{
    for (const auto& device : m_outputs.devices()) {
        if (device.transport != AudioOutputDevice::Transport::AirPlay)
            continue;
        if (AudioRoute::matchKey(device.raopName) == key || AudioRoute::matchKey(device.name) == key)
            return device;
    }
    return std::nullopt;
}

void AudioOutputPicker::select(const AudioRoute& route)
{
    const quint32 current = m_outputs.defaultDeviceID();
    if (route.kind == AudioRoute::Kind::Device && route.deviceID == current) {
        close();
        return;
    }
    m_unsupportedRouteID.set({});
    Pending next{route.id,
                 route.name,
                 route.symbolName,
                 route.section == AudioRoute::Section::AirPlay,
                 route.kind == AudioRoute::Kind::AirPlayReceiver,
                 current ? std::optional<quint32>(current) : std::nullopt,
                 std::nullopt};
    if (route.kind == AudioRoute::Kind::Device) {
        next.targetDeviceID = route.deviceID;
        m_pending.set(next);
        m_outputs.setDefaultDevice(route.deviceID);
    } else if (const auto sink = sinkOfReceiver(AudioRoute::matchKey(route.name))) {
        next.targetDeviceID = sink->id;
        m_pending.set(next);
        m_outputs.setDefaultDevice(sink->id);
    } else {
        bool playable = false;
        for (const auto& receiver : m_browser.receivers()) {
            if (AudioRoute::matchKey(receiver.name) == AudioRoute::matchKey(route.name))
                playable = playable || receiver.hasRaop;
        }
        if (!playable) {
            // The sound server cannot play to it; say so on its row and start nothing.
            m_unsupportedRouteID.set(route.id);
            return;
        }
        m_pending.set(next);
        // Choosing a speaker is the user's choice to let the sound server find it.
        loadDiscoveryModule();
    }
    const double timeout =
        route.kind == AudioRoute::Kind::Device ? deviceTimeoutSeconds : receiverTimeoutSeconds;
    m_pendingTimeout =
        ScheduledTask(m_scheduler, m_scheduler.schedule(timeout, [this] { finishPending(false); }));
    watchOutput();
    if (next.isAirPlay)
        schedulePoll();
    else
        m_poll.cancel();
}

void AudioOutputPicker::loadDiscoveryModule()
{
    // The sound server makes sinks for the speakers it finds only with its discovery module, which is
    // loaded once, at the user's choice, and stays until the server restarts.
    if (m_discoveryLoaded.get())
        return;
    m_discoveryLoaded.set(true);
    m_outputs.loadModule(QLatin1String(discoveryModule));
}

bool AudioOutputPicker::switchesAirPlayInPlace() const
{
    if (m_discoveryLoaded.get())
        return true;
    const auto& devices = m_outputs.devices();
    return std::any_of(devices.begin(), devices.end(), [](const AudioOutputDevice& device) {
        return device.transport == AudioOutputDevice::Transport::AirPlay;
    });
}

bool AudioOutputPicker::showsAirPlayCard() const
{
    if (m_airPlayCardDismissed.get() || switchesAirPlayInPlace())
        return false;
    const auto rows = routes();
    return std::any_of(rows.begin(), rows.end(), [](const AudioRoute& route) {
        return route.kind == AudioRoute::Kind::AirPlayReceiver;
    });
}

void AudioOutputPicker::turnOnAirPlaySpeakers()
{
    loadDiscoveryModule();
}

void AudioOutputPicker::dismissAirPlayCard()
{
    if (m_airPlayCardDismissed.set(true))
        m_defaults.set(QLatin1String(airPlayCardDismissedKey), true);
}

void AudioOutputPicker::watchOutput()
{
    if (m_outputWatch.isFollowing())
        return;
    m_outputWatch.follow([this] {
        // Read what the check depends on, and check after this turn (never inside the tracking).
        (void)m_outputs.devices();
        (void)m_outputs.defaultDeviceID();
        QMetaObject::invokeMethod(
            this, [this] { settleIfOutputMatches(); }, Qt::QueuedConnection);
    });
}

void AudioOutputPicker::schedulePoll()
{
    m_poll = ScheduledTask(m_scheduler, m_scheduler.schedule(pollSeconds, [this] {
        if (!pending() || !pending()->isAirPlay)
            return;
        if (!settleIfOutputMatches())
            schedulePoll();
    }));
}

bool AudioOutputPicker::settleIfOutputMatches()
{
    const auto& switching = m_pending.peek();
    if (!switching)
        return true;
    // A speaker whose sink has appeared since it was chosen: switch to that sink now.
    if (switching->isReceiver && !switching->targetDeviceID) {
        if (const auto sink = sinkOfReceiver(AudioRoute::matchKey(switching->name))) {
            Pending next = *switching;
            next.targetDeviceID = sink->id;
            m_pending.set(next);
            m_outputs.setDefaultDevice(sink->id);
        }
    }
    const auto current = m_outputs.defaultDevice();
    if (!current)
        return false;
    const auto& target = m_pending.peek()->targetDeviceID;
    // Only the chosen output settles a switch: another output appearing meanwhile (a headset connecting)
    // does not.
    const bool matches = (target && current->id == *target) ||
                         (!switching->isReceiver &&
                          AudioRoute::matchKey(current->name) == AudioRoute::matchKey(switching->name));
    if (matches)
        finishPending(true);
    return matches;
}

void AudioOutputPicker::finishPending(bool succeeded)
{
    if (!m_pending.peek())
        return;
    const Pending ended = *m_pending.peek();
    m_pendingTimeout.cancel();
    m_poll.cancel();
    m_outputWatch.stop();
    m_pending.set(std::nullopt);
    if (!succeeded) {
        if (m_closeWhenSettled)
            close();
        releaseOutputListening();
        return;
    }
    QString shownName = ended.name;
    if (ended.isAirPlay) {
        if (AudioRoute::matchKey(ended.name) != genericAirPlayKey) {
            const LastAirPlayReceiver remembered{ended.name, ended.symbolName};
            if (m_lastAirPlay.set(remembered))
                remembered.save(m_defaults);
        }
    } else if (const auto current = m_outputs.defaultDevice()) {
        shownName = current->name;
    }
    NotchNotification banner(QStringLiteral("audio-output"));
    banner.icon = NotchNotification::SymbolIcon{ended.symbolName, QColor(0x0a, 0x84, 0xff)};
    banner.title = tr("Playing on %1").arg(shownName);
    banner.duration = std::chrono::seconds(3);
    banner.sound = NotchNotification::Sound::None;
    if (m_postBanner)
        m_postBanner(std::move(banner));
    m_closeAfterSuccess = ScheduledTask(m_scheduler, m_scheduler.schedule(closeAfterSuccessSeconds, [this] {
        if (!pending())
            close();
    }));
    releaseOutputListening();
}

QStringList AudioOutputPicker::soundSettingsCommand()
{
    return DesktopSettingsPanes::command(DesktopPane::Sound);
}

void AudioOutputPicker::openSoundSettings()
{
    DesktopSettingsPanes::open(DesktopPane::Sound);
    close();
}

} // namespace lumrik
