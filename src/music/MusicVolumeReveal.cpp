/*
 * Turns the pointer and drag flags into one delayed shown flag: a setter stores its flag, then
 * update() drops the waiting change and schedules a new one only if the wish differs from what is
 * shown.
 */
#include "music/MusicVolumeReveal.h"

namespace lumrik {

void MusicVolumeReveal::setOverButton(bool over)
{
    m_overButton = over;
    update();
}

void MusicVolumeReveal::setOverSlider(bool over)
{
    m_overSlider = over;
    update();
}

void MusicVolumeReveal::setDragging(bool dragging)
{
    m_dragging = dragging;
    update();
}

void MusicVolumeReveal::showNow()
{
    m_pending.cancel();
    m_isShown.set(true);
    // With no flag set this starts the 0.7 s hide, so a tap alone shows the slider only briefly.
    update();
}

void MusicVolumeReveal::hide()
{
    m_pending.cancel();
    m_overButton = m_overSlider = m_dragging = false;
    m_isShown.set(false);
}

void MusicVolumeReveal::update()
{
    m_pending.cancel();
    const bool wanted = m_overButton || m_overSlider || m_dragging;
    if (wanted == m_isShown.peek())
        return;
    m_pending = ScheduledTask(m_scheduler, m_scheduler.schedule(wanted ? kShowDelay : kHideDelay,
                                                                [this, wanted] { m_isShown.set(wanted); }));
}

} // namespace lumrik
