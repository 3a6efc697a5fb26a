#include "markets/crypto/ui/CryptoHeroPrice.h"

#include "markets/crypto/DetailFormatting.h"
#include "markets/crypto/ui/DetailGlyphs.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace lumrik {

namespace {

constexpr qreal kPriceSize = 22;
constexpr qreal kPriceLine = 28;
constexpr qreal kChangeLine = 14;
constexpr qreal kSpacing = 1;

} // namespace

namespace {

// The price column is one heading for assistive technologies, named by its band (coin, price, change); what
// it is drawn of is not read on its own.
class HeroPriceAccessible final : public QAccessibleWidget {
public:
    explicit HeroPriceAccessible(QWidget* price) : QAccessibleWidget(price, QAccessible::Heading) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* heroPriceAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::CryptoHeroPrice") && object && object->isWidgetType())
        return new HeroPriceAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

CryptoHeroPrice::CryptoHeroPrice(ChartScrubState& scrub, QWidget* parent) : QWidget(parent), m_scrub(scrub)
{
    static const bool accessible = [] {
        QAccessible::installFactory(&heroPriceAccessible);
        return true;
    }();
    (void)accessible;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_observer.follow([this] {
        const auto& point = m_scrub.point();
        if (point == m_point)
            return;
        m_point = point;
        update();
    });
}

void CryptoHeroPrice::setInputs(Inputs inputs)
{
    m_inputs = std::move(inputs);
    update();
}

QString CryptoHeroPrice::displayedPrice() const
{
    if (!m_point)
        return m_inputs.priceText;
    if (m_inputs.formatPrice)
        return m_inputs.formatPrice(m_point->price);
    return heroPriceText(m_point->price, m_inputs.currencyCode);
}

QColor CryptoHeroPrice::displayedPriceColor() const
{
    return m_point ? m_inputs.scrubColor : QColor(Qt::white);
}

double CryptoHeroPrice::displayedPriceOpacity() const
{
    return m_inputs.isStale && !m_point ? 0.5 : 1.0;
}

QString CryptoHeroPrice::percentText() const
{
    const double magnitude = std::isfinite(m_inputs.change) ? std::abs(m_inputs.change) : 0.0;
    return QCoreApplication::translate("CryptoHeroPrice", "%1%").arg(QLocale().toString(magnitude, 'f', 2));
}

QString CryptoHeroPrice::scrubTimeLabel() const
{
    return m_point ? scrubTimeText(m_point->timestamp, m_inputs.range) : QString();
}

QSize CryptoHeroPrice::sizeHint() const
{
    return QSize(96, static_cast<int>(kPriceLine + kSpacing + kChangeLine));
}

void CryptoHeroPrice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(m_inputs.opacity);
    const QRectF priceRect(0, 0, width(), kPriceLine);
    QColor priceColor = displayedPriceColor();
    painter.setOpacity(m_inputs.opacity * displayedPriceOpacity());
    painter.setPen(priceColor);
    // The widest price of the list fixes the size, so ticking prices keep one size.
    QFont priceFont = DetailGlyphs::font(kPriceSize, QFont::Medium);
    const qreal widest = QFontMetricsF(priceFont).horizontalAdvance(m_inputs.widestPriceText);
    if (widest > width() && widest > 0)
        priceFont.setPixelSize(std::max(1, qRound(kPriceSize * std::max(0.72, width() / widest))));
    DetailGlyphs::fittedText(painter, priceRect, displayedPrice(), priceFont, 1.0);
    painter.setOpacity(m_inputs.opacity);

    const QRectF changeRect(0, kPriceLine + kSpacing, width(), kChangeLine);
    if (m_point) {
        painter.setPen(QColor(255, 255, 255, 115));
        painter.setFont(DetailGlyphs::font(11, QFont::DemiBold));
        painter.drawText(changeRect.adjusted(-40, 0, 40, 0), Qt::AlignCenter | Qt::TextSingleLine,
                         scrubTimeLabel());
        return;
    }
    const MarketDirection direction = heroChangeDirection(m_inputs.change);
    const QFont percentFont = DetailGlyphs::font(11, QFont::DemiBold);
    const QFont rangeFont = DetailGlyphs::font(9, QFont::DemiBold);
    const QString percent = percentText();
    const QString rangeLabel =
        m_inputs.range == TimeRange::OneDay ? QString() : TimeRanges::shortLabel(m_inputs.range);
    const qreal arrowWidth = 9;
    const qreal percentWidth = QFontMetricsF(percentFont).horizontalAdvance(percent);
    const qreal rangeWidth =
        rangeLabel.isEmpty() ? 0 : QFontMetricsF(rangeFont).horizontalAdvance(rangeLabel);
    const qreal total = arrowWidth + 3 + percentWidth + (rangeLabel.isEmpty() ? 0 : 3 + rangeWidth);
    qreal x = changeRect.center().x() - total / 2;
    DetailGlyphs::arrow(painter, QRectF(x, changeRect.top(), arrowWidth, changeRect.height()), direction,
                        m_inputs.changeColor, 9);
    x += arrowWidth + 3;
    painter.setPen(m_inputs.changeColor);
    painter.setFont(percentFont);
    painter.drawText(QRectF(x, changeRect.top(), percentWidth + 1, changeRect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, percent);
    x += percentWidth + 3;
    if (!rangeLabel.isEmpty()) {
        painter.setPen(QColor(255, 255, 255, 102));
        painter.setFont(rangeFont);
        painter.drawText(QRectF(x, changeRect.top(), rangeWidth + 1, changeRect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, rangeLabel);
    }
}

} // namespace lumrik
