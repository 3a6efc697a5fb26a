#pragma once

#include "common/PausableObserver.h"
#include "common/ui/DetailMotion.h"
#include "markets/MarketLogos.h"
#include "markets/crypto/ChartScrub.h"
#include "markets/crypto/HeroBandRules.h"
#include "markets/data/CryptoPrice.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

class ChartNotice;
class Clock;
class CoinStepButton;
class CryptoCoinAvatar;
class CryptoDayFigures;
class CryptoHeroChart;
class CryptoHeroPrice;
class CryptoViewModel;
class CustomCoinStore;
class PriceAlertBellButton;
class PriceAlertStore;
class StalePriceAgeView;
class StockCatalog;
class TimeRangeSelector;

// A small spinning ring for a chart that is loading; it turns only while visible.
class ChartLoadingIndicator : public QWidget {
    Q_OBJECT
public:
    ChartLoadingIndicator(Scheduler& scheduler, QWidget* parent = nullptr);
    bool isTurning() const { return m_tick.isPending(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void turn();
    Scheduler& m_scheduler;
    ScheduledTask m_tick;
    int m_step = 0;
};

// A plain area that reports the pointer entering and leaving it (children included) and paints through
// a callback. Made a keyboard stop, it reports the keyboard's focus ring of the open notch as the pointer:
// over the area while the ring is on the area or on an element that a shown child paints (a range button).
class HoverArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // True while the pointer or the keyboard's ring is over the area.
    std::function<void(bool)> onHover;
    // Paints the area; the rectangle is the part this paint covers (this widget's coordinates).
    std::function<void(QPainter&, const QRect&)> onPaint;

    // Makes the area a Tab stop, read as a button of that name whose press shows what the pointer shows;
    // shown: the child whose painted elements the ring walks then. Call once, right after construction.
    void makeKeyboardStop(const QString& name, QWidget* shown);
    bool isPointerOver() const { return m_pointer; }
    bool isKeyboardOver() const { return m_keyboard; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ringInside() const;
    // Follows the ring: at once when it came in, once the ring has settled when it may have left.
    void followRing();
    void tell();

    QPointer<QWidget> m_shown;
    bool m_pointer = false;
    bool m_keyboard = false;
};

// The 96-point band at the top of the coin page: logo and large price on the left, the chart column in
// the middle (the chart or a notice in its place, the pair and the price's age under it, the range
// buttons and the day's figures under the pointer), the previous and next buttons and the alert bell on
// the right. It keeps
// no state: it follows the view model, its store and the shown coin.
class CryptoHeroBand : public QWidget {
    Q_OBJECT
public:
    struct Services {
        Clock& clock;
        Scheduler& scheduler; // the notch's frame scheduler
        const MarketLogos& logos;
        const CustomCoinStore& customCoins; // the names of the coins not built in
        const StockCatalog& stockCatalog;   // the names of the stocks
        bool reduceMotion = false;
        bool colorsPriceChanges = true;
    };

    // alerts: the coin alerts the bell shows.
    CryptoHeroBand(CryptoPrice crypto, CryptoViewModel& viewModel, ChartScrubState& scrub, Services services,
                   PriceAlertStore& alerts, std::function<void(int)> onStep, QWidget* parent = nullptr);
    ~CryptoHeroBand() override;

    void setCrypto(CryptoPrice crypto);
    const CryptoPrice& crypto() const { return m_crypto; }

    // What the band shows now.
    HeroBandRules::ChartArea chartArea() const { return m_area; }
    double change() const { return m_change; }
    QColor bandColor() const { return m_color; }
    QString replayKey() const { return m_replayKey; }
    bool isHoveringColumn() const { return m_columnHover.target() > 0.5; }
    CryptoHeroChart* chart() const { return m_chart; }
    CryptoHeroPrice* price() const { return m_price; }
    TimeRangeSelector* rangeSelector() const { return m_selector; }
    CryptoDayFigures* dayFigures() const { return m_figures; }
    QRectF chartColumnRect() const;
    QWidget* chartColumn() const { return m_column; }
    // The caption under the chart ("BTC → USD") and the status line beside the age view.
    QString caption() const;
    QString statusText() const { return m_statusText; }
    // The bell under the step buttons: the coin's alerts; a click asks the page for the alert composer.
    PriceAlertBellButton* bell() const { return m_bell; }

    QSize sizeHint() const override { return QSize(508, static_cast<int>(HeroBandRules::kHeight)); }

Q_SIGNALS:
    void alertRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void layoutChildren();
    void setColumnHover(bool hovering);
    void applyColumnHover();
    void paintFooter(QPainter& painter, const QRect& dirty);
    ChartNotice* notice(HeroBandRules::ChartArea area);

    CryptoPrice m_crypto;
    CryptoViewModel& m_viewModel;
    ChartScrubState& m_scrub;
    Services m_services;
    std::function<void(int)> m_onStep;

    HoverArea* m_column;
    CryptoCoinAvatar* m_avatar;
    CryptoHeroPrice* m_price;
    CryptoHeroChart* m_chart;
    ChartLoadingIndicator* m_loading;
    QPointer<ChartNotice> m_offline;
    QPointer<ChartNotice> m_unavailable;
    TimeRangeSelector* m_selector;
    CryptoDayFigures* m_figures;
    CoinStepButton* m_previous;
    CoinStepButton* m_next;
    PriceAlertBellButton* m_bell;
    QPointer<StalePriceAgeView> m_age;
    Fader m_columnHover;

    HeroBandRules::ChartArea m_area = HeroBandRules::ChartArea::Chart;
    double m_change = 0;
    QColor m_color;
    QString m_replayKey;
    QString m_currency;
    QString m_statusText;
    std::optional<QDateTime> m_ageDate;
    bool m_chartStale = false;
    PausableObserver m_observer; // paused while hidden
};

} // namespace lumrik
