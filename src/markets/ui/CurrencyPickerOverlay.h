#pragma once

#include "markets/ConverterViewModel.h"
#include "platform/Observation.h"

#include <QSet>
#include <QWidget>

namespace lumrik {

class NotchSearchPanel;

// The converter's currency picker: a search panel over the converter page, titled after the side it
// picks for, listing the model's search results as a "CRYPTO" and a "FIAT" section. The side's own
// currency carries a check mark, the other side's "swaps" (choosing it swaps the sides), and a coin whose
// price the converter must fetch shows whether that price is still loading or unavailable; showing such a
// row asks the model for its quote once. Choosing a row picks it; Escape and the close button close the
// picker. Everything is read from the model by observation while the picker is open.
class CurrencyPickerOverlay final : public QWidget {
    Q_OBJECT
public:
    explicit CurrencyPickerOverlay(ConverterViewModel& model, QWidget* parent = nullptr);
    ~CurrencyPickerOverlay() override;

    NotchSearchPanel* panel() const { return m_panel; }
    // The trailing mark of a currency's row ("" for none), as the picker shows it now.
    QString accessoryFor(const ConvertibleCurrency& currency) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void requestQuotes(const QList<ConvertibleCurrency>& coins);

    ConverterViewModel& m_model;
    NotchSearchPanel* m_panel;
    Observer m_observer;
    // Coins whose quote this opening of the picker already asked for.
    QSet<QString> m_requested;
    bool m_isOpen = false;
};

} // namespace lumrik
