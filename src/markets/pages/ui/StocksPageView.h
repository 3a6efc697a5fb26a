#pragma once

#include "common/ui/OverlayPresentation.h"
#include "markets/alerts/ui/PriceAlertBellButton.h"
#include "markets/alerts/ui/PriceAlertComposerOverlay.h"
#include "markets/crypto/ChartScrub.h"
#include "markets/crypto/ui/CryptoHeroBand.h"
#include "markets/pages/StockBand.h"
#include "markets/pages/ui/AddStockSheet.h"
#include "markets/stocks/StockStoreLink.h"
#include "platform/Observation.h"

#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

class CoinStripView;
class CryptoViewModel;
class SettingsManager;
class StockHeroBand;
class StockQuoteStore;
class StripInteractionSink;

// The open notch's stocks page: the selected stock's band (logo, price and change, the chart column with
// its header and status line, the step buttons) above the strip of followed stocks (the coins' strip, with
// its rearranging: a new order or a removal goes to the followed list); the empty state when no quote can
// be shown; the alert composer or the add-stock sheet over the page, each coming and going on the pages'
// spring (another stock chosen closes the composer at once). Everything it shows is read from the stock quote
// store by observation.
class StocksPageView final : public QWidget {
    Q_OBJECT
public:
    // alerts: the stock alerts of the bell and composer; sink: hears the strip's presses and scrolls;
    // hoveringList: told when the pointer comes onto the page and when it leaves it.
    StocksPageView(StockQuoteStore& store, SettingsManager& settings, PriceAlertStore& alerts,
                   CryptoViewModel& viewModel, CryptoHeroBand::Services services,
                   StripInteractionSink* sink = nullptr, std::function<void(bool)> hoveringList = {},
                   QWidget* parent = nullptr);
    ~StocksPageView() override;

    bool isAddPresented() const { return m_sheet != nullptr; }
    AddStockSheet* addSheet() const { return m_sheet; }
    void setAddPresented(bool presented);
    // The sheet's comings and goings (0 gone … 1 shown) on the pages' spring; a leaving sheet is no longer
    // addSheet() but stays a child until it is gone.
    const OverlayPresentation& sheetPresentation() const { return m_sheetPresentation; }
    // How the page's own drawing is shown now (dimmed and shrunk behind the sheet).
    const LayerLook& contentLook() const { return m_contentLook; }
    // The selected stock's band and the strip of the followed stocks (both hidden while the empty state
    // shows).
    StockHeroBand* band() const { return m_band; }
    CoinStripView* strip() const { return m_strip; }

    // Geometry of the parts, for tests and clicks.
    QRectF contentRect() const;
    QRectF bandRect() const;
    QRectF addButtonRect() const; // the empty state's "Add", or the strip's "+"
    // The selected stock's alert bell (under the band's step buttons) and the composer it opens; another
    // stock chosen closes it.
    PriceAlertBellButton* bell() const { return m_bell; }
    void openAlertComposer();
    PriceAlertComposer* alertComposer() const { return m_composer.composer(); }
    // The composer's comings and goings (0 gone … 1 shown); a leaving one is no longer alertComposer() but
    // stays a child until it is gone.
    const OverlayPresentation& composerPresentation() const { return m_composer.presentation(); }
    // What the page says while no quote can be shown ("Loading prices…" ...); empty once one shows.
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
    void modelChanged();
    StockBand::EmptyState emptyState() const;
    void paintEmptyState(QPainter& painter);
    void layoutStrip();
    QRectF sheetRect() const;
    void setSheetPresence(double presence);

    StockQuoteStore& m_store;
    SettingsManager& m_settings;
    PriceAlertStore& m_alerts;
    Scheduler& m_scheduler;
    const MarketLogos& m_logos;
    StockStoreLink m_link;
    ChartScrubState m_scrub;
    StockHeroBand* m_band;
    CoinStripView* m_strip;
    Observer m_observer;
    QPointer<AddStockSheet> m_sheet;
    QPointer<AddStockSheet> m_leavingSheet;
    PriceAlertBellButton* m_bell;
    std::function<void(bool)> m_hoveringList;
    std::optional<QString> m_selectedSymbol; // the stock the band shows
    const Clock& m_clock;
    CryptoHeroBand::Services m_motion; // the frames the alert composer and the sheet move on
    OverlayPresentation m_sheetPresentation;
    PriceAlertComposerOverlay m_composer;
    LayerLook m_contentLook;
    bool m_hasQuote = false;
    QPoint m_loggedAddButton;
};

} // namespace lumrik
