/*
 * Keeps the times of the last hearing and last move, so that isUnheard() can judge a finished
 * spell of input, and the stale place from leftUnheard(), against which hear() checks an entry.
 */
#include "notch/NotchPointerHearing.h"

namespace lumrik {

bool NotchPointerHearing::hear(double now, std::optional<QPoint> place, bool entered)
{
    if (place) {
        // Returns before anything is recorded, so a dropped entry does not count as heard.
        if (entered && place == m_stale)
            return false;
        m_stale.reset();
        if (place != m_lastPlace)
            m_lastMove = now;
        m_lastPlace = place;
    }
    m_lastHeard = now;
    return true;
}

void NotchPointerHearing::leftUnheard(QPoint xPlace)
{
    m_stale = xPlace;
}

bool NotchPointerHearing::isUnheard(double lastInputFrom) const
{
    if (!m_followingSince || lastInputFrom <= *m_followingSince)
        return false;
    if (!m_lastMove || *m_lastMove < *m_followingSince - kHoverLead)
        return false;
    return !m_lastHeard || *m_lastHeard < lastInputFrom - kSlack;
}

} // namespace lumrik
