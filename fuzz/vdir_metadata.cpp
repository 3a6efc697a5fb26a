// A calendar folder is named and coloured by its "displayname" and "color" files, written by sync tools from
// a server's data: any bytes there give a folder that is read, a name on one line of bounded length (the
// folder's own name when empty) and a colour that is either valid or none.
#include "calendar/store/CalendarStore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

// The input: the displayname file, a NUL byte, the color file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir root;
    static const QString folder = [] {
        QDir(root.path()).mkpath(QStringLiteral("calendar"));
        const QString path = root.filePath(QStringLiteral("calendar"));
        QFile event(path + QStringLiteral("/event.ics"));
        if (event.open(QIODevice::WriteOnly))
            event.write(
                "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:e\r\nSUMMARY:E\r\nDTSTART:20260302T100000Z\r\n"
                "DTEND:20260302T110000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        return path;
    }();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf('\0');
    const auto write = [](const QString& name, const QByteArray& content) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
    };
    write(QStringLiteral("displayname"), split < 0 ? bytes : bytes.left(split));
    write(QStringLiteral("color"), split < 0 ? QByteArray() : bytes.mid(split + 1));
    static const QDateTime from(QDate(2026, 3, 1), QTime(0, 0), QTimeZone::utc());
    const auto read = lumrik::CalendarStore::read({root.path()}, from, from.addDays(7), {});
    if (read.events.size() != 1)
        std::abort();
    const auto& event = read.events.front();
    if (event.collectionName.isEmpty() || event.collectionName.contains(QLatin1Char('\n')) ||
        event.collectionName.size() > 4096)
        std::abort();
    if (event.collectionColor && !event.collectionColor->isValid())
        std::abort();
    return 0;
}
