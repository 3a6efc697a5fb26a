#pragma once

#include "common/FrameTween.h"
#include "markets/converter/ConverterViewModel.h"
#include "platform/Observation.h"

#include <QSet>
#include <QWidget>

namespace lumrik {

struct MarketLogos;
class NotchSearchPanel;

// The converter's currency picker: a search panel over the converter page, titled after the side it
// picks for, listing the model's search results under a crypto and a fiat header. The side's own
// currency carries a check mark, the other side's "swaps" (choosing it swaps the sides), and a coin whose
// price the converter must fetch shows whether that price is still loading or unavailable; showing such a
// row asks the model for its quote once. Choosing a row (a click, or Space or Return on it with the keyboard)
// picks it; Escape and the close button close the picker. It holds the notch's keyboard ring while open, as
// a dialog does. Everything is read from the model by observation while the picker is open, and while it is
// still on screen after closing (it leaves showing the choice made): the check mark then moves to the new
// row, leaving the old one by a scale from 0.5 with a fade and entering the new one the same way, on the
// frame clock and scheduler.
class CurrencyPickerOverlay final : public QWidget {
    Q_OBJECT
public:
    CurrencyPickerOverlay(ConverterViewModel& model, Clock& clock, Scheduler& scheduler,
                          const MarketLogos& logos, QWidget* parent = nullptr);
    ~CurrencyPickerOverlay() override;

    NotchSearchPanel* panel() const { return m_panel; }
    // The trailing mark of a currency's row ("" for none), as the picker shows it now.
    QString accessoryFor(const ConvertibleCurrency& currency) const;
    void setReduceMotion(bool reduceMotion);
    // The check mark's way to its row: 0 where it starts to enter (and the old row's mark is whole), 1 at
    // rest; the row it is leaving, while it moves.
    double checkLevel() const { return m_checkLevel; }
    const QString& leavingCheckID() const { return m_leavingCheckID; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void requestQuotes(const QList<ConvertibleCurrency>& coins);
    QString accessoryFor(const ConvertibleCurrency& currency, ConverterViewModel::PickingSlot slot) const;
    void followCheck(const QString& checkedID, bool listWasShown);
    void paintCheck(QPainter& painter, const QRectF& slot, bool hovered, double level) const;

    ConverterViewModel& m_model;
    const MarketLogos& m_logos;
    NotchSearchPanel* m_panel;
    Observer m_observer;
    // Coins whose quote this opening of the picker already asked for.
    QSet<QString> m_requested;
    bool m_isOpen = false;
    // The side the list was last built for (kept while the picker leaves).
    ConverterViewModel::PickingSlot m_shownSlot = ConverterViewModel::PickingSlot::None;
    FrameTween m_checkTween;
    QString m_checkedID;
    QString m_leavingCheckID;
    double m_checkLevel = 1;
    bool m_reduceMotion = false;
};

} // namespace lumrik
