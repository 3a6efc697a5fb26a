#pragma once

#include "markets/CryptoPrice.h"
#include "platform/Observation.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// The shared observable stock quote store (fetching comes with the stock data): the held quotes of the
// user's stocks as price records ("stock:" + symbol) and the selected stock.
class StockQuoteStore {
public:
    static StockQuoteStore& shared();
    // Posted after the held quotes changed.
    static QString quotesDidUpdateName() { return QStringLiteral("StockQuotesDidUpdate"); }

    // The held quotes of the user's stocks in list order, each as a price record.
    const std::vector<CryptoPrice>& alertPrices() const { return m_alertPrices.get(); }
    void setAlertPrices(std::vector<CryptoPrice> prices) { m_alertPrices.set(std::move(prices)); }
    // True while any quote is held.
    bool hasQuotes() const { return !alertPrices().empty(); }

    const std::optional<QString>& selectedSymbol() const { return m_selectedSymbol.get(); }
    void setSelectedSymbol(std::optional<QString> symbol) { m_selectedSymbol.set(std::move(symbol)); }

    // On-screen clients: views that show quotes now. Fetching comes with the stock data; until then
    // attaching and rescheduling only keep count.
    void attach() { m_isAttached = true; }
    bool isAttached() const { return m_isAttached; }
    const QSet<const void*>& onScreenClients() const { return m_onScreenClients; }
    // Adds (true) or removes (false) a client; true when the set changed.
    bool setOnScreenClient(const void* client, bool onScreen);
    void scheduleRefresh() { ++m_refreshSchedules; }
    int refreshSchedules() const { return m_refreshSchedules; }

private:
    ObservationRegistrar m_registrar;
    Observed<std::vector<CryptoPrice>> m_alertPrices{m_registrar};
    Observed<std::optional<QString>> m_selectedSymbol{m_registrar};
    bool m_isAttached = false;
    QSet<const void*> m_onScreenClients;
    int m_refreshSchedules = 0;
};

} // namespace lumrik
