#pragma once

#include "common/PausableObserver.h"
#include "markets/alerts/CoinAlertLinks.h"
#include "markets/alerts/ui/PriceAlertComposerOverlay.h"
#include "markets/crypto/ChartScrub.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/ui/CryptoHeroBand.h"
#include "markets/data/ChartTask.h"
#include "markets/data/CryptoPrice.h"
#include "markets/pages/AddMarketSearch.h"
#include "markets/pages/StockBand.h"
#include "markets/stocks/StockStoreLink.h"
#include "platform/Scheduler.h"

#include "common/ui/OverlayPresentation.h"
#include <QPointer>
#include <QRectF>

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

class AddMarketSheet;
class CoinStripView;
class CryptoViewModel;
class CustomCoinStore;
class PriceAlertBellButton;
class SettingsManager;
class StockHeroBand;
class StockQuoteStore;
class StripInteractionSink;
class WatchlistFocusRequest;

// The open notch's markets page: the user's coins and stocks on one shelf. The selected item's band (the
// stock band for a stock with a held quote, else the coin band) above the strip of every shelf item; the
// empty state when the shelf is empty; the alert composer or the add-market sheet over the page. The
// previous and next buttons step through the shelf, wrapping at both ends. While shown, and 0.45 s after
// the notch opened at the earliest, it loads the selected coin's chart and prefetches the charts of up to
// 12 items around the selection.
class MarketsPageView final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kChartAfterOpening = 0.45;
    static constexpr int kPrefetchLimit = 12;

    struct Environment {
        CryptoViewModel& viewModel;
        StockQuoteStore& stocks;
        SettingsManager& settings;
        MarketsSelection& selection;
        WatchlistFocusRequest& focus; // what the add sheet raises for a new coin
        CustomCoinStore& customCoins; // where the add sheet keeps a token's name
        CoinAlertLinks coinAlerts;    // what the coin alert composer reads
        PriceAlertStore& stockAlerts; // the stock alerts of the bell and composer
        CryptoHeroBand::Services band;
        Scheduler& scheduler; // the search pauses and the task starts
        StripInteractionSink* sink = nullptr;
        std::function<void(bool)> hoveringList;
        // The chart prefetch of the coins and stock symbols around the selection; by default the view
        // model's and the stock store's.
        std::function<void(const std::vector<CryptoPrice>&, const QStringList&, const ChartTaskHandle&)>
            prefetch;
        // The searches of the add-market sheet (no stock search: the stock store's source).
        AddMarketSearch::StockSearch stockSearch;
        AddMarketSearch::CoinSearch coinSearch;
    };

    explicit MarketsPageView(Environment environment, QWidget* parent = nullptr);
    ~MarketsPageView() override;

    const std::vector<CryptoPrice>& shelf() const { return m_shelf; }
    const std::optional<CryptoPrice>& selected() const { return m_selected; }
    // Selects the item offset places from the selected one, wrapping; nothing on an empty shelf.
    void step(int offset);

    bool isAddPresented() const;
    AddMarketSheet* addSheet() const;
    void setAddPresented(bool presented);
    void openAlertComposer();
    PriceAlertComposer* alertComposer() const;
    // The sheet's and the composer's comings and goings (0 gone … 1 shown); a leaving one is no longer
    // addSheet() or alertComposer() but stays a child until it is gone.
    const OverlayPresentation& sheetPresentation() const { return m_sheetPresentation; }
    const OverlayPresentation& composerPresentation() const { return m_composer.presentation(); }
    // How the page's own drawing is shown now (dimmed and shrunk behind the sheet).
    const LayerLook& contentLook() const { return m_contentLook; }

    CryptoHeroBand* coinBand() const { return m_coinBand; }
    StockHeroBand* stockBand() const { return m_stockBand; }
    CoinStripView* strip() const { return m_strip; }
    // The key of the running prefetch (empty while none runs).
    const QString& prefetchKey() const { return m_prefetchKey; }
    QRectF contentRect() const;
    QRectF emptyAddButtonRect() const;
    // What the page says while its shelf is empty ("Loading prices…", "Follow a coin, stock, ETF or
    // index" ...); empty once it holds something.
    QString emptyStateTitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refresh();
    StockBand::EmptyState emptyState() const;
    void layoutChildren();
    void updateTasks();
    void stopTasks();
    bool showsStockBand() const;
    QRectF sheetRect() const;
    void setSheetPresence(double presence);

    Environment m_env;
    StockStoreLink m_link;
    ChartScrubState m_scrub;
    std::vector<CryptoPrice> m_shelf;
    std::optional<CryptoPrice> m_selected;
    CryptoHeroBand* m_coinBand = nullptr;
    StockHeroBand* m_stockBand;
    PriceAlertBellButton* m_stockBell;
    CoinStripView* m_strip;
    QPointer<AddMarketSheet> m_sheet;
    QPointer<AddMarketSheet> m_leavingSheet;
    OverlayPresentation m_sheetPresentation;
    PriceAlertComposerOverlay m_composer;
    LayerLook m_contentLook;
    PausableObserver m_observer; // paused while hidden
    ScheduledTask m_taskStart;
    ChartTaskHandle m_prefetch;
    QString m_prefetchKey;
    ChartTaskHandle m_coinChart;
    QString m_coinChartKey;
};

} // namespace lumrik
