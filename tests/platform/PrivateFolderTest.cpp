#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace lumrik;

namespace {
void writeFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}
} // namespace

TEST(PrivateFolderTest, MadeUniqueAndClosedToOthersInsideItsParent)
{
    QTemporaryDir parent;
    const auto a = PrivateFolder::create(parent.path(), QStringLiteral("Stage-"));
    const auto b = PrivateFolder::create(parent.path(), QStringLiteral("Stage-"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->path(), b->path());
    EXPECT_TRUE(a->name().startsWith(QStringLiteral("Stage-")));
    EXPECT_EQ(a->name().size(), 12);
    EXPECT_EQ(QFileInfo(a->path()).absolutePath(), QFileInfo(parent.path()).absoluteFilePath());
    EXPECT_EQ(modeOf(a->path()), mode_t(0700));
    EXPECT_TRUE(a->isIntact());
    EXPECT_EQ(PrivateFolder::create(parent.filePath(QStringLiteral("missing")), QStringLiteral("x")),
              nullptr);
}

TEST(PrivateFolderTest, InCachesLivesInTheUsersCacheFolder)
{
    // The test main gives every test program a home of its own, so the cache folder is private.
    const auto folder = PrivateFolder::inCaches(QStringLiteral("TrayDragExports-"));
    ASSERT_TRUE(folder);
    EXPECT_FALSE(folder->path().startsWith(QDir::tempPath() + QStringLiteral("/TrayDragExports-")));
    EXPECT_TRUE(QFileInfo(folder->path()).isDir());
    folder->remove();
    EXPECT_FALSE(QFileInfo::exists(folder->path()));
}

TEST(PrivateFolderTest, RemovesItsTreeButNeverFollowsALink)
{
    QTemporaryDir parent;
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("keep.txt")));
    const auto folder = PrivateFolder::create(parent.path(), QStringLiteral("Exports-"));
    ASSERT_TRUE(folder);
    QDir(folder->path()).mkpath(QStringLiteral("a/b"));
    writeFile(folder->path() + QStringLiteral("/a/b/file.txt"));
    writeFile(folder->path() + QStringLiteral("/top.txt"));
    // Links to a folder and a file outside: removed as links, their targets untouched.
    ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(),
                        QFile::encodeName(folder->path() + QStringLiteral("/a/out")).constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(outside.filePath(QStringLiteral("keep.txt"))).constData(),
                        QFile::encodeName(folder->path() + QStringLiteral("/link.txt")).constData()),
              0);
    folder->remove();
    EXPECT_FALSE(QFileInfo::exists(folder->path()));
    EXPECT_TRUE(QFileInfo::exists(outside.filePath(QStringLiteral("keep.txt"))));
    folder->remove(); // a second call does nothing
}

TEST(PrivateFolderTest, AFolderSwappedForALinkIsNeitherIntactNorRemoved)
{
    QTemporaryDir parent;
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("keep.txt")));
    const auto folder = PrivateFolder::create(parent.path(), QStringLiteral("Stage-"));
    ASSERT_TRUE(folder);
    const QString moved = parent.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().rename(folder->path(), moved));
    ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(),
                        QFile::encodeName(folder->path()).constData()),
              0);
    EXPECT_FALSE(folder->isIntact());
    folder->remove();
    EXPECT_TRUE(QFileInfo(folder->path()).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside.filePath(QStringLiteral("keep.txt"))));
}
