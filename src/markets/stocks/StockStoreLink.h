#pragma once

#include "notch/ValueWatch.h"

namespace lumrik {

class StockQuoteStore;

// Registers a notch view as an on-screen client of the stock quote store while stock quotes are
// visible; each change of the registration makes the store reschedule. GUI thread only.
class StockStoreLink {
public:
    // client: the identity the view registers under.
    StockStoreLink(const void* client, StockQuoteStore& store);
    StockStoreLink(const StockStoreLink&) = delete;
    StockStoreLink& operator=(const StockStoreLink&) = delete;
    ~StockStoreLink();

    // The value of one render; the first call is the view's appearance.
    void update(bool stocksOnScreen);
    // The view left the screen: withdraws the registration.
    void disappear();

private:
    void setOnScreen(bool onScreen);

    const void* m_client;
    StockQuoteStore& m_store;
    ValueWatch<bool> m_onScreen{true};
    bool m_isShown = false;
};

} // namespace lumrik
