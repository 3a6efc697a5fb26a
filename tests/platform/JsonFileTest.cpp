/*
 * Exercises file writing and reading on a real disk: most cases work in a temporary folder that
 * goes when the test ends, the last two in the program's own settings, data and cache folders.
 * Bytes go out through writeFileAtomically or writeJsonFile and come back through readJsonFile or
 * a plain QFile, while permission bits are asked of the file system. The last two tests delete or
 * loosen the folders AppPaths names, so they must run with those paths pointing somewhere
 * disposable.
 */
#include "platform/JsonFile.h"
#include "platform/AppPaths.h"
#include "platform/linux/StatusNotifierItem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace lumrik;

TEST(JsonFile, WritesAtomicallyIntoNewFoldersAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/doc.json"));
    const QJsonDocument document(QJsonObject{{QStringLiteral("version"), 1}});
    ASSERT_TRUE(writeJsonFile(path, document));
    auto read = readJsonFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, document);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("a/b"))).entryList(QDir::Files),
              QStringList{QStringLiteral("doc.json")});
}

TEST(JsonFile, ReadErrorsAreTyped)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.json"));
    // Raw bytes are written here because writeJsonFile takes a parsed document and could not
    // produce text that breaks off after a colon.
    ASSERT_TRUE(writeFileAtomically(bad, "{\"truncated\": "));
    EXPECT_EQ(readJsonFile(bad).error().kind, FileError::Kind::Malformed);
    EXPECT_EQ(readJsonFile(dir.filePath(QStringLiteral("missing.json"))).error().kind,
              FileError::Kind::NotFound);
    // 64 spaces are no valid JSON either, so with a limit of 16 the answer TooLarge, not
    // Malformed, shows that the size is judged before the text is parsed.
    ASSERT_TRUE(writeFileAtomically(bad, QByteArray(64, ' ')));
    EXPECT_EQ(readJsonFile(bad, 16).error().kind, FileError::Kind::TooLarge);
}

TEST(JsonFile, AFailedWriteKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.json"));
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    // A folder standing where the file would go cannot be replaced.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    QDir().mkpath(blocked + QStringLiteral("/inner"));
    EXPECT_FALSE(writeFileAtomically(blocked, "new"));
    // Here keep.json would have to serve as a folder. The write must fail without removing the
    // file to make room, which the read below confirms.
    EXPECT_FALSE(writeFileAtomically(path + QStringLiteral("/child"), "new"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

// What the program writes is its user's alone: new files 0600 in new folders 0700; a file that was readable
// by others loses that when rewritten; a link stays a link and its target is replaced.
TEST(JsonFile, FilesAndFoldersAreTheOwnersAlone)
{
    QTemporaryDir dir;
    // lstat looks at the path itself and does not follow a link. A failed call gives 0, which
    // equals none of the modes expected below, so a missing file fails the check.
    const auto mode = [](const QString& path) {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0u;
    };
    const QString path = dir.filePath(QStringLiteral("new/inner/store.json"));
    ASSERT_TRUE(writeFileAtomically(path, "{}"));
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode(dir.filePath(QStringLiteral("new/inner"))), 0700u);
    EXPECT_EQ(mode(dir.filePath(QStringLiteral("new"))), 0700u);

    const QString shared = dir.filePath(QStringLiteral("shared.json"));
    ASSERT_TRUE(writeFileAtomically(shared, "1"));
    // chmod sets exactly 0644 whatever the umask, so the 0600 found after the rewrite cannot be
    // left over from the first write.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0644), 0);
    ASSERT_TRUE(writeFileAtomically(shared, "2"));
    EXPECT_EQ(mode(shared), 0600u);

    const QString link = dir.filePath(QStringLiteral("link.json"));
    ASSERT_TRUE(QFile::link(shared, link));
    ASSERT_TRUE(writeFileAtomically(link, "3"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile target(shared);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), QByteArray("3"));
    // The two are shared.json and link.json; the folder new is not counted. Hidden and System are
    // included so that a temporary file with a leading dot would show up as a third.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2)
        << "no temporary file is left beside them";
}

// On a first start none of the folders exists: they are made closed to others, and so are those the status
// icon's theme makes in the cache folder afterwards (the cache folder was made 0755 by it).
TEST(JsonFile, AFirstStartMakesTheProgramsFoldersClosedToOthers)
{
    const QString data = AppPaths::productSupportPath();
    const QString cache = AppPaths::bundleCachePath();
    for (const QString& folder : {data, cache})
        ASSERT_TRUE(QDir(folder).removeRecursively());
    // Under this umask a plain mkdir gives 0777 & ~022 = 0755, so a folder found at 0700 was
    // closed on purpose. The umask belongs to the whole process and is put back before the checks.
    const mode_t before = ::umask(022);
    AppPaths::protectOwnFiles();
    const QString icons = AppPaths::bundleCachePath(QStringLiteral("status-icon"));
    EXPECT_FALSE(StatusNotifierItem::installThemeIcon(icons, QStringLiteral("lumrik-status-symbolic"),
                                                      QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>"))
                     .isEmpty());
    ::umask(before);
    for (const QString& folder :
         {QFileInfo(AppPaths::defaultsFile()).absolutePath(), data, cache, icons,
          icons + QStringLiteral("/hicolor"), icons + QStringLiteral("/hicolor/scalable/apps")}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0) << folder.toStdString();
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder.toStdString();
    }
}

// Folders and the settings file made by earlier versions (0755, 0644) are closed to others at start.
TEST(JsonFile, TheProgramsOwnFoldersAreClosedToOthers)
{
    const QString config = QFileInfo(AppPaths::defaultsFile()).absolutePath();
    const QString data = AppPaths::productSupportPath();
    const QString cache = AppPaths::bundleCachePath();
    for (const QString& folder : {config, data, cache}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        // The folders may already exist, closed by an earlier test; chmod opens them again so that
        // there is something to close.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }
    QFile settings(AppPaths::defaultsFile());
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.close();
    ASSERT_EQ(::chmod(QFile::encodeName(AppPaths::defaultsFile()).constData(), 0644), 0);
    AppPaths::protectOwnFiles();
    // Qt's permission flags are hexadecimal digits, not octal: 0x0070 is the group and 0x0007 the
    // others. A folder still at 0755 would leave 0x0055 here.
    for (const QString& folder : {config, data, cache})
        EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0) << folder.toStdString();
    // Qt reports the owner and the current user separately, so a 0600 file owned by whoever runs
    // the test shows four flags, not two.
    EXPECT_EQ(QFileInfo(AppPaths::defaultsFile()).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
}
