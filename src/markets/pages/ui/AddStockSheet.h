#pragma once

#include "markets/stocks/AddStockSearch.h"
#include "platform/Observation.h"

#include <QWidget>

#include <functional>

class QLineEdit;

namespace lumrik {

struct MarketLogos;
class NotchSearchPanel;
class SettingsManager;
class StockQuoteStore;

// The add-stock sheet over the stocks page, on the notch's search panel: a title with a close control, a
// search field (it takes the keyboard when the sheet opens and hands it back when it closes), then the hits
// as rows or a message. A click on a row, Space or Return on it, or Return in the field adds the stock and
// closes the sheet; a followed row takes no clicks. While the list is full the field is off and a message
// says so. GUI thread only.
class AddStockSheet final : public QWidget {
    Q_OBJECT
public:
    // logos: what the rows' pictures are painted with.
    AddStockSheet(StockQuoteStore& store, SettingsManager& settings, Scheduler& scheduler,
                  const MarketLogos& logos, std::function<void()> onClose, QWidget* parent = nullptr);
    ~AddStockSheet() override;

    NotchSearchPanel* panel() const { return m_panel; }
    QLineEdit* field() const;
    const AddStockSearch& search() const { return m_search; }
    // Asks the notch for the keyboard and focuses the field (nothing while the list is full).
    void takeKeyboard();
    // Hands the keyboard back (before the sheet goes away).
    void releaseKeyboard();
    // The second line of a row: the exchange and the kind's name, the empty ones left out.
    static QString subtitle(const StockInfo& info);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void close();

    std::function<void()> m_onClose;
    const MarketLogos& m_logos;
    NotchSearchPanel* m_panel;
    AddStockSearch m_search;
    Observer m_observer;
};

} // namespace lumrik
