/*
 * Holds the rules behind composing an event, walking the event list by keyboard and storing the
 * chosen range. A composed event begins at suggestedStart(), moves through stepped(), which
 * returns a new value, and ends as a draft from eventDraft(). CalendarEventFocus changes in place
 * and stores an id rather than a position, so its selection survives a reordered list.
 */
#include "calendar/CalendarNewEvent.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumrik {

CalendarNewEvent CalendarNewEvent::stepped(int steps) const
{
    return {title, start.addSecs(steps * kStepSeconds)};
}

CalendarEventDraft CalendarNewEvent::eventDraft() const
{
    CalendarEventDraft draft;
    draft.title = title.trimmed();
    if (draft.title.isEmpty())
        draft.title = QCoreApplication::translate("CalendarNewEvent", "New Event");
    draft.start = start;
    draft.end = start.addSecs(kLengthSeconds);
    return draft;
}

QDateTime CalendarNewEvent::nextQuarterHour(const QDateTime& date, const CalendarSystem& calendar)
{
    // Minutes are read in the calendar's zone, as the date may carry another; the result keeps the
    // date's own zone.
    const QDateTime local = date.toTimeZone(calendar.zone);
    const QTime time = local.time();
    const qint64 intoQuarterMs = (time.minute() % 15) * 60'000LL + time.second() * 1000LL + time.msec();
    if (intoQuarterMs <= 0)
        return date;
    // At 10:07:30 the time into the quarter is 450,000 ms, so 900,000 - 450,000 ms are added,
    // giving 10:15.
    return date.addMSecs(kStepSeconds * 1000 - intoQuarterMs);
}

QDateTime CalendarNewEvent::suggestedStart(const QDateTime& day, const QDateTime& now,
                                           const std::vector<CalendarEventItem>& events,
                                           const CalendarSystem& calendar)
{
    const CalendarDays::Interval interval = CalendarDays::dayInterval(day, calendar);
    QDateTime candidate;
    if (now >= interval.start && now <= interval.end) {
        candidate = nextQuarterHour(now, calendar);
    } else {
        const QDateTime start = interval.start.toTimeZone(calendar.zone);
        QDateTime nine(start.date(), QTime(9, 0), calendar.zone);
        // Nine o'clock may not exist or may fall outside the day when the zone's clock changes;
        // the day's start then stands in.
        if (!nine.isValid() || nine < interval.start || nine >= interval.end)
            nine = interval.start;
        candidate = nine;
    }
    std::optional<QDateTime> lastEnd;
    // The latest end wins, not the last entry, so the list needs no order and a long early event
    // still counts.
    for (const auto& event : events)
        if (!event.isAllDay && event.start >= interval.start && event.start < interval.end)
            lastEnd = lastEnd ? std::max(*lastEnd, event.end) : event.end;
    if (lastEnd)
        candidate = std::max(candidate, nextQuarterHour(*lastEnd, calendar));
    // This cap wins over the last event's end: in a day ending at midnight, an event ending 23:40
    // suggests 23:45, which is pulled back to 23:00. The max keeps a day shorter than an hour from
    // starting before itself.
    const QDateTime latestStart = std::max(interval.start, interval.end.addSecs(-kLengthSeconds));
    return std::min(candidate, latestStart);
}

bool CalendarEventFocus::move(int step, const QStringList& ids)
{
    if (step == 0 || ids.isEmpty())
        return false;
    if (!selectedID) {
        if (step < 0)
            return false;
        selectedID = ids.first();
        return true;
    }
    // The selected event may have left the list since it was chosen, which gives -1 here.
    const qsizetype index = ids.indexOf(*selectedID);
    if (index < 0) {
        selectedID = step > 0 ? std::optional<QString>(ids.first()) : std::nullopt;
        return true;
    }
    const qsizetype target = index + step;
    if (target < 0) {
        selectedID.reset();
        return true;
    }
    // Steps beyond the end are clamped: from index 1 of three ids, a step of 5 targets 6 and lands
    // on 2.
    const QString& next = ids.at(std::min(target, ids.size() - 1));
    if (next == *selectedID)
        return false;
    selectedID = next;
    return true;
}

void CalendarEventFocus::toggle(const QString& id)
{
    if (selectedID == id)
        selectedID.reset();
    else
        selectedID = id;
}

namespace CalendarRanges {

// These texts must stay in step with fromRawValue(), or a stored range no longer reads back.
QString rawValue(CalendarRange range)
{
    return range == CalendarRange::Today ? QStringLiteral("today") : QStringLiteral("todayAndTomorrow");
}

std::optional<CalendarRange> fromRawValue(const QString& raw)
{
    if (raw == QLatin1String("today"))
        return CalendarRange::Today;
    if (raw == QLatin1String("todayAndTomorrow"))
        return CalendarRange::TodayAndTomorrow;
    return std::nullopt;
}

QString title(CalendarRange range)
{
    return range == CalendarRange::Today ? QCoreApplication::translate("CalendarRange", "Today")
                                         : QCoreApplication::translate("CalendarRange", "Today and tomorrow");
}

} // namespace CalendarRanges

} // namespace lumrik
