#include "platform/linux/SocketFileWait.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Returns once the folder's events so far have been handled: a second wait, on a marker made after them,
// is told in the same turn of the event loop as they are.
bool handled(const QString& folder)
{
    static int markers = 0;
    const QString marker = QDir(folder).filePath(QStringLiteral("marker-%1").arg(++markers));
    SocketFileWait sentinel;
    bool seen = false;
    return sentinel.start(marker, [&] { seen = true; }) && touch(marker) &&
           test::waitUntil([&] { return seen; });
}

} // namespace

// A socket in a folder that does not exist yet: the parent is watched for the folder, then the folder for
// the socket; other entries and the folder's own arrival do not count, the socket's does, once.
TEST(SocketFileWait, FollowsAMissingFolderToTheSocketInIt)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString folder = runtime.filePath(QStringLiteral("pulse"));
    const QString socket = runtime.filePath(QStringLiteral("pulse/native"));
    SocketFileWait wait;
    int appeared = 0;
    ASSERT_TRUE(wait.start(socket, [&] { ++appeared; }));
    EXPECT_TRUE(wait.isWaiting());

    ASSERT_TRUE(touch(runtime.filePath(QStringLiteral("native"))));
    ASSERT_TRUE(QDir(runtime.path()).mkdir(QStringLiteral("pulse")));
    ASSERT_TRUE(handled(runtime.path()));
    ASSERT_TRUE(touch(QDir(folder).filePath(QStringLiteral("pid"))));
    ASSERT_TRUE(handled(folder));
    EXPECT_EQ(appeared, 0);
    EXPECT_TRUE(wait.isWaiting());

    ASSERT_TRUE(touch(socket));
    ASSERT_TRUE(test::waitUntil([&] { return appeared == 1; }));
    EXPECT_FALSE(wait.isWaiting());
    QFile::remove(socket);
    ASSERT_TRUE(touch(socket));
    ASSERT_TRUE(handled(folder));
    EXPECT_EQ(appeared, 1) << "the wait ended with the first appearance";
}

// Nothing to wait for: a socket already there, no path, or no folder on its way; a stopped wait tells
// nothing.
TEST(SocketFileWait, StartsOnlyWhereThereIsSomethingToWaitFor)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString socket = runtime.filePath(QStringLiteral("native"));
    ASSERT_TRUE(touch(socket));
    SocketFileWait wait;
    int appeared = 0;
    EXPECT_FALSE(wait.start(socket, [&] { ++appeared; }));
    EXPECT_FALSE(wait.start(QString(), [&] { ++appeared; }));
    EXPECT_FALSE(wait.start(runtime.filePath(QStringLiteral("a/b/native")), [&] { ++appeared; }));
    EXPECT_FALSE(wait.isWaiting());

    QFile::remove(socket);
    ASSERT_TRUE(wait.start(socket, [&] { ++appeared; }));
    wait.stop();
    ASSERT_TRUE(touch(socket));
    ASSERT_TRUE(handled(runtime.path()));
    EXPECT_EQ(appeared, 0);
}

// A socket file that is there (one a killed server left): writing into it does not count, its removal or
// replacement does, once; a file that is not there cannot change.
TEST(SocketFileWait, ToldWhenAFileThereIsMadeAnew)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString socket = runtime.filePath(QStringLiteral("bus"));
    SocketFileWait wait;
    int changed = 0;
    EXPECT_FALSE(wait.startForChange(socket, [&] { ++changed; }));
    EXPECT_FALSE(wait.isWaiting());

    ASSERT_TRUE(touch(socket));
    ASSERT_TRUE(wait.startForChange(socket, [&] { ++changed; }));
    EXPECT_TRUE(wait.isWaiting());
    {
        QFile file(socket);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        ASSERT_EQ(file.write("x"), 1);
    }
    ASSERT_TRUE(touch(runtime.filePath(QStringLiteral("other"))));
    ASSERT_TRUE(handled(runtime.path()));
    EXPECT_EQ(changed, 0);

    ASSERT_TRUE(QFile::remove(socket));
    ASSERT_TRUE(touch(socket));
    ASSERT_TRUE(test::waitUntil([&] { return changed == 1; }));
    EXPECT_FALSE(wait.isWaiting());
    ASSERT_TRUE(QFile::remove(socket));
    ASSERT_TRUE(handled(runtime.path()));
    EXPECT_EQ(changed, 1) << "the wait ended with the first change";
}
