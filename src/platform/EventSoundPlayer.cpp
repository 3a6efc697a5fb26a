#include "platform/EventSoundPlayer.h"

#include "platform/Log.h"
#include "platform/SharedInstance.h"
#include "platform/SystemLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <optional>

#include <canberra.h>

namespace lumrik {
namespace {

// libcanberra, opened by the first sound rather than linked: with it come its sound file readers, and most
// starts play no sound. Nothing when the library is missing or lacks a function.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_set_driver) setDriver = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_strerror) strerror = nullptr;

    // Opened once, for the process (SystemLibrary::loaded; the library is never closed).
    static std::optional<Canberra> load()
    {
        void* handle = SystemLibrary::open("libcanberra.so.0", log::notch());
        if (!handle)
            return std::nullopt;
        using SystemLibrary::resolve;
        Canberra found;
        const bool complete = resolve(handle, "ca_context_create", found.create) &&
                              resolve(handle, "ca_context_destroy", found.destroy) &&
                              resolve(handle, "ca_context_change_props", found.changeProps) &&
                              resolve(handle, "ca_context_set_driver", found.setDriver) &&
                              resolve(handle, "ca_context_open", found.open) &&
                              resolve(handle, "ca_context_play", found.play) &&
                              resolve(handle, "ca_strerror", found.strerror);
        if (!SystemLibrary::keepIfComplete(handle, complete, "libcanberra.so.0", log::notch()))
            return std::nullopt;
        return found;
    }
};

// One libcanberra context, used only from the player's single worker thread: opening it connects to the
// sound server, which may take a while.
class CanberraEventSoundPlayer final : public EventSoundPlayer {
public:
    CanberraEventSoundPlayer()
    {
        m_worker.setMaxThreadCount(1);
        m_worker.setExpiryTimeout(-1);
    }
    ~CanberraEventSoundPlayer() override
    {
        m_worker.waitForDone();
        if (m_context)
            m_library->destroy(m_context);
    }

    void play(const EventSound& sound) override
    {
        m_worker.start([this, id = sound.eventId.toUtf8(), description = sound.description.toUtf8()] {
            if (!openContext())
                return;
            const int status =
                m_library->play(m_context, 0, CA_PROP_EVENT_ID, id.constData(), CA_PROP_EVENT_DESCRIPTION,
                                description.constData(), CA_PROP_MEDIA_ROLE, "event", nullptr);
            if (status != CA_SUCCESS)
                qCDebug(log::notch) << "event sound not played:" << m_library->strerror(status);
        });
    }

private:
    bool openContext()
    {
        if (m_context)
            return true;
        if (m_failed)
            return false;
        // Where no sound can go, the library is not even opened.
        const Output output = chooseOutput(soundServerListens(), soundCards());
        if (output == Output::None) {
            qCDebug(log::notch) << "no sound server or sound card for event sounds";
            m_failed = true;
            return false;
        }
        m_library = SystemLibrary::loaded<Canberra>();
        if (!m_library || m_library->create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            m_failed = true;
            return false;
        }
        m_library->changeProps(m_context, CA_PROP_APPLICATION_NAME, "Lumrik", CA_PROP_APPLICATION_ID,
                               "com.quorvanta.app", nullptr);
        if (output == Output::SoundServer)
            m_library->setDriver(m_context, "pulse");
        if (const int status = m_library->open(m_context); status != CA_SUCCESS) {
            qCDebug(log::notch) << "no sound server for event sounds:" << m_library->strerror(status);
            m_library->destroy(m_context);
            m_context = nullptr;
            m_failed = true;
            return false;
        }
        return true;
    }

    static bool soundServerListens()
    {
        if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            return true;
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        return !runtime.isEmpty() &&
               QFileInfo(QDir(runtime).filePath(QStringLiteral("pulse/native"))).exists();
    }
    static QByteArray soundCards()
    {
        QFile cards(QStringLiteral("/proc/asound/cards"));
        return cards.open(QIODevice::ReadOnly) ? cards.read(64 * 1024) : QByteArray();
    }

    QThreadPool m_worker;
    const Canberra* m_library = nullptr; // worker thread only, set with the context
    ca_context* m_context = nullptr;     // worker thread only
    bool m_failed = false;               // worker thread only
};

} // namespace

EventSoundPlayer::Output EventSoundPlayer::chooseOutput(bool soundServerListens, const QByteArray& soundCards)
{
    if (soundServerListens)
        return Output::SoundServer;
    // The kernel lists each card on a line that starts with its number; without one it says so in words.
    for (const QByteArray& line : soundCards.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && trimmed.front() >= '0' && trimmed.front() <= '9')
            return Output::SoundCard;
    }
    return Output::None;
}

EventSoundPlayer& EventSoundPlayer::shared()
{
    return sharedInstance<CanberraEventSoundPlayer>();
}

} // namespace lumrik
