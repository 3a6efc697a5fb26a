#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class QAction;
class QMenu;

namespace lumrik {

class DBusMenuObject;

// Shows a QMenu to other programs as a com.canonical.dbusmenu object (what StatusNotifier hosts draw as an
// icon's menu): items with their labels, enabled and visible states, check marks, submenus, separators and
// shortcuts, following the menu as its actions change; a click the host reports triggers the action. Every
// argument a peer sends is bounded; unknown items are answered with an error. GUI thread.
class DBusMenuExporter : public QObject {
    Q_OBJECT
public:
    // The deepest layout a peer may ask for, and the most items or property names in one call.
    static constexpr int kMaxDepth = 8;
    static constexpr int kMaxIdsPerCall = 256;
    static constexpr int kMaxPropertyNames = 32;
    // Each key combination of a shortcut as the protocol sends it: modifiers first, then the key.
    static QList<QStringList> shortcutKeys(const QKeySequence& sequence);

    DBusMenuExporter(QDBusConnection bus, QString path, QMenu* menu, QObject* parent = nullptr);
    ~DBusMenuExporter() override;

    bool isExported() const { return m_exported; }
    QString path() const { return m_path; }
    uint revision() const { return m_revision; }

    // The item id of an action in the menu (0 is the menu itself), when the exporter has seen it.
    std::optional<int> idOf(const QAction* action) const;

private:
    friend class DBusMenuObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void watchMenu(QMenu* menu);
    int idFor(QAction* action);
    QMenu* menuOf(int id) const;
    QAction* actionOf(int id) const;
    bool knows(int id) const { return id == 0 || actionOf(id) != nullptr; }
    // The item's properties (only the defaults' exceptions); names filters them when not empty.
    QVariantMap properties(int id, const QStringList& names = {}) const;
    void layoutChanged();
    void propertiesChanged(QAction* action);
    void flush();
    // Runs an item's "clicked": the action triggers from the event loop, after the reply.
    bool click(int id);
    // A host is about to show the item's menu: the menu fills itself as when it opens on screen.
    bool aboutToShow(int id);

    QDBusConnection m_bus;
    QString m_path;
    QPointer<QMenu> m_root;
    DBusMenuObject* m_object = nullptr;
    bool m_exported = false;
    uint m_revision = 1;
    int m_nextId = 1;
    QHash<const QAction*, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    QSet<const QObject*> m_watched;
    // What changed since the last signals went out.
    bool m_flushPending = false;
    bool m_layoutDirty = false;
    QSet<int> m_dirtyItems;
    QHash<int, QVariantMap> m_sentProperties;
};

} // namespace lumrik
