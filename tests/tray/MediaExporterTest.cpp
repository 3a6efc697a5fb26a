/*
 * Checks conversions end to end: sources are made in temporary folders, handed to
 * MediaExporter::convert, and the results compared by path, content or error. Tests that need
 * ffmpeg, ffprobe, pdftoppm or qpdf ask haveTools() first and skip without them. Several tests
 * list the folder through entries() afterwards, since a conversion must leave no staging folder
 * behind, whether it succeeds or fails. Two tests work on TrayStagedOutput directly. The last one
 * starts this same program again as a child, steers it through environment variables and kills it
 * in mid-conversion.
 */
#include "tray/MediaExporter.h"
#include "tray/TrayQuickLook.h"
#include "tray/TrayStagedOutput.h"

#include "ManyPagePdf.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/PrivateFolder.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace lumrik;
using Target = ConversionTarget;
using Error = TrayConversionError;

namespace {
// True only when the program ended by itself within 60 seconds with exit code 0; a program that
// cannot be started counts as a failure too.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // The wait has to come first, because exit status and exit code mean something only once the
    // process has ended.
    const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    // Filled on failure as well, with whatever reached standard output until then.
    if (output)
        *output = process.readAllStandardOutput();
    return ok;
}

// The checks are chained with &&, so one missing tool makes the whole answer false and the calling
// test skips.
bool haveTools()
{
    return run(QStringLiteral("sh"),
               {QStringLiteral("-c"), QStringLiteral("command -v ffmpeg && command -v ffprobe "
                                                     "&& command -v pdftoppm && command -v qpdf")});
}

QStringList entries(const QString& folder)
{
    // Hidden entries are listed because staging folders have names that start with a dot. The
    // order by name lets a test compare the result with a whole list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Makes a PDF with the given number of A4 pages without margins, each carrying its own number as
// text.
void writePdf(const QString& path, int pages)
{
    // The painter is declared after the writer and so is destroyed first, which ends the painting
    // while the writer still exists.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // The painter already starts on a first page, so three pages need two calls; one before
        // page 0 would add a blank page.
        if (page > 0)
            writer.newPage();
        painter.drawText(QPointF(100, 100), QStringLiteral("Page %1").arg(page + 1));
    }
}

// Gives the size in points as pdfinfo prints it, for example "96 x 72", or an empty string when
// pdfinfo fails or prints no such line.
QString pdfPageSize(const QString& path)
{
    QByteArray out;
    run(QStringLiteral("pdfinfo"), {path}, &out);
    static const QRegularExpression line(QStringLiteral("Page size:\\s+([0-9.]+ x [0-9.]+)"));
    return line.match(QString::fromUtf8(out)).captured(1);
}

// A clock that moves a minute on at every reading: a conversion spends its time budget after a few steps.
class SteppingClock final : public Clock {
public:
    // Built on uptime(), so reading the date also counts as a reading and moves the clock on.
    QDateTime now() const override { return QDateTime::fromSecsSinceEpoch(qint64(uptime())); }
    // The old count is used before it is raised: the readings are 0, 60, 120 and so on, in
    // seconds.
    double uptime() const override { return 60.0 * m_readings++; }

private:
    // Mutable since both readings are const methods, and atomic so that readings from several
    // threads each get their own number.
    mutable std::atomic<int> m_readings{0};
};

// Returns void because ASSERT_TRUE needs that; a failure here ends this helper but not the test
// that called it. The execute permission lets a file on PATH stand in for a real tool. Plain data
// files are written with it too.
void writeScript(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Running, not merely waiting to be reaped.
bool isRunning(pid_t pid)
{
    // A process that is gone has no stat file, which gives false.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state letter follows the command name, which stands in parentheses and may contain some
    // itself, hence the search from the end. In "123 (sleep) S 1" the last one is at index 10 and
    // the state at index 12.
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.size() > close + 2 && line[close + 2] != 'Z' && line[close + 2] != 'X';
}

// Runs ffmpeg with the given arguments and the output path last. With -y an existing output is
// overwritten without a question that nobody would answer.
void lavfi(const QStringList& arguments, const QString& output)
{
    QStringList all{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")};
    all << arguments << output;
    ASSERT_TRUE(run(QStringLiteral("ffmpeg"), all)) << output.toStdString();
}
} // namespace

TEST(MediaExporterTest, TargetsOfferedForAFile)
{
    // No file is made for these paths, so the offers have to follow from the name alone.
    const QList<Target> imageTargets = MediaExporter::targets(QStringLiteral("/x/a.png"));
    EXPECT_EQ(imageTargets.first(), Target::Jpeg);
    EXPECT_EQ(imageTargets.last(), Target::Pdf);
    EXPECT_FALSE(imageTargets.contains(Target::Png));
    EXPECT_FALSE(imageTargets.contains(Target::Heic)) << "no HEIC writer";
    // The upper-case extension must count as JPEG: its own format drops out of the list and PNG
    // moves to the front.
    const QList<Target> jpegTargets = MediaExporter::targets(QStringLiteral("/x/a.JPG"));
    EXPECT_EQ(jpegTargets.first(), Target::Png);
    EXPECT_FALSE(jpegTargets.contains(Target::Jpeg));
    // A format is not offered to itself, so an MP4 gets only M4A and an M4A gets nothing. The
    // trailing slash marks a folder, which gets no target in spite of its .png name.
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
    // Each target must survive the way to its raw value and back.
    for (const Target target : ConversionTargets::all())
        EXPECT_EQ(ConversionTargets::fromRawValue(ConversionTargets::rawValue(target)), target);
    // The raw value and the file extension are different things: "jpg" is the extension of JPEG
    // but is not accepted as a raw value.
    EXPECT_FALSE(ConversionTargets::fromRawValue(QStringLiteral("jpg")));
    EXPECT_EQ(ConversionTargets::fileExtension(Target::Jpeg), QStringLiteral("jpg"));
}

TEST(MediaExporterTest, ImagesConvertBesideTheirSourceUnderAFreeName)
{
    const ManualClock clock;
    QTemporaryDir dir;
    // One picture serves two checks: a red square of 10 × 10 pixels in the corner, and
    // transparency everywhere else.
    QImage photo(40, 30, QImage::Format_ARGB32);
    photo.fill(Qt::transparent);
    // The temporary painter is gone at the end of the statement, so the drawing is complete before
    // the image is saved.
    QPainter(&photo).fillRect(0, 0, 10, 10, Qt::red);
    const QString source = dir.filePath(QStringLiteral("Photo.png"));
    ASSERT_TRUE(photo.save(source));
    // Takes the obvious result name, which forces the converter on to "Photo 2.jpg".
    QFile existing(dir.filePath(QStringLiteral("Photo.jpg")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();

    const auto jpeg = MediaExporter::convert(source, Target::Jpeg, clock);
    ASSERT_TRUE(jpeg) << conversionErrorName(jpeg.error()).toStdString();
    EXPECT_EQ(*jpeg, dir.filePath(QStringLiteral("Photo 2.jpg")));
    // JPEG loses detail, so the colours are checked against thresholds rather than exact values.
    // Pixel (30, 20) lies in the transparent part and (2, 2) in the red square.
    const QImage written(*jpeg);
    EXPECT_GT(qGray(written.pixel(30, 20)), 245) << "transparent areas turn white";
    EXPECT_GT(qRed(written.pixel(2, 2)), 200);
    // Four bytes are the length of "keep", the content written above.
    EXPECT_EQ(QFile(dir.filePath(QStringLiteral("Photo.jpg"))).size(), 4)
        << "an existing file is never replaced";
    EXPECT_EQ(MediaExporter::convert(source, Target::Png, clock).error(), Error::Unsupported);

    // Whether TIFF can be written depends on the image plugins Qt finds, so a failure is accepted
    // here; a TIFF that is written must keep its transparency.
    const auto tiff = MediaExporter::convert(source, Target::Tiff, clock);
    if (tiff) {
        EXPECT_TRUE(QImage(*tiff).hasAlphaChannel());
    }

    // A stem of spaces only: "File".
    const QString spaces = dir.filePath(QStringLiteral("   .png"));
    ASSERT_TRUE(photo.save(spaces, "png"));
    EXPECT_EQ(MediaExporter::convert(spaces, Target::Jpeg, clock).value(),
              dir.filePath(QStringLiteral("File.jpg")));

    // 400 × 300 pixels at 300 dpi: a page of 96 × 72 points; without a resolution, 72 dpi.
    QImage print(400, 300, QImage::Format_RGB32);
    print.fill(Qt::blue);
    // PNG stores dots per metre: 300 / 0.0254 is about 11811.02, rounded to 11811.
    print.setDotsPerMeterX(qRound(300 / 0.0254));
    print.setDotsPerMeterY(qRound(300 / 0.0254));
    ASSERT_TRUE(print.save(dir.filePath(QStringLiteral("print.png"))));
    const auto pdf = MediaExporter::convert(dir.filePath(QStringLiteral("print.png")), Target::Pdf, clock);
    ASSERT_TRUE(pdf);
    // The conversion itself is checked in any case; only reading back the page size waits for the
    // tools.
    if (haveTools()) {
        EXPECT_EQ(pdfPageSize(*pdf), QStringLiteral("96 x 72"));
    }
    for (const QString& name : entries(dir.path()))
        EXPECT_FALSE(name.startsWith(QStringLiteral(".Lumrik-conversion-"))) << "staging left behind";
}

TEST(MediaExporterTest, PdfPagesBecomePngs)
{
    const ManualClock clock;
    if (!haveTools())
        GTEST_SKIP() << "needs poppler-utils, qpdf and ffmpeg";
    // Pages are drawn at two pixels per point, so 595 × 842 gives 1190 × 1684. Doubling 6000 ×
    // 4000 would give 12000 × 8000; the longer side is held at 8000 and the other follows in
    // proportion, 8000 × 4000 / 6000 = 5333.
    EXPECT_EQ(MediaExporter::pageRenderSize(QSizeF(595, 842), 0), QSize(1190, 1684));
    EXPECT_EQ(MediaExporter::pageRenderSize(QSizeF(6000, 4000), 0), QSize(8000, 5333));
    // A quarter turn, here 270 degrees, swaps width and height.
    EXPECT_EQ(MediaExporter::pageRenderSize(QSizeF(595, 842), 270), QSize(1684, 1190));

    QTemporaryDir dir;
    writePdf(dir.filePath(QStringLiteral("Doc.pdf")), 3);
    writePdf(dir.filePath(QStringLiteral("One.pdf")), 1);
    const auto pages = MediaExporter::convert(dir.filePath(QStringLiteral("Doc.pdf")), Target::Png, clock);
    ASSERT_TRUE(pages) << conversionErrorName(pages.error()).toStdString();
    // Several pages go into a folder named after the document, with numbered files in it; a single
    // page, as with One.pdf below, becomes a plain file beside its source.
    EXPECT_EQ(*pages, dir.filePath(QStringLiteral("Doc")));
    EXPECT_EQ(entries(*pages), (QStringList{QStringLiteral("Doc 1.png"), QStringLiteral("Doc 2.png"),
                                            QStringLiteral("Doc 3.png")}));
    // The same size pageRenderSize gives for A4 above, now measured on a rendered page.
    EXPECT_EQ(QImage(*pages + QStringLiteral("/Doc 2.png")).size(), QSize(1190, 1684));
    const auto one = MediaExporter::convert(dir.filePath(QStringLiteral("One.pdf")), Target::Png, clock);
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, dir.filePath(QStringLiteral("One.png")));

    // The copy gets a password that is needed to open it. The converter is given none, so it has
    // to report the file as unreadable.
    ASSERT_TRUE(run(QStringLiteral("qpdf"),
                    {QStringLiteral("--encrypt"), QStringLiteral("user"), QStringLiteral("owner"),
                     QStringLiteral("256"), QStringLiteral("--"), dir.filePath(QStringLiteral("One.pdf")),
                     dir.filePath(QStringLiteral("Locked.pdf"))}));
    EXPECT_EQ(MediaExporter::convert(dir.filePath(QStringLiteral("Locked.pdf")), Target::Png, clock).error(),
              Error::Unreadable);
    for (const QString& name : entries(dir.path()))
        EXPECT_FALSE(name.startsWith(QStringLiteral(".Lumrik-conversion-"))) << "staging left behind";
}

// A PDF deleted while its pages are rendered (the renderer finds it gone) is unreadable, not a failed write.
TEST(MediaExporterTest, ASourceDeletedMidConversionIsUnreadable)
{
    const ManualClock clock;
    // Looked up before PATH is changed: the wrapper must call the real program by its full path,
    // or it would find itself.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (!haveTools() || pdftoppm.isEmpty())
        GTEST_SKIP() << "needs poppler-utils, qpdf and ffmpeg";
    QTemporaryDir dir;
    QTemporaryDir bin;
    // The real renderer, run after the source is deleted from under it at the second page.
    const QString wrapper = QDir(bin.path()).filePath(QStringLiteral("pdftoppm"));
    QFile script(wrapper);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The arguments are padded with spaces so that " -f 2 " matches the second page only and not,
    // say, page 20. The script then deletes the argument ending in .pdf and lets the real renderer
    // take its place with the same arguments, so its exit code reaches the converter unchanged.
    script.write(
        "#!/bin/sh\ncase \" $* \" in *\" -f 2 \"*) for a; do case \"$a\" in *.pdf) rm -f \"$a\";; esac; "
        "done;; esac\nexec '" +
        QFile::encodeName(pdftoppm) + "' \"$@\"\n");
    script.close();
    ASSERT_TRUE(
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    const QString source = dir.filePath(QStringLiteral("Doc.pdf"));
    writePdf(source, 3);
    const auto converted = MediaExporter::convert(source, Target::Png, clock);
    // Put back before the first assertion, since a failing ASSERT leaves the test at once and
    // later tests would then run the wrapper.
    qputenv("PATH", path);
    ASSERT_FALSE(converted);
    // Proves that the wrapper did its work, so the error below comes from the missing source.
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(converted.error(), Error::Unreadable) << conversionErrorName(converted.error()).toStdString();
    // The source itself is deleted too, so the folder must be completely empty, without even the
    // first page.
    EXPECT_EQ(entries(dir.path()), QStringList{}) << "nothing is left of the pages rendered";
}

TEST(MediaExporterTest, VideoAndAudioGoThroughFfmpeg)
{
    const ManualClock clock;
    if (!haveTools())
        GTEST_SKIP() << "needs ffmpeg";
    QTemporaryDir dir;
    // Both generated inputs, the test picture and the 440 Hz tone, run without end; the -t option
    // in the calls below cuts them to one second.
    const QStringList picture{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("testsrc2=s=160x120:r=10")};
    const QStringList tone{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=f=440")};
    // PCM cannot go into MP4: re-encoded. A name that reads as an option or an address stays a file name.
    lavfi(picture + tone +
              QStringList{QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-c:v"),
                          QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")},
          dir.filePath(QStringLiteral("-i clip.mov")));
    // With -an the clip has no sound track at all, which the NoAudio case below needs.
    lavfi(picture + QStringList{QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-an"),
                                QStringLiteral("-c:v"), QStringLiteral("mpeg4")},
          dir.filePath(QStringLiteral("http:silent.mov")));
    const auto mp4 = MediaExporter::convert(dir.filePath(QStringLiteral("-i clip.mov")), Target::Mp4, clock);
    ASSERT_TRUE(mp4) << conversionErrorName(mp4.error()).toStdString();
    EXPECT_EQ(*mp4, dir.filePath(QStringLiteral("-i clip.mp4")));
    const auto m4a = MediaExporter::convert(dir.filePath(QStringLiteral("-i clip.mov")), Target::M4a, clock);
    ASSERT_TRUE(m4a);
    // A size above 1000 bytes rules out a file that is empty or nearly so.
    EXPECT_GT(QFile(*m4a).size(), 1000);
    EXPECT_EQ(
        MediaExporter::convert(dir.filePath(QStringLiteral("http:silent.mov")), Target::M4a, clock).error(),
        Error::NoAudio);
    // The same silent clip does convert to MP4, so the refusal above is due to the missing sound
    // and not to the odd name.
    EXPECT_TRUE(MediaExporter::convert(dir.filePath(QStringLiteral("http:silent.mov")), Target::Mp4, clock));

    // A playlist named like a movie, pointing at a server here: refused, and nothing is fetched.
    QTemporaryDir served;
    // The server writes a line for each request to its standard error, which goes into this file;
    // a fetch would show up there as a GET.
    const QString log = dir.filePath(QStringLiteral("requests.log"));
    QProcess server;
    server.setWorkingDirectory(served.path());
    server.setStandardErrorFile(log);
    // Port 0 lets the system choose a free one, and -u turns off buffering so that the line naming
    // the port arrives at once.
    server.start(QStringLiteral("python3"),
                 {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                  QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("0")});
    int port = 0;
    QByteArray banner;
    // The output may arrive in pieces, so it is collected over the polls and searched as a whole
    // each time.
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
    // The text is an HLS playlist with a single segment on the local server, although the file is
    // named .mp4.
    playlist.write(
        QStringLiteral(
            "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://127.0.0.1:%1/seg.ts\n#EXT-X-ENDLIST\n")
            .arg(port)
            .toUtf8());
    playlist.close();
    EXPECT_FALSE(MediaExporter::convert(dir.filePath(QStringLiteral("list.mp4")), Target::M4a, clock));
    // The server is stopped and waited for before its log is read.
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
    // One folder receives the result; the other stands for a place the staged output has no
    // business in, with a file that must survive.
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
    // The path is kept because, after the rename, the same name is used for the link.
    const QString staging = (*staged)->stagingPath();
    // The real staging folder moves away and a link to the outside folder takes its name. Code
    // that trusts the path alone would now work in the outside folder.
    ASSERT_TRUE(QDir().rename(staging, dir.filePath(QStringLiteral("moved"))));
    ASSERT_EQ(
        ::symlink(QFile::encodeName(outside.path()).constData(), QFile::encodeName(staging).constData()), 0);
    EXPECT_EQ((*staged)->commit().error(), Error::WriteFailed);
    (*staged)->removeStaging();
    // The outside file has the same name as the result, so following the link on commit or on
    // removal would show here as a missing file.
    EXPECT_EQ(entries(outside.path()), QStringList{QStringLiteral("Report.txt")});
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Report.txt"))));
}

TEST(TrayStagedOutputTest, ThePlaceholderMoveNeverReplaces)
{
    QTemporaryDir from;
    QTemporaryDir to;
    // Each temporary QFile creates its empty file on opening and closes it at the end of the
    // statement.
    QFile(from.filePath(QStringLiteral("a"))).open(QIODevice::WriteOnly);
    QFile(to.filePath(QStringLiteral("taken"))).open(QIODevice::WriteOnly);
    // The moves take open folder descriptors and names relative to them, not paths.
    const int fromFd = ::open(QFile::encodeName(from.path()).constData(), O_RDONLY | O_DIRECTORY);
    const int toFd = ::open(QFile::encodeName(to.path()).constData(), O_RDONLY | O_DIRECTORY);
    using Move = TrayStagedOutput::Move;
    // The refused move must leave "a" where it was, for the next call moves that same file.
    EXPECT_EQ(TrayStagedOutput::moveByPlaceholder(fromFd, QStringLiteral("a"), toFd, QStringLiteral("taken"),
                                                  false),
              Move::Taken);
    EXPECT_EQ(
        TrayStagedOutput::moveByPlaceholder(fromFd, QStringLiteral("a"), toFd, QStringLiteral("free"), false),
        Move::Moved);
    // There is no source called "gone", so the move has to fail.
    EXPECT_EQ(TrayStagedOutput::moveByPlaceholder(fromFd, QStringLiteral("gone"), toFd,
                                                  QStringLiteral("other"), false),
              Move::Failed);
    EXPECT_FALSE(QFile::exists(to.filePath(QStringLiteral("other"))))
        << "the placeholder is taken away again";
    ::close(fromFd);
    ::close(toFd);
}

// The budget: a 10,000-page PDF is refused before its first page; a result past its bytes and a conversion
// past its time stop on the way. Each says why and leaves nothing behind.
TEST(MediaExporterTest, AConversionStopsAtItsBudget)
{
    if (!haveTools())
        GTEST_SKIP() << "needs poppler-utils and ffmpeg";
    QTemporaryDir dir;
    ASSERT_TRUE(test::writeManyPagePdf(dir.filePath(QStringLiteral("Long.pdf")), 10000));
    ASSERT_TRUE(test::writeManyPagePdf(dir.filePath(QStringLiteral("Three.pdf")), 3));
    lavfi({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
           QStringLiteral("testsrc2=s=320x240:r=25"), QStringLiteral("-t"), QStringLiteral("2"),
           QStringLiteral("-c:v"), QStringLiteral("mjpeg")},
          dir.filePath(QStringLiteral("Clip.mov")));
    // Taken once the sources exist and before any conversion, so every case can be held against
    // the same list.
    const QStringList sources = entries(dir.path());

    const ManualClock clock;
    SteppingClock stepping;
    MediaExporter::Limits tiny;
    // A thousand bytes is less than either source needs as a result, so both conversions break the
    // limit.
    tiny.maxResultBytes = 1000;
    MediaExporter::Limits brief;
    // 300,000 ms are five minutes. SteppingClock gives 0, 60, 120, 180, 240 and 300 seconds, so
    // its sixth reading is already five minutes after its first.
    brief.totalMs = 5 * 60'000;
    const struct {
        const char* source;
        Target target;
        // Held by reference, so the two clocks must outlive the table. Empty braces in the limits
        // column mean the default limits.
        const Clock& clock;
        MediaExporter::Limits limits;
        Error error;
    } cases[] = {
        {"Long.pdf", Target::Png, clock, {}, Error::TooManyPages},
        {"Three.pdf", Target::Png, clock, tiny, Error::TooLarge},
        {"Clip.mov", Target::Mp4, clock, tiny, Error::TooLarge},
        {"Three.pdf", Target::Png, stepping, brief, Error::TookTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto result =
            MediaExporter::convert(dir.filePath(QString::fromLatin1(c.source)), c.target, c.clock, c.limits);
        ASSERT_FALSE(result) << result->toStdString();
        EXPECT_EQ(result.error(), c.error) << conversionErrorName(result.error()).toStdString();
        EXPECT_EQ(entries(dir.path()), sources) << "nothing is left behind";
    }
    // Within its budget the same PDF converts.
    EXPECT_TRUE(MediaExporter::convert(dir.filePath(QStringLiteral("Three.pdf")), Target::Png, clock));
}

// The other side of the next test: converts the file it is given on the worker pool, as the tray does, until
// the test kills this program.
TEST(MediaExporterTest, ConvertsUntilKilled)
{
    // Only the parent test sets this variable, so an ordinary run of the suite skips here.
    const QString source = qEnvironmentVariable("LUMRIK_TEST_KILLED_CONVERSION");
    if (source.isEmpty())
        GTEST_SKIP() << "the helper of AKilledProgramLeavesNoHelperAndTheNextStartCleansUp";
    // The parent hands over its own cache folder under a separate name. It has to be set before
    // the first call that uses the cache, so that what this process leaves behind lies where the
    // parent looks.
    qputenv("XDG_CACHE_HOME", qgetenv("LUMRIK_TEST_CACHE"));
    // Asking for the drag-out folder creates it; the parent expects to find exactly one after the
    // kill.
    ASSERT_FALSE(trayDragExportFolder().isEmpty());
    const SystemClock clock;
    QThreadPool::globalInstance()->start(
        [source, &clock] { MediaExporter::convert(source, Target::M4a, clock); });
    // The worker uses the clock on this stack, so the test waits for it. The parent gives up on
    // the pid file after 60 seconds, which puts the kill well within these 120.
    QThreadPool::globalInstance()->waitForDone(120'000);
}

// A program killed during a conversion takes its helper with it, and the next start removes the staging
// folder and the drag-out folder it left, but no folder a running copy holds, nor one that is not ours.
TEST(MediaExporterTest, AKilledProgramLeavesNoHelperAndTheNextStartCleansUp)
{
    QTemporaryDir dir;
    QTemporaryDir bin;
    const QString pidFile = dir.filePath(QStringLiteral("helper.pid"));
    writeScript(bin.filePath(QStringLiteral("ffprobe")),
                "#!/bin/sh\necho '{\"format\":{\"format_name\":\"wav\"},"
                "\"streams\":[{\"codec_type\":\"audio\",\"codec_name\":\"pcm_s16le\"}]}'\n");
    // It notes its process and then is the waiting program itself.
    writeScript(bin.filePath(QStringLiteral("ffmpeg")),
                "#!/bin/sh\necho $$ > \"$LUMRIK_TEST_PID_FILE.new\" && mv \"$LUMRIK_TEST_PID_FILE.new\" "
                "\"$LUMRIK_TEST_PID_FILE\"\nexec sleep 300\n");
    const QString source = dir.filePath(QStringLiteral("song.wav"));
    writeScript(source, "RIFF");

    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       bin.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("LUMRIK_TEST_KILLED_CONVERSION"), source);
    environment.insert(QStringLiteral("LUMRIK_TEST_PID_FILE"), pidFile);
    environment.insert(QStringLiteral("LUMRIK_TEST_CACHE"), qEnvironmentVariable("XDG_CACHE_HOME"));
    helper.setProcessEnvironment(environment);
    helper.setProcessChannelMode(QProcess::ForwardedChannels);
    // This same test program again, with a filter that runs nothing but the helper test.
    helper.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=MediaExporterTest.ConvertsUntilKilled")});
    ASSERT_TRUE(helper.waitForStarted());
    // The script writes its number under another name and then renames the file, so once the file
    // exists the number in it is complete.
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(pidFile); }, 60'000));
    QFile noted(pidFile);
    ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
    const pid_t ffmpeg = noted.readAll().trimmed().toInt();
    // Unreadable text gives 0, and kill() with 0 would signal this program's own process group.
    ASSERT_GT(ffmpeg, 0);
    ASSERT_TRUE(isRunning(ffmpeg));

    ::kill(pid_t(helper.processId()), SIGKILL);
    ASSERT_TRUE(helper.waitForFinished(30'000));
    // The end of the helper may follow that of its program with a delay, hence the polling. A
    // process that has ended but is not yet reaped counts as stopped in isRunning().
    EXPECT_TRUE(test::waitUntil([&] { return !isRunning(ffmpeg); }, 30'000))
        << "the helper outlived its program";
    if (isRunning(ffmpeg))
        ::kill(ffmpeg, SIGKILL);

    const QString cache = AppPaths::bundleCachePath();
    // Sorted here in the same way as the expected list further down, so the two can be compared as
    // text.
    const auto named = [](const QString& folder, const QString& prefix) {
        QStringList found;
        for (const QString& name : entries(folder))
            if (name.startsWith(prefix))
                found << name;
        found.sort();
        return found;
    };
    // Makes sure there is something to clean up; without it the checks after the cleanup would
    // pass on nothing.
    ASSERT_EQ(named(dir.path(), TrayStagedOutput::stagingPrefix()).size(), 1)
        << "the killed run left its staging";
    ASSERT_EQ(named(cache, QStringLiteral("TrayDragExports-")).size(), 1);
    // Held by a running copy (this one), named like ours but not of our pattern, a link named like ours.
    const auto held = PrivateFolder::create(cache, QStringLiteral("TrayDragExports-"));
    ASSERT_TRUE(held);
    ASSERT_TRUE(QDir(cache).mkdir(QStringLiteral("TrayDragExports-mine-kept")));
    QTemporaryDir elsewhere;
    writeScript(elsewhere.filePath(QStringLiteral("kept")), "x");
    // The link leads to a folder with a file in it. Neither the link nor that file may go.
    ASSERT_TRUE(QFile::link(elsewhere.path(), cache + QStringLiteral("/TrayDragExports-LINKED")));

    // Two are removed: the staging folder beside song.wav and the drag-out folder of the killed
    // run.
    EXPECT_EQ(removeTrayLeftovers(), 2);
    EXPECT_TRUE(named(dir.path(), TrayStagedOutput::stagingPrefix()).isEmpty());
    QStringList kept{QStringLiteral("TrayDragExports-LINKED"), held->name(),
                     QStringLiteral("TrayDragExports-mine-kept")};
    kept.sort();
    EXPECT_EQ(named(cache, QStringLiteral("TrayDragExports-")).join(QLatin1Char(' ')),
              kept.join(QLatin1Char(' ')));
    EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("kept"))));
    EXPECT_TRUE(QDir(TrayStagedOutput::recordsFolder()).isEmpty()) << "the record went with its folder";
    held->remove();
}
