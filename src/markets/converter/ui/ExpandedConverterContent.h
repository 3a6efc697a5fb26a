#pragma once

#include "common/FrameTween.h"
#include "common/ui/OverlayPresentation.h"
#include "common/ui/RollingText.h"
#include "markets/converter/ConverterPageRules.h"
#include "markets/converter/ConverterQuoteLoop.h"
#include "markets/crypto/ui/StalePriceAgeView.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLineEdit;

namespace lumrik {

class Clock;
struct MarketLogos;
class ConverterCurrencyCarousel;
class ConverterViewModel;
class CurrencyPickerOverlay;
class PaintedButton;
class RecentPairChip;
class StripInteractionSink;

// The open notch's converter page: the from side with its amount field, the swap button and the to side
// with the converted amount in one row, the rate line below with the age of a stale price or the rates'
// caption and chips of the recently used pairs, the currency carousel and a search button that opens the
// currency picker over the page for the active side. Everything it shows is read from the notch's converter
// model by observation, and every control calls the model. The amount field takes the keyboard only when
// clicked, the picker's field when the picker is opened; Escape hands it back. While the page is shown it
// keeps the pair's coin quotes fresh, on the scheduler, restarting whenever the pair changes.
class ExpandedConverterContent final : public QWidget {
    Q_OBJECT
public:
    // The converted amount's digits roll to a new value over this long.
    static constexpr double kResultRollDuration = 0.15;
    static constexpr double kSwapHoverDuration = 0.15;
    // How far the swap and search buttons shrink while pressed.
    static constexpr double kSwapPressedScale = 0.9;
    static constexpr double kSearchPressedScale = 0.9;

    // logos: the coin pictures of the currency icons.
    ExpandedConverterContent(ConverterViewModel& model, Clock& clock, Scheduler& scheduler,
                             const MarketLogos& logos, std::function<void(bool)> hoveringList = {},
                             QWidget* parent = nullptr);
    ~ExpandedConverterContent() override;

    QLineEdit* amountField() const { return m_amount; }
    ConverterPageRules::Layout layout() const { return ConverterPageRules::layoutFor(size()); }
    // What the to side shows (the converted amount or an em dash).
    const QString& resultText() const { return m_result; }
    bool isQuoteLoopRunning() const { return m_quotes.isRunning(); }
    const QList<RecentPairChip*>& recentPairChips() const { return m_chips; }
    // Chips of pairs that left the line, shrinking away (deleted once gone).
    QList<RecentPairChip*> leavingChips() const;
    // The rate as drawn, rolling its digits to each new rate.
    const RollingText& rateText() const { return m_rateText; }
    // The "Loading prices…" spinner turns only while it is shown; its turn in degrees.
    bool isSpinnerTurning() const { return m_spinTween.isRunning(); }
    double spinnerAngle() const { return m_spinAngle; }
    // 0 … 1: how far the caption and the stale age have faded in; the caption or age fading out, if any.
    double captionLevel() const { return m_captionLevel; }
    const std::optional<QString>& leavingCaption() const { return m_leavingCaption; }
    double staleAgeLevel() const { return m_staleLevel; }
    StalePriceAgeView* leavingStaleAge() const { return m_leavingStaleAge; }
    PaintedButton* searchButton() const { return m_search; }
    PaintedButton* swapButton() const { return m_swap; }
    ConverterCurrencyCarousel* carousel() const { return m_carousel; }
    // The turn of the swap arrows as drawn now: it springs after the model's rotation.
    double shownSwapRotation() const { return m_shownRotation; }
    bool isSwapTurning() const { return m_swapTween.isRunning(); }
    // 0 … 1: how far the swap button has eased to its hovered look.
    double swapHoverLevel() const { return m_swapHover; }
    // The unpainted child that names a side for accessibility ("Convert from Euro").
    QWidget* sideAccessible(ConverterViewModel::Side side) const
    {
        return m_sideNames[side == ConverterViewModel::Side::From ? 0 : 1];
    }
    // 0 … 1: how far the from side has its active look now (the to side has the rest).
    double fromSideActiveLevel() const { return m_fromActiveLevel; }
    // While a side's new currency comes in: the one it replaces (none at rest).
    std::optional<QString> replacedCurrencyId(ConverterViewModel::Side side) const;
    bool isPickerComing() const { return m_pickerPresentation.isMoving() && m_pickerPresentation.isShown(); }
    bool isPickerLeaving() const
    {
        return m_pickerPresentation.isMoving() && !m_pickerPresentation.isShown();
    }
    // 0 (closed) … 1 (open): how far the picker has come over the page.
    double pickerPresence() const { return m_pickerPresentation.presence(); }
    // How the page's own content is drawn now (dimmed and shrunk behind the picker).
    const LayerLook& contentLook() const { return m_contentLook; }
    // The result the digits are rolling from, and how far they are (1: at rest).
    const QString& previousResultText() const { return m_previousResult; }
    double resultRoll() const { return m_resultRoll; }
    void setReduceMotion(bool reduceMotion);
    // Where carousel presses and scrolls are reported, and whether the notch draws its glass surface.
    void setStripEnvironment(StripInteractionSink* sink, bool liquidGlass);
    // Present while the picker is open (not while it leaves).
    CurrencyPickerOverlay* picker() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A side's currency as shown, and the one it replaces while the new one comes in.
    struct CurrencyChange {
        CurrencyChange(Clock& clock, Scheduler& scheduler)
            : tween(std::make_unique<FrameTween>(clock, scheduler))
        {}
        std::unique_ptr<FrameTween> tween;
        std::optional<ConvertibleCurrency> shown;
        std::optional<ConvertibleCurrency> previous;
        double progress = 1;
    };

    void modelChanged();
    void followCurrency(CurrencyChange& change, const ConvertibleCurrency& currency);
    void placeField();
    void placeDetailLine();
    void updateDetailLine(const ConverterPageRules::RateDetail& detail);
    void updatePicker();
    void setPickerPresence(double presence);
    void rollResult(const QString& from);
    void followCaption(const std::optional<QString>& caption);
    void followStaleAge(const std::optional<QDateTime>& staleSince);
    void removeChip(RecentPairChip* chip, bool animated);
    void updateSpinner();
    void paintResult(QPainter& painter, const QRectF& line, const QFont& font) const;
    void paintSide(QPainter& painter, ConverterViewModel::Side side, const QRectF& rect) const;
    void paintSwap(QPainter& painter, const QRectF& rect) const;

    ConverterViewModel& m_model;
    Clock& m_clock;
    Scheduler& m_scheduler;
    const MarketLogos& m_logos;
    std::function<void(bool)> m_hoveringList;
    QLineEdit* m_amount;
    PaintedButton* m_swap;
    PaintedButton* m_search;
    ConverterCurrencyCarousel* m_carousel;
    CurrencyPickerOverlay* m_picker;
    QList<RecentPairChip*> m_chips;
    StalePriceAgeView* m_staleAge = nullptr;
    std::optional<QString> m_caption;
    std::optional<QString> m_leavingCaption;
    double m_captionLevel = 1;
    FrameTween m_captionTween;
    QPointer<StalePriceAgeView> m_leavingStaleAge;
    double m_staleLevel = 1;
    FrameTween m_staleTween;
    RollingText m_rateText;
    FrameTween m_spinTween;
    double m_spinAngle = 0;
    Observer m_observer;
    ConverterQuoteLoop m_quotes{m_model, m_scheduler};
    QString m_pairKey;
    QString m_result;
    QString m_shownLine;
    FrameTween m_swapTween;
    FrameTween m_swapHoverTween;
    double m_swapHover = 0;
    std::array<QWidget*, 2> m_sideNames{}; // from, to
    FrameTween m_resultTween;
    FrameTween m_sideTween;
    std::array<CurrencyChange, 2> m_currencyChanges; // from, to
    OverlayPresentation m_pickerPresentation;
    LayerLook m_contentLook;
    QString m_previousResult;
    double m_resultRoll = 1;
    bool m_pickerOpen = false;
    std::optional<double> m_sideTarget;
    double m_fromActiveLevel = 1; // 1: the from side looks active, 0: the to side
    std::optional<double> m_shownRotationTarget;
    double m_shownRotation = 0;
    bool m_reduceMotion = false;
};

} // namespace lumrik
