#include "activities/AccessoryActivityCenter.h"

#include "platform/SharedInstance.h"

namespace lumrik {

AccessoryActivityCenter& AccessoryActivityCenter::shared()
{
    return sharedInstance<AccessoryActivityCenter>();
}

} // namespace lumrik
