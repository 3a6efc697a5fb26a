// Where sway's bars stand, from sway's answers, and the framing of its messages.
#include "platform/linux/SwayTopPanels.h"

#include "platform/Clock.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

using namespace lumrik;
using Strut = TopPanels::Strut;

namespace {
QByteArray output(const char* name, int x, int y, int w, int h, bool active = true)
{
    return QStringLiteral(
               R"({"name":"%1","active":%2,"current_workspace":"1","rect":{"x":%3,"y":%4,"width":%5,"height":%6}})")
        .arg(QLatin1String(name))
        .arg(QLatin1String(active ? "true" : "false"))
        .arg(x)
        .arg(y)
        .arg(w)
        .arg(h)
        .toUtf8();
}
QByteArray workspace(const char* output, bool visible, int x, int y, int w, int h)
{
    return QStringLiteral(
               R"({"name":"1","output":"%1","visible":%2,"rect":{"x":%3,"y":%4,"width":%5,"height":%6}})")
        .arg(QLatin1String(output))
        .arg(QLatin1String(visible ? "true" : "false"))
        .arg(x)
        .arg(y)
        .arg(w)
        .arg(h)
        .toUtf8();
}
QByteArray list(std::initializer_list<QByteArray> items)
{
    QByteArrayList all(items);
    return "[" + all.join(',') + "]";
}
} // namespace

TEST(SwayTopPanels, BarsFromOutputsAndWorkspaces)
{
    const QByteArray one = list({output("HEADLESS-1", 0, 0, 1920, 1080)});
    const QByteArray two = list({output("DP-1", 0, 0, 1920, 1080), output("DP-2", 1920, 0, 2560, 1440)});
    struct Case {
        const char* name;
        QByteArray outputs;
        QByteArray workspaces;
        QList<Strut> expected;
    };
    const Case cases[] = {
        {"a bar across the top",
         one,
         list({workspace("HEADLESS-1", true, 0, 24, 1920, 1056)}),
         {{24, 0, 1919}}},
        {"no bar", one, list({workspace("HEADLESS-1", true, 0, 0, 1920, 1080)}), {}},
        {"a bar at the bottom", one, list({workspace("HEADLESS-1", true, 0, 0, 1920, 1050)}), {}},
        {"the hidden workspace does not count",
         one,
         list({workspace("HEADLESS-1", false, 0, 40, 1920, 1040),
               workspace("HEADLESS-1", true, 0, 0, 1920, 1080)}),
         {}},
        {"a bar on the second output only",
         two,
         list({workspace("DP-1", true, 0, 0, 1920, 1080), workspace("DP-2", true, 1920, 30, 2560, 1410)}),
         {{30, 1920, 4479}}},
        {"a switched-off output",
         list({output("DP-1", 0, 0, 1920, 1080, false)}),
         list({workspace("DP-1", true, 0, 24, 1920, 1056)}),
         {}},
        {"not JSON", "i3-ipc", list({workspace("HEADLESS-1", true, 0, 24, 1920, 1056)}), {}},
        {"an object where a list belongs", one, R"({"rect":{"y":24}})", {}},
        {"a workspace lower than its output",
         one,
         list({workspace("HEADLESS-1", true, 0, 2000, 1920, 10)}),
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwayTopPanels::strutsFrom(c.outputs, c.workspaces), c.expected) << c.name;
}

TEST(SwayTopPanels, MessagesAreTakenWholeAndInOrder)
{
    QByteArray stream = SwayTopPanels::message(3, "[1]") + SwayTopPanels::message(0x80000000u, "{}");
    bool broken = false;
    // Not yet whole: nothing is taken and nothing is lost.
    QByteArray part = stream.left(10);
    EXPECT_FALSE(SwayTopPanels::takeMessage(part, broken));
    EXPECT_FALSE(broken);
    EXPECT_EQ(part.size(), 10);

    auto first = SwayTopPanels::takeMessage(stream, broken);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, 3u);
    EXPECT_EQ(first->payload, "[1]");
    auto second = SwayTopPanels::takeMessage(stream, broken);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->type, 0x80000000u);
    EXPECT_EQ(second->payload, "{}");
    EXPECT_TRUE(stream.isEmpty());
    EXPECT_FALSE(SwayTopPanels::takeMessage(stream, broken));
    EXPECT_FALSE(broken);
}

TEST(SwayTopPanels, ForeignOrOversizedMessagesAreRefused)
{
    bool broken = false;
    QByteArray foreign("HTTP/1.1 200 OK\r\n\r\n");
    EXPECT_FALSE(SwayTopPanels::takeMessage(foreign, broken));
    EXPECT_TRUE(broken);

    QByteArray shortForeign("i3x");
    EXPECT_FALSE(SwayTopPanels::takeMessage(shortForeign, broken));
    EXPECT_TRUE(broken);

    // A header that announces a payload far beyond any desktop's answer is not waited for.
    QByteArray huge = SwayTopPanels::message(1);
    const quint32 length = 0x7fffffff;
    std::memcpy(huge.data() + 6, &length, sizeof length);
    EXPECT_FALSE(SwayTopPanels::takeMessage(huge, broken));
    EXPECT_TRUE(broken);
}

namespace {

// sway's IPC socket as sway 1.7 serves it: the outputs and workspaces the test sets, events to the clients
// subscribed to them. A subscription that names a type sway 1.7 does not know ("output") is refused, and
// the types after it are not subscribed.
class FakeSway {
public:
    static constexpr quint32 kWorkspaceEvent = 0x80000000u;
    static constexpr quint32 kBarConfigEvent = 0x80000004u;

    FakeSway()
    {
        QObject::connect(&server, &QLocalServer::newConnection, [this] {
            while (QLocalSocket* socket = server.nextPendingConnection()) {
                auto client = std::make_shared<Client>();
                client->socket = socket;
                clients.push_back(client);
                QObject::connect(socket, &QLocalSocket::readyRead, [this, client] { read(*client); });
            }
        });
        server.listen(folder.filePath(QStringLiteral("sway.sock")));
    }
    QString path() const { return server.fullServerName(); }

    // One output with swaybar at the top, `bar` pixels high (0: none shown).
    void setBar(int bar)
    {
        outputs = list({output("HEADLESS-1", 0, 0, 1920, 1080)});
        workspaces = list({workspace("HEADLESS-1", true, 0, bar, 1920, 1080 - bar)});
    }
    void send(quint32 type, const char* name, const QByteArray& payload)
    {
        for (const auto& client : clients)
            if (client->events.contains(QLatin1String(name)))
                client->socket->write(SwayTopPanels::message(type, payload));
    }
    int subscribers(const char* name) const
    {
        return int(std::count_if(clients.begin(), clients.end(),
                                 [name](const auto& c) { return c->events.contains(QLatin1String(name)); }));
    }

    QByteArray outputs;
    QByteArray workspaces;

private:
    struct Client {
        QLocalSocket* socket = nullptr;
        QByteArray buffer;
        QSet<QString> events;
    };
    void read(Client& client)
    {
        client.buffer += client.socket->readAll();
        bool broken = false;
        while (auto message = SwayTopPanels::takeMessage(client.buffer, broken)) {
            if (message->type == 1)
                client.socket->write(SwayTopPanels::message(1, workspaces));
            else if (message->type == 3)
                client.socket->write(SwayTopPanels::message(3, outputs));
            else if (message->type == 2)
                subscribe(client, message->payload);
        }
    }
    void subscribe(Client& client, const QByteArray& payload)
    {
        static const QStringList known{QStringLiteral("workspace"), QStringLiteral("mode"),
                                       QStringLiteral("window"),    QStringLiteral("barconfig_update"),
                                       QStringLiteral("binding"),   QStringLiteral("shutdown"),
                                       QStringLiteral("tick"),      QStringLiteral("bar_state_update"),
                                       QStringLiteral("input")};
        for (const QJsonValue& type : QJsonDocument::fromJson(payload).array()) {
            if (!known.contains(type.toString())) {
                client.socket->write(SwayTopPanels::message(2, R"({"success": false})"));
                return;
            }
            client.events.insert(type.toString());
        }
        client.socket->write(SwayTopPanels::message(2, R"({"success": true})"));
    }

    QTemporaryDir folder;
    QLocalServer server;
    std::vector<std::shared_ptr<Client>> clients;
};

} // namespace

namespace {

// sway with a bar 23 pixels high at the top, and its bars as read with a manual scheduler.
struct SwayWithBar {
    FakeSway sway;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::optional<SwayTopPanels> panels;

    SwayWithBar()
    {
        sway.setBar(23);
        panels.emplace(sway.path(), scheduler);
    }
    // The bars read keep `bar` pixels at the top (0: none).
    bool keeps(int bar) const
    {
        return panels->struts() == (bar > 0 ? QList<Strut>{{bar, 0, 1919}} : QList<Strut>{});
    }
};

} // namespace

// A bar hidden or shown (`swaymsg bar mode invisible`, `bar mode dock`): sway tells of it with a bar event
// alone, and the space the bar keeps follows.
TEST(SwayTopPanels, ABarHiddenOrShownIsFollowed)
{
    SwayWithBar rig;
    ASSERT_TRUE(test::waitUntil([&] { return rig.keeps(23); }));
    ASSERT_TRUE(test::waitUntil([&] { return rig.sway.subscribers("barconfig_update") == 1; }))
        << "one type sway does not know loses none of the others";

    rig.sway.setBar(0);
    rig.sway.send(FakeSway::kBarConfigEvent, "barconfig_update", R"({"id":"bar-0","mode":"invisible"})");
    EXPECT_TRUE(test::waitUntil([&] { return rig.keeps(0); })) << "the hidden bar keeps no space";
    rig.sway.setBar(23);
    rig.sway.send(FakeSway::kBarConfigEvent, "barconfig_update", R"({"id":"bar-0","mode":"dock"})");
    EXPECT_TRUE(test::waitUntil([&] { return rig.keeps(23); }));
}

// `swaymsg reload` ends swaybar and starts it again: sway tells of the reload while the bar is gone, and of
// nothing when the new one takes its place a moment later (an output added gets its bar the same way). The
// space it keeps is read again a few times after each event, and then no more.
TEST(SwayTopPanels, TheBarThatComesBackAfterAReloadIsFollowed)
{
    SwayWithBar rig;
    ASSERT_TRUE(test::waitUntil([&] { return rig.keeps(23); }));
    ASSERT_TRUE(test::waitUntil([&] { return rig.sway.subscribers("workspace") == 1; }));
    rig.scheduler.advance(60);
    EXPECT_EQ(rig.scheduler.pendingCount(), 0) << "nothing runs between events";

    rig.sway.setBar(0);
    rig.sway.send(FakeSway::kWorkspaceEvent, "workspace", R"({"change":"reload"})");
    ASSERT_TRUE(test::waitUntil([&] { return rig.keeps(0); }));
    // The new bar shows a second later, and sway says nothing.
    rig.sway.setBar(23);
    rig.scheduler.advance(1);
    EXPECT_TRUE(test::waitUntil([&] { return rig.keeps(23); }));
    rig.scheduler.advance(60);
    EXPECT_EQ(rig.scheduler.pendingCount(), 0) << "the reads after an event end";
}
