/*
 * Works out from an event's times and the current moment which reminder it is due, and builds the
 * banners. stage() holds the timing rule, due() applies it to a list, and each pair it yields can
 * be handed to notification(). nextReminderTime() tells when a later event first becomes due.
 * Nothing here remembers a reminder already given, so repeated calls within one window give the
 * same answer again.
 */
#include "calendar/CalendarMeetingReminder.h"

#include "common/OutsideText.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>

namespace lumrik::CalendarMeetingReminder {

QString stageRawValue(Stage stage)
{
    return stage == Stage::Soon ? QStringLiteral("soon") : QStringLiteral("starting");
}

std::optional<Stage> stage(const CalendarEventItem& event, const QDateTime& now)
{
    // An ended event gets no reminder even inside its first two minutes: one lasting 10:00 to
    // 10:01 yields nothing at 10:01:30.
    if (!event.meetingLink || event.isAllDay || !(now < event.end))
        return std::nullopt;
    // The windows are half-open and meet at the start: for a 10:00 event Soon covers 09:55:00 up
    // to but not including 10:00:00, and Starting runs from there to just before 10:02:00.
    if (event.start.addSecs(-kSoonLeadSeconds) <= now && now < event.start)
        return Stage::Soon;
    if (event.start <= now && now < event.start.addSecs(kStartingSeconds))
        return Stage::Starting;
    return std::nullopt;
}

std::vector<std::pair<CalendarEventItem, Stage>> due(const std::vector<CalendarEventItem>& events,
                                                     const QDateTime& now)
{
    std::vector<std::pair<CalendarEventItem, Stage>> pairs;
    for (const auto& event : events)
        if (const auto found = stage(event, now))
            pairs.emplace_back(event, *found);
    return pairs;
}

std::optional<QDateTime> nextReminderTime(const std::vector<CalendarEventItem>& events, const QDateTime& now)
{
    std::optional<QDateTime> next;
    for (const auto& event : events) {
        if (!event.meetingLink || event.isAllDay)
            continue;
        const QDateTime moment = event.start.addSecs(-kSoonLeadSeconds);
        // Strictly later than now, because at the moment itself stage() already reports Soon; an
        // event already inside its window adds nothing here.
        if (moment > now && (!next || moment < *next))
            next = moment;
    }
    return next;
}

std::optional<NotchNotification> notification(const CalendarEventItem& event, Stage stage,
                                              const QDateTime& now,
                                              std::function<void(const CalendarMeetingLink&)> join)
{
    if (!event.meetingLink)
        return std::nullopt;
    // The key leaves out the stage, so the Soon and Starting banners of one event share it.
    NotchNotification notice(QStringLiteral("meeting:") + event.id);
    notice.icon = NotchNotification::SymbolIcon{QStringLiteral("video.fill"),
                                                QColor::fromRgbF(static_cast<float>(event.color.red),
                                                                 static_cast<float>(event.color.green),
                                                                 static_cast<float>(event.color.blue))};
    notice.title = OutsideText::forOneLine(event.title);
    // The stage is taken as given, not checked against now, which serves only the countdown text
    // before the start.
    const QString when = stage == Stage::Starting
                             ? QCoreApplication::translate("CalendarMeetingReminder", "Starting now")
                             : event.startsInText(now);
    notice.subtitle =
        when + QStringLiteral(" \u00B7 ") + CalendarMeetingLink::reminderName(event.meetingLink->provider);
    notice.subtitleLineLimit = 1;
    // The action keeps its own copy of the link: the event list may change while the banner is up.
    notice.action = NotchNotification::Action{QCoreApplication::translate("CalendarMeetingReminder", "Join"),
                                              QStringLiteral("video.fill"), false,
                                              [link = *event.meetingLink, join = std::move(join)] {
                                                  // An empty join leaves the button without effect;
                                                  // calling an empty std::function would throw.
                                                  if (join)
                                                      join(link);
                                              }};
    notice.showsCloseButton = true;
    notice.onTap = NotchNotification::OpenPage{NotchMode::Calendar};
    notice.duration = stage == Stage::Starting ? std::chrono::seconds(60) : std::chrono::seconds(20);
    notice.pausesOnHover = true;
    notice.priority = NotchNotification::Priority::High;
    notice.sound = NotchNotification::Sound::Default;
    return notice;
}

NotchNotification openFailedNotice(const QString& eventID, CalendarMeetingLink::OpenResult result)
{
    // The separate prefix keeps this banner's key distinct from the reminder's for the same event.
    NotchNotification notice(QStringLiteral("meeting-failed:") + eventID);
    notice.icon =
        NotchNotification::SymbolIcon{QStringLiteral("exclamationmark.bubble.fill"), QColor(255, 184, 77)};
    notice.title = QCoreApplication::translate("CalendarMeetingReminder", "The meeting didn’t open");
    notice.subtitle = CalendarMeetingLink::openFailureText(result);
    // Two lines rather than the reminder's one, as the text holds both the failure and what to do.
    notice.subtitleLineLimit = 2;
    notice.showsCloseButton = true;
    notice.onTap = NotchNotification::OpenPage{NotchMode::Calendar};
    notice.duration = std::chrono::seconds(8);
    notice.pausesOnHover = true;
    notice.priority = NotchNotification::Priority::High;
    notice.sound = NotchNotification::Sound::Default;
    return notice;
}

bool isEnabled(const UserDefaults& defaults)
{
    // Neither due() nor notification() looks at this setting, so a caller has to check it itself.
    return defaults.boolValue(QStringLiteral("calendar.meetingReminders")).value_or(true);
}

} // namespace lumrik::CalendarMeetingReminder
