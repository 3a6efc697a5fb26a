// Where KWin has the pointer, against a KWin of the test's own on a private bus: it loads and runs the
// script Lumrik hands it, as KWin 5 or 6 serves scripts, and calls back as the script would.
#include "platform/linux/KWinScriptPointer.h"

#include "support/CapturedLog.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusVirtualObject>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

using namespace lumrik;

namespace {

// Stands in for KWin on the private bus. As a virtual object on the root with SubPath it gets the
// calls for every path below in handleMessage, so script objects with a number in their path need
// no registration of their own. Tests read its public fields to see what was asked, and set silent
// or loaded to bring about a case. Calls are handled in the thread it lives in, so the event loop
// must run before a result can be seen.
class FakeKWin : public QDBusVirtualObject {
public:
    enum class Serves { KWin5, KWin6 };
    explicit FakeKWin(const QString& address, Serves serves = Serves::KWin5)
        : m_serves(serves), m_connection(QDBusConnection::connectToBus(address, QStringLiteral("fake-kwin")))
    {
        m_connection.registerVirtualObject(QStringLiteral("/"), this, QDBusConnection::SubPath);
    }
    // The connection name is shared by the whole process, and connectToBus returns the existing
    // connection for a name in use. Dropping it here lets the next FakeKWin connect to its own
    // bus.
    ~FakeKWin() override
    {
        m_connection.unregisterObject(QStringLiteral("/"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-kwin"));
    }
    // Kept out of the constructor so that a test can leave the name unowned, which to Lumrik is a
    // bus without KWin.
    bool claim() { return m_connection.registerService(QStringLiteral("org.kde.KWin")); }

    // What the running script does as the pointer moves: calls Lumrik back (from KWin, or from another
    // program's connection).
    void report(int x, int y, std::optional<QDBusConnection> from = {})
    {
        // Addressed to the connection that called loadScript, so a script must have been loaded
        // first. BlockWithGui keeps the event loop running during the wait: the receiver lives in
        // this same thread and could not answer a plain blocking call. Once this returns, a test
        // can check at once what was heard.
        QDBusMessage call = QDBusMessage::createMethodCall(lumrik, KWinScriptPointer::objectPath(),
                                                           KWinScriptPointer::interfaceName(),
                                                           QStringLiteral("pointerMoved"));
        call << x << y;
        (from ? *from : m_connection).call(call, QDBus::BlockWithGui, 5000);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Noted before the silent check, so that calls left without an answer are counted too.
        calls << message.member();
        // True tells Qt the message is dealt with, so no error goes back either and the caller
        // waits until its own deadline.
        if (silent)
            return true;
        const QList<QVariant> arguments = message.arguments();
        if (message.interface() == QLatin1String("org.kde.kwin.Scripting") &&
            message.path() == QLatin1String("/Scripting")) {
            const QString name = arguments.value(1).toString();
            if (message.member() == QLatin1String("loadScript")) {
                // A name already loaded is refused with -1 and keeps its old number; the caller
                // has to unload it first.
                if (loaded.contains(name))
                    return connection.send(message.createReply(-1));
                // The file is read during the call, so it must still exist when loadScript
                // arrives.
                QFile file(arguments.value(0).toString());
                if (!file.open(QIODevice::ReadOnly))
                    return connection.send(
                        message.createErrorReply(QDBusError::Failed, QStringLiteral("no file")));
                script = QString::fromUtf8(file.readAll());
                lumrik = message.service();
                // The number stored and the number replied are the same, since nextId grows only
                // afterwards: 0 for the first script, 1 for the next. None is used twice, so the
                // path of an unloaded script matches nothing later.
                loaded[name] = nextId;
                return connection.send(message.createReply(nextId++));
            }
            if (message.member() == QLatin1String("unloadScript")) {
                const QString unloaded = arguments.value(0).toString();
                const bool was = loaded.erase(unloaded) > 0;
                if (was && running == unloaded)
                    running.clear();
                return connection.send(message.createReply(was));
            }
        }
        if (message.interface() == QLatin1String("org.kde.kwin.Script") &&
            message.member() == QLatin1String("run")) {
            // Script 0 is served at /0 by KWin 5 and at /Scripting/Script0 by KWin 6. A run sent
            // to the other layout matches no loaded script and gets UnknownObject, which lets the
            // caller try the second path.
            const QString prefix =
                m_serves == Serves::KWin5 ? QStringLiteral("/") : QStringLiteral("/Scripting/Script");
            for (const auto& [name, id] : loaded)
                if (message.path() == prefix + QString::number(id)) {
                    running = name;
                    return connection.send(message.createReply());
                }
            return connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
                                         QStringLiteral("No such object")));
        }
        return false;
    }

    bool silent = false;
    QStringList calls;
    std::map<QString, int> loaded;
    QString running; // the name of the script that runs
    QString script;  // the text of the latest script loaded
    QString lumrik;  // the connection that loaded it

private:
    Serves m_serves;
    int nextId = 0;
    QDBusConnection m_connection;
};

// Members are destroyed in reverse order: the pointer first, then the fake KWin, and the bus both
// are connected to last.
struct KWinRig {
    test::PrivateBus bus{test::PrivateBus::Activation::None};
    std::optional<FakeKWin> kwin;
    std::optional<KWinScriptPointer> pointer;

    explicit KWinRig(FakeKWin::Serves serves = FakeKWin::Serves::KWin5, int deadlineMs = 5000)
    {
        kwin.emplace(bus.address(), serves);
        pointer.emplace(bus.connection(), deadlineMs);
    }
    bool runs()
    {
        // Both sides are awaited because the fake notes the script as running before its reply has
        // reached the pointer.
        return test::waitUntil([&] { return pointer->isRunning() && !kwin->running.isEmpty(); });
    }
};

} // namespace

TEST(KWinScriptPointer, RunsAScriptInKWinOnlyWhileWatchedAndHearsOnlyKWin)
{
    for (const auto serves : {FakeKWin::Serves::KWin5, FakeKWin::Serves::KWin6}) {
        SCOPED_TRACE(serves == FakeKWin::Serves::KWin5 ? "KWin 5" : "KWin 6");
        KWinRig rig(serves);
        ASSERT_TRUE(rig.bus.isReady());
        ASSERT_TRUE(rig.kwin->claim());
        QSignalSpy moved(&*rig.pointer, &CompositorPointer::moved);
        // Gives a call made too early the chance to arrive, without which the empty list would
        // prove little.
        QCoreApplication::processEvents();
        EXPECT_TRUE(rig.kwin->calls.isEmpty()) << "nothing is asked of KWin while nobody watches";

        rig.pointer->addWatcher();
        rig.pointer->addWatcher();
        ASSERT_TRUE(rig.runs());
        EXPECT_EQ(rig.kwin->calls.count(QStringLiteral("loadScript")), 1) << "two watchers share one script";
        EXPECT_EQ(rig.kwin->lumrik, rig.bus.connection().baseService());
        // The script follows the pointer and calls this connection back.
        EXPECT_TRUE(rig.kwin->script.contains(QStringLiteral("workspace.cursorPosChanged.connect(report)")));
        EXPECT_TRUE(rig.kwin->script.contains(
            QStringLiteral("callDBus(\"%1\", \"%2\", \"%3\", \"pointerMoved\", at.x, at.y, answered)")
                .arg(rig.bus.connection().baseService(), KWinScriptPointer::objectPath(),
                     KWinScriptPointer::interfaceName())));

        rig.kwin->report(960, 700);
        ASSERT_EQ(moved.count(), 1);
        EXPECT_EQ(moved.first().first().toPoint(), QPoint(960, 700));
        // Another program calling in is not heard.
        QDBusConnection stranger =
            QDBusConnection::connectToBus(rig.bus.address(), QStringLiteral("stranger"));
        // This comes from a connection that does not own org.kde.KWin. The point differs from the
        // last one, so the count stays at 1 because of the sender, not because nothing moved.
        rig.kwin->report(1, 1, stranger);
        QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
        EXPECT_EQ(moved.count(), 1);

        // One watcher left keeps it; the last one gone unloads it, and what still comes is not heard.
        rig.pointer->removeWatcher();
        EXPECT_TRUE(rig.pointer->isRunning());
        rig.pointer->removeWatcher();
        EXPECT_FALSE(rig.pointer->isRunning());
        // isRunning turns false at once, but the unload still has to travel to KWin as a message.
        ASSERT_TRUE(test::waitUntil([&] { return rig.kwin->loaded.empty(); }));
        rig.kwin->report(5, 5);
        EXPECT_EQ(moved.count(), 1);

        // Watched again: a fresh script.
        rig.pointer->addWatcher();
        ASSERT_TRUE(rig.runs());
        // The list of calls is not cleared in between, so 2 means one load for each time watching
        // began.
        EXPECT_EQ(rig.kwin->calls.count(QStringLiteral("loadScript")), 2);
        rig.pointer->removeWatcher();
        ASSERT_TRUE(test::waitUntil([&] { return rig.kwin->loaded.empty(); }));
    }
}

TEST(KWinScriptPointer, AScriptLeftByAnEarlierRunIsReplaced)
{
    KWinRig rig;
    ASSERT_TRUE(rig.bus.isReady());
    ASSERT_TRUE(rig.kwin->claim());
    // Numbers start at 0, so 99 can only be the leftover. The first loadScript gets -1,
    // unloadScript removes the entry, the second loadScript gets 0, run fails at
    // /Scripting/Script0 and succeeds at /0.
    rig.kwin->loaded[KWinScriptPointer::pluginName()] = 99;
    rig.pointer->addWatcher();
    ASSERT_TRUE(rig.runs());
    // run is asked where KWin 6 serves the script, then where KWin 5 does.
    EXPECT_EQ(rig.kwin->calls, QStringLiteral("loadScript unloadScript loadScript run run").split(u' '));
    EXPECT_NE(rig.kwin->loaded.at(KWinScriptPointer::pluginName()), 99);
    rig.pointer->removeWatcher();
}

TEST(KWinScriptPointer, NoKWinOrOneThatNeverAnswersIsToldOnceAndTriedAgainNextTime)
{
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "a KWin that never answers" : "no KWin");
        test::CapturedLog log("com.quorvanta.app.App");
        // The short deadline lets the unanswered call fail after 200 ms instead of the usual 5
        // seconds.
        KWinRig rig(FakeKWin::Serves::KWin5, 200);
        ASSERT_TRUE(rig.bus.isReady());
        if (present) {
            ASSERT_TRUE(rig.kwin->claim());
            rig.kwin->silent = true;
        }
        rig.pointer->addWatcher();
        ASSERT_TRUE(test::waitUntil([&] { return !log.shownLines().isEmpty(); }));
        EXPECT_FALSE(rig.pointer->isRunning());
        rig.pointer->removeWatcher();
        rig.pointer->addWatcher();
        // Only a KWin that is present can count calls: the second loadScript shows that an earlier
        // failure does not stop a new attempt.
        if (present)
            ASSERT_TRUE(
                test::waitUntil([&] { return rig.kwin->calls.count(QStringLiteral("loadScript")) == 2; }));
        rig.pointer->removeWatcher();
        QCoreApplication::processEvents();
        EXPECT_EQ(log.shownLines().size(), 1) << log.shownLines().join(u'\n').toStdString();
        if (present) {
            // Answering again, it runs the script.
            rig.kwin->silent = false;
            // The same pointer recovers without being made anew. Calls ignored while silent left
            // nothing in loaded, so this loadScript is not refused as a duplicate.
            rig.pointer->addWatcher();
            EXPECT_TRUE(rig.runs());
            rig.pointer->removeWatcher();
        }
    }
}
