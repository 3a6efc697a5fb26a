/*
 * Paints the rows of a coin list as an item delegate and handles the remove button drawn inside
 * them. For each paint, mouse or tooltip event the delegate asks its state callback for a fresh
 * description of the row, and the drawing and hit tests work from that. Positions are laid out as
 * if the text ran left to right and then mirrored by placed, which lets one set of sums serve both
 * directions. Removing is only announced through a signal carrying the coin's id; the delegate
 * leaves the model alone.
 */
#include "markets/crypto/ui/WatchlistCoinRow.h"

#include "common/Palette.h"
#include "markets/MarketLogos.h"
#include "markets/crypto/ui/WatchlistCoinLogo.h"
#include "markets/data/AssetID.h"
#include "markets/data/CoinCatalog.h"
#include "settings/ui/SettingsStyle.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <cmath>
#include <utility>

namespace lumrik {

namespace {

constexpr double kInset = 16;
constexpr double kSpacing = 12;
constexpr double kLogoSize = 26;
constexpr double kButtonSide = 20;

QString elided(const QFont& font, const QString& text, double width)
{
    // A wide price column can push the remaining width below zero, which is treated as no room at
    // all.
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, std::max(0.0, width));
}

} // namespace

WatchlistCoinRow::WatchlistCoinRow(StateOf state, const MarketLogos& logos,
                                   const CustomCoinStore& customCoins, QObject* parent)
    : QStyledItemDelegate(parent), m_state(std::move(state)), m_logos(logos), m_customCoins(customCoins)
{}

QRectF WatchlistCoinRow::placed(const QRectF& row, const QRectF& leadingRect, Qt::LayoutDirection direction)
{
    if (direction == Qt::LeftToRight)
        return leadingRect;
    QRectF mirrored = leadingRect;
    // Mirrors about the row's middle: in a row from 0 to 300, a rect from 16 to 42 moves to 258 to
    // 284, still 16 from its edge. The size and the vertical position stay.
    mirrored.moveLeft(row.left() + row.right() - leadingRect.right());
    return mirrored;
}

QString WatchlistCoinRow::name(const QString& id) const
{
    const auto info = coinInfo(id, m_customCoins);
    // A coin unknown to the lookup shows its bare id, so the row and its tooltip still have a
    // name.
    return info ? info->name : id;
}

QString WatchlistCoinRow::symbol(const QString& id, const std::optional<CryptoPrice>& price) const
{
    // The sources are tried in order: the price's own symbol, the known coin's, then that of a
    // listed asset id. As a last resort the id is cut and raised, so "bitcoin" would read "BITC".
    if (price)
        return price->symbol;
    if (const auto info = coinInfo(id, m_customCoins))
        return info->symbol;
    const auto asset = AssetID::parse(id);
    if (asset && asset->isListed())
        return asset->symbol();
    return id.left(4).toUpper();
}

QString WatchlistCoinRow::changeText(double change, const QLocale& locale)
{
    // The sign is written by hand and the number formatted from its absolute value, so the locale
    // can't add a second one. Zero counts as positive: 0 gives "+0.00%" in an English locale, and
    // -1.5 gives a true minus sign followed by "1.50%".
    const QString sign = change >= 0 ? QStringLiteral("+") : QStringLiteral("\u2212");
    return sign + locale.toString(std::abs(change), 'f', 2) + QLatin1Char('%');
}

QColor WatchlistCoinRow::changeColor(double change, bool colorsChanges)
{
    if (!colorsChanges)
        return Qt::white;
    // std::round rounds halves away from zero.
    const double rounded = std::round(change * 100) / 100;
    return rounded < 0 ? Palette::marketDown : Palette::marketUp;
}

QRectF WatchlistCoinRow::removeButtonRect(const QRectF& row, Qt::LayoutDirection direction)
{
    // In a row from 0 to 300 the button spans 264 to 284, or 16 to 36 once mirrored. The mouse and
    // tooltip checks use this same rect, so the target follows the drawn symbol.
    const QRectF leading(row.right() - kInset - kButtonSide, row.center().y() - kButtonSide / 2, kButtonSide,
                         kButtonSide);
    return placed(row, leading, direction);
}

double WatchlistCoinRow::backgroundOpacity(const State& state)
{
    // Lifting blends from the resting opacity towards 0.14. A selected row starts at 0.1, so half
    // lifted it has 0.12; an unselected one starts between 0 and 0.05 depending on hover.
    const double rest = state.isSelected ? 0.1 : 0.05 * hoverAmount(state);
    return rest + (0.14 - rest) * liftAmount(state);
}

QString WatchlistCoinRow::removeHelp(const QString& id) const
{
    return tr("Remove %1").arg(name(id));
}

void WatchlistCoinRow::paintRow(QPainter& painter, const QRectF& rect, const State& state,
                                Qt::LayoutDirection direction) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double lift = liftAmount(state);
    if (lift > 0) {
        // Raised above its neighbours: a little larger, with a soft shadow below.
        const double scale = 1 + (kLiftedScale - 1) * lift;
        // Moving the centre to the origin and back makes the row grow evenly about its middle;
        // scaling alone would also shift it away from its place.
        painter.translate(rect.center());
        painter.scale(scale, scale);
        painter.translate(-rect.center());
    }
    const QRectF card = rect.adjusted(6, 0, -6, 0);
    if (lift > 0) {
        painter.setPen(Qt::NoPen);
        // Five stacked shapes imitate a blur, from the widest and faintest to the narrowest and
        // darkest. At full lift ring 10 reaches 5 units out with alpha 2, and ring 2 reaches 1
        // unit out with alpha 18. They overlap, so the shadow deepens towards the card.
        for (int ring = 10; ring > 0; ring -= 2) {
            QPainterPath shadow;
            shadow.addRoundedRect(
                card.translated(0, 4).adjusted(-ring / 2.0, -ring / 2.0, ring / 2.0, ring / 2.0),
                12 + ring / 2.0, 12 + ring / 2.0);
            painter.fillPath(shadow,
                             QColor(0, 0, 0, static_cast<int>(lift * 0.4 * 255 / 5 * (11 - ring) / 10)));
        }
    }
    if (const double fill = backgroundOpacity(state); fill > 0) {
        QPainterPath background;
        background.addRoundedRect(card, 12, 12);
        // A lifted row hides the rows it passes over.
        if (lift > 0)
            painter.fillPath(background, QColor::fromRgbF(0.18f, 0.18f, 0.18f, static_cast<float>(lift)));
        painter.fillPath(background, SettingsStyle::white(fill));
    }

    const QString rowSymbol = symbol(state.id, state.price);
    const QRectF logoRect(rect.left() + kInset, rect.center().y() - kLogoSize / 2, kLogoSize, kLogoSize);
    WatchlistCoinLogo{state.id, state.logo, rowSymbol, kLogoSize}.paint(
        painter, placed(rect, logoRect, direction), m_logos);

    // Kept unmirrored here because the text limits below are derived from it; passing the real
    // direction would mirror it a second time when it is drawn.
    const QRectF button = removeButtonRect(rect, Qt::LeftToRight);
    // The button's room is set aside even while it is invisible, so names and prices don't shift
    // when it fades in.
    double textEnd = button.left() - kSpacing;
    if (state.price) {
        const QFont priceFont = SettingsStyle::font(13, QFont::Medium);
        const QFont changeFont = SettingsStyle::font(12, QFont::DemiBold);
        const QString priceText = formatPrice(state.price->quoteCurrency, state.price->price);
        const QString change = changeText(state.price->change);
        // Both lines share the wider one's width, which gives them a common trailing edge and a
        // single limit for the name.
        const double width = std::max(QFontMetricsF(priceFont).horizontalAdvance(priceText),
                                      QFontMetricsF(changeFont).horizontalAdvance(change));
        const QRectF column(textEnd - width, rect.top(), width, rect.height());
        const QRectF priceLine(column.left(), rect.center().y() - 17, width, 17);
        const QRectF changeLine(column.left(), rect.center().y() + 1, width, 16);
        // Mirroring moves the rect but says nothing about the text inside it, so the alignment is
        // swapped separately.
        const Qt::Alignment trailing =
            (direction == Qt::LeftToRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        painter.setFont(priceFont);
        painter.setPen(Qt::white);
        painter.drawText(placed(rect, priceLine, direction), trailing, priceText);
        painter.setFont(changeFont);
        painter.setPen(changeColor(state.price->change, state.colorsChanges));
        painter.drawText(placed(rect, changeLine, direction), trailing, change);
        textEnd = column.left() - kSpacing;
    }

    const double textStart = logoRect.right() + kSpacing;
    // With a row of 300 and no price, the text runs from 16 + 26 + 12 = 54 to 264 - 12 = 252,
    // leaving 198. A price column takes its own width and another 12 from that.
    const double textWidth = textEnd - textStart;
    const Qt::Alignment leading =
        (direction == Qt::LeftToRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    const QFont nameFont = SettingsStyle::font(13.5, QFont::Medium);
    const QFont symbolFont = SettingsStyle::font(12);
    painter.setFont(nameFont);
    painter.setPen(Qt::white);
    painter.drawText(placed(rect, QRectF(textStart, rect.center().y() - 18, textWidth, 18), direction),
                     leading, elided(nameFont, name(state.id), textWidth));
    painter.setFont(symbolFont);
    painter.setPen(SettingsStyle::white(0.6));
    painter.drawText(placed(rect, QRectF(textStart, rect.center().y() + 1, textWidth, 16), direction),
                     leading, elided(symbolFont, rowSymbol, textWidth));

    if (const double shown = removeButtonOpacity(state); shown > 0)
        SettingsStyle::paintSymbol(painter, placed(rect, button, direction), QStringLiteral("minus.circle"),
                                   SettingsStyle::white(0.5 * shown), 15);
    // Restoring first drops the lift's scaling, so the divider keeps its place and thickness while
    // the row above it grows.
    painter.restore();

    if (drawsDivider(state)) {
        // The line starts at 54, where the name and symbol start, and ends at the same inset as
        // the button.
        const QRectF line(rect.left() + 54, rect.bottom(), rect.width() - 54 - kInset, 1);
        painter.fillRect(placed(rect, line, direction), SettingsStyle::white(0.08));
    }
}

void WatchlistCoinRow::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const State state = m_state(index, option.state.testFlag(QStyle::State_MouseOver));
    // A row marked as drawn by the list is left blank here, which avoids painting it twice. The
    // offset moves only the drawing, not the rect that the view laid out.
    if (!state.isDrawnByList)
        paintRow(*painter, QRectF(option.rect).translated(0, state.offset), state, option.direction);
}

QSize WatchlistCoinRow::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), kHeight);
}

bool WatchlistCoinRow::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Qt sends a double-click in place of the second press of a quick pair, so it has to count as
    // a press too.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press && event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A click lands only where the pointer is, so the row under it is the hovered one.
    const State state = m_state(index, option.rect.contains(mouse->position().toPoint()));
    // Other buttons, an inactive remove button and clicks elsewhere in the row go to the base
    // class, which keeps the usual item handling.
    if (mouse->button() != Qt::LeftButton || !removeButtonIsActive(state) ||
        !removeButtonRect(option.rect, option.direction).contains(mouse->position()))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // The press is only consumed and the signal waits for the release, so one click asks for a
    // single removal.
    if (!press)
        Q_EMIT removeRequested(state.id);
    return true;
}

bool WatchlistCoinRow::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Hover is passed as true because a tooltip request comes from the row under the pointer, and
    // the button's activity may depend on it.
    const State state = m_state(index, true);
    if (event->type() == QEvent::ToolTip && removeButtonIsActive(state) &&
        removeButtonRect(option.rect, option.direction).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), removeHelp(state.id), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace lumrik
