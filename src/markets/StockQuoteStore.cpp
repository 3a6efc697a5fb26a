/*
 * Hands out the shared store and keeps the set of clients on screen, telling the caller whether a
 * call changed that set.
 */
#include "markets/StockQuoteStore.h"

#include "platform/SharedInstance.h"

namespace lumrik {

StockQuoteStore& StockQuoteStore::shared()
{
    return sharedInstance<StockQuoteStore>();
}

bool StockQuoteStore::setOnScreenClient(const void* client, bool onScreen)
{
    if (m_onScreenClients.contains(client) == onScreen)
        return false;
    if (onScreen)
        m_onScreenClients.insert(client);
    else
        m_onScreenClients.remove(client);
    return true;
}

} // namespace lumrik
