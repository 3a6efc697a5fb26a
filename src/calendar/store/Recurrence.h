#pragma once

#include "calendar/CalendarRepeatRule.h"
#include "calendar/store/ExpansionBudget.h"
#include "calendar/store/FileContent.h"
#include "calendar/store/TimeZones.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdlib>
#include <optional>
#include <vector>

#if LUMRIK_HAVE_LIBICAL
#include <libical/ical.h>

namespace lumrik::calendarstore {

class EmbeddedZones;

// A repeat rule as written, read the same way for every window (a numbered weekday of a daily or weekly rule
// as the plain weekday).
struct Rule {
    explicit Rule(const QByteArray& text) : value(icalrecurrencetype_from_string(text.constData()))
    {
        CalendarRepeatRule::dropWeekdayNumbers(value);
    }
    ~Rule() { std::free(value.rscale); }
    Rule(const Rule&) = delete;
    Rule& operator=(const Rule&) = delete;
    icalrecurrencetype value;
};

// The end of the occurrence of an event that starts at start.
QDateTime endOf(const KeptEvent& event, const QDateTime& start);

// The last moment a series can reach, for the span its file is kept under: the end of its last counted
// occurrence or its UNTIL, with a day to spare for zones; the end of time for a rule without end. Nothing
// when counting the occurrences ran out of the budget (the event's share counted from beginEvent).
std::optional<qint64> seriesReach(const KeptEvent& event, const Zone& zone, ExpansionBudget& budget);

// The occurrences of a file's kept events in a window. A series in a zone of the file's own needs the
// file's zones at hand (embedded).
ParsedFile expand(const FileContent& content, const ReadWindow& window, const EmbeddedZones* embedded,
                  const QString& fileName, ExpansionBudget& budget);

// The events whose rules a file is kept without: those that ran out of the budget or could not be read and,
// when the file's rules together ran out of their time, the costliest others until what is left costs a
// tenth of that time at most. A read of the unchanged file then never pays the budget again.
std::vector<size_t> rulesToDrop(const ParsedFile& parsed);

} // namespace lumrik::calendarstore

#endif
