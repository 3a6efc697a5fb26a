#pragma once

#include "markets/ConverterViewModel.h"
#include "notch/ClosedWingFit.h"
#include "platform/Observation.h"

#include <QWidget>

namespace lumrik {

// The converter in the closed notch's wings. With room for text (short and full fits) the pair sits at the
// left ("USD → BTC", or only the target at short) and the converted amount at the right, a dimmed em dash
// when there is none; in the narrow fits the left wing shows the swap arrows and the right wing the target
// symbol, shrinking to 60 % before it is cut. It reads the converter model by observation and changes
// nothing.
class CompactConverterView final : public QWidget {
    Q_OBJECT
public:
    explicit CompactConverterView(ConverterViewModel& model, QWidget* parent = nullptr);

    void setHousingWidth(double width);
    void setWingFit(ClosedWingFit fit);
    ClosedWingFit wingFit() const { return m_fit; }
    // The texts at the left and at the right as drawn now (the left is empty where the arrows are drawn).
    QString leadingText() const;
    QString trailingText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ConverterViewModel& m_model;
    Observer m_observer;
    ClosedWingFit m_fit = ClosedWingFit::Full;
    double m_housingWidth = 0;
    QString m_loggedTexts;
};

} // namespace lumrik
