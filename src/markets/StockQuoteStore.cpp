#include "markets/StockQuoteStore.h"

#include "platform/SharedInstance.h"

namespace lumrik {

StockQuoteStore& StockQuoteStore::shared()
{
    return sharedInstance<StockQuoteStore>();
}

} // namespace lumrik
