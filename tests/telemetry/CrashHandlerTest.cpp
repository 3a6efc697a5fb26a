/*
 * Starts a helper program that crashes or exits as its second argument says, then reads what the
 * crash handler left in the folder given as the first. A crash has to end the helper with the
 * expected signal and leave one log that the program's own parser accepts, while a clean run
 * leaves the folder empty. The separate process is needed because a real fatal signal would end
 * the test run as well.
 */
#include "support/IPSCrashReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace lumrik {
namespace {

// Each helper crashes its own way; the handler leaves exactly one finished crash log that names the helper.
TEST(CrashHandler, EveryKindOfCrashLeavesOneReportAndEndsWithItsSignal)
{
    const struct {
        const char* mode;
        int signal;
    } cases[] = {
        {"null", SIGSEGV},      {"abort", SIGABRT},   {"trap", SIGILL},
        {"recursion", SIGSEGV}, {"handler", SIGSEGV}, {"thread", SIGSEGV},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QTemporaryDir folder;
        QProcess helper;
        helper.start(QStringLiteral(LUMRIK_CRASH_HELPER), {folder.path(), QString::fromLatin1(c.mode)});
        ASSERT_TRUE(helper.waitForStarted(30000));
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(helper.waitForFinished(30000));
        // The wait above allows 30 seconds so that a slow handler fails on this tighter limit,
        // with its mode in the trace.
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_EQ(helper.exitStatus(), QProcess::CrashExit);
        // After a crash on Unix, QProcess gives the signal number as the exit code. A handler that
        // swallowed the signal or raised another one would show here.
        EXPECT_EQ(helper.exitCode(), c.signal);

        // Hidden files are listed too, so an unfinished log under a dot name would also break the
        // count of one.
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(files.first().startsWith(QLatin1String("Lumrik-")));
        EXPECT_TRUE(files.first().endsWith(QLatin1String(".ips")));
        QFile file(QDir(folder.path()).filePath(files.first()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(QDir::homePath().toUtf8()));
        const auto report =
            IPSCrashReport::parse(bytes, QStringLiteral("com.quorvanta.app"), QStringLiteral("Lumrik"));
        ASSERT_TRUE(report) << bytes.constData();
        EXPECT_EQ(report->appVersion, QStringLiteral("2.1"));
        EXPECT_TRUE(report->occurredAt);
        const QJsonArray frames = report->payload.value(QStringLiteral("frames")).toArray();
        EXPECT_LE(frames.size(), 40);
        // One frame in the helper's own image is enough, since system libraries may fill the rest.
        const bool helperFrame = std::any_of(frames.begin(), frames.end(), [](const QJsonValue& frame) {
            return frame.toObject().value(QStringLiteral("image")).toString() ==
                   QLatin1String("lumrik_crash_helper");
        });
        EXPECT_TRUE(helperFrame) << bytes.constData();
        const QJsonObject exception = report->payload.value(QStringLiteral("exception")).toObject();
        EXPECT_FALSE(exception.value(QStringLiteral("signal")).toString().isEmpty());
        const QJsonArray images = report->payload.value(QStringLiteral("images")).toArray();
        // Every object's build id travels as its identity.
        ASSERT_FALSE(images.isEmpty());
        // A build id of 20 bytes reads as 40 hex digits.
        for (const QJsonValue& image : images)
            EXPECT_EQ(image.toObject().value(QStringLiteral("uuid")).toString().size(), 40)
                << bytes.constData();
    }
}

TEST(CrashHandler, InstallingAndRemovingLeavesNothing)
{
    QTemporaryDir folder;
    QProcess helper;
    helper.start(QStringLiteral(LUMRIK_CRASH_HELPER), {folder.path(), QStringLiteral("installed")});
    ASSERT_TRUE(helper.waitForFinished(30000));
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 0);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // A folder that is missing: nothing is installed.
    QProcess missing;
    missing.start(QStringLiteral(LUMRIK_CRASH_HELPER),
                  {folder.filePath(QStringLiteral("missing")), QStringLiteral("null")});
    ASSERT_TRUE(missing.waitForFinished(30000));
    // The mode asks for a null crash, so an ordinary exit code shows that the helper gave up
    // before it came to that.
    EXPECT_EQ(missing.exitCode(), 3);
}

} // namespace
} // namespace lumrik
