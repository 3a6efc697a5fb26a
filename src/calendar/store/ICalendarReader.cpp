/*
 * Turns iCalendar text into a form that can be kept and, for a given window, into occurrences.
 * describe parses the text with libical, has its time zones checked, reads the replacing instances
 * before the other events and follows each repeat rule to its end under one budget; only then does
 * it expand into the window. occurrencesOf answers later windows from the kept form, going through
 * describe again when the text itself was kept. Rules that cost too much are dropped in both
 * paths, so that later reads do not pay for them again. Built without libical, the same entry
 * points report their input as rejected.
 */
#include "calendar/store/ICalendarReader.h"

#include "platform/Clock.h"

#if LUMRIK_HAVE_LIBICAL

#include "calendar/CalendarLineReader.h"
#include "calendar/CalendarRepeatRule.h"
#include "calendar/store/CalendarStore.h"
#include "calendar/store/EmbeddedZones.h"
#include "calendar/store/ExpansionBudget.h"
#include "calendar/store/Recurrence.h"
#include "calendar/store/TimeZones.h"
#include "calendar/store/ZoneTransitions.h"
#include "platform/Log.h"

#include <QUrl>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <libical/ical.h>

#endif

namespace lumrik::calendarstore {

#if LUMRIK_HAVE_LIBICAL

namespace {

std::optional<QString> textOf(const char* text)
{
    // A property that is present but empty counts as absent, so callers see one form of "no text".
    if (!text || !*text)
        return std::nullopt;
    return QString::fromUtf8(text);
}

// The attendees of an event by address, with whether each declined; nothing when none declined, as then no
// address of the user's can have.
std::vector<std::pair<QString, bool>> attendeesOf(icalcomponent* event)
{
    std::vector<std::pair<QString, bool>> attendees;
    bool anyDeclined = false;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY)) {
        QString address = QString::fromUtf8(icalproperty_get_attendee(p)).trimmed();
        // Only the bare address is kept, because declinedBy compares whole strings with the user's
        // own addresses.
        if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            address = address.mid(7);
        // An attendee without a PARTSTAT has not declined.
        icalparameter* status = icalproperty_get_first_parameter(p, ICAL_PARTSTAT_PARAMETER);
        const bool declined = status && icalparameter_get_partstat(status) == ICAL_PARTSTAT_DECLINED;
        anyDeclined = anyDeclined || declined;
        attendees.emplace_back(std::move(address), declined);
    }
    // A single decline keeps the entire list in file order. declinedBy goes by the first match, so
    // an address listed first as accepted and later as declined still counts as not declined.
    if (!anyDeclined)
        attendees.clear();
    return attendees;
}

// One VEVENT with its times resolved: the first occurrence and the length of every occurrence.
struct EventTimes {
    // Borrowed from the parsed component tree, and valid only as long as that tree.
    icalproperty* startProperty = nullptr;
    icaltimetype startValue{};
    Zone zone;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    qint64 seconds = 0; // timed events
    qint64 days = 0;    // all-day events
};

// Gives nullopt when the start is missing or unreadable, or when a DTEND is present but
// unreadable. A missing end is no failure: the length then comes from DURATION or a default.
std::optional<EventTimes> timesOf(icalcomponent* event, const EmbeddedZones& embedded)
{
    EventTimes times;
    times.startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!times.startProperty)
        return std::nullopt;
    times.startValue = icalproperty_get_dtstart(times.startProperty);
    if (icaltime_is_null_time(times.startValue) || !icaltime_is_valid_time(times.startValue))
        return std::nullopt;
    times.zone = zoneOf(times.startProperty, times.startValue, embedded);
    // The value type of DTSTART alone decides this; the end is measured to suit it, in days or in
    // seconds.
    times.isAllDay = times.startValue.is_date;
    times.start = instantOf(times.startValue, times.zone);
    if (!times.start.isValid())
        return std::nullopt;

    // An all-day event covers at least its first day, whatever end it was written with (some producers
    // write a one-day event with its end on its start).
    if (icalproperty* endProperty = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const icaltimetype endValue = icalproperty_get_dtend(endProperty);
        const QDateTime end = instantOf(endValue, zoneOf(endProperty, endValue, embedded));
        if (!end.isValid())
            return std::nullopt;
        // DTEND is the day after the last one: May 3 to May 5 gives 2 days. May 3 to May 3 gives 0
        // and is raised to 1. A timed end before its start gives length 0.
        if (times.isAllDay)
            times.days = std::max<qint64>(times.start.date().daysTo(end.date()), 1);
        else
            times.seconds = std::max<qint64>(times.start.secsTo(end), 0);
    } else if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        // For an all-day event whole days count: 36 hours are 129600 seconds, and 129600 / 86400
        // gives 1 day. Negative durations are raised to 1 day or 0 seconds.
        const int seconds = icaldurationtype_as_int(icalproperty_get_duration(duration));
        if (times.isAllDay)
            times.days = std::max(seconds / 86400, 1);
        else
            times.seconds = std::max(seconds, 0);
    } else if (times.isAllDay) {
        // A timed event with neither DTEND nor DURATION keeps 0 seconds and ends at its start.
        times.days = 1;
    }
    // The end is worked out from the length, not taken from DTEND, so the lower bounds above hold
    // for it too. All-day events count in dates, as a day with a clock change does not last 86400
    // seconds.
    times.end = times.isAllDay ? times.start.date().addDays(times.days).startOfDay()
                               : times.start.addSecs(times.seconds);
    return times;
}

// Fills in the texts only; the caller sets start, end and isAllDay from timesOf.
CalendarStoreEvent baseEvent(icalcomponent* event)
{
    CalendarStoreEvent base;
    base.uid = QString::fromUtf8(icalcomponent_get_uid(event));
    base.summary = QString::fromUtf8(icalcomponent_get_summary(event));
    base.location = textOf(icalcomponent_get_location(event));
    base.description = textOf(icalcomponent_get_description(event));
    if (icalproperty* url = icalcomponent_get_first_property(event, ICAL_URL_PROPERTY)) {
        // A relative text such as "notes/today" can be a valid QUrl, but it has no scheme and is
        // left out.
        const QUrl parsed(QString::fromUtf8(icalproperty_get_url(url)), QUrl::StrictMode);
        if (parsed.isValid() && !parsed.scheme().isEmpty())
            base.url = parsed;
    }
    return base;
}

bool isCancelled(icalcomponent* event)
{
    return icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
}

// The setting belongs to libical as a whole, so describe holds this in a static and it runs once.
// Were errors fatal, a malformed file could abort the process.
struct LibicalSetup {
    LibicalSetup() { icalerror_set_errors_are_fatal(0); }
};

// The text handed to libical's parser a piece at a time (as icalparser_parse_string does, but with lines
// cut at a bound), asking every thousand lines whether to stop: a file at the size cap takes a second to
// parse.
struct LineSource {
    CalendarLineReader reader;
    // Borrowed from the caller of describe; it has to outlive the parse.
    const std::function<bool()>* cancelled;
    // The block of 1024 lines in which the callback was last asked.
    int asked = 0;
    // Tells a stop from the end of the text, since the parser sees a null line for both.
    bool stopped = false;
};

// The line generator for icalparser_parse; data is the LineSource given to
// icalparser_set_gen_data.
char* nextLine(char* out, size_t room, void* data)
{
    auto* source = static_cast<LineSource*>(data);
    if (source->reader.lines() / 1024 != source->asked) {
        source->asked = source->reader.lines() / 1024;
        if (askedToStop(*source->cancelled)) {
            source->stopped = true;
            return nullptr;
        }
    }
    return source->reader.next(out, room);
}

void tellCostly(const QString& fileName)
{
    qCWarning(log::calendar)
        << "calendar file" << log::escaped(fileName)
        << "has repeat rules that take longer to expand than a read may spend; each stands"
        << "as its first occurrence until the file changes";
}

// A repeat rule that ran out of the budget: its event stands as its first occurrence from now on, in what
// is kept of the file and, when the file's text is kept, in the text too.
void dropRule(KeptEvent& event, icalcomponent* source)
{
    event.rule.clear();
    // There is no component for content that has outlived its parse; clearing the kept rule is
    // enough there.
    if (!source)
        return;
    // Every RRULE goes, though only the first was read: one left behind would become the event's
    // rule when the text is parsed again. The search restarts each time because the property just
    // found has been removed and freed.
    while (icalproperty* rule = icalcomponent_get_first_property(source, ICAL_RRULE_PROPERTY)) {
        icalcomponent_remove_property(source, rule);
        icalproperty_free(rule);
    }
}

QByteArray serialized(icalcomponent* calendar)
{
    // The _r variant hands over the buffer, so it is copied and then freed with libical's own
    // function.
    char* text = icalcomponent_as_ical_string_r(calendar);
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

// Times are milliseconds since 1970. A fresh content has first at the largest value and last at
// the smallest, so the first call sets both.
void widen(FileContent& content, qint64 first, qint64 last)
{
    content.first = std::min(content.first, first);
    content.last = std::max(content.last, last);
}

} // namespace

FileContent describe(const QByteArray& text, const QString& fileName, const std::function<bool()>& cancelled,
                     const Clock* clock, const ReadWindow* window, ParsedFile* occurrences)
{
    // Initialised on the first call, before any parsing.
    static const LibicalSetup setup;
    FileContent content;
    // Each return below goes through here, so that a caller who looks only at occurrences learns
    // of a stop or a rejection. It runs after expand, whose result replaces the whole object and
    // would otherwise lose these fields. It moves content away, so nothing may use content
    // afterwards.
    const auto finish = [&] {
        if (occurrences) {
            occurrences->calendarName = content.calendarName;
            occurrences->calendarColor = content.calendarColor;
            occurrences->rejected = content.rejected;
            occurrences->zonesUnbounded = content.zonesUnbounded;
            occurrences->cancelled = content.cancelled;
        }
        return std::move(content);
    };
    // The text ends at its first zero byte, as for icalparser_parse_string.
    const QByteArray parsedText = withoutSystemZones(text.left(qstrnlen(text.constData(), text.size())));
    LineSource lines{CalendarLineReader(parsedText), &cancelled};
    icalparser* parser = icalparser_new();
    icalparser_set_gen_data(parser, &lines);
    // The error state is libical's own and outlasts this parse: it is saved, relaxed so that
    // malformed lines do not end the program, and put back.
    const icalerrorstate errors = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    // Owns the tree that all component and property pointers below point into.
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> root(icalparser_parse(parser, &nextLine),
                                                                       &icalcomponent_free);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, errors);
    icalparser_free(parser);
    // Checked before the root, because a stopped parse leaves a partial tree or none, and that
    // must not pass for a rejected file.
    if (lines.stopped) {
        content.cancelled = true;
        return finish();
    }
    if (lines.reader.tooDeep())
        qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                 << "nests its components too deeply; it is read up to there";
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT) {
        content.rejected = true;
        return finish();
    }
    icalcomponent* calendar = root.get();
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_ANY_PROPERTY)) {
        const QByteArray name = QByteArray(icalproperty_get_property_name(p)).toUpper();
        const QString value = QString::fromUtf8(icalproperty_get_value_as_string(p));
        // If several properties give a name, the last one stands.
        if (name == "X-WR-CALNAME" || name == "NAME")
            content.calendarName = value.trimmed();
        else if (name == "X-APPLE-CALENDAR-COLOR" || name == "COLOR")
            content.calendarColor = parseColor(value);
    }
    // Comes before any time is resolved through the file's own zones. An empty result means the
    // check was stopped; false means the zones are refused.
    const std::optional<bool> zonesBounded = zonesAreBounded(calendar, parsedText, cancelled);
    if (!zonesBounded) {
        content.cancelled = true;
        return finish();
    }
    if (!*zonesBounded) {
        qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                 << "has time-zone rules that repeat too often or never; it is skipped";
        content.rejected = true;
        content.zonesUnbounded = true;
        return finish();
    }
    const EmbeddedZones embedded(calendar, fileName);
    // One budget serves all events of the file, both for following the rules to their ends and for
    // expanding them into the window.
    ExpansionBudget budget(&cancelled, clock);
    bool toldNeverMatches = false;

    // Events without a RECURRENCE-ID wait here, so that content.events lists the instances first
    // and content.replaced is complete before any series is expanded.
    std::vector<icalcomponent*> masters;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (askedToStop(cancelled)) {
            content.cancelled = true;
            return finish();
        }
        icalproperty* recurrenceId = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
        if (!recurrenceId) {
            masters.push_back(event);
            continue;
        }
        // Instances that replace an occurrence of their series, by UID and the occurrence they replace.
        const icaltimetype value = icalproperty_get_recurrenceid(recurrenceId);
        const QDateTime original = instantOf(value, zoneOf(recurrenceId, value, embedded));
        if (original.isValid())
            content.replaced[QString::fromUtf8(icalcomponent_get_uid(event))].insert(original);
        // The replaced occurrence is noted before this check: a cancelled instance takes its
        // occurrence out of the series and shows nothing in its place.
        if (isCancelled(event))
            continue;
        const auto times = timesOf(event, embedded);
        if (!times)
            continue;
        KeptEvent kept;
        kept.base = baseEvent(event);
        kept.base.start = times->start;
        kept.base.end = times->end;
        kept.base.isAllDay = times->isAllDay;
        kept.instance = true;
        kept.attendees = attendeesOf(event);
        widen(content, times->start.toMSecsSinceEpoch(),
              std::max(times->start, times->end).toMSecsSinceEpoch());
        content.events.push_back(std::move(kept));
    }
    bool ownZoneSeries = false;
    // The component each kept event was read from (none for the instances), and what following its rule to
    // its end took.
    std::vector<icalcomponent*> sources(content.events.size(), nullptr);
    std::vector<double> reachCosts(content.events.size(), 0);
    for (icalcomponent* event : masters) {
        if (askedToStop(cancelled)) {
            content.cancelled = true;
            return finish();
        }
        if (isCancelled(event))
            continue;
        const auto times = timesOf(event, embedded);
        if (!times) {
            qCDebug(log::calendar) << "calendar file" << log::escaped(fileName)
                                   << "has an event without a readable start; it is left out";
            continue;
        }
        KeptEvent kept;
        kept.base = baseEvent(event);
        kept.base.start = times->start;
        kept.base.end = times->end;
        kept.base.isAllDay = times->isAllDay;
        kept.attendees = attendeesOf(event);
        kept.seconds = times->seconds;
        kept.days = times->days;
        // Only the first RRULE is read.
        if (icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY))
            kept.rule = QByteArray(icalproperty_get_value_as_string(rule));
        const icaltimetype& wall = times->startValue;
        if (!kept.rule.isEmpty()) {
            // A rule no day or time can meet (February the 30th) has no occurrence to show; libical would
            // search the centuries for one.
            icaltimetype first = wall;
            // The check goes by the date and time as written, without a zone.
            first.zone = nullptr;
            const Rule rule(kept.rule);
            if (CalendarRepeatRule::neverMatches(rule.value, first)) {
                // exchange returns the old value and sets the flag, so a file is warned about once
                // however many such rules it has.
                if (!std::exchange(toldNeverMatches, true))
                    qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                             << "has a repeat rule that never matches; its event is left out";
                continue;
            }
        }
        // Plain numbers, the kind of zone and the TZID text are kept in place of libical's values,
        // so that the series can be expanded after the tree is gone.
        kept.wall = {wall.year, wall.month, wall.day, wall.hour, wall.minute, wall.second};
        kept.zoneKind = static_cast<quint8>(times->zone.kind);
        if (icalparameter* tzid = icalproperty_get_first_parameter(times->startProperty, ICAL_TZID_PARAMETER))
            kept.tzid = QByteArray(icalparameter_get_tzid(tzid));
        // Extra dates count against the same budget as a rule's steps: a file can hold hundreds of thousands.
        int steps = 0;
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
            if (++steps > CalendarStore::kMaxOccurrenceSteps) {
                qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                         << "has too many extra dates; later ones are left out";
                break;
            }
            // An RDATE written as a period has a null time here and is passed over.
            const icaltimetype value = icalproperty_get_rdate(p).time;
            if (icaltime_is_null_time(value))
                continue;
            if (const QDateTime start = instantOf(value, zoneOf(p, value, embedded)); start.isValid()) {
                kept.extraStarts.push_back(start);
                widen(content, start.toMSecsSinceEpoch(),
                      std::max(start, endOf(kept, start)).toMSecsSinceEpoch() + 2 * 86400 * 1000);
            }
        }
        // The excluded dates get a count of their own with the same limit; those beyond it are not
        // read.
        steps = 0;
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY);
             p && ++steps <= CalendarStore::kMaxOccurrenceSteps;
             p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
            const icaltimetype value = icalproperty_get_exdate(p);
            // A date alone excludes the whole day from a timed series. As an instant it would be
            // midnight and would miss an occurrence at 09:00, so the day itself is kept.
            if (value.is_date && !times->isAllDay) {
                if (const QDate day(value.year, value.month, value.day); day.isValid())
                    kept.excludedDays.push_back(day);
            } else if (const QDateTime instant = instantOf(value, zoneOf(p, value, embedded));
                       instant.isValid()) {
                kept.excluded.push_back(instant);
            }
        }
        std::optional<qint64> reach;
        double reachCost = 0;
        if (!kept.rule.isEmpty()) {
            budget.beginEvent();
            reach = seriesReach(kept, times->zone, budget);
            reachCost = budget.eventSeconds();
            // Asked before reach is looked at: a stop can also leave reach empty, and the rule
            // must not be dropped for that.
            if (budget.stopped()) {
                content.cancelled = true;
                return finish();
            }
            if (!reach) {
                dropRule(kept, event);
                content.costly = true;
            }
        }
        // A rule dropped just above no longer counts. Excluded days do, since only the zone tells
        // on which day an instant falls.
        const bool series = !kept.rule.isEmpty() || !kept.excludedDays.empty();
        ownZoneSeries = ownZoneSeries || (series && times->zone.kind == Zone::Kind::Embedded);
        // reach holds a value whenever the rule is not empty, because dropRule has cleared the
        // rule of an event without one.
        widen(content, times->start.toMSecsSinceEpoch(),
              kept.rule.isEmpty() ? std::max(times->start, times->end).toMSecsSinceEpoch() : *reach);
        content.events.push_back(std::move(kept));
        // These two grow in step with content.events, as an index from rulesToDrop is used for the
        // events and their sources alike, and costs are added by the same places.
        sources.push_back(event);
        reachCosts.push_back(reachCost);
    }
    if (window && occurrences) {
        *occurrences = expand(content, *window, &embedded, fileName, budget);
        if (budget.stopped()) {
            content.cancelled = true;
            return finish();
        }
        // What the file's rules cost in all, following them to their ends included.
        occurrences->costs.resize(content.events.size());
        for (size_t index = 0; index < content.events.size(); ++index)
            occurrences->costs[index] += reachCosts[index];
        occurrences->overran = occurrences->overran || budget.overran();
        const std::vector<size_t> dropped = rulesToDrop(*occurrences);
        for (const size_t index : dropped)
            dropRule(content.events[index], sources[index]);
        // The dropped rules include the refused ones, which could not be read and are not reported
        // as too slow. With 3 dropped and 1 refused, spent is 2; with only refused ones it is 0
        // and there is no warning.
        const size_t spent = dropped.size() - occurrences->refused.size();
        if (spent > 0 || content.costly)
            tellCostly(fileName);
        content.costly = content.costly || !dropped.empty();
        // Rules dropped for their cost after they were expanded: this read shows what later ones will.
        if (spent > occurrences->costly.size()) {
            // With spent 3 and costly 2, one rule was expanded in full and dropped afterwards, so
            // the occurrences are made anew. This takes a fresh budget, since the first is already
            // partly or wholly used.
            ExpansionBudget again(&cancelled, clock);
            *occurrences = expand(content, *window, &embedded, fileName, again);
        }
    } else if (content.costly) {
        tellCostly(fileName);
    }
    if (budget.stopped()) {
        content.cancelled = true;
        return finish();
    }
    if (ownZoneSeries) {
        // Its zone lives only as long as this parse: the text is kept and parsed again for each window (less
        // the rules that ran out of the budget).
        content.events.clear();
        content.replaced.clear();
        // Only the tree has lost the dropped rules, so it is written out when there were any;
        // otherwise the parsed text serves as it is.
        content.text = content.costly ? serialized(calendar) : parsedText;
        // The widest range, so that no window can be ruled out by it.
        content.first = std::numeric_limits<qint64>::min();
        content.last = std::numeric_limits<qint64>::max();
    }
    return finish();
}

ParsedFile parseText(const QByteArray& text, const QDateTime& from, const QDateTime& to,
                     const QStringList& ownAddresses, const QString& fileName,
                     const std::function<bool()>& cancelled)
{
    ParsedFile parsed;
    const ReadWindow window{from, to, ownAddresses};
    // The content is discarded; the result arrives through parsed. No clock is passed.
    describe(text, fileName, cancelled, nullptr, &window, &parsed);
    return parsed;
}

// relearned is set only when this read dropped rules, and then holds the content to keep in place
// of the old one; otherwise it is left as it was.
ParsedFile occurrencesOf(const FileContent& content, const ReadWindow& window, const QString& fileName,
                         const std::function<bool()>* cancelled, const Clock* clock,
                         std::optional<FileContent>& relearned)
{
    // describe takes a reference, so an empty function stands for a missing callback; askedToStop
    // answers false for it.
    static const std::function<bool()> never;
    ParsedFile parsed;
    // Text is kept only for a file with a series in a zone of its own, which has to be parsed
    // again.
    if (!content.text.isEmpty()) {
        FileContent again =
            describe(content.text, fileName, cancelled ? *cancelled : never, clock, &window, &parsed);
        // The new content holds the text without the dropped rules, so the next read does not meet
        // them again. A stopped read teaches nothing.
        if (again.costly && !parsed.cancelled)
            relearned = std::move(again);
        return parsed;
    }
    ExpansionBudget budget(cancelled, clock);
    // No embedded zones are needed: content without text has no series that depends on them.
    parsed = expand(content, window, nullptr, fileName, budget);
    const std::vector<size_t> dropped = rulesToDrop(parsed);
    if (dropped.empty() || parsed.cancelled)
        return parsed;
    // content is not to be changed, so the rules are dropped in a copy, made only when there is
    // something to drop.
    relearned = content;
    for (const size_t index : dropped)
        dropRule(relearned->events[index], nullptr);
    relearned->costly = true;
    const size_t spent = dropped.size() - parsed.refused.size();
    if (spent > 0)
        tellCostly(fileName);
    // As in describe: rules that were expanded before they were dropped must already show as their
    // first occurrence in this read.
    if (spent > parsed.costly.size()) {
        ExpansionBudget again(cancelled, clock);
        parsed = expand(*relearned, window, nullptr, fileName, again);
    }
    return parsed;
}

#else

ParsedFile parseText(const QByteArray&, const QDateTime&, const QDateTime&, const QStringList&,
                     const QString&, const std::function<bool()>&)
{
    // Without libical no text can be read, so the result is marked as rejected and not as an empty
    // calendar.
    ParsedFile parsed;
    parsed.rejected = true;
    return parsed;
}

FileContent describe(const QByteArray&, const QString&, const std::function<bool()>&, const Clock*,
                     const ReadWindow*, ParsedFile* occurrences)
{
    FileContent content;
    content.rejected = true;
    // Both results carry the flag, since a caller may look at either one.
    if (occurrences)
        occurrences->rejected = true;
    return content;
}

ParsedFile occurrencesOf(const FileContent&, const ReadWindow&, const QString&, const std::function<bool()>*,
                         const Clock*, std::optional<FileContent>&)
{
    // relearned stays untouched, so the caller has nothing to replace.
    ParsedFile parsed;
    parsed.rejected = true;
    return parsed;
}

#endif

} // namespace lumrik::calendarstore
