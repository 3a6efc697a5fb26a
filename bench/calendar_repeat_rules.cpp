// Repeat rules that libical takes long over, as a read meets them: a file of 200 events whose daily and
// weekly rules number their weekdays (tests/fixtures/calendar/numbered-weekdays.ics) read beside a meeting,
// and one event of each rule libical would walk to its last year for in one step. The goals: the file and
// its neighbour in under 5 s (a read of every start), each rule in well under a second.
#include "QtBenchmarkMain.h"
#include "calendar/store/CalendarStore.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace lumrik;

static void BM_NumberedWeekdaysBesideAMeeting(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!QFile::copy(QStringLiteral(LUMRIK_FIXTURES_DIR "/calendar/numbered-weekdays.ics"),
                     folder.filePath(QStringLiteral("numbered-weekdays.ics")))) {
        state.SkipWithError("the fixture could not be copied");
        return;
    }
    const QDateTime from = QDateTime::currentDateTimeUtc();
    QFile meeting(folder.filePath(QStringLiteral("meeting.ics")));
    if (!meeting.open(QIODevice::WriteOnly)) {
        state.SkipWithError("the meeting could not be written");
        return;
    }
    meeting.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:m\r\nSUMMARY:Sync\r\nDTSTART:" +
                  from.addSecs(180).toString(QStringLiteral("yyyyMMddTHHmmssZ")).toLatin1() +
                  "\r\nDURATION:PT30M\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    meeting.close();
    for (auto _ : state) {
        const CalendarStoreRead read = CalendarStore::read({folder.path()}, from, from.addDays(2), {});
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_NumberedWeekdaysBesideAMeeting)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_RuleLibicalWalksFor(benchmark::State& state)
{
    static const char* const rules[] = {
        "FREQ=DAILY;BYDAY=1MO",
        "FREQ=DAILY;INTERVAL=7;BYDAY=TU;BYHOUR=9,10;BYMINUTE=0,30;BYSECOND=0,1,2,3,4,5,6,7,8,9,10",
        "FREQ=MONTHLY;BYDAY=MO;BYSETPOS=6",
        "FREQ=MONTHLY;BYDAY=SU;BYMONTHDAY=1,2,3,4,5,6,7;BYSETPOS=2",
        "FREQ=MONTHLY;BYMONTHDAY=1,2;BYHOUR=9,10;BYSETPOS=3",
        "FREQ=WEEKLY;BYMONTH=7;BYDAY=TU;BYHOUR=7,8,9,10,11,12,13,14,15,16,17,18;BYMINUTE=0,10,20,30,40,50",
    };
    const char* rule = rules[state.range(0)];
    const QByteArray text = QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:r\r\nSUMMARY:Rule\r\n"
                                       "DTSTART:20250101T090000Z\r\nDURATION:PT30M\r\nRRULE:") +
                            rule + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const QDateTime from(QDate(2026, 3, 2), QTime(0, 0), QTimeZone::utc());
    state.SetLabel(rule);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CalendarStore::parse(text, from, from.addDays(21), {}, QStringLiteral("r.ics")));
}
BENCHMARK(BM_RuleLibicalWalksFor)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

LUMRIK_QT_BENCHMARK_MAIN()
