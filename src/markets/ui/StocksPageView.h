#pragma once

#include "markets/MarketShelf.h"
#include "markets/StockRecords.h"
#include "markets/ui/AddStockSheet.h"
#include "notch/StockStoreLink.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QSet>

#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class SettingsManager;
class StockQuoteStore;

// The open notch's stocks page: the selected stock's band (logo, price and change, the chart column with
// its header and status line, the step buttons) above the strip of followed stocks; the empty state when
// no quote can be shown; and the add-stock sheet over the page. Everything it shows is read from the stock
// quote store by observation.
class StocksPageView final : public QWidget {
public:
    StocksPageView(StockQuoteStore& store, SettingsManager& settings, Scheduler& scheduler,
                   QWidget* parent = nullptr);
    ~StocksPageView() override;

    bool isAddPresented() const { return m_sheet != nullptr; }
    AddStockSheet* addSheet() const { return m_sheet; }
    void setAddPresented(bool presented);
    // The status line redraws every minute only while the page shows a quote.
    bool isStatusTimerRunning() const { return m_statusTimer.isActive(); }

    // Geometry of the parts, for tests and clicks.
    QRectF contentRect() const;
    QRectF bandRect() const;
    QRectF chartRect() const;
    QRectF stepRect(int offset) const;
    QRectF addButtonRect() const; // the empty state's "Add", or the strip's "+"
    std::vector<QRectF> stripRects() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void modelChanged();
    // The shown stock's one-day chart: asked for 0.45 s after the page showed or the stock changed.
    void scheduleChartLoad();
    std::vector<ChartDataPoint> shownPoints(const QString& symbol) const;
    void updateStatusTimer();
    void paintEmptyState(QPainter& painter);
    void paintBand(QPainter& painter);
    void paintStrip(QPainter& painter);
    QRectF stripRect() const;
    QRectF sheetRect() const;

    StockQuoteStore& m_store;
    SettingsManager& m_settings;
    Scheduler& m_scheduler;
    MarketStripActions m_actions;
    StockStoreLink m_link;
    Observer m_observer;
    QTimer m_statusTimer;
    QPointer<AddStockSheet> m_sheet;
    bool m_hasQuote = false;
    bool m_chartHovered = false;
    std::optional<int> m_scrubIndex;
    QString m_chartSymbol;
    ScheduledTask m_chartStart;
    std::shared_ptr<quint64> m_chartGeneration = std::make_shared<quint64>(0);
    QHash<QString, std::vector<StockChartPoint>> m_loadedCharts; // followed symbols only (at most 30)
    QSet<QString> m_offlineCharts;
    QSet<QString> m_loadingCharts;
};

} // namespace lumrik
