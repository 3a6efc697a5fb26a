#include "markets/crypto/ui/DetailPageBlocks.h"

#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "markets/MarketLogos.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "markets/crypto/ui/DetailGlyphs.h"
#include "markets/stocks/StockLogoStore.h"
#include "net/RemoteImageCache.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace lumrik {

// Avatar ----------------------------------------------------------------------------------------------

CryptoCoinAvatar::CryptoCoinAvatar(CryptoPrice crypto, double size, bool isSelected, const MarketLogos& logos,
                                   QWidget* parent)
    : QWidget(parent), m_crypto(std::move(crypto)), m_size(size), m_isSelected(isSelected), m_logos(logos)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(static_cast<int>(size), static_cast<int>(size));
    connect(&logos.images, &RemoteImageCache::loaded, this, [this](const QString& address) {
        if (m_crypto.image == address)
            update();
    });
    connect(&logos.relay, &StockLogoStore::loaded, this, qOverload<>(&QWidget::update));
}

void CryptoCoinAvatar::setCrypto(CryptoPrice crypto)
{
    m_crypto = std::move(crypto);
    update();
}

void CryptoCoinAvatar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CoinAvatar::paint(painter, QRectF(0, 0, m_size, m_size), m_crypto.coinId, m_crypto.symbol, m_crypto.image,
                      m_isSelected, m_logos);
}

// Step button -----------------------------------------------------------------------------------------

CoinStepButton::CoinStepButton(bool pointsLeft, const QString& label, Clock& clock, Scheduler& scheduler,
                               std::function<void()> action, QWidget* parent)
    : QWidget(parent), m_pointsLeft(pointsLeft), m_action(std::move(action)),
      m_hover(clock, scheduler, 0, [this] { update(); }),
      m_press(kPressedScale, clock, scheduler, [this] { update(); })
{
    m_press.setSpring(kPressResponse, PressableStyle::kDampingFraction);
    setFixedSize(32, 32);
    setToolTip(label);
    setAccessibleName(label);
    announceAsButton(this, [this] {
        if (m_action)
            m_action();
    });
}

void CoinStepButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press.apply(painter, QRectF(rect()));
    const double hover = m_hover.value();
    if (hover > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(1, 1, 1, static_cast<float>(0.1 * hover)));
        painter.drawEllipse(QRectF(rect()));
    }
    DetailGlyphs::chevron(painter, QRectF(rect()), m_pointsLeft,
                          QColor::fromRgbF(1, 1, 1, static_cast<float>(0.55 + 0.35 * hover)), 14);
}

void CoinStepButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_hover.animateTo(1, 0.15, easeOutTiming(0.15));
}

void CoinStepButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hover.animateTo(0, 0.15, easeOutTiming(0.15));
}

void CoinStepButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_press.setPressed(true);
}

void CoinStepButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_press.setPressed(false);
    const double dx = event->position().x() - width() / 2.0;
    const double dy = event->position().y() - height() / 2.0;
    if (dx * dx + dy * dy <= 16.0 * 16.0 && m_action)
        m_action();
}

void CoinStepButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_hover.jumpTo(0);
    m_press.setPressed(false);
    m_press.finish();
}

// Notice ----------------------------------------------------------------------------------------------

ChartNotice::ChartNotice(QString icon, QString text, QWidget* parent)
    : QWidget(parent), m_icon(std::move(icon)), m_text(std::move(text))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    announceAsText(this);
    setAccessibleName(m_text);
}

void ChartNotice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = QColor::fromRgbF(1, 1, 1, 0.35f);
    const QFont font = DetailGlyphs::font(11, QFont::Medium);
    const qreal textHeight = QFontMetricsF(font).height();
    const qreal total = 18 + 4 + textHeight;
    const qreal top = (height() - total) / 2;
    NotchSymbol::paint(painter, QRectF(0, top, width(), 18), m_icon, color, 15);
    painter.setPen(color);
    painter.setFont(font);
    painter.drawText(QRectF(0, top + 22, width(), textHeight), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

// Day figures -----------------------------------------------------------------------------------------

CryptoDayFigures::CryptoDayFigures(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(14);
    // Read as the figures it shows ("Volume $758.53M, …").
    announceAsText(this);
}

void CryptoDayFigures::setItems(std::vector<DayFigure> items)
{
    if (items == m_items)
        return;
    m_items = std::move(items);
    QStringList parts;
    for (const DayFigure& item : m_items)
        parts << item.label + QLatin1Char(' ') + item.value;
    setAccessibleName(parts.join(QLatin1String(", ")));
    update();
}

void CryptoDayFigures::paintEvent(QPaintEvent*)
{
    if (m_items.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    struct Piece {
        QString text;
        bool isValue;
    };
    std::vector<Piece> pieces;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (i > 0)
            pieces.push_back({QStringLiteral("\u00B7"), false});
        pieces.push_back({m_items[i].label, false});
        pieces.push_back({m_items[i].value, true});
    }
    QFont font = DetailGlyphs::font(9, QFont::Medium);
    const auto totalWidth = [&](const QFont& f) {
        qreal total = 0;
        for (const Piece& piece : pieces)
            total += QFontMetricsF(f).horizontalAdvance(piece.text);
        return total + 3 * static_cast<qreal>(pieces.size() - 1);
    };
    qreal total = totalWidth(font);
    // One line: shrink to 80 % before the line runs past its width.
    if (total > width()) {
        font.setPixelSize(std::max(1, qRound(9 * std::max(0.8, width() / total))));
        total = totalWidth(font);
    }
    painter.setFont(font);
    qreal x = std::max(0.0, (width() - total) / 2);
    for (const Piece& piece : pieces) {
        const qreal w = QFontMetricsF(font).horizontalAdvance(piece.text);
        painter.setPen(QColor::fromRgbF(1, 1, 1, piece.isValue ? 0.62f : 0.32f));
        painter.drawText(QRectF(x, 0, w + 1, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         piece.text);
        x += w + 3;
    }
}

} // namespace lumrik
