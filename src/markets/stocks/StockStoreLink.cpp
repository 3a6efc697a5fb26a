/*
 * Passes a view's visibility to the store as a registration under the client identity and asks for
 * a refresh only when the store reports a change.
 */
#include "markets/stocks/StockStoreLink.h"

#include "markets/stocks/StockQuoteStore.h"

namespace lumrik {

StockStoreLink::StockStoreLink(const void* client, StockQuoteStore& store) : m_client(client), m_store(store)
{}

StockStoreLink::~StockStoreLink()
{
    disappear();
}

void StockStoreLink::update(bool stocksOnScreen)
{
    if (!m_isShown) {
        m_isShown = true;
        m_onScreen.reset();
    }
    if (m_onScreen.changed(stocksOnScreen))
        setOnScreen(stocksOnScreen);
}

void StockStoreLink::disappear()
{
    // Makes the destructor's call harmless after an explicit disappear().
    if (!m_isShown)
        return;
    m_isShown = false;
    setOnScreen(false);
}

void StockStoreLink::setOnScreen(bool onScreen)
{
    m_store.attach();
    if (m_store.setOnScreenClient(m_client, onScreen))
        m_store.scheduleRefresh();
}

} // namespace lumrik
