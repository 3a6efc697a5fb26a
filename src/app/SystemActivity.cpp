#include "app/SystemActivity.h"

namespace lumrik {

SystemActivity& SystemActivity::shared()
{
    static SystemActivity* activity = new SystemActivity; // lives until the process ends
    return *activity;
}

} // namespace lumrik
