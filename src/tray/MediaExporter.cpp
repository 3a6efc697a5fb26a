/*
 * Turns one file into another format by running ffprobe and ffmpeg, pdfinfo and pdftoppm, or Qt's
 * own image classes. convert() checks the request against targets(), picks a folder with
 * outputFolder(), then sends the work down a PDF, media or image path. Each path writes to a
 * TrayStagedOutput, and commit() is called only once its steps have succeeded. One Budget per
 * conversion is shared by the helper runs, so time and bytes spent by one step reduce what is left
 * for the next.
 */
#include "tray/MediaExporter.h"

#include "platform/ChildProcess.h"
#include "platform/Clock.h"
#include "platform/PrivateFolder.h"
#include "tray/TrayStagedOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMimeDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>
#include <optional>
#include <sys/statvfs.h>
#include <unistd.h>

namespace lumrik::MediaExporter {

namespace {
// A picture needing more memory than this when decoded makes the read fail, which readImage()
// reports as Unreadable. At 4 bytes a pixel the limit is about 134 million pixels, for example
// 11,585 by 11,585.
constexpr int kImageAllocationLimitMB = 512;

// Descent in the MIME tree counts as well as equality, so a specialised subtype is treated like
// its parent.
bool conformsTo(const QMimeType& type, const QString& name)
{
    return type.name() == name || type.inherits(name);
}

bool readable(const QMimeType& type)
{
    const QList<QByteArray> types = QImageReader::supportedMimeTypes();
    return std::any_of(types.begin(), types.end(),
                       [&](const QByteArray& t) { return conformsTo(type, QString::fromLatin1(t)); });
}

// Unlike readable(), this wants an exact match, and the answer depends on the image plugins Qt
// finds at run time.
bool writable(const QString& mime)
{
    return QImageWriter::supportedMimeTypes().contains(mime.toLatin1());
}

// Only the last extension goes: "a.tar.gz" gives "a.tar". A dot at position 0, as in ".profile",
// starts a hidden name rather than an extension, so that name is kept whole and the stem is not
// empty.
QString stemOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot <= 0 ? name : name.left(dot);
}

// The local file as an address ffmpeg reads as a file whatever its name ("-i x.mov", "http:x.mov").
QString fileAddress(const QString& path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

// Names as ffprobe reports them, matched exactly by probe(). Playlist formats such as hls and
// concat must stay out of the list, since they make ffmpeg open other files.
const QStringList& allowedContainers()
{
    static const QStringList containers{
        QStringLiteral("mov"),  QStringLiteral("mp4"),    QStringLiteral("matroska"), QStringLiteral("avi"),
        QStringLiteral("mpeg"), QStringLiteral("mpegts"), QStringLiteral("ogg"),      QStringLiteral("wav"),
        QStringLiteral("mp3"),  QStringLiteral("flac"),   QStringLiteral("aac"),      QStringLiteral("aiff"),
        QStringLiteral("m4a"),  QStringLiteral("webm"),   QStringLiteral("3gp")};
    return containers;
}

// What one conversion may still spend (Limits): time on the budget's clock, bytes of result, free space on
// the destination's volume.
class Budget {
public:
    // Keeps references to limits and clock, so both must outlive the budget. The time starts
    // running here, and m_clock has to be declared before m_start because m_start is initialised
    // from it.
    Budget(const Limits& limits, const Clock& clock, const QString& source, QString directory)
        : m_limits(limits), m_clock(clock), m_start(m_clock.uptime()), m_directory(std::move(directory))
    {
        // With no explicit maximum, a 3 GiB source may give 2 + 2 * 3 = 8 GiB of result.
        m_maxBytes = limits.maxResultBytes > 0
                         ? limits.maxResultBytes
                         : (qint64(2) << 30) + 2 * std::max<qint64>(0, QFileInfo(source).size());
        // A volume already short of space may still take half of what it has left.
        if (const auto free = freeBytes())
            m_freeFloor = std::min(limits.minFreeBytes, *free / 2);
    }

    const Limits& limits() const { return m_limits; }
    // Never negative, so callers can use it directly as a limit. The clock counts seconds: with
    // totalMs at 3,600,000 and 3,599.5 seconds spent, 500 ms are left.
    qint64 timeLeftMs() const
    {
        const double spent = (m_clock.uptime() - m_start) * 1000;
        return std::max<qint64>(0, m_limits.totalMs - qint64(spent));
    }
    // A finished piece of the result.
    void addWritten(const QString& file) { m_written += std::max<qint64>(0, QFileInfo(file).size()); }
    // What ends the conversion now, if anything; growing is the file a helper is writing.
    std::optional<TrayConversionError> exceeded(const QString& growing = {}) const
    {
        // Time is tested first, so a conversion that is both late and too large reports
        // TookTooLong.
        if (timeLeftMs() <= 0)
            return TrayConversionError::TookTooLong;
        // The growing file is added on top of m_written, so it must not have gone through
        // addWritten() yet or it would count twice.
        const qint64 growingBytes = growing.isEmpty() ? 0 : std::max<qint64>(0, QFileInfo(growing).size());
        if (m_written + growingBytes > m_maxBytes)
            return TrayConversionError::TooLarge;
        // With the default 1 GiB minimum and 1.5 GiB free at the start, the floor is 0.75 GiB. If
        // the free space could not be read at the start, the floor stays 0 and this test is off;
        // if it cannot be read now, the test is skipped this time.
        if (const auto free = freeBytes(); free && m_freeFloor > 0 && *free < m_freeFloor)
            return TrayConversionError::TooLarge;
        return std::nullopt;
    }

    // Runs a helper within its own time limit and what is left of the budget; a run the budget ended fails
    // with the budget's reason.
    Expected<ChildProcess::Result, TrayConversionError> run(ChildProcess& child, int ownLimitMs,
                                                            const QString& growing = {}) const
    {
        // Testing before the start means a loop over many pages ends between two helpers without
        // launching another.
        if (const auto reason = exceeded(growing))
            return unexpected(*reason);
        // The shorter limit wins: a page allowed 60,000 ms gets 20,000 when that is all the budget
        // has left. The result always fits an int because ownLimitMs is one.
        child.timeLimitMs = int(std::min<qint64>(ownLimitMs, timeLeftMs()));
        child.cancel = m_limits.cancel;
        // The callback is stored in child and so can outlast this call's arguments, which is why
        // growing is captured by copy.
        child.withinBudget = [this, growing] { return !exceeded(growing); };
        ChildProcess::Result result = child.run();
        // A helper that hit only its own limit while budget time remains is returned as a normal
        // result for the caller to judge. The reason is worked out afresh here and may have gone,
        // for instance when disk space was freed meanwhile; TookTooLong then stands in.
        if (result.overBudget || (result.timedOut && timeLeftMs() <= 0))
            return unexpected(exceeded(growing).value_or(TrayConversionError::TookTooLong));
        return result;
    }

private:
    // Counts the blocks open to ordinary users, leaving out those reserved for root: 262,144
    // blocks of 4,096 bytes are 1 GiB. Both factors are widened before multiplying so that large
    // volumes do not overflow. An empty result means unknown, not full.
    std::optional<qint64> freeBytes() const
    {
        struct statvfs volume {};
        if (::statvfs(QFile::encodeName(m_directory).constData(), &volume) != 0)
            return std::nullopt;
        return qint64(volume.f_bavail) * qint64(volume.f_frsize);
    }

    const Limits& m_limits;
    const Clock& m_clock;
    double m_start;
    QString m_directory;
    qint64 m_maxBytes = 0;
    qint64 m_freeFloor = 0;
    qint64 m_written = 0;
};

// A codec left empty means the file has no stream of that kind, which exportMedia() relies on for
// NoAudio and for silent videos.
struct Probe {
    QString demuxer; // the one passed to ffmpeg
    QString videoCodec;
    QString audioCodec;
};

Expected<Probe, TrayConversionError> probe(const QString& source, const Budget& budget)
{
    ChildProcess child;
    child.program = QStringLiteral("ffprobe");
    child.arguments = {QStringLiteral("-v"),
                       QStringLiteral("error"),
                       QStringLiteral("-protocol_whitelist"),
                       QStringLiteral("file"),
                       QStringLiteral("-show_entries"),
                       QStringLiteral("format=format_name:stream=codec_type,codec_name"),
                       QStringLiteral("-of"),
                       QStringLiteral("json"),
                       fileAddress(source)};
    const auto run = budget.run(child, budget.limits().probeMs);
    if (!run)
        return unexpected(run.error());
    const ChildProcess::Result& result = *run;
    if (!result.succeeded())
        return unexpected(TrayConversionError::Unreadable);
    const QJsonObject root = QJsonDocument::fromJson(result.output).object();
    // One demuxer can go by several names, so ffprobe may answer "mov,mp4,m4a,3gp,3g2,mj2". Output
    // that is not the expected JSON ends up as a single empty name, which matches no container and
    // is refused below.
    const QStringList formats = root.value(QStringLiteral("format"))
                                    .toObject()
                                    .value(QStringLiteral("format_name"))
                                    .toString()
                                    .split(QLatin1Char(','));
    Probe found;
    for (const QString& format : formats)
        if (allowedContainers().contains(format)) {
            // One allowed name admits the whole list, but the first is stored, as ffmpeg accepts
            // any of a demuxer's names: "matroska,webm" gives "matroska".
            found.demuxer = formats.first();
            break;
        }
    // A playlist or any other container that could reach beyond the file is never opened.
    if (found.demuxer.isEmpty())
        return unexpected(TrayConversionError::Unreadable);
    for (const QJsonValue& value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QStringLiteral("codec_type")).toString();
        const QString codec = stream.value(QStringLiteral("codec_name")).toString();
        // The first stream of each kind decides; later tracks, such as a second language, do not
        // change the codec recorded.
        if (type == QLatin1String("video") && found.videoCodec.isEmpty())
            found.videoCodec = codec;
        if (type == QLatin1String("audio") && found.audioCodec.isEmpty())
            found.audioCodec = codec;
    }
    return found;
}

// Why a helper that read the source failed: a source deleted or closed to us meanwhile is what failed (it
// reads as unreadable), else what the helper was doing.
TrayConversionError failureOf(const QString& source, TrayConversionError otherwise)
{
    // A new QFileInfo asks the disk now, where one made before the helper ran could answer from
    // its cache.
    const QFileInfo now(source);
    return now.isFile() && now.isReadable() ? otherwise : TrayConversionError::Unreadable;
}

// Probes first, then makes a single ffmpeg run into output. No output format is passed, so ffmpeg
// infers the container from the extension of output.
Expected<void, TrayConversionError> exportMedia(const QString& source, ConversionTarget target,
                                                const QString& output, const Budget& budget)
{
    const auto probed = probe(source, budget);
    if (!probed)
        return unexpected(probed.error());
    if (target == ConversionTarget::M4a && probed->audioCodec.isEmpty())
        return unexpected(TrayConversionError::NoAudio);
    // With -n ffmpeg refuses to overwrite, so output must not exist yet. The -f before -i binds to
    // the input and pins it to the demuxer that probe() accepted; without it ffmpeg would detect
    // the format again by itself. Options added after -i apply to the output, so the order
    // matters.
    QStringList arguments{QStringLiteral("-nostdin"),
                          QStringLiteral("-n"),
                          QStringLiteral("-v"),
                          QStringLiteral("error"),
                          QStringLiteral("-protocol_whitelist"),
                          QStringLiteral("file"),
                          QStringLiteral("-f"),
                          probed->demuxer,
                          QStringLiteral("-i"),
                          fileAddress(source)};
    if (target == ConversionTarget::M4a) {
        // Drops the video and encodes the sound afresh at 192 kbit/s, even when it is AAC already.
        arguments << QStringLiteral("-vn") << QStringLiteral("-c:a") << QStringLiteral("aac")
                  << QStringLiteral("-b:a") << QStringLiteral("192k");
    } else {
        static const QStringList copiedVideo{QStringLiteral("h264"), QStringLiteral("hevc"),
                                             QStringLiteral("mpeg4")};
        static const QStringList copiedAudio{QStringLiteral("aac"), QStringLiteral("mp3")};
        // Copying is quick and lossless but needs both streams to suit: h264 with aac, or h264
        // without sound, is copied, while h264 with opus re-encodes both. A file without a video
        // stream also takes the encoding branch, since an empty codec is not in the list.
        const bool remux = copiedVideo.contains(probed->videoCodec) &&
                           (probed->audioCodec.isEmpty() || copiedAudio.contains(probed->audioCodec));
        if (remux)
            arguments << QStringLiteral("-c") << QStringLiteral("copy");
        else
            arguments << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-crf")
                      << QStringLiteral("18") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
                      << QStringLiteral("-c:a") << QStringLiteral("aac");
        // Moves the index to the front of the file so that playback can begin before all of it has
        // loaded; this holds for copied and encoded results alike.
        arguments << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    }
    arguments << fileAddress(output);
    ChildProcess child;
    child.program = QStringLiteral("ffmpeg");
    child.arguments = arguments;
    const auto run = budget.run(child, budget.limits().exportMs, output);
    if (!run)
        return unexpected(run.error());
    // A successful exit is not enough, the file must be there too. failureOf() then tells a
    // vanished source from a failed export.
    if (!run->succeeded() || !QFileInfo(output).isFile())
        return unexpected(failureOf(source, TrayConversionError::ExportFailed));
    return {};
}

Expected<QImage, TrayConversionError> readImage(const QString& source)
{
    QImageReader reader(source);
    reader.setAllocationLimit(kImageAllocationLimitMB);
    // Applies the orientation stored in the file to the pixels, so a portrait photo saved sideways
    // with a rotation tag comes out upright even if the new format drops the tag.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return unexpected(TrayConversionError::Unreadable);
    return image;
}

Expected<void, TrayConversionError> convertImage(const QString& source, ConversionTarget target,
                                                 const QString& output)
{
    auto image = readImage(source);
    if (!image)
        return unexpected(image.error());
    QImage written = *image;
    // JPEG has no alpha channel, so transparent parts are laid over white first. The other formats
    // get the picture with its alpha.
    if (target == ConversionTarget::Jpeg && written.hasAlphaChannel())
        written = opaqueCopy(written);
    // The format is named explicitly, so the writer does not have to derive it from the file name.
    QImageWriter writer(output, ConversionTargets::fileExtension(target).toLatin1());
    writer.setQuality(90);
    if (!writer.write(written))
        return unexpected(TrayConversionError::WriteFailed);
    return {};
}

Expected<void, TrayConversionError> imageToPDF(const QString& source, const QString& output)
{
    auto image = readImage(source);
    if (!image)
        return unexpected(image.error());
    // Converts dots per metre to dots per inch so the page keeps the picture's physical size:
    // 11,811 dots per metre is about 300 dpi, and 3,000 pixels become 720 points, or 10 inches.
    // With no density recorded, one pixel becomes one point.
    const double dpi = image->dotsPerMeterX() > 0 ? image->dotsPerMeterX() * 0.0254 : 72.0;
    const double scale = 72.0 / (dpi > 0 ? dpi : 72.0);
    const QSizeF points(image->width() * scale, image->height() * scale);
    QPdfWriter writer(output);
    writer.setPageSize(QPageSize(points, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dots per inch one painter unit is one point, so the rectangle drawn below, given in
    // points, fills the page. Another resolution would need that rectangle scaled.
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer))
        return unexpected(TrayConversionError::WriteFailed);
    painter.drawImage(QRectF(QPointF(0, 0), points), *image);
    // Ended by hand so that a failure can be reported; the destructor would drop the result.
    if (!painter.end())
        return unexpected(TrayConversionError::WriteFailed);
    return {};
}

// Once pdfInfo() succeeds, both lists hold an entry for each page, at index page - 1. Sizes are in
// points, before rotation.
struct PdfInfo {
    int pages = 0;
    QList<QSizeF> sizes;
    QList<int> rotations;
};

// Needs two runs: the first yields the page count, the second names the full range, because
// pdfinfo lists sizes page by page only when given one. The page limit is applied in between, so
// an overlong document never reaches the second run.
Expected<PdfInfo, TrayConversionError> pdfInfo(const QString& source, const Budget& budget)
{
    ChildProcess child;
    child.program = QStringLiteral("pdfinfo");
    // An absolute path never reads as an option.
    child.arguments = {QFileInfo(source).absoluteFilePath()};
    const auto firstRun = budget.run(child, budget.limits().probeMs);
    if (!firstRun)
        return unexpected(firstRun.error());
    const ChildProcess::Result& first = *firstRun;
    if (!first.succeeded())
        return unexpected(TrayConversionError::Unreadable); // damaged, or locked by a password
    static const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)"),
                                              QRegularExpression::MultilineOption);
    const auto pages = pagesLine.match(QString::fromUtf8(first.output));
    PdfInfo info;
    // A count too long for an int is more pages than any budget.
    bool counted = false;
    // Without a "Pages:" line the count is 0 and the file is Unreadable. A count like 3000000000
    // does not fit an int, leaves counted false and gives TooManyPages.
    info.pages = pages.hasMatch() ? pages.captured(1).toInt(&counted) : 0;
    if (pages.hasMatch() && !counted)
        return unexpected(TrayConversionError::TooManyPages);
    if (info.pages < 1)
        return unexpected(TrayConversionError::Unreadable);
    if (info.pages > budget.limits().maxPages)
        return unexpected(TrayConversionError::TooManyPages);
    // The same child is reused with new arguments; Budget::run() sets its time limit and callback
    // again, so the second run gets only what time is left.
    child.arguments = {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                       QString::number(info.pages), QFileInfo(source).absoluteFilePath()};
    const auto detailRun = budget.run(child, budget.limits().probeMs);
    if (!detailRun)
        return unexpected(detailRun.error());
    const ChildProcess::Result& detail = *detailRun;
    if (!detail.succeeded())
        return unexpected(TrayConversionError::Unreadable);
    // Matches lines such as "Page    1 size: 612 x 792 pts (letter)". Entries are appended in the
    // order printed, without consulting the page number.
    static const QRegularExpression sizeLine(QStringLiteral("^Page\\s+(\\d+) size:\\s+([0-9.]+) x ([0-9.]+)"),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression rotLine(QStringLiteral("^Page\\s+(\\d+) rot:\\s+(-?\\d+)"),
                                            QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(detail.output);
    for (auto it = sizeLine.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // The C locale reads "595.28" with a point as the decimal sign, whatever the user's
        // language.
        info.sizes.push_back(
            QSizeF(QLocale::c().toDouble(m.captured(2)), QLocale::c().toDouble(m.captured(3))));
    }
    for (auto it = rotLine.globalMatch(text); it.hasNext();)
        info.rotations.push_back(it.next().captured(2).toInt());
    // convertPDF() indexes sizes by page, so a missing entry would read past the end of the list.
    if (info.sizes.size() != info.pages)
        return unexpected(TrayConversionError::Unreadable);
    // Pages without a rotation line count as upright, and padding keeps the list as long as
    // convertPDF() expects.
    while (info.rotations.size() < info.pages)
        info.rotations.push_back(0);
    return info;
}

Expected<void, TrayConversionError> renderPage(const QString& source, int number, QSizeF points, int rotation,
                                               const QString& output, Budget& budget)
{
    const QSize pixels = pageRenderSize(points, rotation);
    // pdftoppm adds ".png" itself and -singlefile keeps it from adding a page number, so "Report
    // 3.png" is passed as "Report 3" and comes back under its full name.
    QString prefix = output;
    if (prefix.endsWith(QStringLiteral(".png")))
        prefix.chop(4);
    ChildProcess child;
    child.program = QStringLiteral("pdftoppm");
    child.arguments = {QStringLiteral("-png"),
                       QStringLiteral("-f"),
                       QString::number(number),
                       QStringLiteral("-l"),
                       QString::number(number),
                       QStringLiteral("-singlefile"),
                       QStringLiteral("-scale-to-x"),
                       QString::number(pixels.width()),
                       QStringLiteral("-scale-to-y"),
                       QString::number(pixels.height()),
                       QFileInfo(source).absoluteFilePath(),
                       prefix};
    const QString written = prefix + QStringLiteral(".png");
    const auto run = budget.run(child, budget.limits().pageMs, written);
    if (!run)
        return unexpected(run.error());
    if (!run->succeeded() || !QFileInfo(written).isFile())
        return unexpected(failureOf(source, TrayConversionError::WriteFailed));
    // Counted only after the run, during which the budget saw this file as the growing one. From
    // here it weighs on the pages that follow.
    budget.addWritten(written);
    return {};
}

Expected<QString, TrayConversionError> convertPDF(const QString& source, const QString& directory,
                                                  Budget& budget)
{
    const auto info = pdfInfo(source, budget);
    if (!info)
        return unexpected(info.error());
    const QString stem = stemOf(source);
    const bool onePage = info->pages == 1;
    // A single page becomes a plain PNG file. Several pages get a name without extension, used for
    // a folder.
    auto staged = TrayStagedOutput::create(stem, onePage ? QStringLiteral("png") : QString(), directory);
    if (!staged)
        return unexpected(staged.error());
    TrayStagedOutput& output = **staged;
    if (onePage) {
        if (auto rendered = renderPage(source, 1, info->sizes[0], info->rotations[0], output.path(), budget);
            !rendered)
            return unexpected(rendered.error());
    } else {
        // mkdir fails if something already has this name, so pages never land among other files.
        if (!QDir().mkdir(output.path()))
            return unexpected(TrayConversionError::WriteFailed);
        for (int page = 1; page <= info->pages; ++page) {
            // Pages are numbered from 1 without padding, as in "Report 1.png" and "Report 12.png".
            const QString file = output.path() + QLatin1Char('/') + stem + QLatin1Char(' ') +
                                 QString::number(page) + QStringLiteral(".png");
            if (auto rendered =
                    renderPage(source, page, info->sizes[page - 1], info->rotations[page - 1], file, budget);
                !rendered)
                return unexpected(rendered.error());
        }
    }
    return output.commit();
}
} // namespace

QList<ConversionTarget> targets(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return {};
    // Goes by the name alone and never opens the file, so a wrong extension is noticed only when
    // the conversion runs.
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QFileInfo(path).fileName(), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return {};
    QList<ConversionTarget> candidates;
    if (conformsTo(type, QStringLiteral("application/pdf"))) {
        candidates = {ConversionTarget::Png};
    } else if (type.name().startsWith(QLatin1String("image/")) && readable(type)) {
        for (const ConversionTarget target :
             {ConversionTarget::Jpeg, ConversionTarget::Png, ConversionTarget::Heic, ConversionTarget::Tiff})
            if (writable(ConversionTargets::mimeType(target)))
                candidates.push_back(target);
        // Needs no writable() test, because imageToPDF() uses QPdfWriter instead of an image
        // plugin.
        candidates.push_back(ConversionTarget::Pdf);
    } else if (type.name().startsWith(QLatin1String("video/"))) {
        candidates = {ConversionTarget::Mp4, ConversionTarget::M4a};
    } else if (type.name().startsWith(QLatin1String("audio/"))) {
        candidates = {ConversionTarget::M4a};
    }
    // Removes the format the file already has, so a JPEG is not offered JPEG. The list can end up
    // empty.
    candidates.removeIf(
        [&](ConversionTarget target) { return conformsTo(type, ConversionTargets::mimeType(target)); });
    return candidates;
}

QString outputFolder(const QString& source, const QString& downloadsFolder)
{
    const QString folder = QFileInfo(source).absolutePath();
    // Creating an entry in a folder takes both write and search permission, hence the two flags.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
        return folder;
    const QString downloads = downloadsFolder.isEmpty()
                                  ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
                                  : downloadsFolder;
    if (!downloads.isEmpty() && ::access(QFile::encodeName(downloads).constData(), W_OK | X_OK) == 0)
        return downloads;
    // The last resort is a folder of this user's own, never the temporary folder others can read.
    static std::unique_ptr<PrivateFolder> fallback;
    // Created on first need and kept for the life of the program, so later results share it. If
    // creation fails the pointer stays null and the next call tries again.
    if (!fallback)
        fallback = PrivateFolder::inCaches(QStringLiteral("Converted-"));
    return fallback ? fallback->path() : QString();
}

QImage opaqueCopy(const QImage& image)
{
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.setDotsPerMeterX(image.dotsPerMeterX());
    opaque.setDotsPerMeterY(image.dotsPerMeterY());
    // A new QImage holds uninitialised memory, so it must be filled before the picture is blended
    // over it.
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

QSize pageRenderSize(QSizeF points, int rotation)
{
    // A quarter turn either way, such as 90, 270 or -90, swaps the sides; 0 and 180 leave them.
    if (std::abs(rotation) % 180 == 90)
        points.transpose();
    const double longer = std::max(points.width(), points.height());
    // A 612 x 792 page is doubled to 1224 x 1584, while 5000 x 10000 is scaled by 0.8 to 4000 x
    // 8000. The first case keeps a zero size from becoming a divisor.
    const double scale = longer <= 1 ? 2.0 : std::min(8000.0 / longer, 2.0);
    // A very thin page still gets one pixel across instead of rounding to nothing.
    const auto side = [&](double v) { return std::max(1, int(std::lround(v * scale))); };
    return QSize(side(points.width()), side(points.height()));
}

Expected<QString, TrayConversionError> convert(const QString& source, ConversionTarget target,
                                               const Clock& clock, const Limits& limits)
{
    // targets() judges only the name, so the file's existence is tested separately. Asking again
    // here also rejects a target that was never on offer for this file.
    if (!targets(source).contains(target) || !QFileInfo(source).isFile())
        return unexpected(TrayConversionError::Unsupported);
    const QString directory = outputFolder(source, limits.downloadsFolder);
    if (directory.isEmpty())
        return unexpected(TrayConversionError::WriteFailed);
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QFileInfo(source).fileName(), QMimeDatabase::MatchExtension);
    // Built once the folder is known, since free space is measured on that folder's volume.
    Budget budget(limits, clock, source, directory);
    // Must come before the switch, where the Png target would send a PDF to convertImage().
    if (conformsTo(type, QStringLiteral("application/pdf")))
        return convertPDF(source, directory, budget);

    auto staged =
        TrayStagedOutput::create(stemOf(source), ConversionTargets::fileExtension(target), directory);
    if (!staged)
        return unexpected(staged.error());
    TrayStagedOutput& output = **staged;
    Expected<void, TrayConversionError> produced;
    switch (target) {
    case ConversionTarget::Mp4:
    case ConversionTarget::M4a:
        produced = exportMedia(source, target, output.path(), budget);
        break;
    case ConversionTarget::Pdf:
        produced = imageToPDF(source, output.path());
        break;
    case ConversionTarget::Jpeg:
    case ConversionTarget::Png:
    case ConversionTarget::Heic:
    case ConversionTarget::Tiff:
        produced = convertImage(source, target, output.path());
        break;
    }
    if (!produced)
        return unexpected(produced.error());
    // Images are written in this process (their reader bounds the picture); their result counts all the same.
    if (const auto reason = budget.exceeded(output.path()))
        return unexpected(*reason);
    return output.commit();
}

const std::atomic<bool>* cancelledAtQuit()
{
    static std::atomic<bool> quitting{false};
    // A static's initialiser runs once even with several threads calling, so the signal is
    // connected a single time.
    static const bool followed = [] {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [] { quitting.store(true); });
        return true;
    }();
    Q_UNUSED(followed);
    return &quitting;
}

} // namespace lumrik::MediaExporter
