#pragma once

#include "platform/Observation.h"
#include "platform/Scheduler.h"

namespace lumrik {

// When the music page shows the volume slider beside the speaker button: 150 ms after the pointer
// reaches the button or the slider (or a drag starts), and 700 ms after all of that has stopped, so the
// pointer may travel from the button to the slider without losing it. Only isShown is observed. GUI
// thread only.
class MusicVolumeReveal {
public:
    static constexpr double kShowDelay = 0.15;
    static constexpr double kHideDelay = 0.7;

    explicit MusicVolumeReveal(Scheduler& scheduler) : m_scheduler(scheduler) {}

    bool isShown() const { return m_isShown.get(); }
    void setOverButton(bool over);
    void setOverSlider(bool over);
    void setDragging(bool dragging);
    // A tap on the button shows the slider at once.
    void showNow();
    // Forgets the pointer and the drag and hides at once (the page leaves the screen).
    void hide();
    bool hasPendingChange() const { return m_pending.isPending(); }

private:
    void update();

    Scheduler& m_scheduler;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isShown{m_registrar, false};
    bool m_overButton = false;
    bool m_overSlider = false;
    bool m_dragging = false;
    ScheduledTask m_pending;
};

} // namespace lumrik
