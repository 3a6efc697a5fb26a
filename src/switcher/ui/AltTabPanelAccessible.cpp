/*
 * Answers assistive technologies about the panel through three levels of interfaces: the window,
 * one list inside it and a tile for each listed window. The list and the tiles are made when first
 * asked for, registered with Qt and kept by id; deleting the window's interface deletes the list,
 * which deletes its tiles. A tile stores its window's id rather than its title or place, and looks
 * those up in the panel's session at each question. Changes of choice go the other way, as
 * selection events raised on the same tiles.
 */
#include "switcher/ui/AltTabPanelAccessible.h"

#include "common/ui/PaintedElementAccessible.h"
#include "switcher/AltTabSession.h"
#include "switcher/ui/AltTabPanel.h"

#include <QPointer>
#include <QWindow>

namespace lumrik {

namespace {

// Gives null when the panel, its session or the window is gone. index is written only on a match,
// so a caller's -1 stays otherwise. The result points into the list searched: callers read it at
// once and keep only the id.
const AltTabWindow* listedWindow(const AltTabPanel* panel, quint64 id, int* index = nullptr)
{
    if (!panel || !panel->session())
        return nullptr;
    const QList<AltTabWindow>& visible = panel->session()->selection().visible;
    for (int i = 0; i < visible.size(); ++i)
        if (visible[i].id == id) {
            if (index)
                *index = i;
            return &visible[i];
        }
    return nullptr;
}

// A tile, read afresh from the panel's session at every question.
PaintedElementAccessible::Description tileDescription(AltTabPanel* panel, quint64 id)
{
    // The functions below can be asked after the panel is destroyed; through the QPointer they
    // then read null instead of a dangling pointer.
    QPointer<AltTabPanel> owner(panel);
    PaintedElementAccessible::Description tile;
    // An item of the list, selected while it is the window a release switches to.
    tile.role = QAccessible::ListItem;
    tile.exists = [owner, id] { return listedWindow(owner, id) != nullptr; };
    tile.name = [owner, id] {
        const AltTabWindow* window = listedWindow(owner, id);
        return window ? AltTabPanel::accessibleName(*window) : QString();
    };
    tile.value = [owner, id] {
        const AltTabWindow* window = listedWindow(owner, id);
        return window && window->isAppHidden ? AltTabPanel::tr("Hidden") : QString();
    };
    tile.rect = [owner, id] {
        // The index is looked up at each question because a tile's place follows its rank: when a
        // window moves from index 3 to 2, the next answer is the rectangle of 2.
        int index = -1;
        return listedWindow(owner, id, &index) ? owner->tileGeometry(index) : QRect();
    };
    tile.selected = [owner, id] {
        return owner && owner->session() && owner->session()->selection().selectedID == id;
    };
    tile.press = [owner, id] {
        if (owner)
            owner->commit(id);
    };
    return tile;
}

// A tile as read inside the list: the painted element, with the list as its parent.
class TileAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The list is kept as an id, so parent() gives null rather than a dangling pointer once the
    // list's interface is deleted.
    TileAccessible(AltTabPanel* panel, quint64 id, QAccessibleInterface* list)
        : m_element(panel, tileDescription(panel, id)), m_list(QAccessible::uniqueId(list))
    {}

    bool isValid() const override { return m_element.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_element.window(); }
    QAccessibleInterface* parent() const override { return QAccessible::accessibleInterface(m_list); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return m_element.role(); }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text kind) const override { return m_element.text(kind); }
    QRect rect() const override { return m_element.rect(); }
    QAccessible::State state() const override { return m_element.state(); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The class has two bases and the result leaves as void*, so the pointer must be adjusted
        // to the action base before its type is lost.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return m_element.actionNames(); }
    void doAction(const QString& name) override { m_element.doAction(name); }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PaintedElementAccessible m_element;
    QAccessible::Id m_list;
};

// The list the panel's window holds: its children are the tiles of the windows listed now.
class TileListAccessible final : public QAccessibleInterface {
public:
    explicit TileListAccessible(AltTabPanel* panel) : m_panel(panel) {}
    ~TileListAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_tiles))
            QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return m_panel; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_panel ? m_panel->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_panel); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::List; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text kind) const override
    {
        // Qualified because AltTabPanel's static accessibleName(window) hides the one inherited
        // from QWidget.
        return kind == QAccessible::Name && m_panel ? m_panel->QWidget::accessibleName() : QString();
    }
    QRect rect() const override
    {
        return m_panel ? QRect(m_panel->mapToGlobal(QPoint()), m_panel->size()) : QRect();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !m_panel;
        state.invisible = m_panel && !m_panel->isVisible();
        return state;
    }

    int childCount() const override
    {
        return m_panel && m_panel->session() ? int(m_panel->session()->selection().visible.size()) : 0;
    }

    // An interface belongs to a window's id, not to a position: with windows 5, 7 and 9 listed and
    // 7 then closed, index 1 gives the interface already made for 9, and that of 7 is deleted. An
    // empty list returns at the index check, before this tidying, and leaves the kept interfaces
    // to a later question or the destructor.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const QList<AltTabWindow>& visible = m_panel->session()->selection().visible;
        // Windows no longer listed give up their interfaces.
        for (auto it = m_tiles.begin(); it != m_tiles.end();) {
            if (!listedWindow(m_panel, it.key())) {
                QAccessible::deleteAccessibleInterface(it.value());
                it = m_tiles.erase(it);
            } else {
                ++it;
            }
        }
        const quint64 id = visible[index].id;
        auto found = m_tiles.find(id);
        if (found == m_tiles.end()) {
            auto* self = const_cast<TileListAccessible*>(this);
            found = m_tiles.insert(
                id, QAccessible::registerAccessibleInterface(new TileAccessible(m_panel, id, self)));
        }
        return QAccessible::accessibleInterface(found.value());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Comparing pointers works because child() gives the same interface for a window as long
        // as it stays listed. The parameter hides the method of the same name, hence this->.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }

    // The tile of a listed window, nothing for one no longer listed.
    QAccessibleInterface* tileOf(quint64 window) const
    {
        int index = -1;
        return listedWindow(m_panel, window, &index) ? child(index) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!m_panel)
            return nullptr;
        // The panel answers in its own coordinates and with a window id, so the screen point is
        // mapped first and the id is then turned back into an index.
        if (const std::optional<quint64> window = m_panel->windowAt(m_panel->mapFromGlobal(QPoint(x, y))))
            for (int i = 0; i < childCount(); ++i)
                if (m_panel->session()->selection().visible[i].id == *window)
                    return child(i);
        return nullptr;
    }

private:
    QPointer<AltTabPanel> m_panel;
    // One interface per window, kept while it is listed.
    mutable QHash<quint64, QAccessible::Id> m_tiles;
};

} // namespace

AltTabPanelAccessible::AltTabPanelAccessible(AltTabPanel* panel)
    : QAccessibleWidget(panel, QAccessible::Window)
{}

AltTabPanelAccessible::~AltTabPanelAccessible()
{
    // An id of 0 means that the list was never asked for and nothing was registered.
    if (m_list)
        QAccessible::deleteAccessibleInterface(m_list);
}

QAccessibleInterface* AltTabPanelAccessible::make(const QString& className, QObject* object)
{
    // Qt passes the class name with its namespace, so a renamed class or namespace must be renamed
    // here too. The static_cast rests on this check.
    if (className == QLatin1String("lumrik::AltTabPanel") && object && object->isWidgetType())
        return new AltTabPanelAccessible(static_cast<AltTabPanel*>(object));
    return nullptr;
}

QAccessibleInterface* AltTabPanelAccessible::list() const
{
    if (!m_list)
        m_list = QAccessible::registerAccessibleInterface(
            new TileListAccessible(static_cast<AltTabPanel*>(widget())));
    return QAccessible::accessibleInterface(m_list);
}

int AltTabPanelAccessible::childCount() const
{
    return widget() ? 1 : 0;
}

QAccessibleInterface* AltTabPanelAccessible::child(int index) const
{
    return index == 0 && widget() ? list() : nullptr;
}

int AltTabPanelAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Without the null check, a null child would equal the null that child(0) gives once the
    // widget is gone, and would be reported at 0.
    return child && child == this->child(0) ? 0 : -1;
}

void AltTabPanelAccessible::tellSelectionMoved(AltTabPanel* panel, std::optional<quint64> from,
                                               std::optional<quint64> to)
{
    if (!panel || from == to || !QAccessible::isActive())
        return;
    auto* read = dynamic_cast<AltTabPanelAccessible*>(QAccessible::queryAccessibleInterface(panel));
    // The static_cast holds because list() registers nothing but a TileListAccessible.
    auto* list = read ? static_cast<TileListAccessible*>(read->list()) : nullptr;
    if (!list)
        return;
    // From window 5 to 7, the removal is told on 5 and then the addition on 7. If 5 has left the
    // list meanwhile, tileOf gives null and only the addition is told.
    if (QAccessibleInterface* left = from ? list->tileOf(*from) : nullptr) {
        QAccessibleEvent removed(left, QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&removed);
    }
    if (QAccessibleInterface* chosen = to ? list->tileOf(*to) : nullptr) {
        QAccessibleEvent added(chosen, QAccessible::SelectionAdd);
        QAccessible::updateAccessibility(&added);
    }
}

QAccessibleInterface* AltTabPanelAccessible::childAt(int x, int y) const
{
    if (!widget() || !rect().contains(x, y))
        return nullptr;
    return list();
}

} // namespace lumrik
