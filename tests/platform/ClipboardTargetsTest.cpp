#include "platform/linux/ClipboardTargets.h"

#include <gtest/gtest.h>

using namespace lumrik;
using PutBacks = ClipboardTargets::PutBacks;

// A copy that takes the emptied clipboard at once is the copy before put back (by the desktop's clipboard
// keeper); one that comes later, or replaces a copy still there, is a new copy.
TEST(ClipboardPutBacks, ACopyRightAfterTheClipboardWentEmptyPutsBackTheOneBefore)
{
    const QString vault = QStringLiteral("xterm KeePassXC");
    const struct {
        const char* what;
        quint32 emptiedAt;
        quint32 copiedAt;
        bool putBack;
    } cases[] = {
        {"at once", 5000, 5002, true},
        {"at the end of the wait", 5000, 5000 + PutBacks::kWindowMs, true},
        {"after it", 5000, 5001 + PutBacks::kWindowMs, false},
        {"across the clock's wrap", 0xffffff00u, 0x20, true},
        {"with a time before the emptying", 5000, 4990, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutBacks putBacks;
        putBacks.emptied(c.emptiedAt, {7, vault});
        const auto copy = putBacks.copied(c.copiedAt);
        ASSERT_EQ(copy.has_value(), c.putBack);
        if (copy) {
            EXPECT_EQ(copy->change, 7u);
            EXPECT_EQ(copy->source, vault);
        }
        EXPECT_FALSE(putBacks.copied(c.copiedAt)) << "the next copy replaces this one";
    }

    PutBacks putBacks;
    EXPECT_FALSE(putBacks.copied(100)) << "nothing went before";
    // Emptied twice (the owner let go, then its window went): the first counts, with the copy it held.
    putBacks.emptied(100, {3, vault});
    putBacks.emptied(150, {4, {}});
    const auto copy = putBacks.copied(160);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->change, 3u);
    putBacks.emptied(200, {0, {}});
    EXPECT_FALSE(putBacks.copied(201)) << "the clipboard held no copy before it went empty";
}
