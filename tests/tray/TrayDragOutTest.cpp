/*
 * Checks how TrayDragOut hands out files under the names shown in the tray. begin() puts hard
 * links into a private folder and returns their addresses, or the original's address where no link
 * is needed or possible. finish() then removes the links, at once after a cancelled drag and 30
 * seconds after a drop. The fixture ties the clock, the scheduler and the folder together, so time
 * passes only when a test advances it.
 */
#include "tray/TrayDragOut.h"
#include "notch/TrayDragOutActivity.h"
#include "platform/Clock.h"
#include "platform/PrivateFolder.h"
#include "platform/Scheduler.h"
#include "support/QtPrinters.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

using namespace lumrik;
using namespace Qt::StringLiterals;

namespace {
// Returns the path so that a file can be written and named in one expression, as the fixture does
// for its source.
QString write(const QString& path, const QByteArray& bytes = "data")
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// The order of the members matters: each is built from those above it and destroyed before them.
// The source and the export folder share one temporary folder, and so one file system, which hard
// links require.
struct DragOutFixture : ::testing::Test {
    QTemporaryDir home;
    std::unique_ptr<PrivateFolder> folder = PrivateFolder::create(home.path(), QStringLiteral("exports-"));
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    ManualScheduler scheduler{clock};
    // The callback lends a plain pointer; the fixture goes on owning the folder.
    TrayDragOut dragOut{clock, scheduler, [this] { return folder.get(); }};
    QString source = write(home.filePath(QStringLiteral("IMG_0001.png")));

    // Lists neither folders nor hidden files, so tests look for those by path.
    QStringList exported() const { return QDir(folder->path()).entryList(QDir::Files | QDir::System); }
};
} // namespace

// No value means that no link is made under another name.
TEST(TrayDragOutNames, ShownNamesBecomeSafeExportNames)
{
    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/data/IMG_0001.png"));
    struct Case {
        QString shown;
        std::optional<QString> name;
    };
    const Case cases[] = {
        {u"Holiday.png"_s, u"Holiday.png"_s},
        {u"Holiday"_s, u"Holiday.png"_s},         // the file's extension is kept
        {u"IMG_0001.png"_s, std::nullopt},        // the file's own name: no link
        {u"../../etc/passwd"_s, u"passwd.png"_s}, // no folder part
        {u".."_s, std::nullopt},
        {u".profile"_s, u"profile.png"_s}, // never hidden
        {u"."_s, std::nullopt},
        {u"a\nb\u202e.png"_s, u"ab.png"_s}, // no control or direction characters
        {u"\x01\x02"_s, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayDragOut::exportName(c.shown, url), c.name) << c.shown.toStdString();
    // Only local files can be linked, so a web address gives no name.
    EXPECT_EQ(TrayDragOut::exportName(QStringLiteral("x.png"), QUrl(QStringLiteral("https://a/b.png"))),
              std::nullopt);
}

TEST_F(DragOutFixture, DragsALinkOfTheShownNameAndRemovesItThirtySecondsAfterTheDrop)
{
    ASSERT_TRUE(folder);
    const QList<QUrl> first = dragOut.begin({{QUrl::fromLocalFile(source), QStringLiteral("Holiday.png")}});
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0], QUrl::fromLocalFile(folder->path() + QStringLiteral("/Holiday.png")));
    EXPECT_TRUE(isTrayDragOutActive());
    struct stat a {
    }, b{};
    ::stat(QFile::encodeName(source).constData(), &a);
    ::stat(QFile::encodeName(first[0].toLocalFile()).constData(), &b);
    EXPECT_EQ(a.st_ino, b.st_ino) << "a hard link, not a copy";
    // These are Qt's permission flags, in hexadecimal: 0x0070 covers the group and 0x0007
    // everybody else.
    EXPECT_EQ(QFileInfo(folder->path()).permissions() & 0x0077, 0) << "the folder is the user's alone";
    dragOut.finish(true);
    EXPECT_FALSE(isTrayDragOutActive());

    // A second drag while the first link waits gets the next free name.
    const QList<QUrl> second = dragOut.begin({{QUrl::fromLocalFile(source), QStringLiteral("Holiday.png")}});
    // The first link is still waiting for its 30 seconds, so its name is taken.
    EXPECT_EQ(second[0].fileName(), QStringLiteral("Holiday (2).png"));
    dragOut.finish(false);
    EXPECT_EQ(exported(), QStringList{QStringLiteral("Holiday.png")})
        << "a cancelled drag's link goes at once";

    // 29 seconds and then one more test both sides of the 30-second limit.
    scheduler.advance(29);
    EXPECT_EQ(exported().size(), 1) << "the target may still be copying";
    scheduler.advance(1);
    EXPECT_TRUE(exported().isEmpty());
    // A hard link is only a further name for the file, so removing it leaves the source in place.
    EXPECT_TRUE(QFileInfo::exists(source));
    // Both names are remembered, the one shown and the file's own, and after another 120 seconds
    // the shown one is forgotten.
    EXPECT_TRUE(dragOut.wasRecentlyDraggedOut(QStringLiteral("Holiday.png")));
    EXPECT_TRUE(dragOut.wasRecentlyDraggedOut(QStringLiteral("IMG_0001.png")));
    scheduler.advance(120);
    EXPECT_FALSE(dragOut.wasRecentlyDraggedOut(QStringLiteral("Holiday.png")));
}

TEST_F(DragOutFixture, APlantedLinkIsNeverFollowedAndTheOwnNameDragsTheFile)
{
    // The link sits at the very name the drag wants. Writing through it would change this file, so
    // its content is compared at the end.
    const QString victim = write(home.filePath(QStringLiteral("victim.txt")), "keep");
    ASSERT_TRUE(QFile::link(victim, folder->path() + QStringLiteral("/Holiday.png")));
    const QList<QUrl> urls = dragOut.begin({{QUrl::fromLocalFile(source), QStringLiteral("Holiday.png")},
                                            {QUrl::fromLocalFile(source), QStringLiteral("IMG_0001.png")}});
    EXPECT_EQ(urls[0].fileName(), QStringLiteral("Holiday (2).png"));
    EXPECT_EQ(urls[1], QUrl::fromLocalFile(source));
    dragOut.finish(false);
    QFile check(victim);
    check.open(QIODevice::ReadOnly);
    EXPECT_EQ(check.readAll(), QByteArray("keep"));
    // finish() removes only what begin() made; the foreign link stays.
    EXPECT_TRUE(QFileInfo(folder->path() + QStringLiteral("/Holiday.png")).isSymLink());
}

TEST_F(DragOutFixture, NoFolderOrNoLinkDragsTheOriginal)
{
    // With no folder to put links in, the drag still works, under the file's own name.
    TrayDragOut without(clock, scheduler, [] { return nullptr; });
    EXPECT_EQ(without.begin({{QUrl::fromLocalFile(source), QStringLiteral("Holiday.png")}}),
              QList<QUrl>{QUrl::fromLocalFile(source)});
    without.finish(true);
    // A file that cannot be linked (gone here; another file system gives EXDEV the same way).
    const QUrl gone = QUrl::fromLocalFile(home.filePath(QStringLiteral("gone.png")));
    EXPECT_EQ(dragOut.begin({{gone, QStringLiteral("Holiday.png")}}), QList<QUrl>{gone});
    dragOut.finish(true);
}

TEST_F(DragOutFixture, PruningGoesByTheLinksOwnAgeNotTheFilesDate)
{
    // An old file linked just now stays; the content date plays no part.
    const struct utimbuf old {
        // Both times are set back to 2001, so pruning by the content's date would remove the link
        // straight away.
        1'000'000'000, 1'000'000'000
    };
    ::utime(QFile::encodeName(source).constData(), &old);
    dragOut.begin({{QUrl::fromLocalFile(source), QStringLiteral("Holiday.png")}});
    QDir(folder->path()).mkdir(QStringLiteral("sub"));
    write(folder->path() + QStringLiteral("/.hidden"));
    const QString other = write(home.filePath(QStringLiteral("b.txt")));
    // A second begin() without a finish() in between must leave the first link alone, old file or
    // not.
    dragOut.begin({{QUrl::fromLocalFile(other), QStringLiteral("Second.txt")}});
    EXPECT_EQ(exported(), (QStringList{QStringLiteral("Holiday.png"), QStringLiteral("Second.txt")}));

    // Links made more than 30 minutes ago go; folders and hidden entries stay.
    TrayDragOut::prune(folder->descriptor(), QDateTime::currentSecsSinceEpoch() + 1);
    // The cut-off passed above lies one second in the future, so both fresh links count as too old
    // without a wait.
    EXPECT_TRUE(exported().isEmpty());
    EXPECT_TRUE(QFileInfo(folder->path() + QStringLiteral("/sub")).isDir());
    EXPECT_TRUE(QFileInfo::exists(folder->path() + QStringLiteral("/.hidden")));
    dragOut.finish(false);
}
