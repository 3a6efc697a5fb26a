#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace lumrik {

// One occurrence of an event as read from a calendar folder, before the calendar area dresses it up.
struct CalendarStoreEvent {
    QString uid;
    QString collectionPath;
    QString collectionName;
    std::optional<QColor> collectionColor;
    QString summary;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    std::optional<QString> location;
    std::optional<QString> description;
    std::optional<QUrl> url;
};

} // namespace lumrik
