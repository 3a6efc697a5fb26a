#include "calendar/store/Recurrence.h"

#if LUMRIK_HAVE_LIBICAL

#include "calendar/store/CalendarStore.h"
#include "calendar/store/EmbeddedZones.h"
#include "platform/Log.h"

#include <QDate>

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace lumrik::calendarstore {

namespace {

bool overlaps(const QDateTime& start, const QDateTime& end, const QDateTime& from, const QDateTime& to)
{
    return start < to && (end > from || start >= from);
}

// The zone a kept series' wall times are read in; a zone of the file's own comes from its zones, when at
// hand.
Zone keptZone(const KeptEvent& event, const EmbeddedZones* embedded)
{
    Zone zone;
    zone.kind = static_cast<Zone::Kind>(event.zoneKind);
    if (zone.kind == Zone::Kind::Named)
        zone.named = systemZone(event.tzid);
    else if (zone.kind == Zone::Kind::Embedded)
        zone.embedded = embedded ? embedded->find(event.tzid) : nullptr;
    if ((zone.kind == Zone::Kind::Named && !zone.named.isValid()) ||
        (zone.kind == Zone::Kind::Embedded && !zone.embedded))
        zone.kind = Zone::Kind::Floating;
    return zone;
}

icaltimetype wallOf(const KeptEvent& event)
{
    icaltimetype value = icaltime_null_time();
    value.year = event.wall[0];
    value.month = event.wall[1];
    value.day = event.wall[2];
    value.hour = event.wall[3];
    value.minute = event.wall[4];
    value.second = event.wall[5];
    value.is_date = event.base.isAllDay ? 1 : 0;
    return value;
}

// A rule's occurrences: by libical's iterator, or here for rules by the day, hour, minute or second (libical
// walks each day, or each second, between two of their occurrences inside one call, and starts rules by the
// hour or more often anew from where it is asked to rather than on their steps). libical still judges which
// rules by the day can be read at all.
class Occurrences {
public:
    Occurrences(const icalrecurrencetype& rule, const icaltimetype& first)
    {
        if (rule.freq == ICAL_NO_RECURRENCE)
            return;
        if (CalendarRepeatRule::isFine(rule) && rule.freq != ICAL_DAILY_RECURRENCE) {
            m_fine.emplace(rule, first, CalendarStore::kMaxRuleWork);
            return;
        }
        if (CalendarRepeatRule::stallsLibical(rule, first))
            return;
        m_libical = icalrecur_iterator_new(rule, first);
        if (m_libical && CalendarRepeatRule::isFine(rule)) {
            icalrecur_iterator_free(std::exchange(m_libical, nullptr));
            m_fine.emplace(rule, first, CalendarStore::kMaxRuleWork);
        }
    }
    ~Occurrences()
    {
        if (m_libical)
            icalrecur_iterator_free(m_libical);
    }
    Occurrences(const Occurrences&) = delete;
    Occurrences& operator=(const Occurrences&) = delete;
    bool isValid() const { return m_fine || m_libical; }
    void jumpTo(const icaltimetype& wall)
    {
        if (m_fine)
            m_fine->jumpTo(wall);
        else
            icalrecur_iterator_set_start(m_libical, wall);
    }
    // Nothing at the end, past the horizon (rules expanded here), once a rule expanded here spent its steps
    // (workSpent() tells), or once the budget is spent, which is asked before every call into libical and
    // between the pauses of a rule expanded here.
    icaltimetype next(const icaltimetype& horizon, ExpansionBudget& budget)
    {
        if (budget.spent())
            return icaltime_null_time();
        if (!m_fine)
            return icalrecur_iterator_next(m_libical);
        while (true) {
            const icaltimetype next = m_fine->next(horizon);
            if (!m_fine->paused() || budget.spent())
                return next;
        }
    }
    bool workSpent() const { return m_fine && m_fine->spent(); }

private:
    std::optional<CalendarRepeatRule> m_fine;
    icalrecur_iterator* m_libical = nullptr;
};

// The latest wall time a series is followed to: libical's own last year.
icaltimetype lastWallTime()
{
    icaltimetype last = icaltime_null_time();
    last.year = 2583;
    last.month = 1;
    last.day = 1;
    return last;
}

// The longest an occurrence reaches back from its start into a window, in seconds.
qint64 reachOf(const KeptEvent& event)
{
    return event.base.isAllDay ? (event.days + 1) * 86400 : event.seconds;
}

// The starts a rule's occurrences give before `to`, from near the window on, within the budget.
void appendRuleStarts(Occurrences& it, const icalrecurrencetype& recurrence, const KeptEvent& event,
                      const Zone& zone, const QDateTime& from, const QDateTime& to, const QString& fileName,
                      ExpansionBudget& budget, std::vector<QDateTime>& starts)
{
    const qint64 longest = reachOf(event);
    const QDateTime earliest = from.addSecs(-longest).addDays(-2);
    const icaltimetype first = wallOf(event);
    // A rule that began long ago starts near the window instead of walking every occurrence since: a daily
    // event from 1970 would otherwise spend the step budget before reaching this year. Counted rules must be
    // walked from their start, since the count runs from there.
    const qint64 longestDays = longest / 86400 + 1;
    if (recurrence.count == 0 && earliest > event.base.start) {
        icaltimetype jump = wallTimeOf(earliest, zone);
        jump.is_date = first.is_date;
        if (jump.is_date)
            jump.hour = jump.minute = jump.second = 0;
        it.jumpTo(jump);
    }
    // Rules expanded here stop a day past the window's end in wall time (zones differ by less).
    icaltimetype horizon = icaltime_null_time();
    if (CalendarRepeatRule::isFine(recurrence)) {
        horizon = wallTimeOf(to.addDays(1), zone);
        horizon.is_date = 0;
    }
    int steps = 0;
    for (icaltimetype next = it.next(horizon, budget); !icaltime_is_null_time(next);
         next = it.next(horizon, budget)) {
        if (++steps > CalendarStore::kMaxOccurrenceSteps ||
            starts.size() >= 2 * static_cast<size_t>(CalendarStore::kMaxOccurrencesPerEvent)) {
            qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                     << "repeats too often; later occurrences are left out";
            break;
        }
        // Wall dates well before the window cannot reach it: skip them without a zone conversion.
        const QDate wallDate(next.year, next.month, next.day);
        if (wallDate.isValid() && wallDate.addDays(longestDays + 2) < from.date())
            continue;
        const QDateTime start = instantOf(next, zone);
        if (!start.isValid())
            continue;
        if (start >= to)
            break;
        starts.push_back(start);
    }
    // A window's occurrences that take all of a rule's steps are as costly as a rule can be; what the last
    // call took counts too.
    if (it.workSpent())
        budget.cutEvent();
    budget.spent();
}

// What became of an event's rule in one expansion: one that ran out of the budget (cut) or that libical
// cannot read (refused) gave its first occurrence alone, and is to stand so in later reads too.
enum class RuleFate { Expanded, Cut, Refused };

// Every start of a repeating event before `to`: the RRULE's occurrences (bounded) and the RDATEs, less the
// EXDATEs.
std::vector<QDateTime> occurrenceStarts(const KeptEvent& event, const Zone& zone, const QDateTime& from,
                                        const QDateTime& to, const QString& fileName, ExpansionBudget& budget,
                                        RuleFate& fate)
{
    std::vector<QDateTime> starts;
    const qint64 longest = reachOf(event);
    const QDateTime earliest = from.addSecs(-longest).addDays(-2);
    if (event.rule.isEmpty()) {
        starts.push_back(event.base.start);
    } else {
        Rule rule(event.rule);
        icalrecurrencetype recurrence = rule.value;
        // The iterator works in wall time, so that a weekly 10:00 stays 10:00 across daylight saving.
        if (!icaltime_is_null_time(recurrence.until) && !recurrence.until.is_date &&
            icaltime_is_utc(recurrence.until) && zone.kind != Zone::Kind::Utc) {
            const QDateTime until = instantOf(recurrence.until, Zone{Zone::Kind::Utc, {}, nullptr});
            recurrence.until = wallTimeOf(until, zone);
        }
        recurrence.until.zone = nullptr;
        const icaltimetype first = wallOf(event);
        if (CalendarRepeatRule::neverMatches(recurrence, first)) {
            // Left out when the file was read; a cache of an earlier version may still hold it.
        } else {
            // Making libical's iterator looks for the first occurrence: a step like the others.
            std::optional<Occurrences> it;
            if (!budget.spent())
                it.emplace(recurrence, first);
            if (it && it->isValid()) {
                appendRuleStarts(*it, recurrence, event, zone, from, to, fileName, budget, starts);
            } else if (it && !budget.spent()) {
                qCWarning(log::calendar)
                    << "calendar file" << log::escaped(fileName)
                    << "has a repeat rule that cannot be read; its first occurrence stands alone";
                fate = RuleFate::Refused;
                starts.push_back(event.base.start);
            }
            if (budget.eventCut()) {
                // As libical's refusal of a rule is shown; later reads are not to try again.
                fate = RuleFate::Cut;
                starts.assign(1, event.base.start);
            }
        }
    }
    // Extra dates count against the same budget as the rule's steps.
    std::set<QDateTime> known(starts.begin(), starts.end());
    for (const QDateTime& start : event.extraStarts) {
        if (starts.size() >= 2 * static_cast<size_t>(CalendarStore::kMaxOccurrencesPerEvent)) {
            qCWarning(log::calendar) << "calendar file" << log::escaped(fileName)
                                     << "has too many extra dates; later ones are left out";
            break;
        }
        if (start < to && start >= earliest && known.insert(start).second)
            starts.push_back(start);
    }
    const std::set<QDateTime> excluded(event.excluded.begin(), event.excluded.end());
    // A date excludes a timed event's occurrences on that day of its own zone (as libical reads it).
    const std::set<QDate> excludedDays(event.excludedDays.begin(), event.excludedDays.end());
    const auto wallDay = [&zone](const QDateTime& start) {
        const icaltimetype wall = wallTimeOf(start, zone);
        return QDate(wall.year, wall.month, wall.day);
    };
    if (!excluded.empty() || !excludedDays.empty())
        std::erase_if(starts, [&](const QDateTime& start) {
            return excluded.count(start) > 0 ||
                   (!excludedDays.empty() && excludedDays.count(wallDay(start)) > 0);
        });
    std::sort(starts.begin(), starts.end());
    return starts;
}

} // namespace

QDateTime endOf(const KeptEvent& event, const QDateTime& start)
{
    return event.base.isAllDay ? start.date().addDays(event.days).startOfDay() : start.addSecs(event.seconds);
}

std::optional<qint64> seriesReach(const KeptEvent& event, const Zone& zone, ExpansionBudget& budget)
{
    constexpr qint64 kNoEnd = std::numeric_limits<qint64>::max();
    const qint64 spare = (reachOf(event) + 2 * 86400) * 1000;
    Rule rule(event.rule);
    const icalrecurrencetype& recurrence = rule.value;
    if (recurrence.freq == ICAL_NO_RECURRENCE)
        return event.base.end.toMSecsSinceEpoch() + spare;
    if (!icaltime_is_null_time(recurrence.until)) {
        const QDateTime until = instantOf(
            recurrence.until, icaltime_is_utc(recurrence.until) ? Zone{Zone::Kind::Utc, {}, nullptr} : zone);
        return until.isValid() ? until.toMSecsSinceEpoch() + spare : kNoEnd;
    }
    if (recurrence.count <= 0)
        return kNoEnd;
    if (CalendarRepeatRule::neverMatches(recurrence, wallOf(event)))
        return event.base.end.toMSecsSinceEpoch() + spare;
    if (budget.spent())
        return std::nullopt;
    Occurrences it(recurrence, wallOf(event));
    if (!it.isValid())
        return budget.spent() ? std::nullopt : std::optional(event.base.end.toMSecsSinceEpoch() + spare);
    icaltimetype last = icaltime_null_time();
    int steps = 0;
    const icaltimetype horizon = lastWallTime();
    for (icaltimetype next = it.next(horizon, budget); !icaltime_is_null_time(next);
         next = it.next(horizon, budget)) {
        if (++steps > CalendarStore::kMaxOccurrenceSteps)
            break;
        last = next;
    }
    budget.spent(); // what the last call took counts too
    if (budget.eventCut() || budget.stopped())
        return std::nullopt;
    // A series not followed to its end may reach anywhere.
    if (steps > CalendarStore::kMaxOccurrenceSteps || it.workSpent())
        return kNoEnd;
    const QDateTime lastStart = icaltime_is_null_time(last) ? event.base.start : instantOf(last, zone);
    return lastStart.isValid() ? std::max(lastStart, event.base.start).toMSecsSinceEpoch() + spare : kNoEnd;
}

ParsedFile expand(const FileContent& content, const ReadWindow& window, const EmbeddedZones* embedded,
                  const QString& fileName, ExpansionBudget& budget)
{
    ParsedFile parsed;
    parsed.calendarName = content.calendarName;
    parsed.calendarColor = content.calendarColor;
    parsed.rejected = content.rejected;
    parsed.zonesUnbounded = content.zonesUnbounded;
    const QDateTime& from = window.from;
    const QDateTime& to = window.to;
    const std::set<QDateTime> none;
    for (size_t index = 0; index < content.events.size() && !budget.stopped(); ++index) {
        const KeptEvent& event = content.events[index];
        if (declinedBy(event.attendees, window.ownAddresses))
            continue;
        if (event.instance) {
            if (overlaps(event.base.start, event.base.end, from, to))
                parsed.events.push_back(event.base);
            continue;
        }
        const auto replacedHere = content.replaced.find(event.base.uid);
        const std::set<QDateTime>& skip =
            replacedHere == content.replaced.end() ? none : replacedHere->second;
        const Zone zone = keptZone(event, embedded);
        int kept = 0;
        RuleFate fate = RuleFate::Expanded;
        budget.beginEvent();
        const std::vector<QDateTime> starts = occurrenceStarts(event, zone, from, to, fileName, budget, fate);
        if (fate == RuleFate::Cut)
            parsed.costly.push_back(index);
        else if (fate == RuleFate::Refused)
            parsed.refused.push_back(index);
        if (!event.rule.isEmpty()) {
            parsed.costs.resize(content.events.size());
            parsed.costs[index] = budget.eventSeconds();
        }
        for (const QDateTime& start : starts) {
            const QDateTime end = endOf(event, start);
            if (!end.isValid() || end < start || !overlaps(start, end, from, to) || skip.count(start) > 0)
                continue;
            if (++kept > CalendarStore::kMaxOccurrencesPerEvent) {
                qCWarning(log::calendar)
                    << "calendar file" << log::escaped(fileName)
                    << "has an event with too many occurrences at once; the rest are left out";
                break;
            }
            CalendarStoreEvent occurrence = event.base;
            occurrence.start = start;
            occurrence.end = end;
            parsed.events.push_back(std::move(occurrence));
        }
    }
    parsed.cancelled = budget.stopped();
    parsed.overran = budget.overran();
    return parsed;
}

std::vector<size_t> rulesToDrop(const ParsedFile& parsed)
{
    std::set<size_t> dropped(parsed.costly.begin(), parsed.costly.end());
    dropped.insert(parsed.refused.begin(), parsed.refused.end());
    if (parsed.overran) {
        std::vector<size_t> order;
        double rest = 0;
        for (size_t index = 0; index < parsed.costs.size(); ++index)
            if (parsed.costs[index] > 0 && dropped.count(index) == 0) {
                order.push_back(index);
                rest += parsed.costs[index];
            }
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return parsed.costs[a] > parsed.costs[b]; });
        for (const size_t index : order) {
            if (rest <= CalendarStore::kExpansionMsPerFile / 10000.0)
                break;
            dropped.insert(index);
            rest -= parsed.costs[index];
        }
    }
    return {dropped.begin(), dropped.end()};
}

} // namespace lumrik::calendarstore

#endif
