#pragma once

#include "markets/pages/AddMarketSearch.h"

#include <QWidget>

#include <functional>

namespace lumrik {

struct MarketLogos;
class NotchSearchPanel;

// The panel the markets page lays over itself to follow something new: one field finds coins, DEX tokens,
// stocks, ETFs and indexes together; with an empty field it offers the popular coins. A click on a row or
// Return follows the item, selects it on the markets page and closes the panel; a full list leaves it open.
// GUI thread only.
class AddMarketSheet : public QWidget {
    Q_OBJECT
public:
    // The environment's changed and close are the sheet's own; onClose hides it.
    AddMarketSheet(AddMarketSearch::Environment environment, const MarketLogos& logos,
                   std::function<void()> onClose, QWidget* parent = nullptr);
    ~AddMarketSheet() override;

    NotchSearchPanel* panel() const { return m_panel; }
    AddMarketSearch& search() { return m_search; }
    // The second line of a row: the exchange and kind of a stock, "DEX token" and its detail, or "Coin".
    static QString subtitle(const MarketSearch::Hit& hit);

private:
    void rebuild();
    void close();

    std::function<void()> m_onClose;
    const MarketLogos& m_logos;
    NotchSearchPanel* m_panel;
    AddMarketSearch m_search;
};

} // namespace lumrik
