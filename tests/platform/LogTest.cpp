/*
 * Checks the logging helpers: private text is hidden, outside text is escaped so it stays on one
 * line, and recent lines are kept in a bounded ring.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(Log, PrivateArgumentsAreRedactedAndTheRingIsBounded)
{
    EXPECT_EQ(log::priv(QStringLiteral("secret")), QStringLiteral("<private>"));
    // With room for three, appending 0 to 4 pushes out 0 and 1; the rest come back oldest first.
    log::LogRing ring(3);
    for (int i = 0; i < 5; ++i)
        ring.append(QString::number(i));
    EXPECT_EQ(ring.lines(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

TEST(Log, InstalledHandlerKeepsRecentLines)
{
    log::installMessageHandler();
    qCInfo(log::app) << "ring check";
    // The ring is shared by the whole process and may hold earlier lines, so only the last one is
    // checked.
    const QStringList lines = log::LogRing::shared().lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().contains(QStringLiteral("com.quorvanta.app.App")));
    EXPECT_TRUE(lines.last().contains(QStringLiteral("ring check")));
}

TEST(Log, OutsideTextCannotForgeALine)
{
    // The backslash is doubled too, so a typed \n stays distinct from an escaped line break.
    EXPECT_EQ(log::escaped(QStringLiteral("ok\nFAKE [warning] x\r\t\\ \x1b[31m")),
              QStringLiteral("ok\\nFAKE [warning] x\\r\\t\\\\ \\u001b[31m"));
    // U+2028 and U+0085 also count as line breaks in Unicode, while the printable é below passes
    // unchanged.
    EXPECT_EQ(log::escaped(QString(QChar(0x2028)) + QChar(0x85)), QStringLiteral("\\u2028\\u0085"));
    EXPECT_EQ(log::escaped(QByteArray("caf\xc3\xa9")), QStringLiteral("café"));
}
