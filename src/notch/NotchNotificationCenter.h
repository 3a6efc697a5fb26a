#pragma once

#include "notch/NotchNotificationQueue.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "settings/NotchNotificationSoundChoice.h"

#include <QSet>
#include <QString>

#include <chrono>
#include <functional>

namespace lumrik {

class AccessibilityAnnouncer;
class NotchNotificationSoundPlayer;

// Decides which notch notice is on screen: one at a time, newest first, except that a high-priority
// notice keeps its place while newcomers with other keys wait behind it. Times each notice's automatic
// dismissal, pauses it while the pointer rests on the banner, and plays the sound and has the notice read
// aloud when it comes on screen. GUI thread only.
class NotchNotificationCenter {
public:
    // How long a notice stays after the pointer leaves its banner.
    static constexpr std::chrono::seconds hoverGrace{3};

    // The user's sound choice, read each time a notice with a sound comes on screen.
    using SoundChoiceSource = std::function<NotchNotificationSoundChoice()>;

    NotchNotificationCenter(Scheduler& scheduler, NotchNotificationSoundPlayer& soundPlayer,
                            SoundChoiceSource soundChoice, AccessibilityAnnouncer& announcer);
    NotchNotificationCenter(const NotchNotificationCenter&) = delete;
    NotchNotificationCenter& operator=(const NotchNotificationCenter&) = delete;

    // The program's centre (real timers, the user's sound setting, the desktop's screen reader).
    static NotchNotificationCenter& shared();

    // Offers a notice; see NotchNotificationQueue::enqueue for who shows. A notice that comes on screen
    // starts its countdown, plays its sound and is announced; one that replaces the current notice of its
    // key only restarts the countdown.
    void post(const NotchNotification& notification);
    // Takes the current notice down at the user's (or its owner's) request, recording its key, and shows
    // the next waiting one.
    void dismiss();
    // The pointer entered (true) or left (false) the banner: pauses the countdown, then resumes it with
    // hoverGrace. Ignored for a notice that does not pause on hover.
    void setHovering(bool hovering);

    // Observed: every post and every advance counts as a change.
    const NotchNotificationQueue& queue() const;
    // Replaces the queue; observers are told only when it differs.
    void setQueue(NotchNotificationQueue queue);
    // Keys of every notice taken down with dismiss() since launch.
    const QSet<QString>& dismissedKeys() const { return m_dismissedKeys; }
    // Whether an automatic dismissal is counting down.
    bool isCountingDown() const { return m_dismissTask.isPending(); }

private:
    void advance();
    void scheduleDismiss(std::chrono::milliseconds delay);
    void present(const NotchNotification& notification);

    Scheduler& m_scheduler;
    NotchNotificationSoundPlayer& m_soundPlayer;
    SoundChoiceSource m_soundChoice;
    AccessibilityAnnouncer& m_announcer;
    ObservationRegistrar m_registrar;
    NotchNotificationQueue m_queue;
    ScheduledTask m_dismissTask;
    QSet<QString> m_dismissedKeys;
};

} // namespace lumrik
