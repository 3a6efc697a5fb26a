#include "markets/PriceAlertStore.h"

namespace lumrik {

PriceAlertStore& PriceAlertStore::shared()
{
    static PriceAlertStore* store = new PriceAlertStore; // lives until the process ends
    return *store;
}

} // namespace lumrik
