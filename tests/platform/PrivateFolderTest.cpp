#include "platform/PrivateFolder.h"

#include "platform/LeftoverFolders.h"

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

// A later start removes a recorded folder only while it is still the folder recorded, carries our name and
// nobody holds it; a record that cannot be read, or whose folder has gone or been replaced, is dropped.
TEST(PrivateFolderTest, RecordedLeftoversGoOnlyWhenTheyAreStillOursAndUnheld)
{
    QTemporaryDir parent;
    QTemporaryDir records;
    const QString prefix = QStringLiteral(".Lumrik-conversion-");
    // Left by a run that ended without removing it (its descriptors closed, its lock gone).
    QString left;
    {
        const auto folder = PrivateFolder::create(parent.path(), prefix);
        ASSERT_TRUE(folder);
        ASSERT_FALSE(LeftoverFolders::note(*folder, records.path()).isEmpty());
        left = folder->path();
        writeFile(left + QStringLiteral("/page.png"));
    }
    // Replaced since: another folder under the recorded name.
    QString replaced;
    {
        const auto folder = PrivateFolder::create(parent.path(), prefix);
        ASSERT_TRUE(folder);
        LeftoverFolders::note(*folder, records.path());
        replaced = folder->path();
    }
    // (The other folder is made first, so that it cannot take the freed inode number.)
    const QString other = parent.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkdir(other));
    writeFile(other + QStringLiteral("/kept"));
    ASSERT_TRUE(QDir().rmdir(replaced));
    ASSERT_TRUE(QDir().rename(other, replaced));
    // Still held by a running conversion.
    const auto held = PrivateFolder::create(parent.path(), prefix);
    ASSERT_TRUE(held);
    const QString heldRecord = LeftoverFolders::note(*held, records.path());
    // A record pointing at a folder that is not ours by name, and one that cannot be read.
    const QString documents = parent.filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(QDir().mkdir(documents));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(documents).constData(), &info), 0);
    QFile forged(records.filePath(QStringLiteral("forged.json")));
    ASSERT_TRUE(forged.open(QIODevice::WriteOnly));
    forged.write(QStringLiteral("{\"path\":\"%1\",\"device\":\"%2\",\"inode\":\"%3\"}")
                     .arg(documents)
                     .arg(quint64(info.st_dev))
                     .arg(quint64(info.st_ino))
                     .toUtf8());
    forged.close();
    QFile garbled(records.filePath(QStringLiteral("garbled.json")));
    ASSERT_TRUE(garbled.open(QIODevice::WriteOnly));
    garbled.write("{\"path\":");
    garbled.close();

    EXPECT_EQ(LeftoverFolders::removeRecorded(records.path(), prefix), 1);
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo::exists(replaced + QStringLiteral("/kept")));
    EXPECT_TRUE(QFileInfo::exists(held->path()));
    EXPECT_TRUE(QFileInfo::exists(documents));
    EXPECT_EQ(QDir(records.path()).entryList(QDir::Files), QStringList{QFileInfo(heldRecord).fileName()})
        << "only the held folder's record stays";
    held->remove();
}
