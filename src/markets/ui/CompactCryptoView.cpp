#include "markets/ui/CompactCryptoView.h"

#include "app/MarketDirection.h"
#include "markets/CryptoViewModel.h"
#include "notch/ui/NotchSymbol.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace lumrik {

namespace {
QString priceText(double price)
{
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
    if (items.empty()) {
        m_leading.clear();
        m_trailing.clear();
    } else {
        const CryptoPrice& shown = items.front();
        m_leading = shown.symbol.isEmpty() ? shown.coinId : shown.symbol;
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
    const double wing = std::max((width() - m_housingWidth) / 2, 0.0);
    if (wing < 12)
        return;
    const QFont font = notchBannerFont(12, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const QRectF leading(8, 0, wing - 12, height());
    const QRectF trailing(width() - wing + 4, 0, wing - 12, height());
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
