#include "platform/ChildProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>

#include <csignal>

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

// An opener is watched for its time limit and never killed: one that ends is judged by its exit, one
// that does not start says so, one still running at the limit is let go (and runs on, its output not ours).
TEST(ChildProcess, AnOpenerIsLetGoAtItsLimitNeverKilled)
{
    struct Case {
        const char* name;
        QString program;
        QStringList arguments;
        bool started;
        bool ran;
        int exitCode;
    };
    const Case cases[] = {
        {"ends well", QStringLiteral("true"), {}, true, true, 0},
        {"fails", QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 4")}, true, true, 4},
        {"missing", QStringLiteral("lumrik-no-such-opener"), {}, false, false, -1},
        {"killed",
         QStringLiteral("sh"),
         {QStringLiteral("-c"), QStringLiteral("kill -9 $$")},
         true,
         false,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildProcess opener{c.program, c.arguments, 5000};
        opener.letGoAtTimeLimit = true;
        const ChildProcess::Result result = opener.run();
        EXPECT_EQ(result.started, c.started);
        EXPECT_EQ(result.ran, c.ran);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_FALSE(result.letGo);
    }

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pidFile = folder.filePath(QStringLiteral("pid"));
    ChildProcess stays{
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("echo $$ > '%1'; echo chatter; exec sleep 30").arg(pidFile)},
        300};
    stays.letGoAtTimeLimit = true;
    QElapsedTimer took;
    took.start();
    const ChildProcess::Result result = stays.run();
    EXPECT_LT(took.elapsed(), 5000);
    EXPECT_TRUE(result.letGo);
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.output.isEmpty());
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pid_t pid = file.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, 0), 0) << "the opener runs on";
    ::kill(pid, SIGKILL);

    // Cancelled (the program quits): let go at once.
    const std::atomic<bool> cancel{true};
    ChildProcess waited{QStringLiteral("sleep"), {QStringLiteral("3")}, 30000};
    waited.letGoAtTimeLimit = true;
    waited.cancel = &cancel;
    took.restart();
    EXPECT_TRUE(waited.run().letGo);
    EXPECT_LT(took.elapsed(), 5000);
}
