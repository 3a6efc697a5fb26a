/*
 * Remembers when a scan began asking for a blink and derives from that moment when the hint is
 * due.
 */
#include "lockscreen/FaceUnlockBlinkHint.h"

namespace lumrik {

void FaceUnlockBlinkHint::update(FaceScanHint hint, double now)
{
    switch (hint) {
    case FaceScanHint::scanning:
        break;
    case FaceScanHint::lookAtScreen:
        waitingSince.reset();
        break;
    case FaceScanHint::blink:
        // Repeated blink hints keep the first time, otherwise each repeat would push the due time
        // back.
        if (!waitingSince)
            waitingSince = now;
        break;
    }
}

std::optional<double> FaceUnlockBlinkHint::dueDate(double now, qint64 faceUnlocks) const
{
    // With five unlocks and a wait since 10.0, this gives 11.0 until 11.0 is reached, when isDue()
    // takes over.
    if (!waitingSince || now - *waitingSince >= delay(faceUnlocks))
        return std::nullopt;
    return *waitingSince + delay(faceUnlocks);
}

bool FaceUnlockBlinkHint::isDue(double now, qint64 faceUnlocks) const
{
    return waitingSince && now - *waitingSince >= delay(faceUnlocks);
}

} // namespace lumrik
