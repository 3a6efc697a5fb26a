#pragma once

#include "calendar/store/FileContent.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace lumrik {
class Clock;
}

namespace lumrik::calendarstore {

// What one iCalendar text holds, whatever window is read; with a window, also its occurrences in it
// (expanded while the file's own zones are at hand). The time its rules may take is measured on clock.
FileContent describe(const QByteArray& text, const QString& fileName, const std::function<bool()>& cancelled,
                     const Clock* clock, const ReadWindow* window = nullptr,
                     ParsedFile* occurrences = nullptr);

// The occurrences in one iCalendar text overlapping [from, to).
ParsedFile parseText(const QByteArray& text, const QDateTime& from, const QDateTime& to,
                     const QStringList& ownAddresses, const QString& fileName,
                     const std::function<bool()>& cancelled);

// The occurrences of kept content in a window: a kept text is parsed again. When a rule ran out of the
// budget here, `relearned` is what the file is to be kept as from now on (the rule as its first occurrence
// alone).
ParsedFile occurrencesOf(const FileContent& content, const ReadWindow& window, const QString& fileName,
                         const std::function<bool()>* cancelled, const Clock* clock,
                         std::optional<FileContent>& relearned);

} // namespace lumrik::calendarstore
