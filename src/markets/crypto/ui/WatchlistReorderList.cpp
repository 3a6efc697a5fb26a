#include "markets/crypto/ui/WatchlistReorderList.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <utility>

namespace lumrik {

WatchlistReorderList::WatchlistReorderList(QWidget* parent)
    : QListWidget(parent),
      m_rows(new WatchlistCoinRow(
          [this](const QModelIndex& index, bool isHovered) { return rowState(index.row(), isHovered); },
          this))
{
    setItemDelegate(m_rows);
    setUniformItemSizes(true);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setFrameShape(QFrame::NoFrame);
    // The rows draw their own backgrounds on the group's card.
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSpacing(0);
    setViewportMargins(0, 6, 0, 6);
    connect(m_rows, &WatchlistCoinRow::removeRequested, this, &WatchlistReorderList::removeRequested);
}

void WatchlistReorderList::setIds(const QStringList& ids)
{
    const QSignalBlocker blocker(this);
    clear();
    for (const QString& id : ids) {
        auto* item = new QListWidgetItem(WatchlistCoinRow::name(id), this);
        item->setData(Qt::UserRole, id);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        item->setSizeHint(QSize(0, WatchlistCoinRow::kHeight));
    }
    // The list is as tall as its rows: the settings page scrolls, not the list.
    setFixedHeight(static_cast<int>(ids.size()) * WatchlistCoinRow::kHeight + 12 + 2 * frameWidth());
}

QStringList WatchlistReorderList::ids() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list.append(idAt(i));
    return list;
}

void WatchlistReorderList::setPrices(PriceOf price)
{
    m_price = std::move(price);
    viewport()->update();
}

void WatchlistReorderList::setColorsChanges(bool colors)
{
    m_colorsChanges = colors;
    viewport()->update();
}

void WatchlistReorderList::setSelectedId(const std::optional<QString>& id)
{
    m_selected = id;
    viewport()->update();
}

QString WatchlistReorderList::idAt(int row) const
{
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(Qt::UserRole).toString() : QString();
}

WatchlistCoinRow::State WatchlistReorderList::rowState(int row, bool isHovered) const
{
    WatchlistCoinRow::State state;
    state.id = idAt(row);
    state.price = m_price ? m_price(state.id) : std::nullopt;
    if (state.price)
        state.logo = state.price->image;
    state.colorsChanges = m_colorsChanges;
    state.isSelected = m_selected == state.id;
    state.isLifted = m_dragged == state.id;
    // Dividers hide while a row is dragged.
    state.showsDivider = row + 1 < count() && !m_dragged;
    state.isHovered = isHovered;
    return state;
}

QMenu* WatchlistReorderList::contextMenu(int row, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const QString id = idAt(row);
    const auto add = [&](const QString& text, int index, bool enabled) {
        QAction* action = menu->addAction(text, this, [this, id, index] { Q_EMIT moveRequested(id, index); });
        action->setEnabled(enabled);
    };
    add(tr("Move to Top"), 0, row > 0);
    add(tr("Move Up"), row - 1, row > 0);
    add(tr("Move Down"), row + 1, row + 1 < count());
    menu->addSeparator();
    QAction* remove =
        menu->addAction(tr("Remove from Watchlist"), this, [this, id] { Q_EMIT removeRequested(id); });
    remove->setObjectName(QStringLiteral("destructive"));
    return menu;
}

QStringList WatchlistReorderList::accessibilityActionNames()
{
    return {tr("Move up"), tr("Move down")};
}

bool WatchlistReorderList::triggerAccessibilityAction(int row, const QString& name)
{
    if (row < 0 || row >= count())
        return false;
    const int step = name == accessibilityActionNames().at(0) ? -1 : 1;
    if (name != accessibilityActionNames().at(0) && name != accessibilityActionNames().at(1))
        return false;
    // Always offered; the owner clamps the index, so at the ends nothing changes.
    Q_EMIT moveRequested(idAt(row), row + step);
    return true;
}

void WatchlistReorderList::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    setCurrentRow(index.row());
    QMenu* menu = contextMenu(index.row(), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void WatchlistReorderList::startDrag(Qt::DropActions supportedActions)
{
    // The dragged row is drawn lifted, and the dividers hide, until the drop.
    m_dragged = idAt(currentRow());
    viewport()->update();
    QListWidget::startDrag(supportedActions);
    m_dragged.reset();
    viewport()->update();
}

} // namespace lumrik
