#pragma once

#include "markets/crypto/ChartScrub.h"
#include "markets/data/ChartRecords.h"
#include "platform/Observation.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

// The large price and its change over the range, beside the hero chart. While the chart is scrubbed it
// shows the price under the pointer in the scrub colour and, in place of the change, that point's time.
// A pointer move repaints only this readout (and the chart's marker).
class CryptoHeroPrice : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QString priceText;
        QString widestPriceText;
        QString currencyCode;
        TimeRange range = TimeRange::OneDay;
        double change = 0;
        QColor changeColor;
        QColor scrubColor;
        std::function<QString(double)> formatPrice; // empty: heroPriceText in currencyCode
        bool isStale = false;
        double opacity = 1; // of the whole readout (a stock's column with a stale price)
    };

    explicit CryptoHeroPrice(ChartScrubState& scrub, QWidget* parent = nullptr);

    void setInputs(Inputs inputs);
    const Inputs& inputs() const { return m_inputs; }

    // What it draws now.
    QString displayedPrice() const;
    QColor displayedPriceColor() const;
    double displayedPriceOpacity() const;
    // The percent text of the change line (no sign), and the time text while a point is scrubbed.
    QString percentText() const;
    QString scrubTimeLabel() const;
    bool isScrubbing() const { return m_point.has_value(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartScrubState& m_scrub;
    Inputs m_inputs;
    std::optional<ChartScrubPoint> m_point;
    Observer m_observer;
};

} // namespace lumrik
