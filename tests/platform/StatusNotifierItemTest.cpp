// The StatusNotifierItem and its exported menu against a watcher and a host of the test's own, each a
// connection of its own to a private bus.
#include "platform/linux/StatusNotifierItem.h"
#include "common/BrandAssets.h"
#include "platform/ui/DBusMenuExporter.h"
#include "support/PrivateBus.h"
#include "support/StatusNotifierPeers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

using namespace lumrik;

namespace {

// The exporter, the host's calls, the signal connections and the item's Menu property share this
// interface name and path, so a change to either has to reach them together.
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");
const QString kMenuPath = QStringLiteral("/MenuBar");

} // namespace

// Records the signals a host hears.
class HeardSignals : public QObject {
    Q_OBJECT
public:
    // Revisions in the order they arrive. A test clears the list before an action to tell that
    // action's signal from earlier ones.
    QList<uint> layoutRevisions;
    // Whole messages are kept because the first argument is an array of structures, which the test
    // unpacks by hand from its QDBusArgument.
    QList<QDBusMessage> propertyUpdates;
    int newIcons = 0;

public Q_SLOTS:
    // The slot signatures are matched as text by the SLOT() connections below, so the second
    // argument stays in the list although its value is not used.
    void layoutUpdated(uint revision, int) { layoutRevisions << revision; }
    void itemsPropertiesUpdated(const QDBusMessage& message) { propertyUpdates << message; }
    void newIcon() { ++newIcons; }
};

namespace {

// One event of an EventGroup call, as a host sends it.
struct HostEvent {
    int id = 0;
    QString eventId;
};

} // namespace

// The macro has to stand at global scope, which is why the anonymous namespace is closed before it
// and opened again after. The type must be declared before a list of events can travel in a
// QVariant.
Q_DECLARE_METATYPE(HostEvent)

namespace {

// Writes the structure the protocol gives an event: int, string, variant, unsigned int. The data
// and the timestamp are fixed at 0. The U suffix matters, since a plain 0 would be sent as a
// signed int and change the signature of the call.
QDBusArgument& operator<<(QDBusArgument& argument, const HostEvent& event)
{
    argument.beginStructure();
    argument << event.id << event.eventId << QDBusVariant(0) << 0U;
    argument.endStructure();
    return argument;
}

// Registration with QtDBus takes both operators, so the reading one is needed although the tests
// only send events. The data and timestamp are read into locals and dropped, because the fields of
// a structure must be taken in order.
const QDBusArgument& operator>>(const QDBusArgument& argument, HostEvent& event)
{
    argument.beginStructure();
    QDBusVariant data;
    uint timestamp = 0;
    argument >> event.id >> event.eventId >> data >> timestamp;
    argument.endStructure();
    return argument;
}

// A menu item as the host reads it from GetLayout.
struct Item {
    // The id 0 is the root of the menu, and the other ids are taken from a layout before they are
    // used in a call.
    int id = 0;
    QVariantMap properties;
    QList<Item> children;
    // An item sent without a label gives an empty string.
    QString label() const { return properties.value(QStringLiteral("label")).toString(); }
};

// Unpacks one node, which is an id, a property map and an array of children, and calls itself for
// the children. The begin and end calls must follow the nesting on the wire exactly, as the
// argument is a cursor that moves with each read.
Item readItem(const QDBusArgument& argument)
{
    Item item;
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        // A child comes wrapped in a variant. Its structure has no registered type, so the variant
        // holds another QDBusArgument, and that one is handed to the next level.
        QDBusVariant child;
        argument >> child;
        item.children << readItem(qvariant_cast<QDBusArgument>(child.variant()));
    }
    argument.endArray();
    argument.endStructure();
    return item;
}

// A menu like the status menu: a disabled title, a mnemonic and shortcut, a separator, a submenu with a
// checkable item, a hidden item.
struct MenuFixture {
    // Members are initialised in the order they are declared, so the menu must stay first. The
    // order of the additions is also the order of the layout: title 0, open 1, separator 2,
    // submenu 3, hidden 4, quit 5. The tests use these positions, so a new entry in between shifts
    // them.
    QMenu menu;
    QAction* title = menu.addAction(QStringLiteral("Lumrik"));
    QAction* open = menu.addAction(QStringLiteral("&Open Notch"));
    QAction* separator = menu.addSeparator();
    QMenu* submenu = menu.addMenu(QStringLiteral("Keep Awake"));
    // Added to the submenu, so it is a child of "Keep Awake" and not one of the root's six.
    QAction* indefinitely = submenu->addAction(QStringLiteral("Indefinitely"));
    QAction* hidden = menu.addAction(QStringLiteral("Check_for Updates"));
    QAction* quit = menu.addAction(QStringLiteral("Quit Lumrik"));

    MenuFixture()
    {
        title->setEnabled(false);
        // The two shortcuts take different ways to the host: this one, with Meta, ends up in the
        // label's text, while Ctrl+Q below is sent as the shortcut property.
        open->setShortcut(QKeySequence(Qt::META | Qt::ALT | Qt::Key_N));
        indefinitely->setCheckable(true);
        indefinitely->setChecked(true);
        hidden->setVisible(false);
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
};

// The order of the members is their order of construction, and the reverse is their order of
// destruction: the exporter needs the bus and the menu, so both come before it and outlive it.
struct MenuOnBus {
    test::PrivateBus bus;
    MenuFixture fixture;
    DBusMenuExporter exporter{bus.connection(), kMenuPath, &fixture.menu};
    test::TestHost host{bus.address()};
    // The unique name of the connection that exports the menu. The host can call it directly,
    // without a well-known name being claimed.
    QString service = bus.connection().baseService();

    QDBusMessage call(const QString& method, const QVariantList& arguments)
    {
        return host.call(service, kMenuPath, kMenuInterface, method, arguments);
    }
    // Asks for the tree below `parent`; a depth of -1 means all levels, and the empty list of
    // names means all properties. On a failed call the test is marked as failed and an empty Item
    // comes back, which has no children, so check their number before indexing.
    Item layout(int parent = 0, int depth = -1)
    {
        const QDBusMessage reply = call(QStringLiteral("GetLayout"), {parent, depth, QStringList()});
        // The reply carries the revision first and the tree second. The size is checked before
        // at(1), which must not be called with an index out of range.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
            ADD_FAILURE() << "GetLayout: " << reply.errorMessage().toStdString();
            return {};
        }
        return readItem(qvariant_cast<QDBusArgument>(reply.arguments().at(1)));
    }
    QDBusMessage click(int id)
    {
        // The arguments are the id, the event's name, its data in a variant and an unsigned
        // timestamp. The reply is returned unjudged, since some callers expect an error.
        return call(QStringLiteral("Event"),
                    {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QString())), 0U});
    }
};

} // namespace

TEST(StatusNotifierMenu, LayoutMirrorsTheMenu)
{
    MenuOnBus f;
    ASSERT_TRUE(f.bus.isReady());
    ASSERT_TRUE(f.exporter.isExported());
    const Item root = f.layout();
    EXPECT_EQ(root.id, 0);
    EXPECT_EQ(root.properties.value(QStringLiteral("children-display")), QStringLiteral("submenu"));
    // The separator and the hidden item count too: they stay in the layout and are marked by their
    // properties.
    ASSERT_EQ(root.children.size(), 6);
    const Item& title = root.children[0];
    EXPECT_EQ(title.label(), QStringLiteral("Lumrik"));
    EXPECT_EQ(title.properties.value(QStringLiteral("enabled")), false);
    const Item& open = root.children[1];
    // Qt's mnemonic becomes the protocol's; a shortcut with Meta is written as everywhere else, after a tab
    // (hosts would write the protocol's keys as they do, GTK's as Alt+Super+N).
    EXPECT_EQ(open.label(), QStringLiteral("_Open Notch\tMeta+Alt+N"));
    EXPECT_FALSE(open.properties.contains(QStringLiteral("shortcut")));
    const Item& quit = root.children[5];
    EXPECT_EQ(quit.label(), QStringLiteral("Quit Lumrik"));
    // The property is a list of key presses, each a list of modifiers followed by the key. Ctrl+Q
    // is one press, so the outer list has one entry, {"Control", "Q"}.
    QList<QStringList> keys;
    qvariant_cast<QDBusArgument>(quit.properties.value(QStringLiteral("shortcut"))) >> keys;
    EXPECT_EQ(keys, (QList<QStringList>{{QStringLiteral("Control"), QStringLiteral("Q")}}));
    // Punctuation by its key name, which hosts read (a bare "," was dropped).
    EXPECT_EQ(DBusMenuExporter::shortcutKeys(QKeySequence(Qt::CTRL | Qt::Key_Comma)),
              (QList<QStringList>{{QStringLiteral("Control"), QStringLiteral("comma")}}));
    EXPECT_FALSE(open.properties.contains(QStringLiteral("enabled"))) << "defaults are left out";
    EXPECT_EQ(root.children[2].properties.value(QStringLiteral("type")), QStringLiteral("separator"));

    const Item& keepAwake = root.children[3];
    EXPECT_EQ(keepAwake.label(), QStringLiteral("Keep Awake"));
    EXPECT_EQ(keepAwake.properties.value(QStringLiteral("children-display")), QStringLiteral("submenu"));
    ASSERT_EQ(keepAwake.children.size(), 1);
    const Item& checked = keepAwake.children[0];
    EXPECT_EQ(checked.label(), QStringLiteral("Indefinitely"));
    EXPECT_EQ(checked.properties.value(QStringLiteral("toggle-type")), QStringLiteral("checkmark"));
    EXPECT_EQ(checked.properties.value(QStringLiteral("toggle-state")), 1);

    EXPECT_EQ(root.children[4].label(), QStringLiteral("Check__for Updates")) << "a plain _ is doubled";
    EXPECT_EQ(root.children[4].properties.value(QStringLiteral("visible")), false);
    // The id the exporter gives for an action is the one the host read, so both sides name the
    // same item.
    EXPECT_EQ(f.exporter.idOf(f.fixture.quit), root.children[5].id);

    // A depth of one gives the submenu's item without its children; a subtree starts at its parent.
    EXPECT_TRUE(f.layout(0, 1).children[3].children.isEmpty());
    EXPECT_EQ(f.layout(keepAwake.id).children.size(), 1);
    // This checks that a list of ids with a filter on names is answered; the content of the answer
    // is not compared.
    const QDBusMessage some =
        f.call(QStringLiteral("GetGroupProperties"),
               {QVariant::fromValue(QList<int>{open.id, checked.id}), QStringList{QStringLiteral("label")}});
    EXPECT_EQ(some.type(), QDBusMessage::ReplyMessage) << some.errorMessage().toStdString();
}

TEST(StatusNotifierMenu, ClickedTriggersTheAction)
{
    MenuOnBus f;
    ASSERT_TRUE(f.bus.isReady());
    // The spies are set up before the first click, as they count from their creation on.
    QSignalSpy opened(f.fixture.open, &QAction::triggered);
    QSignalSpy disabled(f.fixture.title, &QAction::triggered);
    const Item root = f.layout();
    ASSERT_EQ(root.children.size(), 6);
    EXPECT_EQ(f.click(root.children[1].id).type(), QDBusMessage::ReplyMessage);
    // The count is waited for, not read straight after the reply, so the action may run later than
    // the answer to the host.
    EXPECT_TRUE(test::waitUntil([&] { return opened.count() == 1; }));
    // The fixture starts with this item checked, so one click has to leave it unchecked.
    EXPECT_EQ(f.click(root.children[3].children[0].id).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(test::waitUntil([&] { return !f.fixture.indefinitely->isChecked(); })) << "a click toggles";
    f.click(root.children[0].id);
    // Gives a trigger that was queued the chance to run, so that the count of 0 below means
    // something.
    QCoreApplication::processEvents();
    EXPECT_EQ(disabled.count(), 0) << "a disabled item does nothing";

    // Several events in one call: the known ones run, the unknown ones come back as errors.
    qDBusRegisterMetaType<HostEvent>();
    // The event and the list of events both have to be registered before the call, or QtDBus
    // cannot write the argument.
    qDBusRegisterMetaType<QList<HostEvent>>();
    // The id 9999 belongs to no item here. The call as a whole still succeeds: the answer lists
    // {9999}, and the first event takes the count of "open" from 1 to 2.
    const QList<HostEvent> events{{root.children[1].id, QStringLiteral("clicked")},
                                  {9999, QStringLiteral("clicked")}};
    const QDBusMessage group = f.call(QStringLiteral("EventGroup"), {QVariant::fromValue(events)});
    ASSERT_EQ(group.type(), QDBusMessage::ReplyMessage) << group.errorMessage().toStdString();
    QList<int> idErrors;
    qvariant_cast<QDBusArgument>(group.arguments().value(0)) >> idErrors;
    EXPECT_EQ(idErrors, QList<int>{9999});
    EXPECT_TRUE(test::waitUntil([&] { return opened.count() == 2; }));
}

TEST(StatusNotifierMenu, ChangesReachTheHost)
{
    MenuOnBus f;
    ASSERT_TRUE(f.bus.isReady());
    HeardSignals heard;
    // Both connections are made before the text changes, since a signal sent earlier would not be
    // heard.
    ASSERT_TRUE(f.host.bus().connect(f.service, kMenuPath, kMenuInterface, QStringLiteral("LayoutUpdated"),
                                     &heard, SLOT(layoutUpdated(uint, int))));
    ASSERT_TRUE(f.host.bus().connect(f.service, kMenuPath, kMenuInterface,
                                     QStringLiteral("ItemsPropertiesUpdated"), &heard,
                                     SLOT(itemsPropertiesUpdated(QDBusMessage))));
    const Item before = f.layout();
    ASSERT_EQ(before.children.size(), 6);
    // Taken before the change, so that the revision announced afterwards can be shown to be
    // greater.
    const uint revision = f.exporter.revision();

    f.fixture.open->setText(QStringLiteral("&Close Notch"));
    ASSERT_TRUE(test::waitUntil(
        [&] { return !heard.layoutRevisions.isEmpty() && !heard.propertyUpdates.isEmpty(); }));
    EXPECT_GT(heard.layoutRevisions.last(), revision);
    const auto updated = qvariant_cast<QDBusArgument>(heard.propertyUpdates.first().arguments().value(0));
    int changedId = 0;
    QVariantMap changed;
    // Enters the array and its first structure and reads that one alone. The cursor is not used
    // again, so the array and the structure are left open.
    updated.beginArray();
    updated.beginStructure();
    updated >> changedId >> changed;
    EXPECT_EQ(changedId, before.children[1].id);
    EXPECT_EQ(changed.value(QStringLiteral("label")), QStringLiteral("_Close Notch\tMeta+Alt+N"));
    EXPECT_EQ(f.layout().children[1].label(), QStringLiteral("_Close Notch\tMeta+Alt+N"));

    // The menu filled afresh as it opens: the old items are gone, and their ids answer with an error.
    QObject::connect(&f.fixture.menu, &QMenu::aboutToShow, &f.fixture.menu, [&f] {
        // Clearing deletes the actions the menu owns, so the fixture's pointers such as `open` and
        // `quit` must not be used after this. The rest of the test works with the copies in
        // `before` and `after`.
        f.fixture.menu.clear();
        f.fixture.menu.addAction(QStringLiteral("Settings…"));
    });
    // Drops the revisions announced for the new text, so the wait below is met by a signal that
    // came after this point.
    heard.layoutRevisions.clear();
    const QDBusMessage shown = f.call(QStringLiteral("AboutToShow"), {0});
    ASSERT_EQ(shown.type(), QDBusMessage::ReplyMessage) << shown.errorMessage().toStdString();
    EXPECT_EQ(shown.arguments().value(0), true) << "the host must read the layout again";
    EXPECT_TRUE(test::waitUntil([&] { return !heard.layoutRevisions.isEmpty(); }));
    const Item after = f.layout();
    ASSERT_EQ(after.children.size(), 1);
    EXPECT_EQ(after.children[0].label(), QStringLiteral("Settings…"));
    // The id was the "Quit" item's. An error shows that it was not passed on to the new entry,
    // where an old click would have triggered the wrong action.
    EXPECT_EQ(f.click(before.children[5].id).type(), QDBusMessage::ErrorMessage);
}

TEST(StatusNotifierMenu, HostileCallsAreRefused)
{
    MenuOnBus f;
    ASSERT_TRUE(f.bus.isReady());
    QStringList manyNames;
    for (int i = 0; i < 1000; ++i)
        manyNames << QStringLiteral("label");
    // Parentheses give 100000 entries with the value 1; braces would make a list of two numbers.
    QList<int> manyIds(100000, 1);
    // Each case is one call that must be answered with an error. A depth of -1 is valid elsewhere,
    // but -7 is not. One unknown id refuses a whole GetGroupProperties call, unlike EventGroup,
    // which reports unknown ids and runs the rest.
    const struct {
        const char* what;
        QString method;
        QVariantList arguments;
    } cases[] = {
        {"a huge depth", QStringLiteral("GetLayout"), {0, 1 << 30, QStringList()}},
        {"a negative depth", QStringLiteral("GetLayout"), {0, -7, QStringList()}},
        {"an unknown parent", QStringLiteral("GetLayout"), {4242, -1, QStringList()}},
        {"too many property names", QStringLiteral("GetLayout"), {0, -1, manyNames}},
        {"an unknown item's properties",
         QStringLiteral("GetGroupProperties"),
         {QVariant::fromValue(QList<int>{1, -3}), QStringList()}},
        {"too many items",
         QStringLiteral("GetGroupProperties"),
         {QVariant::fromValue(manyIds), QStringList()}},
        {"an unknown property", QStringLiteral("GetProperty"), {1, QStringLiteral("no-such-thing")}},
        {"a click on an unknown item",
         QStringLiteral("Event"),
         {99999, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0U}},
        {"a huge event name",
         QStringLiteral("Event"),
         {1, QString(100000, QLatin1Char('x')), QVariant::fromValue(QDBusVariant(0)), 0U}},
        {"opening an unknown item", QStringLiteral("AboutToShow"), {-5}},
    };
    // A failed expectation does not end the loop, so the remaining cases are still tried and named
    // by `what`.
    for (const auto& c : cases) {
        const QDBusMessage reply = f.call(c.method, c.arguments);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.what;
    }
    EXPECT_EQ(f.layout().children.size(), 6) << "the menu still answers";
}

namespace {

// The item is null until make() is called, which lets a test decide whether a watcher is on the
// bus first. It is declared after the bus, the folder and the exporter, so it goes before them.
struct ItemOnBus {
    test::PrivateBus bus;
    QTemporaryDir folder;
    MenuFixture fixture;
    DBusMenuExporter exporter{bus.connection(), kMenuPath, &fixture.menu};
    std::unique_ptr<StatusNotifierItem> item;
    test::TestHost host{bus.address()};

    void make()
    {
        // Two pixels with different values show the order of the bytes: half-transparent red on
        // the left, opaque blue on the right.
        QImage drawn(2, 1, QImage::Format_ARGB32);
        drawn.setPixel(0, 0, 0x80ff0000U);
        drawn.setPixel(1, 0, 0xff0000ffU);
        const QString iconName = QStringLiteral("lumrik-status-symbolic");
        // The icon's file is written under the same folder and name that the item is then given,
        // so a host can find it from the item's properties.
        StatusNotifierItem::installThemeIcon(folder.path(), iconName, BrandAssets::menuBarSymbolicIcon());
        item = std::make_unique<StatusNotifierItem>(bus.connection(),
                                                    StatusNotifierItem::Appearance{QStringLiteral("lumrik"),
                                                                                   QStringLiteral("Lumrik"),
                                                                                   iconName,
                                                                                   folder.path(),
                                                                                   {drawn},
                                                                                   QStringLiteral("Lumrik")},
                                                    kMenuPath);
    }
};

} // namespace

TEST(StatusNotifierItem, RegistersAndPublishesASymbolicIcon)
{
    ItemOnBus f;
    ASSERT_TRUE(f.bus.isReady());
    // Created before the item starts, so that the first registration finds a watcher.
    test::TestWatcher watcher(f.bus.address());
    f.make();
    QSignalSpy registered(f.item.get(), &StatusNotifierItem::registered);
    f.item->start();
    ASSERT_TRUE(test::waitUntil([&] { return registered.count() == 1; }));
    EXPECT_TRUE(f.item->isRegistered());
    const QString service = f.item->serviceName();
    EXPECT_EQ(watcher.items, QStringList{service});
    // The name holds the process id, for example "org.kde.StatusNotifierItem-4321-" for process
    // 4321. What follows the last dash is left open here.
    EXPECT_TRUE(service.startsWith(
        QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid())));

    EXPECT_EQ(f.host.itemProperty(service, QStringLiteral("Category")), QStringLiteral("ApplicationStatus"));
    EXPECT_EQ(f.host.itemProperty(service, QStringLiteral("Id")), QStringLiteral("lumrik"));
    EXPECT_EQ(f.host.itemProperty(service, QStringLiteral("Status")), QStringLiteral("Active"));
    EXPECT_EQ(f.host.itemProperty(service, QStringLiteral("ItemIsMenu")), false);
    EXPECT_EQ(qvariant_cast<QDBusObjectPath>(f.host.itemProperty(service, QStringLiteral("Menu"))).path(),
              kMenuPath);
    const QString iconName = f.host.itemProperty(service, QStringLiteral("IconName")).toString();
    EXPECT_TRUE(iconName.endsWith(QStringLiteral("-symbolic"))) << iconName.toStdString();
    const QString themePath = f.host.itemProperty(service, QStringLiteral("IconThemePath")).toString();
    // The path is put together as a host would do it from IconThemePath and IconName, so it checks
    // that both properties lead to the installed file.
    QFile icon(themePath + QStringLiteral("/hicolor/scalable/apps/") + iconName + QStringLiteral(".svg"));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly)) << icon.fileName().toStdString();
    const QByteArray svg = icon.readAll();
    EXPECT_TRUE(svg.contains("fill=\"currentColor\"") && svg.contains("#bebebe")) << "a shape hosts recolour";
    EXPECT_FALSE(QImage::fromData(svg).isNull()) << "the file draws";

    // The pixmap: width, height and ARGB in network byte order.
    const auto pixmaps =
        qvariant_cast<QDBusArgument>(f.host.itemProperty(service, QStringLiteral("IconPixmap")));
    int width = 0, height = 0;
    QByteArray bytes;
    // The property is an array of structures with width, height and bytes; the first is read, as
    // one image was given.
    pixmaps.beginArray();
    pixmaps.beginStructure();
    pixmaps >> width >> height >> bytes;
    pixmaps.endStructure();
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    // 0x80ff0000 becomes 80 ff 00 00 and 0xff0000ff becomes ff 00 00 ff, alpha first whatever the
    // byte order of the machine.
    EXPECT_EQ(bytes, QByteArray::fromHex("80ff0000ff0000ff"));

    // The host's clicks come through with the pointer.
    QSignalSpy activated(f.item.get(), &StatusNotifierItem::activateRequested);
    f.host.call(service, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
                QStringLiteral("Activate"), {15, 7});
    // There is no wait here: the signal is expected to have been emitted by the time the host's
    // call returns.
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.first().first().toPoint(), QPoint(15, 7));

    // A new drawing is announced, and hosts read it afresh.
    HeardSignals heard;
    ASSERT_TRUE(f.host.bus().connect(service, QStringLiteral("/StatusNotifierItem"),
                                     QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("NewIcon"),
                                     &heard, SLOT(newIcon())));
    // No file is installed under this name and no image is given; the test looks at the
    // announcement and the name that hosts then read.
    f.item->setIcon(QStringLiteral("lumrik-busy-symbolic"), {});
    ASSERT_TRUE(test::waitUntil([&] { return heard.newIcons == 1; }));
    EXPECT_EQ(f.host.itemProperty(service, QStringLiteral("IconName")),
              QStringLiteral("lumrik-busy-symbolic"));
}

TEST(StatusNotifierItem, FollowsTheWatcher)
{
    ItemOnBus f;
    ASSERT_TRUE(f.bus.isReady());
    f.make();
    // The two counts run on through the whole test and are not reset, so each stage expects one
    // more than the last. A new stage in the middle changes the numbers after it.
    QSignalSpy registered(f.item.get(), &StatusNotifierItem::registered);
    QSignalSpy unavailable(f.item.get(), &StatusNotifierItem::unavailable);
    f.item->start();
    ASSERT_TRUE(test::waitUntil([&] { return unavailable.count() == 1; })) << "no watcher runs";
    EXPECT_FALSE(f.item->isRegistered());

    // The item is not started again here or later: it must notice by itself that a watcher has
    // come.
    auto watcher = std::make_unique<test::TestWatcher>(f.bus.address());
    ASSERT_TRUE(test::waitUntil([&] { return registered.count() == 1; })) << "a watcher that starts takes it";
    EXPECT_EQ(watcher->items, QStringList{f.item->serviceName()});

    // A restart: the old watcher goes, a new one comes and gets the item again.
    watcher.reset();
    ASSERT_TRUE(test::waitUntil([&] { return unavailable.count() == 2; }));
    EXPECT_FALSE(f.item->isRegistered());
    // The new watcher starts with a list of its own, so finding the item in it shows that the item
    // registered again.
    watcher = std::make_unique<test::TestWatcher>(f.bus.address());
    ASSERT_TRUE(test::waitUntil([&] { return registered.count() == 2; }));
    EXPECT_EQ(watcher->items, QStringList{f.item->serviceName()});
    EXPECT_TRUE(f.item->isRegistered());

    // A watcher with no host shows nothing: the item waits for the host.
    watcher.reset();
    ASSERT_TRUE(test::waitUntil([&] { return unavailable.count() == 3; }));
    // The second argument makes a watcher that reports no host until addHost() is called.
    watcher = std::make_unique<test::TestWatcher>(f.bus.address(), false);
    ASSERT_TRUE(test::waitUntil([&] { return unavailable.count() == 4; })) << "no host yet";
    // The item is in the watcher's list and still does not count as registered, as that also takes
    // a host. The host's arrival alone must then bring the third `registered`, with the same
    // watcher.
    EXPECT_EQ(watcher->items.size(), 1);
    EXPECT_FALSE(f.item->isRegistered());
    watcher->addHost();
    ASSERT_TRUE(test::waitUntil([&] { return registered.count() == 3; }));
    EXPECT_TRUE(f.item->isRegistered());
}

#include "StatusNotifierItemTest.moc"
