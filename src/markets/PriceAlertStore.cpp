#include "markets/PriceAlertStore.h"
#include "platform/SharedInstance.h"

namespace lumrik {

PriceAlertStore& PriceAlertStore::shared()
{
    return sharedInstance<PriceAlertStore>();
}

} // namespace lumrik
