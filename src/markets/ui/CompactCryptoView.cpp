/*
 * Shows the first closed-notch item in the wings: its symbol on the left and its price on the
 * right. The observer runs refresh, which caches both texts and the change, and paintEvent draws
 * from that cache without asking the view model. The change isn't written out; it only picks the
 * price's colour.
 */
#include "markets/ui/CompactCryptoView.h"

#include "app/MarketDirection.h"
#include "markets/CryptoViewModel.h"
#include "notch/ui/NotchSymbol.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
QString priceText(double price)
{
    // The digits are chosen before rounding: 43210.7 shows none, 2.5 shows two and 0.1234 four,
    // while 999.999 still gets two and rounds up to 1000 with two decimals. Separators follow the
    // default locale.
    const int digits = price >= 1000 ? 0 : (price >= 1 ? 2 : 4);
    return QLocale().toString(price, 'f', digits);
}
} // namespace

CompactCryptoView::CompactCryptoView(CryptoViewModel& viewModel, bool showsChange, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_showsChange(showsChange)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_observer.follow([this] { refresh(); });
}

QFont CompactCryptoView::labelFont()
{
    return notchBannerFont(12, QFont::DemiBold);
}

QString CompactCryptoView::leadingLabel(const CryptoPrice& item)
{
    return item.symbol.isEmpty() ? item.coinId : item.symbol;
}

std::pair<double, double> CompactCryptoView::width(const std::vector<CryptoPrice>& items, bool showsChange,
                                                   bool isIsland)
{
    // The change figure only colours the price; it takes no room of its own.
    Q_UNUSED(showsChange)
    const QFontMetricsF metrics(labelFont());
    double leading = 0;
    double trailing = 0;
    // Takes the widest label over all items, not just the one shown, so the width doesn't depend
    // on which item comes first. An empty list leaves only the margins.
    for (const CryptoPrice& item : items) {
        leading = std::max(leading, metrics.horizontalAdvance(leadingLabel(item)));
        trailing = std::max(trailing, metrics.horizontalAdvance(priceText(item.price)));
    }
    if (isIsland)
        return {leading + 12, trailing + 12};
    return {leading + 6, trailing + 8};
}

void CompactCryptoView::setHousingWidth(double width)
{
    if (m_housingWidth == width)
        return;
    m_housingWidth = width;
    update();
}

void CompactCryptoView::setShowsChange(bool showsChange)
{
    if (m_showsChange == showsChange)
        return;
    m_showsChange = showsChange;
    refresh();
}

void CompactCryptoView::refresh()
{
    const auto items = m_viewModel.closedNotchItems();
    // m_change keeps its old value here, which has no effect: paintEvent returns while the leading
    // text is empty.
    if (items.empty()) {
        m_leading.clear();
        m_trailing.clear();
    } else {
        const CryptoPrice& shown = items.front();
        m_leading = leadingLabel(shown);
        m_trailing = priceText(shown.price);
        m_change = shown.change;
    }
    setAccessibleName(m_leading.isEmpty() ? QString() : m_leading + QLatin1Char(' ') + m_trailing);
    update();
}

void CompactCryptoView::paintEvent(QPaintEvent*)
{
    if (m_leading.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // QWidget:: is needed because the static width() of this class hides the inherited one.
    const double wing = std::max((QWidget::width() - m_housingWidth) / 2, 0.0);
    // The text rectangles below are 12 narrower than the wing, so a smaller wing would make them
    // negative.
    if (wing < 12)
        return;
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    // Each text keeps 8 points from the outer edge and 4 from the housing: at a width of 300 and a
    // housing of 200, 8 to 46 and 254 to 292.
    const QRectF leading(8, 0, wing - 12, height());
    const QRectF trailing(QWidget::width() - wing + 4, 0, wing - 12, height());
    painter.setPen(Qt::white);
    painter.drawText(leading, Qt::AlignVCenter | Qt::AlignLeft,
                     metrics.elidedText(m_leading, Qt::ElideRight, leading.width()));
    QString right = m_trailing;
    if (m_showsChange)
        painter.setPen(MarketDirections::colorOfValue(m_change));
    painter.drawText(trailing, Qt::AlignVCenter | Qt::AlignRight,
                     metrics.elidedText(right, Qt::ElideRight, trailing.width()));
}

} // namespace lumrik
