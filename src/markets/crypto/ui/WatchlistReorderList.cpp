/*
 * Shows the watched coins as a list reordered in place, and reports clicks, menu choices, drops
 * and accessibility actions through signals; the stored order comes back through setIds(). A left
 * press records a point and a row, enough movement turns it into a drag, the release starts a
 * glide, and the end of the glide emits the new order. followMotion() turns the hover and drag
 * state into one target per row, and rowState() reads the eased values back for painting.
 * m_dragged stays set from the start of the drag until the glide has ended, and m_settling marks
 * the glide itself.
 */
#include "markets/crypto/ui/WatchlistReorderList.h"

#include "markets/crypto/WatchlistEditing.h"
#include "markets/crypto/ui/WatchlistRowMotion.h"
#include "platform/Clock.h"
#include "platform/DesktopAccessibility.h"
#include "platform/Scheduler.h"
#include "settings/ui/SettingsStyle.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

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
    // A row is painted by the delegate and has no QObject of its own, so its interface can't be
    // found through an object: ReorderListAccessible::child() creates and registers it.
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
        return kind == QAccessible::Name && m_list ? m_list->rowDelegate()->name(m_id) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // A coin that has left the list has no item to measure, so it gets an empty rectangle. For
        // the others the item's rectangle is in viewport coordinates and is mapped to the screen.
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

    // "Remove" must stay first: doAction() recognises it by that position and hands the other
    // names to the list, which compares them with its own translated names.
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
    // The row is looked up by identifier on each call, so after a move from row 3 to row 0 the
    // same interface answers for row 0. It gives -1 once the coin or the list is gone, which makes
    // isValid() false.
    int row() const { return m_list ? static_cast<int>(m_list->ids().indexOf(m_id)) : -1; }

    // An assistive technology can hold on to the interface after the list is destroyed; the
    // pointer then reads null instead of dangling.
    QPointer<WatchlistReorderList> m_list;
    QString m_id;
};

// The list as one accessible list whose children are its coin rows.
class ReorderListAccessible final : public QAccessibleWidget {
public:
    explicit ReorderListAccessible(WatchlistReorderList* list) : QAccessibleWidget(list, QAccessible::List) {}
    // The hash holds identifiers only; the row interfaces live in Qt's accessibility registry, so
    // they are deleted from there together with their list.
    ~ReorderListAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }
    // Row interfaces are created on first request and kept by coin identifier, so asking twice for
    // a coin gives the same pointer, wherever the coin stands by then. indexOfChild() relies on
    // this, as it compares pointers. An index outside the list gives null.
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
        // Children of this list have the list item role, so another role is turned away before the
        // search, which would create the interfaces of the rows it passes.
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

// The dragged row, drawn over the list's surroundings: the list's own viewport would cut its shadow and the
// row itself at the list's edges.
class LiftLayer final : public QWidget {
public:
    // The layer is a child of the host, not of the list, yet it keeps a reference to the list: the
    // list must delete it before it goes away itself. Mouse events pass through it to the widgets
    // beneath.
    LiftLayer(const WatchlistReorderList& list, QWidget* host) : QWidget(host), m_list(list)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("watchlistLiftLayer"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_list.paintDragged(painter);
    }

private:
    const WatchlistReorderList& m_list;
};

// What the lifted row may cover: the viewport of the scroll area the list sits in, else its window.
QWidget* liftHost(QWidget* list)
{
    for (QWidget* widget = list->parentWidget(); widget; widget = widget->parentWidget()) {
        const auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
        if ((area && area->viewport() == widget) || widget->isWindow())
            return widget;
    }
    return list;
}

// Qt asks the installed factories by class name; null for other classes lets it go on to the next
// one. The name must match the class with its namespace, or the list falls back to Qt's standard
// interface.
QAccessibleInterface* reorderListAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::WatchlistReorderList"))
        return new ReorderListAccessible(static_cast<WatchlistReorderList*>(object));
    return nullptr;
}

} // namespace

WatchlistReorderList::WatchlistReorderList(Clock& clock, Scheduler& frames, const MarketLogos& logos,
                                           const CustomCoinStore& customCoins, QWidget* parent)
    : QListWidget(parent), m_rows(new WatchlistCoinRow(
                               // A click lands where the pointer is: the delegate may know of it first.
                               [this](const QModelIndex& index, bool isHovered) {
                                   // The style's hover flag and the list's own m_hovered can
                                   // differ for a moment, and either one is enough. rowState()
                                   // still drops the hover while a row is dragged.
                                   return rowState(index.row(), isHovered || idAt(index.row()) == m_hovered);
                               },
                               logos, customCoins, this)),
      m_motion(std::make_unique<WatchlistRowMotion>(clock, frames, [this] { refresh(); }))
{
    // Before anything asks for the list's accessible interface.
    static const bool installed = [] {
        QAccessible::installFactory(&reorderListAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    m_motion->setReduceMotion([] { return DesktopAccessibility::current().reduceMotion; });
    setItemDelegate(m_rows);
    setUniformItemSizes(true);
    setMouseTracking(true);
    // Makes Qt send the viewport the hover events that viewportEvent() turns into m_hovered.
    viewport()->setAttribute(Qt::WA_Hover);
    setFrameShape(QFrame::NoFrame);
    // The rows draw their own backgrounds on the group's card.
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSpacing(0);
    // These 6 points above and below are the 12 that setIds() adds to the fixed height; change
    // both together, or the rows no longer fit exactly.
    setViewportMargins(0, 6, 0, 6);
    connect(m_rows, &WatchlistCoinRow::removeRequested, this, &WatchlistReorderList::removeRequested);
}

WatchlistReorderList::~WatchlistReorderList()
{
    // The layer belongs to its host, which can outlive the list, and would go on painting through
    // a dead reference. If the host went first, the guarded pointer is null and the delete does
    // nothing.
    delete m_liftLayer;
}

void WatchlistReorderList::paintEvent(QPaintEvent* event)
{
    // The rows are painted first so that the ring lies on top of them.
    QListWidget::paintEvent(event);
    // The keyboard's ring round the rows while the list has it (its arrows choose a coin, Delete removes it).
    if (hasFocus()) {
        QPainter painter(viewport());
        SettingsStyle::paintFocusRing(painter, QRectF(viewport()->rect()), 10);
    }
}

void WatchlistReorderList::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void WatchlistReorderList::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

void WatchlistReorderList::setMotion(Clock& clock, Scheduler& frames, std::function<bool()> reduceMotion)
{
    m_motion->setMotion(clock, frames);
    m_motion->setReduceMotion(std::move(reduceMotion));
    // Changing the clock drops the motion's rows; following at once builds them again at their
    // present targets, so look() has values for the next paint.
    followMotion();
}

// Rebuilds the items when the order or the set of coins differs, and does nothing when it is the
// same. The old order is kept in before, because the slide at the end is worked out from each
// coin's old and new row.
void WatchlistReorderList::setIds(const QStringList& ids)
{
    const QStringList before = this->ids();
    if (before == ids)
        return;
    // Another window changed the list under a drag: the drag ends where it is.
    if (m_dragged)
        endDrag();
    // Refilling the list would otherwise report selection and row changes to the owner for rows
    // that are only being replaced. endDrag() runs before this, while the old rows are still
    // there.
    const QSignalBlocker blocker(this);
    clear();
    for (const QString& id : ids) {
        auto* item = new QListWidgetItem(m_rows->name(id), this);
        item->setData(Qt::UserRole, id);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        item->setSizeHint(QSize(0, WatchlistCoinRow::kHeight));
    }
    // The list is as tall as its rows: the settings page scrolls, not the list.
    setFixedHeight(static_cast<int>(ids.size()) * WatchlistCoinRow::kHeight + 12 + 2 * frameWidth());
    // The rows moved under the pointer: the hovered one is the one it is over now.
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    const QModelIndex under = viewport()->rect().contains(pointer) ? indexAt(pointer) : QModelIndex();
    m_hovered = under.isValid() ? std::optional<QString>(idAt(under.row())) : std::nullopt;
    // This also makes motion rows for coins that are new to the list; placeShift() below ignores
    // an identifier the motion does not know.
    followMotion();
    // A coin moved by the menu, the keyboard or another window slides from its old place into its new one;
    // a dropped row is in place already.
    const bool dropped = m_committed == ids;
    m_committed.reset();
    if (dropped)
        return;
    // The shift is counted in rows from the new place back to the old one. A coin moved from row 3
    // to row 1 starts at +2, that is 104 points below its new slot, while the two it passed start
    // at -1. The last followMotion() then eases them to 0. Coins that were not in the list before
    // simply appear in place.
    for (int row = 0; row < ids.size(); ++row)
        if (const qsizetype was = before.indexOf(ids.at(row)); was >= 0 && was != row)
            m_motion->placeShift(ids.at(row), static_cast<double>(was - row));
    followMotion();
}

QStringList WatchlistReorderList::ids() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list.append(idAt(i));
    return list;
}

// The function is kept and called each time a row's state is built, so also on each painted frame
// of a motion: it should answer quickly and stay callable as long as the list uses it. An empty
// function means no prices.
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

// A row outside the list gives an empty string, so callers need not check the range first.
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
    // The dragged row stays in the layer during the glide as well, but no longer counts as lifted
    // then, so its lifted look fades while it moves into its slot.
    if (m_dragged) {
        state.isDrawnByList = row == m_dragStart;
        state.isLifted = state.isDrawnByList && !m_settling;
    }
    // Dividers hide while a row is dragged.
    state.showsDivider = row + 1 < count() && !m_dragged;
    // During a drag the pointer carries the dragged row: no row beneath it counts as hovered.
    state.isHovered = isHovered && !m_dragged;
    const WatchlistRowMotion::Look look = m_motion->look(state.id);
    state.hoverAmount = look.hover;
    state.liftAmount = look.lift;
    // The motion counts in rows: a shift of -1 draws the row 52 points higher.
    state.offset = look.shift * WatchlistCoinRow::kHeight;
    return state;
}

void WatchlistReorderList::followMotion()
{
    QList<std::pair<QString, WatchlistRowMotion::Target>> rows;
    for (int row = 0; row < count(); ++row) {
        const QString id = idAt(row);
        WatchlistRowMotion::Target target;
        target.hovered = m_hovered == id && !m_dragged;
        target.lifted = m_dragged && row == m_dragStart && !m_settling;
        // The dragged row gets no shift of its own: its place comes from the pointer or the glide
        // in draggedRowRect().
        target.shift = m_dragged && row != m_dragStart ? shift(row, m_dragStart, m_dragTarget) : 0;
        rows.append({id, target});
    }
    m_motion->follow(rows);
    // Needed even when no target changed: a pointer move within the same target still moves the
    // dragged row, and nothing else asks for that repaint.
    refresh();
}

void WatchlistReorderList::refresh()
{
    viewport()->update();
    if (m_liftLayer)
        m_liftLayer->update();
}

void WatchlistReorderList::setHovered(std::optional<QString> id)
{
    // Hover events arrive for each small pointer movement; the targets are worked out again only
    // when the coin beneath changes.
    if (id == m_hovered)
        return;
    m_hovered = std::move(id);
    followMotion();
}

QMenu* WatchlistReorderList::contextMenu(int row, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // The actions hold the coin's identifier, so they still name the right coin if the rows change
    // while the menu is open. The index they ask for is the one worked out when the menu was
    // built.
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
    // The step is chosen before the name is checked, but an unknown name returns before anything
    // is emitted. Names are compared in translated form, as accessibilityActionNames() hands them
    // out.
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
    // popup() returns at once, so nothing here can delete the menu afterwards; it deletes itself
    // when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Dragging row 1 to 3 moves rows 2 and 3 up by one and leaves 0 and 4 alone; dragging row 3 to 1
// moves rows 1 and 2 down by one. The dragged row itself gives 0, as both ranges exclude
// dragStart.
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
    // From row 1, 130 points are 2.5 rows, rounded to 3, so the aim is row 4; a list of four coins
    // clamps it to 3. The inner maximum keeps the upper bound at 0 for an empty list, since
    // std::clamp needs its bounds in order.
    return std::clamp(start + steps, 0, std::max(0, count - 1));
}

bool WatchlistReorderList::viewportEvent(QEvent* event)
{
    // The base class handles the event first and its answer is returned unchanged; the hover is
    // tracked on the side. It is tracked during a drag too, so the row under the pointer can light
    // up as soon as the drag ends.
    const bool handled = QListWidget::viewportEvent(event);
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const QModelIndex index = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        setHovered(index.isValid() ? std::optional<QString>(idAt(index.row())) : std::nullopt);
        break;
    }
    case QEvent::HoverLeave:
    case QEvent::Leave:
        setHovered(std::nullopt);
        break;
    default:
        break;
    }
    return handled;
}

void WatchlistReorderList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // m_dragged is still set while a dropped row glides, so a press during the glide does not
    // begin another drag.
    if (event->button() == Qt::LeftButton && index.isValid() && !m_dragged) {
        m_pressedAt = event->position();
        m_pressedRow = index.row();
    }
}

void WatchlistReorderList::mouseMoveEvent(QMouseEvent* event)
{
    // With a press on a row recorded, the base class no longer sees the moves, so its own drag and
    // drag selection do not start beside this one.
    if (!m_pressedAt || !(event->buttons() & Qt::LeftButton)) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF moved = event->position() - *m_pressedAt;
    if (!m_dragged) {
        // The distance counts in both directions: a move by 3 and 3 points is about 4.2 and starts
        // the drag, although only the vertical part moves the row.
        if (std::hypot(moved.x(), moved.y()) < kDragThreshold || m_settling)
            return;
        m_dragged = idAt(m_pressedRow);
        m_dragStart = m_dragTarget = m_pressedRow;
        setCurrentRow(m_pressedRow);
        showLiftLayer();
    }
    if (m_settling)
        return;
    m_dragTranslation = moved.y();
    const int target = targetFor(m_dragStart, m_dragTranslation, count());
    // The dragged row follows the pointer without easing; the others slide when the target changes.
    m_dragTarget = target;
    followMotion();
}

void WatchlistReorderList::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressedAt.reset();
    if (m_dragged && !m_settling && event->button() == Qt::LeftButton) {
        // The release that ends a drag is not passed on, so the base class and the delegate can't
        // take it for a click on the row or its remove button.
        settle();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void WatchlistReorderList::settle()
{
    m_settling = true;
    followMotion();
    // The dropped row glides into its slot while the others already stand around it; then the new order
    // and the cleared offsets take effect together, so nothing jumps.
    m_motion->glide(m_dragTranslation,
                    static_cast<double>(m_dragTarget - m_dragStart) * WatchlistCoinRow::kHeight, [this] {
                        const QStringList current = ids();
                        // The order must be worked out before endDrag(), which clears m_dragged.
                        const QStringList order = movingWatchlistId(*m_dragged, m_dragTarget, current);
                        endDrag();
                        if (order != current) {
                            // Set before the signal, because the owner is expected to call
                            // setIds() while handling it: setIds() then recognises the order and
                            // skips the slide. An owner that answers later finds the mark cleared,
                            // and the rows slide from their old places.
                            m_committed = order;
                            Q_EMIT commitRequested(order);
                            // A refused order leaves the rows where they were.
                            if (m_committed)
                                m_committed.reset();
                        }
                    });
}

void WatchlistReorderList::endDrag()
{
    m_motion->stopGlide();
    m_dragged.reset();
    m_dragTranslation = 0;
    m_settling = false;
    // Forgetting the press keeps a button that is still held from starting a new drag with the
    // next move, for example after setIds() ended the drag.
    m_pressedAt.reset();
    followMotion();
    // The rows stand in their slots at once: the new order (if any) arrives in the same turn.
    for (const QString& id : ids())
        m_motion->placeShift(id, 0);
    delete m_liftLayer;
    refresh();
}

void WatchlistReorderList::showLiftLayer()
{
    if (!m_liftLayer)
        m_liftLayer = new LiftLayer(*this, liftHost(this));
    // The layer covers the whole host, so the row and its shadow can be drawn beyond the list. The
    // size is taken when the drag starts.
    m_liftLayer->setGeometry(m_liftLayer->parentWidget()->rect());
    m_liftLayer->raise();
    m_liftLayer->show();
}

QRectF WatchlistReorderList::draggedRowRect() const
{
    if (!m_dragged || !m_liftLayer || m_dragStart >= count())
        return {};
    // The slot is that of the row where the drag began, and both offsets count from it. It is
    // mapped afresh on each call, so the row stays right if the list has moved within its host
    // meanwhile.
    const QRect slot = visualItemRect(item(m_dragStart));
    const double offset = m_settling ? m_motion->glideOffset() : m_dragTranslation;
    const QPoint origin = viewport()->mapTo(m_liftLayer->parentWidget(), slot.topLeft());
    return QRectF(origin - m_liftLayer->pos(), slot.size()).translated(0, offset);
}

void WatchlistReorderList::paintDragged(QPainter& painter) const
{
    if (!m_dragged || m_dragStart >= count())
        return;
    // The dragged row passes over its neighbours, following the pointer.
    m_rows->paintRow(painter, draggedRowRect(), rowState(m_dragStart, false), layoutDirection());
}

} // namespace lumrik
