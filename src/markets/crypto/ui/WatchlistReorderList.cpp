#include "markets/crypto/ui/WatchlistReorderList.h"

#include "markets/crypto/WatchlistEditing.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

#include <cmath>

#include <utility>

namespace lumrik {

namespace {

// What assistive technologies see of one coin row: a list item named after the coin, with the actions
// "Remove", "Move up" and "Move down". It follows its coin, not its place, so a moved row keeps its actions.
class CoinRowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CoinRowAccessible(WatchlistReorderList* list, QString id) : m_list(list), m_id(std::move(id)) {}

    bool isValid() const override { return m_list && row() >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? WatchlistCoinRow::name(m_id) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_list->visualItemRect(m_list->item(row()));
        return QRect(m_list->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isValid() && m_list->rowState(row(), false).isSelected;
        state.invalid = !isValid();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        return QStringList{WatchlistReorderList::tr("Remove")} +
               WatchlistReorderList::accessibilityActionNames();
    }
    void doAction(const QString& name) override
    {
        if (!isValid())
            return;
        if (name == actionNames().constFirst())
            Q_EMIT m_list->removeRequested(m_id);
        else
            m_list->triggerAccessibilityAction(row(), name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    int row() const { return m_list ? static_cast<int>(m_list->ids().indexOf(m_id)) : -1; }

    QPointer<WatchlistReorderList> m_list;
    QString m_id;
};

// The list as one accessible list whose children are its coin rows.
class ReorderListAccessible final : public QAccessibleWidget {
public:
    explicit ReorderListAccessible(WatchlistReorderList* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~ReorderListAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        const QStringList ids = list()->ids();
        if (index < 0 || index >= ids.size())
            return nullptr;
        const QString& id = ids.at(index);
        if (const auto found = m_rows.constFind(id); found != m_rows.cend())
            return QAccessible::accessibleInterface(*found);
        auto* row = new CoinRowAccessible(list(), id);
        m_rows.insert(id, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || child->role() != QAccessible::ListItem)
            return -1;
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(local);
        return index.isValid() ? child(index.row()) : nullptr;
    }

private:
    WatchlistReorderList* list() const { return static_cast<WatchlistReorderList*>(widget()); }

    mutable QHash<QString, QAccessible::Id> m_rows;
};

QAccessibleInterface* reorderListAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::WatchlistReorderList"))
        return new ReorderListAccessible(static_cast<WatchlistReorderList*>(object));
    return nullptr;
}

} // namespace

WatchlistReorderList::WatchlistReorderList(QWidget* parent)
    : QListWidget(parent),
      m_rows(new WatchlistCoinRow(
          [this](const QModelIndex& index, bool isHovered) { return rowState(index.row(), isHovered); },
          this)),
      m_settle(new QVariantAnimation(this))
{
    // Before anything asks for the list's accessible interface.
    static const bool installed = [] {
        QAccessible::installFactory(&reorderListAccessible);
        return true;
    }();
    Q_UNUSED(installed);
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
    // The dropped row's glide into its slot.
    m_settle->setDuration(200);
    m_settle->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_settle, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_dragTranslation = value.toDouble();
        viewport()->update();
    });
    connect(m_settle, &QVariantAnimation::finished, this, [this] {
        const QStringList current = ids();
        const QStringList order = movingWatchlistId(*m_dragged, m_dragTarget, current);
        m_dragged.reset();
        m_dragTranslation = 0;
        m_settling = false;
        viewport()->update();
        if (order != current)
            Q_EMIT commitRequested(order);
    });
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
    if (m_dragged) {
        state.isDrawnByList = row == m_dragStart;
        state.isLifted = state.isDrawnByList && !m_settling;
        state.offset = shift(row, m_dragStart, m_dragTarget) * double(WatchlistCoinRow::kHeight);
    }
    // Dividers hide while a row is dragged.
    state.showsDivider = row + 1 < count() && !m_dragged;
    // During a drag the pointer carries the dragged row: no row beneath it counts as hovered.
    state.isHovered = isHovered && !m_dragged;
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

int WatchlistReorderList::shift(int row, int dragStart, int dragTarget)
{
    if (dragStart < dragTarget && dragStart < row && row <= dragTarget)
        return -1;
    if (dragTarget < dragStart && dragTarget <= row && row < dragStart)
        return 1;
    return 0;
}

int WatchlistReorderList::targetFor(int start, double translation, int count)
{
    // std::round rounds halves away from zero.
    const int steps = static_cast<int>(std::round(translation / WatchlistCoinRow::kHeight));
    return std::clamp(start + steps, 0, std::max(0, count - 1));
}

void WatchlistReorderList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && !m_dragged) {
        m_pressedAt = event->position();
        m_pressedRow = index.row();
    }
}

void WatchlistReorderList::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressedAt || !(event->buttons() & Qt::LeftButton)) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF moved = event->position() - *m_pressedAt;
    if (!m_dragged) {
        if (std::hypot(moved.x(), moved.y()) < kDragThreshold || m_settling)
            return;
        m_dragged = idAt(m_pressedRow);
        m_dragStart = m_dragTarget = m_pressedRow;
        setCurrentRow(m_pressedRow);
    }
    if (m_settling)
        return;
    m_dragTranslation = moved.y();
    m_dragTarget = targetFor(m_dragStart, m_dragTranslation, count());
    viewport()->update();
}

void WatchlistReorderList::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressedAt.reset();
    if (m_dragged && !m_settling && event->button() == Qt::LeftButton) {
        settle();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void WatchlistReorderList::settle()
{
    m_settling = true;
    m_settle->stop();
    m_settle->setStartValue(m_dragTranslation);
    m_settle->setEndValue(static_cast<double>(m_dragTarget - m_dragStart) * WatchlistCoinRow::kHeight);
    m_settle->start();
}

void WatchlistReorderList::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (!m_dragged || m_dragStart >= count())
        return;
    // The dragged row passes over its neighbours, following the pointer.
    QPainter painter(viewport());
    const QRect slot = visualItemRect(item(m_dragStart));
    const WatchlistCoinRow::State state = rowState(m_dragStart, false);
    m_rows->paintRow(painter, QRectF(slot).translated(0, m_dragTranslation), state, layoutDirection());
}

} // namespace lumrik
