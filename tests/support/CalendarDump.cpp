// Prints what the calendar store reads from vdir roots over a range of days, one occurrence a line, in the
// shape `khal list -f '{start}|{end}|{title}'` prints with ISO date formats: `lumrik_calendar_dump FIRST LAST
// ROOT...` reads the days FIRST to LAST (both included, yyyy-MM-dd) on the local calendar (TZ). Timed events
// show local start and end to the minute, all-day events their first and last day. Lines come sorted.
#include "calendar/store/CalendarStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.size() < 3) {
        err << "usage: lumrik_calendar_dump FIRST-DAY LAST-DAY ROOT...\n";
        return 2;
    }
    const QDate first = QDate::fromString(arguments.takeFirst(), Qt::ISODate);
    const QDate last = QDate::fromString(arguments.takeFirst(), Qt::ISODate);
    if (!first.isValid() || !last.isValid() || last < first) {
        err << "lumrik_calendar_dump: the days must be yyyy-MM-dd, the first not after the last\n";
        return 2;
    }
    if (!lumrik::CalendarStore::isAvailable()) {
        err << "lumrik_calendar_dump: built without libical\n";
        return 3;
    }
    const auto read =
        lumrik::CalendarStore::read(arguments, first.startOfDay(), last.addDays(1).startOfDay(), {});
    const QString timed = QStringLiteral("yyyy-MM-dd HH:mm");
    const QString day = QStringLiteral("yyyy-MM-dd");
    QStringList lines;
    for (const auto& event : read.events) {
        const QString start =
            event.isAllDay ? event.start.date().toString(day) : event.start.toLocalTime().toString(timed);
        // khal names an all-day event's last day; the store keeps the day after it, as DTEND does.
        const QString end = event.isAllDay ? event.end.date().addDays(-1).toString(day)
                                           : event.end.toLocalTime().toString(timed);
        lines.append(start + QLatin1Char('|') + end + QLatin1Char('|') + event.summary);
    }
    std::sort(lines.begin(), lines.end());
    lines.removeDuplicates();
    for (const QString& line : lines)
        out << line << '\n';
    return 0;
}
