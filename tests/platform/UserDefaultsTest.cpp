/*
 * Checks the settings store by what it leaves in its file. Values are set in one store and read
 * back through another opened later, and the typed readers must answer nothing for a value of
 * another kind. One test follows the file's inode to tell whether a sync wrote, another reads the
 * file's text itself. Broken files and one holding base64 blobs are put in place before a store
 * opens them.
 */
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cmath>

#include <sys/stat.h>

using namespace lumrik;

TEST(UserDefaults, ValuesKeepTheirKindAcrossARestart)
{
    test::TempDefaults defaults;
    const QVariantMap nested{
        {QStringLiteral("styles"), QVariantMap{{QStringLiteral("1"), QStringLiteral("island")}}},
        {QStringLiteral("builtInOnly"), true},
        {QStringLiteral("islandLayout"), 2}};
    defaults->set(QStringLiteral("flag"), true);
    defaults->set(QStringLiteral("count"), 30);
    // A whole value on purpose: written as a bare 60 it could come back as an integer, which the
    // check on integer() below excludes.
    defaults->set(QStringLiteral("interval"), 60.0);
    defaults->set(QStringLiteral("text"), QStringLiteral("120"));
    // JSON has no number for NaN or an infinity, so these two need a form of their own in the file
    // to come back through number().
    defaults->set(QStringLiteral("notANumber"), std::nan(""));
    defaults->set(QStringLiteral("huge"), -HUGE_VAL);
    defaults->set(QStringLiteral("data"), QByteArray("[\"BTC\"]"));
    defaults->set(QStringLiteral("list"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    defaults->set(QStringLiteral("dict"), nested);
    // The file marks raw bytes with @data, so a record with a key of that name has to be told
    // apart from the mark.
    defaults->set(QStringLiteral("escaped"),
                  QVariantMap{{QStringLiteral("@data"), QStringLiteral("not data")}});

    auto reopened = defaults.reopen();
    EXPECT_EQ(reopened->boolValue(QStringLiteral("flag")), true);
    EXPECT_EQ(reopened->integer(QStringLiteral("count")), 30);
    EXPECT_FALSE(reopened->integer(QStringLiteral("interval")).has_value()) << "a real stays a real";
    EXPECT_EQ(reopened->number(QStringLiteral("interval")), 60.0);
    EXPECT_EQ(reopened->string(QStringLiteral("text")), QStringLiteral("120"));
    EXPECT_FALSE(reopened->number(QStringLiteral("text")).has_value());
    // NaN is unequal even to itself, so EXPECT_EQ would fail here on the right value.
    EXPECT_TRUE(std::isnan(*reopened->number(QStringLiteral("notANumber"))));
    EXPECT_EQ(reopened->number(QStringLiteral("huge")), -HUGE_VAL);
    EXPECT_EQ(reopened->data(QStringLiteral("data")), QByteArray("[\"BTC\"]"));
    EXPECT_FALSE(reopened->string(QStringLiteral("data")).has_value());
    EXPECT_EQ(reopened->stringArray(QStringLiteral("list")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(reopened->data(QStringLiteral("list")), QByteArray(R"(["a","b"])")) << "a list reads as JSON";
    EXPECT_EQ(reopened->dictionary(QStringLiteral("dict")), nested);
    EXPECT_EQ(reopened->dictionary(QStringLiteral("escaped"))->value(QStringLiteral("@data")),
              QStringLiteral("not data"));
    EXPECT_FALSE(reopened->boolValue(QStringLiteral("count")).has_value()) << "a number is no Boolean";
    EXPECT_FALSE(reopened->number(QStringLiteral("flag")).has_value()) << "a Boolean is no number";
}

TEST(UserDefaults, RemovingAndInvalidValuesDropTheKeyAndAnnounceIt)
{
    test::TempDefaults defaults;
    QStringList announced;
    // The slot has to run inside set(), as no event loop turns here to deliver a queued call; the
    // list below then has one entry for the value and one for its removal.
    QObject::connect(&*defaults, &UserDefaults::changed, [&](const QString& key) { announced << key; });
    defaults->set(QStringLiteral("a"), 1);
    defaults->set(QStringLiteral("a"), QVariant());
    EXPECT_FALSE(defaults->contains(QStringLiteral("a")));
    EXPECT_EQ(announced, (QStringList{QStringLiteral("a"), QStringLiteral("a")}));
}

// A setting set to what it holds leaves the file alone (no write, no sync to the disk): some are set again at
// every start. A value of another kind is a change, and so is the removal of a key the file holds. Each write
// puts a new file in the old one's place, so the file's inode tells whether it was written.
TEST(UserDefaults, SettingWhatAKeyHoldsWritesNothing)
{
    test::TempDefaults defaults;
    defaults->set(QStringLiteral("trigger"), QStringLiteral("altTab"));
    defaults->set(QStringLiteral("flag"), true);
    ASSERT_TRUE(defaults->sync());
    // Gives 0 when the file cannot be found. The lambda owns the encoded path, which constData()
    // points into.
    const auto inode = [path = QFile::encodeName(defaults.path())] {
        struct stat info {};
        return ::stat(path.constData(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    auto reopened = defaults.reopen();
    const ino_t written = inode();
    reopened->set(QStringLiteral("trigger"), QStringLiteral("altTab"));
    reopened->set(QStringLiteral("flag"), true);
    reopened->remove(QStringLiteral("neverSet"));
    ASSERT_TRUE(reopened->sync());
    EXPECT_EQ(inode(), written) << "written again with nothing changed";

    // The number 1 and true are equal once converted to one type, so the kind has to be compared
    // as well as the value.
    reopened->set(QStringLiteral("flag"), 1);
    ASSERT_TRUE(reopened->sync());
    // The next check compares with this inode, not the first: once a file is replaced its inode
    // number is free and may be given to a later one.
    const ino_t changedKind = inode();
    EXPECT_NE(changedKind, written);
    EXPECT_EQ(reopened->integer(QStringLiteral("flag")), 1);
    reopened->remove(QStringLiteral("trigger"));
    ASSERT_TRUE(reopened->sync());
    EXPECT_NE(inode(), changedKind);
    EXPECT_FALSE(defaults.reopen()->contains(QStringLiteral("trigger")));
}

TEST(UserDefaults, UnreadableFileStartsEmptyWithoutCrashing)
{
    test::TempDefaults defaults;
    defaults->sync();
    // Broken syntax, valid JSON whose top level is a list and not a record, and bytes that are not
    // UTF-8.
    for (const QByteArray& content :
         {QByteArray("{ not json"), QByteArray("[1,2]"), QByteArray("\xff\xfe")}) {
        QFile file(defaults.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        UserDefaults reread(defaults.path());
        EXPECT_TRUE(reread.keys().isEmpty()) << content.toStdString();
    }
}

// Lists and records are kept as plain JSON in the file, not as base64 blobs: a file of an earlier version
// is rewritten so when opened, and every reader still gets the same JSON bytes; raw data stays data.
TEST(UserDefaults, ListsAndRecordsAreStoredAsPlainJson)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.conf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMRIK_FIXTURES_DIR "/settings/defaults-with-blobs.conf"), path));
    // QFile::copy() takes the permissions along, so a read-only fixture would give a read-only
    // copy.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Comparing parsed documents leaves spacing and key order out; a key without data gives a null
    // document, which equals none of the expected ones.
    const auto json = [](const std::optional<QByteArray>& bytes) {
        return bytes ? QJsonDocument::fromJson(*bytes) : QJsonDocument();
    };
    {
        UserDefaults defaults(path);
        EXPECT_EQ(json(defaults.data(QStringLiteral("trackedCryptoIds"))),
                  QJsonDocument::fromJson(R"(["bitcoin","ethereum","solana"])"));
        EXPECT_EQ(defaults.stringArray(QStringLiteral("calendar.folders")),
                  QStringList{QStringLiteral("/home/sam/.local/share/calendars")});
        const QJsonDocument alerts = json(defaults.data(QStringLiteral("priceAlerts")));
        EXPECT_EQ(alerts[0][QStringLiteral("target")].toDouble(), 70000.5);
        // A key that got lost would read as undefined, for which isNull() is false.
        EXPECT_TRUE(alerts[0][QStringLiteral("note")].isNull());
        EXPECT_EQ(
            json(defaults.data(QStringLiteral("fxRates")))[QStringLiteral("rates")][QStringLiteral("JPY")]
                .toDouble(),
            154.6);
        // The length is given because the first byte is 0, where a plain C string would end.
        EXPECT_EQ(defaults.data(QStringLiteral("windowKey")), QByteArray("\x00\x01raw", 5));
        EXPECT_EQ(defaults.boolValue(QStringLiteral("cryptoEnabled")), true);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    EXPECT_TRUE(text.contains(R"("trackedCryptoIds": ["bitcoin","ethereum","solana"])")) << text.constData();
    EXPECT_TRUE(text.contains(R"("calendar.folders": ["/home/sam/.local/share/calendars"])"));
    EXPECT_TRUE(text.contains(R"("note":null)"));
    EXPECT_EQ(text.count("@data"), 1) << "only the raw bytes stay a blob";

    // What is set as JSON bytes is written plainly too, and a hand-edited list is read.
    {
        // Nothing calls sync() here, so the bytes have to be in the file once the store is gone.
        UserDefaults defaults(path);
        defaults.set(QStringLiteral("priceAlerts"), QByteArray(R"([{"id":"A","target":12}])"));
        EXPECT_EQ(defaults.data(QStringLiteral("priceAlerts")), QByteArray(R"([{"id":"A","target":12}])"));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(R"("priceAlerts": [{"id":"A","target":12}])"));
}
