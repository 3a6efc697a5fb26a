#pragma once

#include "calendar/store/CalendarReadCache.h"
#include "calendar/store/FileContent.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace lumrik::calendarstore {

// A file's events, encoded once and decoded only for a window they may lie in.
QByteArray encodeContent(const FileContent& content);

// The content encodeContent wrote; nothing for bytes it cannot have written.
std::optional<FileContent> decodeContent(QByteArrayView bytes);

// What the read cache keeps of a file's content.
CalendarReadCache::Kept keptOf(const FileContent& content);

} // namespace lumrik::calendarstore
