#pragma once

#include "common/FrameTween.h"
#include "common/ui/RollingText.h"
#include "markets/converter/ConverterQuoteLoop.h"
#include "markets/converter/ConverterViewModel.h"
#include "notch/ClosedWingFit.h"
#include "platform/Observation.h"

#include <QWidget>

namespace lumrik {

// The converter in the closed notch's wings. With room for text (short and full fits) the pair sits at the
// left ("USD → BTC", or only the target at short) and the converted amount at the right, a dimmed em dash
// when there is none; in the narrow fits the left wing shows the swap arrows and the right wing the target
// symbol, shrinking to 60 % before it is cut. It reads the converter model by observation; while shown it
// keeps the quotes of a pair's untracked coins fresh (as the open page does), so that the amount is the
// converter's own even when the page was never opened or closed before its quote came. While shown, a new
// pair rises in from below as the old one leaves upwards (a fade alone under reduced motion) and the amount
// rolls its digits, on the notch's frames.
class CompactConverterView final : public QWidget {
    Q_OBJECT
public:
    CompactConverterView(ConverterViewModel& model, Clock& clock, Scheduler& scheduler,
                         QWidget* parent = nullptr);

    void setHousingWidth(double width);
    void setWingFit(ClosedWingFit fit);
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    ClosedWingFit wingFit() const { return m_fit; }
    // The texts at the left and at the right as drawn now (the left is empty where the arrows are drawn).
    QString leadingText() const;
    QString trailingText() const;
    // While a new pair comes in: the pair it replaces ("USD-BTC") and how far the change is (1: at rest).
    std::optional<QString> replacedPairId() const;
    double pairProgress() const { return m_pairProgress; }
    // The amount as drawn in the wide fits, with its roll.
    const RollingText& amount() const { return m_amount; }
    bool isMoving() const { return m_pairTween.isRunning() || m_amount.isRolling(); }
    bool isQuoteLoopRunning() const { return m_quotes.isRunning(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Pair {
        QString id;
        QString from;
        QString to;
    };

    void modelChanged();
    void paintPair(QPainter& painter, const Pair& pair, const QRectF& left) const;

    ConverterViewModel& m_model;
    Observer m_observer;
    ClosedWingFit m_fit = ClosedWingFit::Full;
    double m_housingWidth = 0;
    bool m_reduceMotion = false;
    std::optional<Pair> m_pair;
    std::optional<Pair> m_previousPair;
    double m_pairProgress = 1;
    FrameTween m_pairTween;
    RollingText m_amount;
    QString m_loggedTexts;
    ConverterQuoteLoop m_quotes;
};

} // namespace lumrik
