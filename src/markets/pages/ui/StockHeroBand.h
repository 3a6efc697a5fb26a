#pragma once

#include "common/PausableObserver.h"
#include "common/ui/DetailMotion.h"
#include "markets/crypto/ChartScrub.h"
#include "markets/crypto/HeroBandRules.h"
#include "markets/crypto/ui/CryptoHeroBand.h"
#include "markets/data/ChartTask.h"
#include "markets/stocks/StockRecords.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QGraphicsOpacityEffect;

namespace lumrik {

class ChartNotice;
class CoinStepButton;
class CryptoHeroChart;
class CryptoHeroPrice;
class CryptoViewModel;
class StockQuoteStore;
class TimeRangeSelector;

// The 96-point band of one stock: logo and large price with the change over the chosen range, the chart
// column (name and status line over the chart; the range buttons and the day's figures while the pointer
// rests on it) and the previous and next buttons. It reuses the coin page's readout, chart, scrub state
// and range buttons and reads everything from the stock store. While shown, it keeps the chart of its
// symbol and range fetched (0.45 s after the notch opened at the earliest) and redraws the status line
// every minute.
class StockHeroBand : public QWidget {
    Q_OBJECT
public:
    StockHeroBand(StockQuoteStore& store, CryptoViewModel& viewModel, ChartScrubState& scrub,
                  CryptoHeroBand::Services services, QWidget* parent = nullptr);
    ~StockHeroBand() override;

    // The shown stock, the symbols whose charts are prefetched after its own, and the quotes whose prices
    // reserve the price's width.
    void setQuote(StockQuote quote, QStringList neighbours, std::vector<StockQuote> widestOf);
    const StockQuote& quote() const { return m_quote; }

    // The seven ranges offered for stocks (no one-hour range).
    static std::vector<TimeRange> ranges();

    // What the band shows now.
    HeroBandRules::ChartArea chartArea() const { return m_area; }
    double change() const { return m_change; }
    QString replayKey() const { return m_replayKey; }
    // The identity of the running chart fetch ("AAPL-1D"); empty while none runs.
    QString fetchIdentity() const { return m_fetchIdentity; }
    bool isStatusTimerRunning() const { return m_statusTimer.isActive(); }
    bool isHoveringColumn() const { return m_hovering; }
    // How far the hover panel has faded in over the header (0 to 1, 0.18 s ease-out each way).
    double columnHoverFraction() const { return m_columnHover.value(); }
    CryptoHeroChart* chart() const { return m_chart; }
    CryptoHeroPrice* price() const { return m_price; }
    TimeRangeSelector* rangeSelector() const { return m_selector; }
    QRectF chartColumnRect() const;
    QRectF stepRect(int offset) const;
    // What the step buttons do with −1 or +1; by default the stock store's adjacent stock.
    void setOnStep(std::function<void(int)> onStep) { m_onStep = std::move(onStep); }

    QSize sizeHint() const override { return QSize(508, static_cast<int>(HeroBandRules::kHeight)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void step(int offset);
    void layoutChildren();
    void updateFetch();
    void updatePriceStatus();
    void stopFetch();
    void paintColumn(QPainter& painter);
    void setColumnHover(bool hovering);
    void applyColumnHover();

    StockQuoteStore& m_store;
    CryptoViewModel& m_viewModel;
    ChartScrubState& m_scrub;
    CryptoHeroBand::Services m_services;
    StockQuote m_quote;
    QStringList m_neighbours;
    std::vector<StockQuote> m_widestOf;

    HoverArea* m_column;
    CryptoHeroPrice* m_price;
    CryptoHeroChart* m_chart;
    ChartLoadingIndicator* m_loading;
    ChartNotice* m_offline;
    TimeRangeSelector* m_selector;
    QGraphicsOpacityEffect* m_selectorFade;
    std::function<void(int)> m_onStep;
    CoinStepButton* m_previous;
    CoinStepButton* m_next;
    QTimer m_statusTimer;

    HeroBandRules::ChartArea m_area = HeroBandRules::ChartArea::Chart;
    double m_change = 0;
    QColor m_color;
    QString m_replayKey;
    bool m_stale = false;
    bool m_hovering = false;
    Fader m_columnHover;
    TimeRange m_range = TimeRange::OneDay;
    ChartTaskHandle m_fetch;
    QString m_fetchIdentity;
    PausableObserver m_observer; // paused while hidden
};

} // namespace lumrik
