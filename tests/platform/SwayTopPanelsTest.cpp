// Where sway's bars stand, from sway's answers, and the framing of its messages.
#include "platform/linux/SwayTopPanels.h"

#include <gtest/gtest.h>

#include <cstring>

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
