#pragma once

#include "markets/CryptoPrice.h"
#include "platform/Observation.h"

#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// The shared observable stock quote store (fetching comes with the stock data): the held quotes of the
// user's stocks as price records ("stock:" + symbol) and the selected stock.
class StockQuoteStore {
public:
    static StockQuoteStore& shared();

    // The held quotes of the user's stocks in list order, each as a price record.
    const std::vector<CryptoPrice>& alertPrices() const { return m_alertPrices.get(); }
    void setAlertPrices(std::vector<CryptoPrice> prices) { m_alertPrices.set(std::move(prices)); }
    // True while any quote is held.
    bool hasQuotes() const { return !alertPrices().empty(); }

    const std::optional<QString>& selectedSymbol() const { return m_selectedSymbol.get(); }
    void setSelectedSymbol(std::optional<QString> symbol) { m_selectedSymbol.set(std::move(symbol)); }

private:
    ObservationRegistrar m_registrar;
    Observed<std::vector<CryptoPrice>> m_alertPrices{m_registrar};
    Observed<std::optional<QString>> m_selectedSymbol{m_registrar};
};

} // namespace lumrik
