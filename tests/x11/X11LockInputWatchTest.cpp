// Runs on a real X server (Xvfb): keys and pointer moves sent with XTEST through xdotool arrive as XInput 2
// raw events and reset the MIT-SCREEN-SAVER idle time.
#include "platform/linux/X11LockInputWatch.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

using namespace lumrik;

namespace {

void xdotool(const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

} // namespace

TEST(X11LockInputWatchOnX, KeysAndControlWhileWatchingOnly)
{
    X11LockInputWatch watch;
    int keys = 0;
    QList<int> modifiers;
    QObject::connect(&watch, &LockInputWatch::keyPressed, [&] { ++keys; });
    QObject::connect(&watch, &LockInputWatch::modifiersChanged, [&](int mask) { modifiers << mask; });

    // Not watching: nothing arrives.
    xdotool({QStringLiteral("key"), QStringLiteral("a")});
    QCoreApplication::processEvents();
    watch.setWatching(true);
    ASSERT_TRUE(watch.isWatching());
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl")});
    ASSERT_TRUE(test::waitUntil([&] { return modifiers.size() >= 2; }));
    EXPECT_EQ(modifiers, (QList<int>{LockInputWatch::control, 0}));
    EXPECT_EQ(keys, 0);

    modifiers.clear();
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+b")});
    ASSERT_TRUE(test::waitUntil([&] { return keys == 1 && modifiers.size() >= 4; }));
    EXPECT_EQ(modifiers.first(), LockInputWatch::control);
    EXPECT_EQ(modifiers[1], LockInputWatch::control | LockInputWatch::otherModifier);
    EXPECT_EQ(modifiers.last(), 0);

    watch.setWatching(false);
    xdotool({QStringLiteral("key"), QStringLiteral("c")});
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl")});
    // A round trip later, nothing more came.
    QCoreApplication::processEvents();
    EXPECT_EQ(keys, 1);
}

TEST(X11LockInputWatchOnX, IdleTimeRestartsWithInput)
{
    X11LockInputWatch watch;
    xdotool({QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("10")});
    const auto justMoved = watch.idleSeconds();
    ASSERT_TRUE(justMoved.has_value());
    // The idle time grows until the next input, then starts again.
    ASSERT_TRUE(test::waitUntil([&] { return watch.idleSeconds().value_or(0) >= 0.3; }));
    xdotool({QStringLiteral("mousemove"), QStringLiteral("40"), QStringLiteral("40")});
    EXPECT_LT(watch.idleSeconds().value_or(99), 0.3);
}
