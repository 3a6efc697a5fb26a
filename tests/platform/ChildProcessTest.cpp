#include "platform/ChildProcess.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string_view>

using namespace lumrik;

// A helper that ends by itself hands over its output; one that runs past its time, writes past the limit
// or is cancelled (as every conversion is when the program quits) is killed at once, not waited for.
TEST(ChildProcess, EndsByItselfOrIsKilledAtItsLimitsAndOnCancel)
{
    ChildProcess echo{QStringLiteral("printf"), {QStringLiteral("made")}};
    const ChildProcess::Result done = echo.run();
    EXPECT_TRUE(done.succeeded());
    EXPECT_EQ(done.output, QByteArray("made"));

    struct Case {
        const char* name;
        ChildProcess child;
        bool cancelled;
        bool overBudget = false; // the budget check says no on its third call
    };
    const Case cases[] = {
        {"time limit", {QStringLiteral("sleep"), {QStringLiteral("30")}, 300}, false},
        {"output limit", {QStringLiteral("yes"), {}, 30000, 64 * 1024}, false},
        {"cancelled", {QStringLiteral("sleep"), {QStringLiteral("30")}}, true},
        {"over budget", {QStringLiteral("sleep"), {QStringLiteral("30")}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::atomic<bool> cancel{c.cancelled};
        ChildProcess child = c.child;
        child.cancel = &cancel;
        int checks = 0;
        if (c.overBudget)
            child.withinBudget = [&checks] { return ++checks < 3; };
        QElapsedTimer took;
        took.start();
        const ChildProcess::Result result = child.run();
        EXPECT_FALSE(result.ran);
        EXPECT_FALSE(result.succeeded());
        EXPECT_LE(result.output.size(), child.maxOutputBytes);
        EXPECT_LT(took.elapsed(), 20000) << "the helper was waited for";
        EXPECT_EQ(result.overBudget, c.overBudget);
        EXPECT_EQ(result.timedOut, std::string_view(c.name) == "time limit");
    }
}
