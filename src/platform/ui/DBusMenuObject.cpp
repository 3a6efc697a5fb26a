/*
 * Answers a menu host's calls from state the exporter holds, and marshals the structures they
 * carry. Each slot first checks the sizes and item ids it was given, then passes the work to the
 * exporter; a call that fails a check gets its error through refuse and returns an empty value.
 * GetLayout walks the live menu through build, which also makes the exporter watch the submenus it
 * enters and remember the properties sent. The bus types have to be registered before the adaptor
 * can carry them, so the constructor does that first.
 */
#include "platform/ui/DBusMenuObject.h"

#include "platform/ui/dbus/DBusMenuAdaptor.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>

namespace lumrik {

// Written as the D-Bus structure (ia{sv}av). A D-Bus signature cannot contain itself, so each
// child goes inside a variant, and marshalling that variant comes back to this operator for the
// next level.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    // The element type is named up front, so an item without children still writes a correctly
    // typed empty array.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayoutItem& child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item)
{
    // No call takes a layout in: registering the type needs this direction all the same.
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    // Each variant must be read to move past it, or endArray would not be at the array's end. The
    // children read are dropped and item.children is left alone.
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

// The field order is the wire format, here (ia{sv}); the reading operator must take the fields in
// the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

// On the wire (ias): the item's id, then the names of its properties.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemRemovedProperties& item)
{
    argument.beginStructure();
    argument << item.id << item.names;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemRemovedProperties& item)
{
    argument.beginStructure();
    argument >> item.id >> item.names;
    argument.endStructure();
    return argument;
}

// On the wire (isvu). EventGroup receives an array of these.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event)
{
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event)
{
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}
namespace {

// Applies to property names and event names alike, counted in UTF-16 units.
constexpr qsizetype kMaxNameLength = 64;
constexpr qsizetype kMaxEventsPerCall = 64;

void registerTypes()
{
    // A function-local static runs its initialiser once, however many menu objects are
    // constructed.
    static const bool once = [] {
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItemProperties>();
        qDBusRegisterMetaType<DBusMenuItemPropertiesList>();
        qDBusRegisterMetaType<DBusMenuItemRemovedProperties>();
        qDBusRegisterMetaType<DBusMenuItemRemovedPropertiesList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        // A list of key combinations travels inside a property's variant, so no slot signature
        // mentions this type.
        qDBusRegisterMetaType<QList<QStringList>>();
        return true;
    }();
    Q_UNUSED(once);
}

} // namespace

DBusMenuObject::DBusMenuObject(DBusMenuExporter* exporter) : QObject(exporter), m_exporter(exporter)
{
    registerTypes();
    // Owned by this object as its child; Qt finds adaptors among an object's children when the
    // object is registered on the bus.
    new DBusMenuAdaptor(this);
}

QString DBusMenuObject::textDirection() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

uint DBusMenuObject::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                               lumrik::DBusMenuLayoutItem& layout)
{
    if (recursionDepth < -1 || recursionDepth > DBusMenuExporter::kMaxDepth ||
        !namesAreBounded(propertyNames))
        return refuse(QDBusError::InvalidArgs, QStringLiteral("depth or property names out of bounds"));
    if (!m_exporter->knows(parentId))
        return refuseUnknown(parentId);
    // -1 asks for the whole tree, which is still cut at kMaxDepth. Depth 0 gives the item alone, 1
    // adds its direct children with their own lists left empty.
    const int depth = recursionDepth < 0 ? DBusMenuExporter::kMaxDepth : recursionDepth;
    layout = build(parentId, depth, propertyNames);
    return m_exporter->m_revision;
}

QList<lumrik::DBusMenuItemProperties> DBusMenuObject::GetGroupProperties(const QList<int>& ids,
                                                                         const QStringList& propertyNames)
{
    if (ids.size() > DBusMenuExporter::kMaxIdsPerCall || !namesAreBounded(propertyNames)) {
        refuse(QDBusError::InvalidArgs, QStringLiteral("too many items or property names"));
        return {};
    }
    DBusMenuItemPropertiesList items;
    for (const int id : ids) {
        // One unknown id refuses the whole call and discards the items gathered so far, unlike the
        // two group calls below, which report bad ids beside the good ones.
        if (!m_exporter->knows(id)) {
            refuseUnknown(id);
            return {};
        }
        items.push_back({id, m_exporter->properties(id, propertyNames)});
    }
    return items;
}

QDBusVariant DBusMenuObject::GetProperty(int id, const QString& name)
{
    if (!m_exporter->knows(id)) {
        refuseUnknown(id);
        return {};
    }
    // Fetched unfiltered and then searched, so a name missing from the map gets an error rather
    // than an empty value.
    const QVariantMap properties = m_exporter->properties(id);
    const auto found = properties.constFind(name);
    if (found == properties.cend()) {
        refuse(QDBusError::InvalidArgs, QStringLiteral("no such property"));
        return {};
    }
    return QDBusVariant(*found);
}

void DBusMenuObject::Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp)
{
    Q_UNUSED(data);
    Q_UNUSED(timestamp);
    if (eventId.size() > kMaxNameLength) {
        refuse(QDBusError::InvalidArgs, QStringLiteral("event name too long"));
        return;
    }
    if (!m_exporter->knows(id)) {
        refuseUnknown(id);
        return;
    }
    // Other event names are accepted without effect, so a host that reports them gets no error.
    if (eventId == QLatin1String("clicked"))
        m_exporter->click(id);
}

QList<int> DBusMenuObject::EventGroup(const QList<lumrik::DBusMenuEvent>& events)
{
    if (events.size() > kMaxEventsPerCall) {
        refuse(QDBusError::InvalidArgs, QStringLiteral("too many events"));
        return {};
    }
    QList<int> idErrors;
    for (const DBusMenuEvent& event : events) {
        // Bad events do not stop the good ones: with item 3 known and 99 not, clicks on both
        // trigger 3 and return [99].
        if (!m_exporter->knows(event.id) || event.eventId.size() > kMaxNameLength)
            idErrors << event.id;
        else if (event.eventId == QLatin1String("clicked"))
            m_exporter->click(event.id);
    }
    // An error only when every event failed. idErrors gets one entry per failed event, repeated
    // ids included, so the sizes compare directly; an empty call succeeds.
    if (!events.isEmpty() && idErrors.size() == events.size())
        refuse(QDBusError::InvalidArgs, QStringLiteral("no event named a known item"));
    return idErrors;
}

bool DBusMenuObject::AboutToShow(int id)
{
    if (!m_exporter->knows(id)) {
        refuseUnknown(id);
        return false;
    }
    return m_exporter->aboutToShow(id);
}

QList<int> DBusMenuObject::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    if (ids.size() > DBusMenuExporter::kMaxIdsPerCall) {
        refuse(QDBusError::InvalidArgs, QStringLiteral("too many items"));
        return {};
    }
    QList<int> updatesNeeded;
    for (const int id : ids) {
        if (!m_exporter->knows(id))
            idErrors << id;
        else if (m_exporter->aboutToShow(id))
            updatesNeeded << id;
    }
    return updatesNeeded;
}

uint DBusMenuObject::refuse(QDBusError::ErrorType type, const QString& text)
{
    // Outside a bus call there is no message to answer. Within one, sendErrorReply marks the reply
    // as delayed, so Qt does not send the slot's return value after the error. The 0 lets
    // GetLayout refuse in a single return statement.
    if (calledFromDBus())
        sendErrorReply(type, text);
    return 0;
}

uint DBusMenuObject::refuseUnknown(int id)
{
    return refuse(QDBusError::InvalidArgs, QStringLiteral("unknown menu item %1").arg(id));
}

// Recursive, one level of submenu per step; depth falls by one each time, which bounds the
// recursion at kMaxDepth.
DBusMenuLayoutItem DBusMenuObject::build(int id, int depth, const QStringList& names)
{
    DBusMenuLayoutItem item{id, m_exporter->properties(id, names), {}};
    // Only an unfiltered map is the item's full state; recording a filtered one would make the
    // properties left out look unsent.
    if (names.isEmpty())
        m_exporter->m_sentProperties.insert(id, item.properties);
    QMenu* menu = m_exporter->menuOf(id);
    if (!menu || depth == 0)
        return item;
    m_exporter->watchMenu(menu);
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions)
        item.children.push_back(build(m_exporter->idFor(action), depth - 1, names));
    return item;
}

bool DBusMenuObject::namesAreBounded(const QStringList& names)
{
    // Checked first, so the scan below covers at most kMaxPropertyNames entries. An empty list
    // passes and means no filter.
    if (names.size() > DBusMenuExporter::kMaxPropertyNames)
        return false;
    return std::all_of(names.cbegin(), names.cend(),
                       [](const QString& name) { return name.size() <= kMaxNameLength; });
}

} // namespace lumrik
