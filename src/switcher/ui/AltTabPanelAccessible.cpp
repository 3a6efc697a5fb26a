#include "switcher/ui/AltTabPanelAccessible.h"

#include "switcher/AltTabSession.h"
#include "switcher/ui/AltTabPanel.h"

#include <QPointer>
#include <QWindow>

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

class TileAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TileAccessible(AltTabPanel* panel, quint64 window) : m_panel(panel), m_window(window) {}

    bool isValid() const override { return listedWindow(m_panel, m_window) != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_panel ? m_panel->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_panel); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        const AltTabWindow* window = listedWindow(m_panel, m_window);
        if (!window)
            return {};
        switch (kind) {
        case QAccessible::Name:
            return AltTabPanel::accessibleName(*window);
        case QAccessible::Value:
            return window->isAppHidden ? AltTabPanel::tr("Hidden") : QString();
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        int index = -1;
        if (!listedWindow(m_panel, m_window, &index))
            return {};
        const QRect tile = m_panel->tileGeometry(index);
        return QRect(m_panel->mapToGlobal(tile.topLeft()), tile.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        int index = -1;
        if (!listedWindow(m_panel, m_window, &index)) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = m_panel->session()->selection().selectedID == m_window;
        if (!m_panel->tileGeometry(index).intersects(m_panel->rect()))
            state.offscreen = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && m_panel && isValid())
            m_panel->commit(m_window);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<AltTabPanel> m_panel;
    quint64 m_window;
};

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
        found = m_tiles.insert(id, QAccessible::registerAccessibleInterface(new TileAccessible(panel(), id)));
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
