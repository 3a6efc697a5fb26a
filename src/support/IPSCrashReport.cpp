/*
 * Reads a crash log and cuts it down to a small payload. parse decodes the bytes, splits header
 * from body, checks that the header belongs to this program and hands the body to summarize, which
 * picks the thread, its frames and the images they name. The payload passes through scrubPayload
 * as the last step of summarize. A log without a usable thread is refused as a whole, while
 * missing details only leave fields out.
 */
#include "support/IPSCrashReport.h"

#include "support/SupportSystemInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>

#include <cmath>

namespace lumrik {

namespace {
// Limits the images too: they are gathered from the kept frames, and a frame adds at most one.
constexpr int kMaxFrames = 40;

// A missing key, null or a number gives none, but an empty string counts as text, so callers that
// need content must test for it.
std::optional<QString> textOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// A JSON number that is a whole number (as the log writes indexes and offsets).
std::optional<qint64> integerOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The bound is 2 to the power of 53, up to which a double holds each whole number exactly.
    // 12.0 gives 12; 12.5 gives none.
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > 9007199254740992.0)
        return std::nullopt;
    return static_cast<qint64>(number);
}

// Keys that are absent stay absent, and values are copied whatever their type.
QJsonObject reduced(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    QJsonObject out;
    for (const char* key : keys) {
        const QString name = QString::fromLatin1(key);
        if (object.contains(name))
            out.insert(name, object.value(name));
    }
    return out;
}

QString imageName(const QJsonObject& image)
{
    if (const auto name = textOf(image, QStringLiteral("name")); name && !name->isEmpty())
        return *name;
    if (const auto path = textOf(image, QStringLiteral("path")); path && !path->isEmpty()) {
        const QString last = path->section(QLatin1Char('/'), -1);
        if (!last.isEmpty())
            return last;
    }
    return QStringLiteral("???");
}

// An empty array passes, so callers have to deal with emptiness themselves.
bool isArrayOfObjects(const QJsonValue& value)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(), [](const QJsonValue& entry) { return entry.isObject(); });
}
} // namespace

QJsonValue scrubPayload(const QJsonValue& value)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = scrubPayload(it.value());
        return object;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& entry : value.toArray())
            array.append(scrubPayload(entry));
        return array;
    }
    if (value.isString())
        return scrubHomePaths(value.toString());
    return value;
}

std::optional<QDateTime> IPSCrashReport::parseTimestamp(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d{2}|\\d{4}))? "
                       "([+-])(\\d{2})(\\d{2})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    // The pattern checks only digits and their number; month 13 or hour 25 gets this far and is
    // refused here.
    if (!date.isValid() || !time.isValid() || number(10) > 59)
        return std::nullopt;
    // The sign covers hours and minutes together: "-0330" is -(10800 + 1800), or -12600 seconds.
    const int offset = (number(9) * 3600 + number(10) * 60) * (match.capturedView(8) == u"-" ? -1 : 1);
    QDateTime moment(date, time, QTimeZone(offset));
    if (match.capturedLength(7) > 0) {
        const QStringView fraction = match.capturedView(7);
        // Two digits are hundredths, so "12" adds 120 ms; four are ten-thousandths, so "1234" adds
        // 123 ms and the last digit is lost.
        moment = moment.addMSecs(fraction.size() == 2 ? fraction.toInt() * 10 : fraction.toInt() / 10);
    }
    return moment.toUTC();
}

std::optional<QJsonObject> IPSCrashReport::summarize(const QJsonObject& body)
{
    const QJsonValue threadsValue = body.value(QStringLiteral("threads"));
    if (!isArrayOfObjects(threadsValue))
        return std::nullopt;
    const QJsonArray threads = threadsValue.toArray();
    qint64 index = 0;
    // A given index wins over the "triggered" mark, even when it is out of range and the log is
    // then refused. With neither, thread 0 is taken.
    if (const auto given = integerOf(body.value(QStringLiteral("faultingThread")))) {
        index = *given;
    } else {
        for (qsizetype i = 0; i < threads.size(); ++i)
            if (threads[i].toObject().value(QStringLiteral("triggered")) == QJsonValue(true)) {
                index = i;
                break;
            }
    }
    // Also catches an empty thread list, where index 0 is already past the end.
    if (index < 0 || index >= threads.size())
        return std::nullopt;
    const QJsonObject thread = threads[index].toObject();
    const QJsonValue framesValue = thread.value(QStringLiteral("frames"));
    if (!isArrayOfObjects(framesValue) || framesValue.toArray().isEmpty())
        return std::nullopt;
    const QJsonArray frames = framesValue.toArray();
    const QJsonValue imagesValue = body.value(QStringLiteral("usedImages"));
    const QJsonArray images = isArrayOfObjects(imagesValue) ? imagesValue.toArray() : QJsonArray();

    // Image indexes in order of first use, each once: frames in images 2, 0, 2 give 2, 0. Indexes
    // outside the list get in as well and are passed over when the images are written.
    QList<qint64> used;
    QJsonArray keptFrames;
    for (qsizetype i = 0; i < std::min<qsizetype>(frames.size(), kMaxFrames); ++i) {
        const QJsonObject frame = frames[i].toObject();
        QJsonObject summary;
        QString name = QStringLiteral("???");
        if (const auto imageIndex = integerOf(frame.value(QStringLiteral("imageIndex")))) {
            if (!used.contains(*imageIndex))
                used.append(*imageIndex);
            if (*imageIndex >= 0 && *imageIndex < images.size())
                name = imageName(images[*imageIndex].toObject());
        }
        // Frames carry the image's name because the images sent are a shorter list in another
        // order, where the log's indexes no longer fit.
        summary.insert(QStringLiteral("image"), name);
        if (const auto offset = integerOf(frame.value(QStringLiteral("imageOffset"))))
            summary.insert(QStringLiteral("imageOffset"), *offset);
        if (const auto symbol = textOf(frame, QStringLiteral("symbol")))
            summary.insert(QStringLiteral("symbol"), *symbol);
        if (const auto location = integerOf(frame.value(QStringLiteral("symbolLocation"))))
            summary.insert(QStringLiteral("symbolLocation"), *location);
        keptFrames.append(summary);
    }
    QJsonArray keptImages;
    for (qint64 imageIndex : used) {
        if (imageIndex < 0 || imageIndex >= images.size())
            continue;
        const QJsonObject image = images[imageIndex].toObject();
        QJsonObject summary{{QStringLiteral("name"), imageName(image)}};
        for (const QString& key : {QStringLiteral("uuid"), QStringLiteral("arch")})
            if (const auto text = textOf(image, key))
                summary.insert(key, *text);
        keptImages.append(summary);
    }
    // The index is the thread's place in the log, although only that one thread's frames are sent.
    QJsonObject payload{{QStringLiteral("faultingThread"), index},
                        {QStringLiteral("frames"), keptFrames},
                        {QStringLiteral("images"), keptImages}};
    if (const QJsonValue exception = body.value(QStringLiteral("exception")); exception.isObject())
        payload.insert(QStringLiteral("exception"),
                       reduced(exception.toObject(), {"type", "signal", "subtype", "codes"}));
    if (const QJsonValue termination = body.value(QStringLiteral("termination")); termination.isObject())
        payload.insert(QStringLiteral("termination"),
                       reduced(termination.toObject(), {"namespace", "indicator", "code"}));
    if (const auto queue = textOf(thread, QStringLiteral("queue")))
        payload.insert(QStringLiteral("queue"), *queue);
    // Scrubbing comes last so that it covers every string put in above, nested exception and
    // termination values included.
    return scrubPayload(payload).toObject();
}

std::optional<IPSCrashReport> IPSCrashReport::parse(const QByteArray& bytes, const QString& bundleIdentifier,
                                                    const QString& appName)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of keeping it
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing the result as a QString runs the decoding; hasError has nothing to report before
    // that.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // A line feed of its own: one right after a carriage return makes a pair, which does not count.
    qsizetype split = -1;
    // In "a\r\nb\nc" the feed at 2 is passed over and the one at 4 splits. A feed at 0 has nothing
    // before it to look at; it leaves an empty header, which then fails to parse.
    for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0;
         at = text.indexOf(QLatin1Char('\n'), at + 1))
        if (at == 0 || text[at - 1] != QLatin1Char('\r')) {
            split = at;
            break;
        }
    if (split < 0)
        return std::nullopt;
    const QJsonDocument header = QJsonDocument::fromJson(text.left(split).toUtf8());
    const QJsonDocument body = QJsonDocument::fromJson(text.mid(split + 1).toUtf8());
    if (!header.isObject() || !body.isObject())
        return std::nullopt;
    const QJsonObject head = header.object();
    // Compared as a string, so a number 309 does not match.
    if (head.value(QStringLiteral("bug_type")) != QJsonValue(QStringLiteral("309")))
        return std::nullopt;
    // Once a bundle identifier is there it alone decides, and a matching name cannot make up for a
    // wrong one. Without it, a missing name differs from any text and is refused too.
    if (const auto bundle = textOf(head, QStringLiteral("bundleID"))) {
        if (*bundle != bundleIdentifier)
            return std::nullopt;
    } else if (textOf(head, QStringLiteral("app_name")) != appName) {
        return std::nullopt;
    }
    auto payload = summarize(body.object());
    if (!payload)
        return std::nullopt;
    IPSCrashReport report;
    report.bundleIdentifier = textOf(head, QStringLiteral("bundleID"));
    report.appName = textOf(head, QStringLiteral("app_name"));
    report.appVersion = textOf(head, QStringLiteral("app_version"));
    report.build = textOf(head, QStringLiteral("build_version"));
    report.osVersion = textOf(head, QStringLiteral("os_version"));
    // A timestamp that can't be read leaves the time empty but keeps the report.
    if (const auto stamp = textOf(head, QStringLiteral("timestamp")))
        report.occurredAt = parseTimestamp(*stamp);
    report.payload = std::move(*payload);
    return report;
}

} // namespace lumrik
