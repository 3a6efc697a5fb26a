#include "tray/MediaExporter.h"
#include "tray/TrayStagedOutput.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace lumrik;
using Target = ConversionTarget;
using Error = TrayConversionError;

namespace {
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    if (output)
        *output = process.readAllStandardOutput();
    return ok;
}

bool haveTools()
{
    return run(QStringLiteral("sh"),
               {QStringLiteral("-c"), QStringLiteral("command -v ffmpeg && command -v ffprobe "
                                                     "&& command -v pdftoppm && command -v qpdf")});
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void writePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawText(QPointF(100, 100), QStringLiteral("Page %1").arg(page + 1));
    }
}

QString pdfPageSize(const QString& path)
{
    QByteArray out;
    run(QStringLiteral("pdfinfo"), {path}, &out);
    static const QRegularExpression line(QStringLiteral("Page size:\\s+([0-9.]+ x [0-9.]+)"));
    return line.match(QString::fromUtf8(out)).captured(1);
}

void lavfi(const QStringList& arguments, const QString& output)
{
    QStringList all{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")};
    all << arguments << output;
    ASSERT_TRUE(run(QStringLiteral("ffmpeg"), all)) << output.toStdString();
}
} // namespace

TEST(MediaExporterTest, TargetsOfferedForAFile)
{
    const QList<Target> imageTargets = MediaExporter::targets(QStringLiteral("/x/a.png"));
    EXPECT_EQ(imageTargets.first(), Target::Jpeg);
    EXPECT_EQ(imageTargets.last(), Target::Pdf);
    EXPECT_FALSE(imageTargets.contains(Target::Png));
    EXPECT_FALSE(imageTargets.contains(Target::Heic)) << "no HEIC writer";
    const QList<Target> jpegTargets = MediaExporter::targets(QStringLiteral("/x/a.JPG"));
    EXPECT_EQ(jpegTargets.first(), Target::Png);
    EXPECT_FALSE(jpegTargets.contains(Target::Jpeg));
    const struct {
        const char* path;
        QList<Target> targets;
    } cases[] = {
        {"/x/doc.pdf", {Target::Png}},
        {"/x/movie.mp4", {Target::M4a}},
        {"/x/movie.mov", {Target::Mp4, Target::M4a}},
        {"/x/song.m4a", {}},
        {"/x/song.mp3", {Target::M4a}},
        {"/x/data.zzqq", {}},
        {"/x/folder.png/", {}},
    };
    // As vectors: Qt compares two lists, one of them empty, through a null pointer.
    for (const auto& c : cases) {
        const QList<Target> got = MediaExporter::targets(QString::fromLatin1(c.path));
        EXPECT_EQ(std::vector<Target>(got.begin(), got.end()),
                  std::vector<Target>(c.targets.begin(), c.targets.end()))
            << c.path;
    }
    for (const Target target : ConversionTargets::all())
        EXPECT_EQ(ConversionTargets::fromRawValue(ConversionTargets::rawValue(target)), target);
    EXPECT_FALSE(ConversionTargets::fromRawValue(QStringLiteral("jpg")));
    EXPECT_EQ(ConversionTargets::fileExtension(Target::Jpeg), QStringLiteral("jpg"));
}

TEST(MediaExporterTest, ImagesConvertBesideTheirSourceUnderAFreeName)
{
    QTemporaryDir dir;
    QImage photo(40, 30, QImage::Format_ARGB32);
    photo.fill(Qt::transparent);
    QPainter(&photo).fillRect(0, 0, 10, 10, Qt::red);
    const QString source = dir.filePath(QStringLiteral("Photo.png"));
    ASSERT_TRUE(photo.save(source));
    QFile existing(dir.filePath(QStringLiteral("Photo.jpg")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();

    const auto jpeg = MediaExporter::convert(source, Target::Jpeg);
    ASSERT_TRUE(jpeg) << conversionErrorName(jpeg.error()).toStdString();
    EXPECT_EQ(*jpeg, dir.filePath(QStringLiteral("Photo 2.jpg")));
    const QImage written(*jpeg);
    EXPECT_GT(qGray(written.pixel(30, 20)), 245) << "transparent areas turn white";
    EXPECT_GT(qRed(written.pixel(2, 2)), 200);
    EXPECT_EQ(QFile(dir.filePath(QStringLiteral("Photo.jpg"))).size(), 4)
        << "an existing file is never replaced";
    EXPECT_EQ(MediaExporter::convert(source, Target::Png).error(), Error::Unsupported);

    const auto tiff = MediaExporter::convert(source, Target::Tiff);
    if (tiff) {
        EXPECT_TRUE(QImage(*tiff).hasAlphaChannel());
    }

    // A stem of spaces only: "File".
    const QString spaces = dir.filePath(QStringLiteral("   .png"));
    ASSERT_TRUE(photo.save(spaces, "png"));
    EXPECT_EQ(MediaExporter::convert(spaces, Target::Jpeg).value(), dir.filePath(QStringLiteral("File.jpg")));

    // 400 × 300 pixels at 300 dpi: a page of 96 × 72 points; without a resolution, 72 dpi.
    QImage print(400, 300, QImage::Format_RGB32);
    print.fill(Qt::blue);
    print.setDotsPerMeterX(qRound(300 / 0.0254));
    print.setDotsPerMeterY(qRound(300 / 0.0254));
    ASSERT_TRUE(print.save(dir.filePath(QStringLiteral("print.png"))));
    const auto pdf = MediaExporter::convert(dir.filePath(QStringLiteral("print.png")), Target::Pdf);
    ASSERT_TRUE(pdf);
    if (haveTools()) {
        EXPECT_EQ(pdfPageSize(*pdf), QStringLiteral("96 x 72"));
    }
    for (const QString& name : entries(dir.path()))
        EXPECT_FALSE(name.startsWith(QStringLiteral(".Lumrik-conversion-"))) << "staging left behind";
}

TEST(MediaExporterTest, PdfPagesBecomePngs)
{
    if (!haveTools())
        GTEST_SKIP() << "needs poppler-utils, qpdf and ffmpeg";
    EXPECT_EQ(MediaExporter::pageRenderSize(QSizeF(595, 842), 0), QSize(1190, 1684));
    EXPECT_EQ(MediaExporter::pageRenderSize(QSizeF(6000, 4000), 0), QSize(8000, 5333));
    EXPECT_EQ(MediaExporter::pageRenderSize(QSizeF(595, 842), 270), QSize(1684, 1190));

    QTemporaryDir dir;
    writePdf(dir.filePath(QStringLiteral("Doc.pdf")), 3);
    writePdf(dir.filePath(QStringLiteral("One.pdf")), 1);
    const auto pages = MediaExporter::convert(dir.filePath(QStringLiteral("Doc.pdf")), Target::Png);
    ASSERT_TRUE(pages) << conversionErrorName(pages.error()).toStdString();
    EXPECT_EQ(*pages, dir.filePath(QStringLiteral("Doc")));
    EXPECT_EQ(entries(*pages), (QStringList{QStringLiteral("Doc 1.png"), QStringLiteral("Doc 2.png"),
                                            QStringLiteral("Doc 3.png")}));
    EXPECT_EQ(QImage(*pages + QStringLiteral("/Doc 2.png")).size(), QSize(1190, 1684));
    const auto one = MediaExporter::convert(dir.filePath(QStringLiteral("One.pdf")), Target::Png);
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, dir.filePath(QStringLiteral("One.png")));

    ASSERT_TRUE(run(QStringLiteral("qpdf"),
                    {QStringLiteral("--encrypt"), QStringLiteral("user"), QStringLiteral("owner"),
                     QStringLiteral("256"), QStringLiteral("--"), dir.filePath(QStringLiteral("One.pdf")),
                     dir.filePath(QStringLiteral("Locked.pdf"))}));
    EXPECT_EQ(MediaExporter::convert(dir.filePath(QStringLiteral("Locked.pdf")), Target::Png).error(),
              Error::Unreadable);
    for (const QString& name : entries(dir.path()))
        EXPECT_FALSE(name.startsWith(QStringLiteral(".Lumrik-conversion-"))) << "staging left behind";
}

TEST(MediaExporterTest, VideoAndAudioGoThroughFfmpeg)
{
    if (!haveTools())
        GTEST_SKIP() << "needs ffmpeg";
    QTemporaryDir dir;
    const QStringList picture{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("testsrc2=s=160x120:r=10")};
    const QStringList tone{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=f=440")};
    // PCM cannot go into MP4: re-encoded. A name that reads as an option or an address stays a file name.
    lavfi(picture + tone +
              QStringList{QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-c:v"),
                          QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")},
          dir.filePath(QStringLiteral("-i clip.mov")));
    lavfi(picture + QStringList{QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-an"),
                                QStringLiteral("-c:v"), QStringLiteral("mpeg4")},
          dir.filePath(QStringLiteral("http:silent.mov")));
    const auto mp4 = MediaExporter::convert(dir.filePath(QStringLiteral("-i clip.mov")), Target::Mp4);
    ASSERT_TRUE(mp4) << conversionErrorName(mp4.error()).toStdString();
    EXPECT_EQ(*mp4, dir.filePath(QStringLiteral("-i clip.mp4")));
    const auto m4a = MediaExporter::convert(dir.filePath(QStringLiteral("-i clip.mov")), Target::M4a);
    ASSERT_TRUE(m4a);
    EXPECT_GT(QFile(*m4a).size(), 1000);
    EXPECT_EQ(MediaExporter::convert(dir.filePath(QStringLiteral("http:silent.mov")), Target::M4a).error(),
              Error::NoAudio);
    EXPECT_TRUE(MediaExporter::convert(dir.filePath(QStringLiteral("http:silent.mov")), Target::Mp4));

    // A playlist named like a movie, pointing at a server here: refused, and nothing is fetched.
    QTemporaryDir served;
    const QString log = dir.filePath(QStringLiteral("requests.log"));
    QProcess server;
    server.setWorkingDirectory(served.path());
    server.setStandardErrorFile(log);
    server.start(QStringLiteral("python3"),
                 {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                  QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("0")});
    int port = 0;
    QByteArray banner;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            banner += server.readAllStandardOutput();
            const auto m = QRegularExpression(QStringLiteral("port (\\d+)")).match(QString::fromUtf8(banner));
            port = m.hasMatch() ? m.captured(1).toInt() : 0;
            return port != 0;
        },
        20000));
    QFile playlist(dir.filePath(QStringLiteral("list.mp4")));
    ASSERT_TRUE(playlist.open(QIODevice::WriteOnly));
    playlist.write(
        QStringLiteral(
            "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://127.0.0.1:%1/seg.ts\n#EXT-X-ENDLIST\n")
            .arg(port)
            .toUtf8());
    playlist.close();
    EXPECT_FALSE(MediaExporter::convert(dir.filePath(QStringLiteral("list.mp4")), Target::M4a));
    server.kill();
    server.waitForFinished();
    QFile requests(log);
    requests.open(QIODevice::ReadOnly);
    EXPECT_FALSE(requests.readAll().contains("GET")) << "the playlist reached the server";
    for (const QString& name : entries(dir.path()))
        EXPECT_FALSE(name.startsWith(QStringLiteral(".Lumrik-conversion-"))) << "staging left behind";
}

TEST(TrayStagedOutputTest, AStagingFolderSwappedForALinkIsNeitherCommittedNorFollowed)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    QFile keep(outside.filePath(QStringLiteral("Report.txt")));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("keep");
    keep.close();
    auto staged = TrayStagedOutput::create(QStringLiteral("Report"), QStringLiteral("txt"), dir.path());
    ASSERT_TRUE(staged);
    QFile out((*staged)->path());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("new");
    out.close();
    const QString staging = (*staged)->stagingPath();
    ASSERT_TRUE(QDir().rename(staging, dir.filePath(QStringLiteral("moved"))));
    ASSERT_EQ(
        ::symlink(QFile::encodeName(outside.path()).constData(), QFile::encodeName(staging).constData()), 0);
    EXPECT_EQ((*staged)->commit().error(), Error::WriteFailed);
    (*staged)->removeStaging();
    EXPECT_EQ(entries(outside.path()), QStringList{QStringLiteral("Report.txt")});
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Report.txt"))));
}

TEST(TrayStagedOutputTest, ThePlaceholderMoveNeverReplaces)
{
    QTemporaryDir from;
    QTemporaryDir to;
    QFile(from.filePath(QStringLiteral("a"))).open(QIODevice::WriteOnly);
    QFile(to.filePath(QStringLiteral("taken"))).open(QIODevice::WriteOnly);
    const int fromFd = ::open(QFile::encodeName(from.path()).constData(), O_RDONLY | O_DIRECTORY);
    const int toFd = ::open(QFile::encodeName(to.path()).constData(), O_RDONLY | O_DIRECTORY);
    using Move = TrayStagedOutput::Move;
    EXPECT_EQ(TrayStagedOutput::moveByPlaceholder(fromFd, QStringLiteral("a"), toFd, QStringLiteral("taken"),
                                                  false),
              Move::Taken);
    EXPECT_EQ(
        TrayStagedOutput::moveByPlaceholder(fromFd, QStringLiteral("a"), toFd, QStringLiteral("free"), false),
        Move::Moved);
    EXPECT_EQ(TrayStagedOutput::moveByPlaceholder(fromFd, QStringLiteral("gone"), toFd,
                                                  QStringLiteral("other"), false),
              Move::Failed);
    EXPECT_FALSE(QFile::exists(to.filePath(QStringLiteral("other"))))
        << "the placeholder is taken away again";
    ::close(fromFd);
    ::close(toFd);
}
