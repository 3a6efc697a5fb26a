#include "platform/Clock.h"

namespace lumrik {

SystemClock& SystemClock::shared()
{
    static SystemClock clock;
    return clock;
}

} // namespace lumrik
