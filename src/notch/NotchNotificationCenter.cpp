/*
 * Ties the notice queue to its timer, sound and spoken text. A post goes through the queue; if the
 * current record changed, its countdown starts, and if a new key came up, the notice is presented.
 * A countdown that runs out and dismiss() both end in advance(), which brings up the next waiting
 * notice with its own full duration. Observers are told right after the queue changes, before
 * sound and speech.
 */
#include "notch/NotchNotificationCenter.h"

#include "notch/NotchNotificationSoundPlayer.h"
#include "platform/AccessibilityAnnouncer.h"

#include <optional>

namespace lumrik {

NotchNotificationCenter::NotchNotificationCenter(Scheduler& scheduler,
                                                 NotchNotificationSoundPlayer& soundPlayer,
                                                 SoundChoiceSource soundChoice,
                                                 AccessibilityAnnouncer& announcer)
    : m_scheduler(scheduler), m_soundPlayer(soundPlayer), m_soundChoice(std::move(soundChoice)),
      m_announcer(announcer)
{}

const NotchNotificationQueue& NotchNotificationCenter::queue() const
{
    m_registrar.access(&m_queue);
    return m_queue;
}

void NotchNotificationCenter::setQueue(NotchNotificationQueue queue)
{
    if (m_queue == queue)
        return;
    m_queue = std::move(queue);
    m_registrar.didChange(&m_queue);
}

void NotchNotificationCenter::post(const NotchNotification& notification)
{
    // Ids are compared because a re-post under the same key is a new record: it restarts the
    // countdown although enqueue() returns false. A newcomer sent to wait leaves the id, and so
    // the running countdown, as it was.
    const std::optional<QUuid> previousId =
        m_queue.current ? std::optional<QUuid>(m_queue.current->id()) : std::nullopt;
    const bool presents = m_queue.enqueue(notification);
    m_registrar.didChange(&m_queue);
    if (m_queue.current && m_queue.current->id() != previousId)
        scheduleDismiss(m_queue.current->duration);
    if (presents)
        present(notification);
}

void NotchNotificationCenter::dismiss()
{
    // Recorded here and not in advance(), so a notice that merely times out leaves no key.
    if (m_queue.current)
        m_dismissedKeys.insert(m_queue.current->key());
    advance();
}

void NotchNotificationCenter::setHovering(bool hovering)
{
    if (!m_queue.current || !m_queue.current->pausesOnHover)
        return;
    // The time left is not kept: leaving the banner gives 3 s whether 4 s or half a second
    // remained.
    m_dismissTask.cancel();
    if (!hovering)
        scheduleDismiss(hoverGrace);
}

void NotchNotificationCenter::advance()
{
    m_dismissTask.cancel();
    m_queue.advance();
    m_registrar.didChange(&m_queue);
    if (m_queue.current) {
        scheduleDismiss(m_queue.current->duration);
        present(*m_queue.current);
    }
}

void NotchNotificationCenter::scheduleDismiss(std::chrono::milliseconds delay)
{
    using Seconds = std::chrono::duration<double>;
    // The cast to double keeps fractions, so 1500 ms becomes 1.5 s.
    m_dismissTask =
        ScheduledTask(m_scheduler, m_scheduler.schedule(std::chrono::duration_cast<Seconds>(delay).count(),
                                                        [this] { advance(); }));
}

void NotchNotificationCenter::present(const NotchNotification& notification)
{
    if (notification.sound == NotchNotification::Sound::Default)
        m_soundPlayer.play(m_soundChoice());
    m_announcer.announce(notification.spokenText());
}

} // namespace lumrik
