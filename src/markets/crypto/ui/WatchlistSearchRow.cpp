/*
 * Draws one search hit as a button and runs the given action when a coin not yet watched is
 * clicked. The hit, the watched state and the highlight are fixed at construction, so a change in
 * any of them needs a new row; only the hover flag changes, and it asks for a repaint. The logos
 * are held by reference and read at each paint, so they must outlive the row.
 */
#include "markets/crypto/ui/WatchlistSearchRow.h"

#include "common/Palette.h"
#include "markets/MarketLogos.h"
#include "markets/crypto/ui/WatchlistCoinLogo.h"
#include "markets/crypto/ui/WatchlistCoinRow.h"
#include "settings/ui/SettingsStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace lumrik {

namespace {

constexpr double kInset = 16;
constexpr double kSpacing = 12;
constexpr double kLogoSize = 22;
constexpr double kMarkWidth = 20;

// paintEvent computes its logo, mark and text rectangles as for a left-to-right row and passes
// them through here last. A rectangle already placed must not feed the next calculation.
QRectF placed(const QRectF& row, const QRectF& leadingRect, Qt::LayoutDirection direction)
{
    return WatchlistCoinRow::placed(row, leadingRect, direction);
}

} // namespace

WatchlistSearchRow::WatchlistSearchRow(Hit hit, bool isWatched, bool isHighlighted, const MarketLogos& logos,
                                       std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), m_hit(std::move(hit)), m_watched(isWatched), m_highlighted(isHighlighted),
      m_logos(logos), m_action(std::move(action))
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Tab reaches it, ringed while it has the keyboard; a click leaves the keyboard in the search field.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(m_watched ? tr("Already in your watchlist") : tr("Add to watchlist"));
    setAccessibleName(accessibleLabel(m_hit, m_watched));
    // The button emits clicked for a watched coin too, so the test stands here. An empty action is
    // skipped, as calling an empty std::function would throw.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!m_watched && m_action)
            m_action();
    });
}

QString WatchlistSearchRow::markSymbol() const
{
    return m_watched ? QStringLiteral("checkmark") : QStringLiteral("plus");
}

QColor WatchlistSearchRow::markColor() const
{
    // Watched wins over hover and highlight, so the check mark does not light up on a row that
    // adds nothing.
    if (m_watched)
        return SettingsStyle::white(0.6);
    return m_hovered || m_highlighted ? QColor(Palette::brandCoral) : SettingsStyle::white(0.4);
}

double WatchlistSearchRow::backgroundOpacity() const
{
    return !m_watched && (m_hovered || m_highlighted) ? 0.07 : 0;
}

QString WatchlistSearchRow::accessibleLabel(const Hit& hit, bool isWatched)
{
    QString label = hit.name + QStringLiteral(", ") + hit.symbol;
    if (hit.detail)
        label += QStringLiteral(", ") + *hit.detail;
    if (isWatched)
        label += tr(", in watchlist");
    return label;
}

QSize WatchlistSearchRow::sizeHint() const
{
    return QSize(240, kHeight);
}

void WatchlistSearchRow::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void WatchlistSearchRow::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void WatchlistSearchRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF row = rect();
    const Qt::LayoutDirection direction = layoutDirection();
    if (const double fill = backgroundOpacity(); fill > 0) {
        QPainterPath background;
        background.addRoundedRect(row.adjusted(6, 0, -6, 0), 10, 10);
        painter.fillPath(background, SettingsStyle::white(fill));
    }
    if (hasFocus()) {
        painter.setPen(QPen(SettingsStyle::white(0.5), 1));
        painter.setBrush(Qt::NoBrush);
        // The line is 1 wide and centred on its path, so the extra half point puts its outer edge
        // on the background's edge and keeps it inside the widget.
        painter.drawRoundedRect(row.adjusted(6.5, 0.5, -6.5, -0.5), 10, 10);
    }
    const QRectF logo(kInset, row.center().y() - kLogoSize / 2, kLogoSize, kLogoSize);
    WatchlistCoinLogo{m_hit.id, m_hit.logo, m_hit.symbol, kLogoSize}.paint(
        painter, placed(row, logo, direction), m_logos);

    const QRectF mark(row.right() - kInset - kMarkWidth, row.top(), kMarkWidth, row.height());
    SettingsStyle::paintSymbol(painter, placed(row, mark, direction), markSymbol(), markColor(), 11);
    // From here on, end is the right limit for the text still to be laid out. In a row 400 wide
    // the mark starts at 364 and end is 352.
    double end = mark.left() - kSpacing;
    const Qt::Alignment trailing =
        (direction == Qt::LeftToRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    const Qt::Alignment leading =
        (direction == Qt::LeftToRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    const QFont smallFont = SettingsStyle::font(12);
    if (m_hit.detail) {
        // A long detail gets at most a third of the row and is elided, so the name keeps room. In
        // the 400 wide row a detail 60 wide moves end from 352 to 280.
        const double width =
            std::min(QFontMetricsF(smallFont).horizontalAdvance(*m_hit.detail), row.width() / 3);
        painter.setFont(smallFont);
        painter.setPen(SettingsStyle::white(0.4));
        painter.drawText(placed(row, QRectF(end - width, row.top(), width, row.height()), direction),
                         trailing, QFontMetricsF(smallFont).elidedText(*m_hit.detail, Qt::ElideRight, width));
        end -= width + kSpacing;
    }
    const double start = logo.right() + kSpacing;
    const QFont nameFont = SettingsStyle::font(13, QFont::Medium);
    // In that row start is 50, which leaves 230. A symbol 30 wide lies under its cap of a third,
    // so the name may take up to 194 after the gap of 6.
    const double available = std::max(0.0, end - start);
    const double symbolWidth =
        std::min(QFontMetricsF(smallFont).horizontalAdvance(m_hit.symbol), available / 3);
    // With no room left this becomes −6. The rectangles below clamp it to 0, so the symbol does
    // not slide back towards the logo.
    const double nameWidth =
        std::min(QFontMetricsF(nameFont).horizontalAdvance(m_hit.name), available - symbolWidth - 6);
    painter.setFont(nameFont);
    painter.setPen(m_watched ? SettingsStyle::white(0.6) : QColor(Qt::white));
    painter.drawText(placed(row, QRectF(start, row.top(), std::max(0.0, nameWidth), row.height()), direction),
                     leading, QFontMetricsF(nameFont).elidedText(m_hit.name, Qt::ElideRight, nameWidth));
    painter.setFont(smallFont);
    painter.setPen(SettingsStyle::white(0.5));
    painter.drawText(
        placed(row, QRectF(start + std::max(0.0, nameWidth) + 6, row.top(), symbolWidth, row.height()),
               direction),
        leading, QFontMetricsF(smallFont).elidedText(m_hit.symbol, Qt::ElideRight, symbolWidth));
}

} // namespace lumrik
