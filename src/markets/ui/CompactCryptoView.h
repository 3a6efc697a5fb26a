#pragma once

#include "markets/CryptoPrice.h"
#include "platform/Observation.h"

#include <QWidget>

#include <utility>
#include <vector>

namespace lumrik {

class CryptoViewModel;

// The coin and stock ticker of the closed wings, until the crypto strip's views are built: the first
// closed-notch item's symbol in the leading wing, its price (and, with showsChange, its 24-hour change
// in the market colours) in the trailing wing. Nothing while no item is shown.
class CompactCryptoView : public QWidget {
    Q_OBJECT
public:
    CompactCryptoView(CryptoViewModel& viewModel, bool showsChange, QWidget* parent = nullptr);

    void setHousingWidth(double width);
    void setShowsChange(bool showsChange);
    // The leading and trailing widths the closed coin pill needs for items: the widest label of each side
    // in the ticker's font, plus the side margins (12 each on an island, else 6 leading and 8 trailing).
    static std::pair<double, double> width(const std::vector<CryptoPrice>& items, bool showsChange,
                                           bool isIsland);
    // The texts of the two wings (empty while nothing is shown).
    QString leadingText() const { return m_leading; }
    QString trailingText() const { return m_trailing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QFont labelFont();
    static QString leadingLabel(const CryptoPrice& item);
    void refresh();

    CryptoViewModel& m_viewModel;
    bool m_showsChange;
    double m_housingWidth = 0;
    QString m_leading;
    QString m_trailing;
    double m_change = 0;
    Observer m_observer;
};

} // namespace lumrik
