#include "lockscreen/LockScreenSpace.h"

#include "platform/Log.h"

namespace lumrik {

LockScreenSpace* LockScreenSpace::shared()
{
    static const bool told = [] {
        qCDebug(log::notch)
            << "Nothing is drawn above a Linux screen locker: the notch stays off the lock screen";
        return true;
    }();
    (void)told;
    return nullptr;
}

} // namespace lumrik
