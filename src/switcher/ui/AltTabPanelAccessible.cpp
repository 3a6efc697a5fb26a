#include "switcher/ui/AltTabPanelAccessible.h"

#include "common/ui/PaintedElementAccessible.h"
#include "switcher/AltTabSession.h"
#include "switcher/ui/AltTabPanel.h"

#include <QPointer>

namespace lumrik {

namespace {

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

} // namespace

AltTabPanelAccessible::AltTabPanelAccessible(AltTabPanel* panel) : QAccessibleWidget(panel, QAccessible::List)
{}

AltTabPanelAccessible::~AltTabPanelAccessible()
{
    for (QAccessible::Id id : std::as_const(m_tiles))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AltTabPanelAccessible::make(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::AltTabPanel") && object && object->isWidgetType())
        return new AltTabPanelAccessible(static_cast<AltTabPanel*>(object));
    return nullptr;
}

AltTabPanel* AltTabPanelAccessible::panel() const
{
    return static_cast<AltTabPanel*>(widget());
}

int AltTabPanelAccessible::childCount() const
{
    const AltTabPanel* owner = panel();
    return owner && owner->session() ? int(owner->session()->selection().visible.size()) : 0;
}

QAccessibleInterface* AltTabPanelAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const QList<AltTabWindow>& visible = panel()->session()->selection().visible;
    // Windows no longer listed give up their interfaces.
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        if (!listedWindow(panel(), it.key())) {
            QAccessible::deleteAccessibleInterface(it.value());
            it = m_tiles.erase(it);
        } else {
            ++it;
        }
    }
    const quint64 id = visible[index].id;
    auto found = m_tiles.find(id);
    if (found == m_tiles.end())
        found = m_tiles.insert(id, QAccessible::registerAccessibleInterface(
                                       new PaintedElementAccessible(panel(), tileDescription(panel(), id))));
    return QAccessible::accessibleInterface(found.value());
}

int AltTabPanelAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child)
            return i;
    return -1;
}

QAccessibleInterface* AltTabPanelAccessible::childAt(int x, int y) const
{
    const AltTabPanel* owner = panel();
    if (!owner)
        return nullptr;
    if (const std::optional<quint64> window = owner->windowAt(owner->mapFromGlobal(QPoint(x, y))))
        for (int i = 0; i < childCount(); ++i)
            if (owner->session()->selection().visible[i].id == *window)
                return child(i);
    return nullptr;
}

} // namespace lumrik
