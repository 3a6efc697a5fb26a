#include "notch/NotchTrayList.h"
#include "notch/DroppedFiles.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {
QUrl file(const QString& path)
{
    return QUrl::fromLocalFile(path);
}
QList<QUrl> files(int from, int count)
{
    QList<QUrl> list;
    for (int i = from; i < from + count; ++i)
        list.push_back(file(QStringLiteral("/f/%1.txt").arg(i)));
    return list;
}
QList<ResolvedDroppedFile> resolved(const QList<QUrl>& urls)
{
    QList<ResolvedDroppedFile> list;
    for (const QUrl& url : urls)
        list.push_back({url, std::nullopt});
    return list;
}
} // namespace

TEST(DroppedFiles, ResolvesFilesFoldersAndSkipsOtherItems)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Folder");
    QDir().mkpath(folder);
    const QList<DroppedItem> items{
        {QVariant(file(dir.path() + QStringLiteral("/a/../doc.pdf"))), QStringLiteral(" Report ")},
        {QVariant(file(dir.path() + QStringLiteral("/doc.pdf"))), std::nullopt}, // the same file again
        {QVariant(QUrl(QStringLiteral("https://example.org/x.png"))), std::nullopt},
        {QVariant(folder.toUtf8()), std::nullopt}, // bytes that are no URL
        {QVariant(file(folder).toEncoded()), QStringLiteral("untitled")},
        {QVariant(QStringLiteral("/tmp//plain/path.txt")), std::nullopt},
        {QVariant(42), std::nullopt},
        {QVariant(), std::nullopt},
    };
    const QList<ResolvedDroppedFile> result = resolveDroppedFiles(items);
    ASSERT_EQ(result.size(), 3);
    EXPECT_EQ(result[0].url, file(dir.path() + QStringLiteral("/doc.pdf")));
    EXPECT_EQ(result[0].preferredName, QStringLiteral("Report.pdf"));
    EXPECT_EQ(result[1].url, file(folder));
    EXPECT_EQ(result[1].preferredName, QStringLiteral("Folder")) << "a placeholder name gives the file's own";
    EXPECT_EQ(result[2].url, file(QStringLiteral("/tmp/plain/path.txt")));
    EXPECT_TRUE(resolveDroppedFiles({}).isEmpty());
}

TEST(DroppedFiles, TrayDisplayNames)
{
    const QUrl url = file(QStringLiteral("/d/scan.pdf"));
    struct Case {
        std::optional<QString> suggested;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {std::nullopt, QStringLiteral("scan.pdf")},
        {QStringLiteral("  \n"), QStringLiteral("scan.pdf")},
        {QStringLiteral("PDF Document 3"), QStringLiteral("scan.pdf")},
        {QStringLiteral("Image.png"), QStringLiteral("scan.pdf")},
        {QStringLiteral("Invoice"), QStringLiteral("Invoice.pdf")},
        {QStringLiteral("Invoice.final"), QStringLiteral("Invoice.final")},
        {QStringLiteral("x/Notes"), QStringLiteral("Notes.pdf")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trayDisplayName(c.suggested, url), c.expected)
            << c.suggested.value_or(QStringLiteral("-")).toStdString();
}

TEST(DroppedFiles, TrayDisplayNamesKeepOrGiveUpTheOfferedName)
{
    struct Case {
        const char* suggested;
        const char* path;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"Quarterly Report", "/d/tmp123.pdf", QStringLiteral("Quarterly Report.pdf")},
        {"Quarterly Report.docx", "/d/tmp123.pdf", QStringLiteral("Quarterly Report.docx")},
        {"  Image 3  ", "/d/IMG_0001.png", QStringLiteral("IMG_0001.png")},
        {"Document.pdf", "/d/a.pdf", QStringLiteral("a.pdf")},
        {"Untitled", "/d/notes.txt", QStringLiteral("notes.txt")},
        {"Untitled .txt", "/d/notes.txt", QStringLiteral("notes.txt")},
        {"Untitled 2", "/d/notes.txt", QStringLiteral("Untitled 2.txt")},
        {"Photos", "/d/a.jpg", QStringLiteral("Photos.jpg")},
        {"folder/Summary", "/d/a.txt", QStringLiteral("Summary.txt")},
        {"Notes", "/d/README", QStringLiteral("Notes")},
        {"", "/", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trayDisplayName(QString::fromUtf8(c.suggested), file(QString::fromUtf8(c.path))),
                  c.expected)
            << c.suggested << " " << c.path;
}

TEST(DroppedFiles, MimeDataOffersOnlyLocalFiles)
{
    QMimeData data;
    data.setUrls({file(QStringLiteral("/a.txt")), QUrl(QStringLiteral("https://example.org/"))});
    EXPECT_EQ(droppedFileItems(&data).size(), 1);
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    EXPECT_TRUE(droppedFileItems(&text).isEmpty());
    EXPECT_TRUE(droppedFileItems(nullptr).isEmpty());
}

TEST(NotchTrayList, KeepsTwelveNewestFirstOnePerPath)
{
    NotchTrayList tray;
    EXPECT_EQ(tray.addResolvedFiles(resolved(files(0, 12))), QStringLiteral("Saved 12 files to Files Tray"));
    tray.addResolvedFiles(resolved(files(100, 2)));
    QList<QUrl> expected = files(100, 2) + files(0, 10);
    EXPECT_EQ(tray.files(), expected) << "the two new ones, then the ten newest old ones";

    EXPECT_EQ(tray.addResolvedFiles(resolved({file(QStringLiteral("/f/5.txt"))})),
              QStringLiteral("Saved \u20685.txt\u2069 to Files Tray"));
    EXPECT_EQ(tray.files().size(), 12);
    EXPECT_EQ(tray.files().first(), file(QStringLiteral("/f/5.txt")))
        << "a file dropped again moves to the front";

    NotchTrayList fresh;
    EXPECT_EQ(fresh.addResolvedFiles(resolved(files(0, 15))), QStringLiteral("Saved 15 files to Files Tray"));
    EXPECT_EQ(fresh.files(), files(0, 12));
}

TEST(NotchTrayList, NamesFollowTheirFiles)
{
    NotchTrayList tray;
    tray.addResolvedFiles({{file(QStringLiteral("/f/a.txt")), QStringLiteral("Alpha.txt")},
                           {file(QStringLiteral("/f/b.txt")), QStringLiteral("Beta.txt")}});
    EXPECT_EQ(tray.preferredNames().size(), 2);
    tray.removeFile(QUrl(QStringLiteral("file:///f/./a.txt")).adjusted(QUrl::NormalizePathSegments));
    EXPECT_EQ(tray.files(), QList<QUrl>{file(QStringLiteral("/f/b.txt"))});
    EXPECT_FALSE(tray.preferredNames().contains(QStringLiteral("/f/a.txt")));
    tray.addResolvedFiles(resolved(files(0, 12)));
    EXPECT_TRUE(tray.preferredNames().isEmpty()) << "names of files that fell off are pruned";
    tray.clear();
    EXPECT_TRUE(tray.files().isEmpty());
}

TEST(NotchTrayList, AddingByURLSkipsMissingFilesAndTheExportFolder)
{
    QTemporaryDir dir;
    const QString exports = dir.path() + QStringLiteral("/LumrikTrayDragExports");
    QDir().mkpath(exports);
    for (const QString& name :
         {QStringLiteral("/kept.txt"), QStringLiteral("/LumrikTrayDragExports/copy.txt")}) {
        QFile f(dir.path() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    NotchTrayList tray;
    EXPECT_FALSE(tray.addFileURLs(
        {file(exports + QStringLiteral("/copy.txt")), file(dir.path() + QStringLiteral("/gone"))}, exports));
    EXPECT_TRUE(tray.files().isEmpty());
    QString status;
    EXPECT_TRUE(tray.addFileURLs({file(dir.path() + QStringLiteral("/kept.txt"))}, exports, &status));
    EXPECT_EQ(status, QStringLiteral("Saved \u2068kept.txt\u2069 to Files Tray"));
}

// The tray links to the original: a drop is taken as a copy (or a link), never as the move a file manager
// may propose, which would take the file away.
TEST(DroppedFiles, DropsNeverMoveTheOriginal)
{
    struct Case {
        Qt::DropActions offered;
        Qt::DropAction taken;
    };
    const Case cases[] = {
        {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction},
        {Qt::MoveAction | Qt::LinkAction, Qt::LinkAction},
        {Qt::CopyAction, Qt::CopyAction},
        {Qt::MoveAction, Qt::IgnoreAction},
        {Qt::IgnoreAction, Qt::IgnoreAction},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keepingDropAction(c.offered), c.taken) << c.offered.toInt();
}

TEST(NotchTrayList, MergingComparesPathsUnderCanonicalEquivalenceNotCase)
{
    const QUrl precomposed = file(QStringLiteral("/f/Caf\u00e9.txt"));
    const QUrl decomposed = file(QStringLiteral("/f/Cafe\u0301.txt"));
    const QUrl upper = file(QStringLiteral("/f/CAF\u00c9.txt"));
    const QUrl other = file(QStringLiteral("/f/other.txt"));
    struct Case {
        QList<QUrl> incoming, current, expected;
    };
    const Case cases[] = {
        {{decomposed}, {other, precomposed}, {decomposed, other}}, // one file: the new spelling leads
        {{upper}, {precomposed}, {upper, precomposed}},            // case tells files apart
        {{}, {other, precomposed}, {other, precomposed}},          // an empty drop changes nothing
        {{precomposed, decomposed, other}, {}, {precomposed, other}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotchTrayList::mergeTrayFiles(c.incoming, c.current), c.expected);

    NotchTrayList tray;
    tray.addResolvedFiles({{precomposed, QStringLiteral("Menu.txt")}, {other, std::nullopt}});
    tray.removeFile(decomposed);
    EXPECT_EQ(tray.files(), QList<QUrl>{other});
    EXPECT_TRUE(tray.preferredNames().isEmpty());
}
