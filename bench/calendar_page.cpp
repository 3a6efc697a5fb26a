// The calendar page of a 600 × 190 open notch, shown as an offscreen window on a busy day: 40 timed
// events and 6 all-day ones on each of two days, and the day slide between them driven frame by frame at
// 60 frames a second, pinned to one core. Time moves in 1 ms steps and the window paints after each step
// whatever the page asked to repaint, as the real program's event loop would: a frame's cost is
// everything its 1/60 s needed (ticks and paints). Reports the median, 95th and 99th percentile and the
// longest frame (goal: p95 under 4 ms).
#include "calendar/CalendarService.h"
#include "calendar/ui/CalendarAgendaPage.h"
#include "calendar/ui/CalendarNotchView.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "notch/NotchTourSamples.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"

#include "FrameTiming.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace lumrik;

namespace {

class Silent final : public NotchNotificationSoundPlayer, public AccessibilityAnnouncer {
public:
    void play(NotchNotificationSoundChoice) override {}
    void announce(const QString&) override {}
};

CalendarSystem utcCalendar()
{
    return {QTimeZone::utc(), Qt::Monday};
}

QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());
}

// A folder of one collection holding the two busy days.
void writeBusyDays(const QString& collection)
{
    const auto stamp = [](const QDateTime& time) {
        return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    };
    const auto write = [&](const QString& uid, const QString& body) {
        QFile file(collection + QLatin1Char('/') + uid + QStringLiteral(".ics"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the calendar");
        file.write(
            (QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:%1\r\nSUMMARY:%1\r\n")
                 .arg(uid) +
             body + QStringLiteral("END:VEVENT\r\nEND:VCALENDAR\r\n"))
                .toUtf8());
    };
    for (int day : {2, 3}) {
        for (int i = 0; i < 40; ++i) {
            const QDateTime start = at(day, 10, 0).addSecs(i * 20 * 60);
            const QString link =
                i % 4 == 0 ? QStringLiteral("URL:https://acme.zoom.us/j/%1\r\n").arg(i) : QString();
            write(QStringLiteral("Meeting %1-%2 with a longer title").arg(day).arg(i),
                  QStringLiteral("DTSTART:%1\r\nDTEND:%2\r\n%3")
                      .arg(stamp(start), stamp(start.addSecs(30 * 60)), link));
        }
        for (int i = 0; i < 6; ++i)
            write(QStringLiteral("Holiday %1-%2").arg(day).arg(i),
                  QStringLiteral("DTSTART;VALUE=DATE:%1\r\n")
                      .arg(QDate(2026, 3, day).toString(QStringLiteral("yyyyMMdd"))));
    }
}

// The calendar is read on a worker thread: wait for it, ten seconds at most.
void waitFor(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!done())
        qFatal("the calendar was not read");
}

struct Page {
    QTemporaryDir root;
    UserDefaults defaults{root.filePath(QStringLiteral("defaults.conf"))};
    ManualClock clock{at(2, 9, 50)};
    ManualScheduler scheduler{clock};
    Silent silent;
    NotchNotificationCenter banners{scheduler, silent, [] { return NotchNotificationSoundChoice::None; },
                                    silent};
    CalendarService service{clock, scheduler, defaults, banners};
    NotchTourSamples tour;
    std::unique_ptr<CalendarNotchView> view;

    Page()
    {
        const QString collection = root.filePath(QStringLiteral("calendars/work"));
        QDir().mkpath(collection);
        writeBusyDays(collection);
        defaults.set(QStringLiteral("calendar.folders"),
                     QStringList{root.filePath(QStringLiteral("calendars"))});
        service.setCalendarSystem(&utcCalendar);
        bool applied = false;
        QObject::connect(&service, &CalendarService::readApplied, [&applied] { applied = true; });
        service.start();
        waitFor([&] { return applied; });
        view = std::make_unique<CalendarNotchView>(600, 190,
                                                   CalendarNotchView::Services{service, defaults, clock,
                                                                               scheduler, silent, tour,
                                                                               nullptr, &utcCalendar});
        QPalette palette = view->palette();
        palette.setColor(QPalette::Window, Qt::black);
        view->setPalette(palette);
        view->setAutoFillBackground(true);
        view->show();
        waitFor([&] { return service.weeks().size() >= 3; });
        const auto day = view->agenda()->day();
        if (day.listEvents.size() < 30 || day.agenda.allDayToday.size() != 6)
            qFatal("the busy day was not read");
    }
};

// One frame interval: time moves on in 1 ms steps, and after each the window paints what is due.
void runFrame(Page& page)
{
    constexpr int steps = 16;
    for (int step = 0; step < steps; ++step) {
        page.scheduler.advance(1.0 / 60 / steps);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}

void BM_CalendarDaySlide(benchmark::State& state)
{
    Page page;
    // The window is exposed (and its backing store sized) as the window system events are handled.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    CalendarAgendaPage& agenda = *page.view->agenda();
    std::vector<double> frameMs;
    int step = 1;
    for (auto _ : state) {
        agenda.stepDays(step);
        step = -step;
        // Every frame of the slide until it settles (at most 2 s).
        for (int i = 0; i < 120 && agenda.isSliding(); ++i) {
            QElapsedTimer timer;
            timer.start();
            runFrame(page);
            frameMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    reportFrameTimes(state, std::move(frameMs));
}
BENCHMARK(BM_CalendarDaySlide)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
