#pragma once

#include "calendar/CalendarEventItem.h"
#include "notch/NotchNotification.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lumrik {

class UserDefaults;

// Which meeting reminder is due for which event, when the next one falls due, and its banner.
namespace CalendarMeetingReminder {

// "soon": from five minutes before the start; "starting": the first two minutes.
enum class Stage { Soon, Starting };

constexpr qint64 kSoonLeadSeconds = 300;
constexpr qint64 kStartingSeconds = 120;

QString stageRawValue(Stage stage);
std::optional<Stage> stage(const CalendarEventItem& event, const QDateTime& now);
std::vector<std::pair<CalendarEventItem, Stage>> due(const std::vector<CalendarEventItem>& events,
                                                     const QDateTime& now);
// The earliest start − 300 s after now of a timed event with a meeting link.
std::optional<QDateTime> nextReminderTime(const std::vector<CalendarEventItem>& events, const QDateTime& now);
// The banner keyed "meeting:<event id>"; join runs when its Join button is pressed, openCalendar when the
// banner is clicked. Nothing for an event without a meeting link.
std::optional<NotchNotification> notification(const CalendarEventItem& event, Stage stage,
                                              const QDateTime& now,
                                              std::function<void(const CalendarMeetingLink&)> join);
// The banner that follows a reminder's Join when the meeting did not open: what failed and what to do.
NotchNotification openFailedNotice(const QString& eventID, CalendarMeetingLink::OpenResult result);
// "calendar.meetingReminders": missing or not a Boolean counts as true.
bool isEnabled(const UserDefaults& defaults);

} // namespace CalendarMeetingReminder

} // namespace lumrik
