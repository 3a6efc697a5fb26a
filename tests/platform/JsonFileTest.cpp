#include "platform/JsonFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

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
    ASSERT_TRUE(writeFileAtomically(bad, "{\"truncated\": "));
    EXPECT_EQ(readJsonFile(bad).error().kind, FileError::Kind::Malformed);
    EXPECT_EQ(readJsonFile(dir.filePath(QStringLiteral("missing.json"))).error().kind,
              FileError::Kind::NotFound);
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
    EXPECT_FALSE(writeFileAtomically(path + QStringLiteral("/child"), "new"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}
