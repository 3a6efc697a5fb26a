#include "music/MusicCoverFlight.h"

namespace lumrik {

void MusicCoverFlight::setOpenSlot(std::optional<MusicCoverSlot> slot)
{
    if (slot)
        m_hasOpenSlot.set(true);
    m_openSlot.set(std::move(slot));
}

} // namespace lumrik
