#include "app/AppleScriptRunner.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

using namespace lumrik;

namespace lumrik {
void PrintTo(const AppleScriptResult& result, std::ostream* out)
{
    static const char* const kinds[] = {"output", "failed", "timedOut", "notPermitted"};
    *out << kinds[static_cast<int>(result.kind)] << "(" << result.text.toStdString();
    if (result.code)
        *out << ", code " << *result.code;
    *out << ")";
}
} // namespace lumrik

namespace {

using Kind = AppleScriptResult::Kind;

// A stand-in interpreter: records its arguments, then runs the script text with /bin/sh.
class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_interpreter = m_dir.filePath(QStringLiteral("interpreter"));
        QFile file(m_interpreter);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n"
                   "printf '%s\\n' \"$@\" > \"$0.args\"\n"
                   "[ \"$1\" = -l ] && shift 2\n"
                   "exec /bin/sh -c \"$2\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    std::optional<AppleScriptResult> runAndWait(AppleScriptRunner::Request request)
    {
        std::optional<AppleScriptResult> result;
        runner.run(request, [&result](const AppleScriptResult& r) { result = r; });
        (void)QTest::qWaitFor([&] { return result.has_value(); }, 10000);
        return result;
    }

    static AppleScriptRunner::Request script(const QString& text, double timeout = 30)
    {
        return {text, AppleScriptRunner::Language::appleScript, timeout, {}};
    }

    QString pidFile() const { return m_dir.filePath(QStringLiteral("pid")); }
    // The process id the script wrote, once it has written it and the runner has seen the child start
    // (the child may write before the program hears of the start, and only then is the deadline set).
    qint64 waitForPid() const
    {
        QFile file(pidFile());
        (void)QTest::qWaitFor(
            [&] { return file.exists() && file.size() > 0 && scheduler.pendingCount() > 0; }, 10000);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return file.readAll().trimmed().toLongLong();
    }
    static bool alive(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0; }

    QTemporaryDir m_dir;
    QString m_interpreter;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    AppleScriptRunner runner{[this] { return m_interpreter; }, scheduler};
};

} // namespace

TEST_F(RunnerFixture, OutputLosesExactlyOneTrailingLineFeed)
{
    EXPECT_EQ(runAndWait(script(QStringLiteral("printf 'a\\n\\n'"))),
              AppleScriptResult::output(QStringLiteral("a\n")));
    EXPECT_EQ(runAndWait(script(QStringLiteral("true"))), AppleScriptResult::output(QString()));
    EXPECT_EQ(runAndWait(script(QStringLiteral("echo done; echo noise >&2"))),
              AppleScriptResult::output(QStringLiteral("done")))
        << "status 0 wins over text on standard error";
}

TEST_F(RunnerFixture, FailuresCarryTheirCodeAndMessage)
{
    EXPECT_EQ(
        runAndWait(script(QStringLiteral("echo 'execution error: Not authorised (-1743)' >&2; exit 1"))),
        AppleScriptResult::notPermitted());
    EXPECT_EQ(runAndWait(script(QStringLiteral("echo out; printf '  broken (-2741)\\n' >&2; exit 3"))),
              AppleScriptResult::failed(-2741, QStringLiteral("broken (-2741)")));
    EXPECT_EQ(runAndWait(script(QStringLiteral("exit 2"))),
              AppleScriptResult::failed(std::nullopt, QString()));
}

TEST(AppleScriptResult, ErrorTextClassification)
{
    const struct {
        const char* text;
        std::optional<int> code;
        const char* message;
    } cases[] = {
        {"oops (-2741)", -2741, "oops (-2741)"},
        {"oops ()", std::nullopt, "oops ()"},
        {"oops (abc)", std::nullopt, "oops (abc)"},
        {"oops (12) tail", std::nullopt, "oops (12) tail"},
        {"a (1) b (+7)\n", 7, "a (1) b (+7)"},
        {"x (- 5)", std::nullopt, "x (- 5)"},
        {"x (99999999999)", std::nullopt, "x (99999999999)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppleScriptResult::fromErrorText(QString::fromUtf8(c.text)),
                  AppleScriptResult::failed(c.code, QString::fromUtf8(c.message)))
            << c.text;
    }
    EXPECT_EQ(AppleScriptResult::fromErrorText(QStringLiteral("denied (-1743)\n")).kind, Kind::notPermitted);
}

TEST_F(RunnerFixture, JavaScriptArgumentsAndEnvironment)
{
    qputenv("LUMRIK_RUNNER_PROBE", "own");
    AppleScriptRunner::Request request{QStringLiteral("printf %s \"$LUMRIK_RUNNER_PROBE\"; # a b"),
                                       AppleScriptRunner::Language::javaScript,
                                       30,
                                       {{QStringLiteral("LUMRIK_RUNNER_PROBE"), QStringLiteral("child")}}};
    EXPECT_EQ(runAndWait(request), AppleScriptResult::output(QStringLiteral("child")));
    EXPECT_EQ(qgetenv("LUMRIK_RUNNER_PROBE"), QByteArray("own")) << "the program's environment is unchanged";
    QFile args(m_interpreter + QStringLiteral(".args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()),
              QStringLiteral("-l\nJavaScript\n-e\n") + request.script + QLatin1Char('\n'))
        << "the script is one argument, never split or passed to a shell";

    request.environment.clear();
    EXPECT_EQ(runAndWait(request), AppleScriptResult::output(QStringLiteral("own")));
    qunsetenv("LUMRIK_RUNNER_PROBE");
}

TEST_F(RunnerFixture, DeadlineTerminatesThenKills)
{
    std::optional<AppleScriptResult> result;
    runner.run(script(QStringLiteral("echo $$ > '%1'; exec sleep 30").arg(pidFile()), 3),
               [&result](const AppleScriptResult& r) { result = r; });
    const qint64 pid = waitForPid();
    ASSERT_GT(pid, 0);
    scheduler.advance(2.9);
    EXPECT_FALSE(result.has_value());
    scheduler.advance(0.1);
    EXPECT_EQ(result, AppleScriptResult::timedOut());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !alive(pid); }, 10000)) << "terminated at the deadline";
    scheduler.advance(AppleScriptRunner::killGraceSeconds);
    EXPECT_EQ(result, AppleScriptResult::timedOut()) << "answered once";
}

TEST_F(RunnerFixture, ChildIgnoringTerminationIsKilledAfterTheGrace)
{
    std::optional<AppleScriptResult> result;
    runner.run(
        script(QStringLiteral("trap 'echo > \"%1.term\"' TERM; echo $$ > '%1'; while :; do sleep 0.05; done")
                   .arg(pidFile()),
               -1),
        [&result](const AppleScriptResult& r) { result = r; });
    const qint64 pid = waitForPid();
    ASSERT_GT(pid, 0);
    scheduler.runDue();
    EXPECT_EQ(result, AppleScriptResult::timedOut()) << "a negative limit times out at once";
    // The child notes the polite request (in a file beside the pid) and carries on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pidFile() + QStringLiteral(".term")); }, 10000));
    EXPECT_TRUE(alive(pid)) << "the child ignores the polite request";
    scheduler.advance(AppleScriptRunner::killGraceSeconds);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !alive(pid); }, 10000));
}

TEST_F(RunnerFixture, NoInterpreterMeansNotPermittedAndAMissingOneFailsToStart)
{
    AppleScriptRunner none(QString(), scheduler);
    std::optional<AppleScriptResult> result;
    none.run(script(QStringLiteral("true")), [&result](const AppleScriptResult& r) { result = r; });
    EXPECT_EQ(result, AppleScriptResult::notPermitted()) << "answered at once, nothing started";

    m_interpreter = m_dir.filePath(QStringLiteral("missing"));
    const auto failed = runAndWait(script(QStringLiteral("true")));
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->kind, Kind::failed);
    EXPECT_EQ(failed->code, std::nullopt);
    EXPECT_TRUE(failed->text.startsWith(QStringLiteral("osascript did not start: ")))
        << failed->text.toStdString();
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no deadline without a child";
}
