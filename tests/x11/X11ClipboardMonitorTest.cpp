// The clipboard monitor against a real X server, with xclip and xsel as the programs that copy.
#include "platform/linux/X11ClipboardMonitor.h"
#include "clipboard/ClipboardHistory.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTimer>

#include <csignal>

using namespace lumrik;

namespace {

bool haveTools()
{
    return QProcess::execute(QStringLiteral("sh"),
                             {QStringLiteral("-c"), QStringLiteral("command -v xclip && command -v xsel")}) ==
           0;
}

// Copies data in another program; xclip stays as the clipboard's owner until another copy.
void copyWith(const QString& program, const QStringList& arguments, const QByteArray& data)
{
    QProcess process;
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted());
    process.write(data);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
}

void xclipCopy(const QByteArray& data, const QString& target = {})
{
    QStringList arguments{QStringLiteral("-selection"), QStringLiteral("clipboard")};
    if (!target.isEmpty())
        arguments << QStringLiteral("-t") << target;
    copyWith(QStringLiteral("xclip"), arguments, data);
}

// One read of what the clipboard holds now, once the monitor has seen `changes` changes.
std::optional<ClipboardContent> readAfter(X11ClipboardMonitor& monitor, quint64 changes)
{
    if (!test::waitUntil([&] { return monitor.changeCount() >= changes; }))
        return std::nullopt;
    std::optional<ClipboardContent> content;
    const auto connection = QObject::connect(&monitor, &ClipboardMonitor::contentRead,
                                             [&](quint64, const ClipboardContent& read) { content = read; });
    monitor.read(changes, ClipboardReadRules{[](const ClipboardContent&) { return false; },
                                             [](const QString&) { return false; },
                                             {}});
    test::waitUntil([&] { return content.has_value(); });
    QObject::disconnect(connection);
    return content;
}

} // namespace

TEST(X11ClipboardMonitorOnX, ReadsTextImagesAndFilesCopiedInOtherPrograms)
{
    if (!haveTools())
        GTEST_SKIP() << "xclip and xsel are needed";
    X11ClipboardMonitor monitor;
    ASSERT_TRUE(monitor.isAvailable());
    quint64 changes = monitor.changeCount();

    xclipCopy("plain words");
    auto content = readAfter(monitor, ++changes);
    ASSERT_TRUE(content && content->text);
    EXPECT_EQ(*content->text, QStringLiteral("plain words"));

    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    xclipCopy(png, QStringLiteral("image/png"));
    content = readAfter(monitor, ++changes);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->image, png);
    EXPECT_EQ(content->imageType, QStringLiteral("image/png"));

    xclipCopy("file:///tmp/a%20report.pdf\r\nfile:///tmp/b.txt\r\n", QStringLiteral("text/uri-list"));
    content = readAfter(monitor, ++changes);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->fileUrls, (QList<QUrl>{QUrl(QStringLiteral("file:///tmp/a report.pdf")),
                                              QUrl(QStringLiteral("file:///tmp/b.txt"))}));
}

TEST(X11ClipboardMonitorOnX, CopiesWithinOneTickGiveOneItemTheLast)
{
    if (!haveTools())
        GTEST_SKIP() << "xclip and xsel are needed";
    X11ClipboardMonitor monitor;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ClipboardHistory history({monitor, scheduler, clock, nullptr, [] { return false; }, nullptr, {}});
    history.setEnabled(true);
    const quint64 before = monitor.changeCount();
    for (const char* text : {"one", "two", "three"})
        copyWith(QStringLiteral("xsel"), {QStringLiteral("--clipboard"), QStringLiteral("--input")}, text);
    ASSERT_TRUE(test::waitUntil([&] { return monitor.changeCount() >= before + 3; }));
    scheduler.advance(ClipboardHistory::kTickDelay);
    ASSERT_TRUE(test::waitUntil([&] { return !history.items().isEmpty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(history.items().size(), 1);
    EXPECT_EQ(history.items().first().text, QStringLiteral("three"));
}

TEST(X11ClipboardMonitorOnX, AStalledOwnerLeavesTheEventLoopRunningAndGivesNothing)
{
    if (!haveTools())
        GTEST_SKIP() << "xclip and xsel are needed";
    X11ClipboardMonitor monitor;
    const quint64 before = monitor.changeCount();
    // xclip in the foreground owns the clipboard; stopped, it never answers a request.
    QProcess owner;
    owner.start(QStringLiteral("xclip"),
                {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(owner.waitForStarted());
    owner.write("never delivered");
    owner.closeWriteChannel();
    ASSERT_TRUE(test::waitUntil([&] { return monitor.changeCount() > before; }));
    ::kill(static_cast<pid_t>(owner.processId()), SIGSTOP);

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    std::optional<ClipboardContent> content;
    QObject::connect(&monitor, &ClipboardMonitor::contentRead,
                     [&](quint64, const ClipboardContent& read) { content = read; });
    QElapsedTimer call;
    call.start();
    monitor.read(1, ClipboardReadRules{[](const ClipboardContent&) { return false; },
                                       [](const QString&) { return false; },
                                       {}});
    EXPECT_LT(call.elapsed(), 200);
    EXPECT_TRUE(test::waitUntil([&] { return content.has_value(); }));
    // The read waited for its deadline on its own thread while the loop went on ticking.
    EXPECT_GT(ticks, static_cast<int>(X11ClipboardMonitor::kReadDeadline * 1000 / 20 / 4));
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->text);

    ::kill(static_cast<pid_t>(owner.processId()), SIGKILL);
    owner.waitForFinished(5000);
}
