/*
 * Turns an event draft into the bytes of an iCalendar file and stores them in a folder. add picks
 * a random UID that also names the file, and encode builds the content lines as plain strings,
 * escaping free text on the way. Folding comes last, over finished lines, because it counts UTF-8
 * bytes and has to include the escapes. No state is kept between calls.
 */
#include "calendar/CalendarEventFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace lumrik::CalendarEventFile {

namespace {

// Carriage returns are dropped, so a CRLF in the text gives one line break escape. The backslash
// is escaped as well, or a typed backslash followed by n would read back as a line break.
QString escapedText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(','))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c != QLatin1Char('\r'))
            out += c;
    }
    return out;
}

// One content line, folded after at most 75 octets without splitting a UTF-8 sequence.
QByteArray folded(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    qsizetype limit = 75;
    while (bytes.size() - start > limit) {
        // The loop condition guarantees a byte at cut. If it is a continuation byte, the cut moves
        // back to the start of its character: with a two-byte letter at offsets 74 and 75, the
        // first piece ends after 74 bytes.
        qsizetype cut = start + limit;
        while (cut > start && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        out += bytes.mid(start, cut - start) + "\r\n ";
        start = cut;
        limit = 74; // the leading space counts
    }
    out += bytes.mid(start) + "\r\n";
    return out;
}

QString utcStamp(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

} // namespace

QByteArray encode(const CalendarEventDraft& draft, const QString& uid, const QDateTime& stamp)
{
    QStringList lines = {QStringLiteral("BEGIN:VCALENDAR"),
                         QStringLiteral("VERSION:2.0"),
                         QStringLiteral("PRODID:-//Quorvanta//Lumrik//EN"),
                         QStringLiteral("BEGIN:VEVENT"),
                         QStringLiteral("UID:") + uid,
                         QStringLiteral("DTSTAMP:") + utcStamp(stamp)};
    if (draft.isAllDay) {
        const QDate first = draft.start.toLocalTime().date();
        // With a start on 3 May, an end at 4 May 00:00 stays 4 May, and an end at 3 May 23:59
        // becomes 4 May.
        QDate last = draft.end.toLocalTime().date();
        // An end at a later midnight is exclusive already; anything else ends after its day.
        if (draft.end.toLocalTime().time() != QTime(0, 0) || last <= first)
            last = last.addDays(1);
        // Holds only when the end lies on a day before the start; the event then covers just its
        // first day.
        if (last <= first)
            last = first.addDays(1);
        lines << QStringLiteral("DTSTART;VALUE=DATE:") + first.toString(QStringLiteral("yyyyMMdd"))
              << QStringLiteral("DTEND;VALUE=DATE:") + last.toString(QStringLiteral("yyyyMMdd"));
    } else {
        lines << QStringLiteral("DTSTART:") + utcStamp(draft.start)
              << QStringLiteral("DTEND:") + utcStamp(std::max(draft.end, draft.start));
    }
    lines << QStringLiteral("SUMMARY:") + escapedText(draft.title);
    if (draft.location && !draft.location->isEmpty())
        lines << QStringLiteral("LOCATION:") + escapedText(*draft.location);
    // A URL is not a text value in iCalendar, so it is percent-encoded and not backslash-escaped.
    if (draft.url && draft.url->isValid())
        lines << QStringLiteral("URL:") + QString::fromUtf8(draft.url->toEncoded());
    lines << QStringLiteral("END:VEVENT") << QStringLiteral("END:VCALENDAR");
    QByteArray out;
    for (const QString& line : lines)
        out += folded(line);
    return out;
}

Expected<QString, FileError> add(const QString& collection, const CalendarEventDraft& draft,
                                 const QDateTime& stamp)
{
    const QFileInfo folder(collection);
    if (!folder.isDir() || !folder.isWritable())
        return unexpected(
            FileError{FileError::Kind::WriteFailed, QStringLiteral("the calendar folder cannot be written")});
    for (int attempt = 0; attempt < 4; ++attempt) {
        const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        const QString path = QDir(collection).filePath(uid + QStringLiteral(".ics"));
        // exists() follows links and answers no for a dangling one, so the link itself is tested
        // too.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            continue;
        // Only a taken name leads to another attempt; a failed write is reported at once.
        if (auto written = writeFileAtomically(path, encode(draft, uid, stamp)); !written)
            return unexpected(written.error());
        return path;
    }
    return unexpected(
        FileError{FileError::Kind::WriteFailed, QStringLiteral("no free file name in the calendar folder")});
}

} // namespace lumrik::CalendarEventFile
