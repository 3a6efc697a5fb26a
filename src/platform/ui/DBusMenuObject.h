#pragma once

#include "platform/ui/DBusMenuExporter.h"

#include <QDBusContext>
#include <QDBusError>
#include <QDBusVariant>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace lumrik {

// One item of a layout: its id, properties and the items of its submenu (each wrapped in a variant).
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItemPropertiesList = QList<DBusMenuItemProperties>;

struct DBusMenuItemRemovedProperties {
    int id = 0;
    QStringList names;
};
using DBusMenuItemRemovedPropertiesList = QList<DBusMenuItemRemovedProperties>;

struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEventList = QList<DBusMenuEvent>;

} // namespace lumrik

Q_DECLARE_METATYPE(lumrik::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(lumrik::DBusMenuItemProperties)
Q_DECLARE_METATYPE(lumrik::DBusMenuItemRemovedProperties)
Q_DECLARE_METATYPE(lumrik::DBusMenuEvent)

namespace lumrik {

// The object the host talks to, at the menu's path: the members of com.canonical.dbusmenu
// (platform/linux/dbus/com.canonical.dbusmenu.xml), which the adaptor generated from that file exports.
// The bus hands each call's context to this object, which refuses a bad call with an error reply.
class DBusMenuObject : public QObject, public QDBusContext {
    Q_OBJECT
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    // Registers the bus types on first use, and the adaptor that exports the object.
    explicit DBusMenuObject(DBusMenuExporter* exporter);

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   lumrik::DBusMenuLayoutItem& layout);
    QList<lumrik::DBusMenuItemProperties> GetGroupProperties(const QList<int>& ids,
                                                             const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const QList<lumrik::DBusMenuEvent>& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void ItemsPropertiesUpdated(const QList<lumrik::DBusMenuItemProperties>& updatedProps,
                                const QList<lumrik::DBusMenuItemRemovedProperties>& removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    friend class DBusMenuExporter;

    uint refuse(QDBusError::ErrorType type, const QString& text);
    uint refuseUnknown(int id);

    DBusMenuLayoutItem build(int id, int depth, const QStringList& names);
    static bool namesAreBounded(const QStringList& names);

    DBusMenuExporter* m_exporter;
};

} // namespace lumrik
