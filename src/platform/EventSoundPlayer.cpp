#include "platform/EventSoundPlayer.h"

#include "platform/Log.h"
#include "platform/SharedInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <canberra.h>

namespace lumrik {
namespace {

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
            ca_context_destroy(m_context);
    }

    void play(const EventSound& sound) override
    {
        m_worker.start([this, id = sound.eventId.toUtf8(), description = sound.description.toUtf8()] {
            if (!openContext())
                return;
            const int status =
                ca_context_play(m_context, 0, CA_PROP_EVENT_ID, id.constData(), CA_PROP_EVENT_DESCRIPTION,
                                description.constData(), CA_PROP_MEDIA_ROLE, "event", nullptr);
            if (status != CA_SUCCESS)
                qCDebug(log::notch) << "event sound not played:" << ca_strerror(status);
        });
    }

private:
    bool openContext()
    {
        if (m_context)
            return true;
        if (m_failed)
            return false;
        if (ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            m_failed = true;
            return false;
        }
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Lumrik", CA_PROP_APPLICATION_ID,
                                "com.quorvanta.app", nullptr);
        switch (chooseOutput(soundServerListens(), soundCards())) {
        case Output::SoundServer:
            ca_context_set_driver(m_context, "pulse");
            break;
        case Output::SoundCard:
            break;
        case Output::None:
            qCDebug(log::notch) << "no sound server or sound card for event sounds";
            ca_context_destroy(m_context);
            m_context = nullptr;
            m_failed = true;
            return false;
        }
        if (const int status = ca_context_open(m_context); status != CA_SUCCESS) {
            qCDebug(log::notch) << "no sound server for event sounds:" << ca_strerror(status);
            ca_context_destroy(m_context);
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
    ca_context* m_context = nullptr; // worker thread only
    bool m_failed = false;           // worker thread only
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
