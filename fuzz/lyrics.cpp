// The synced-lyrics parser and the lyrics record decoder must take any text without crashing.
#include "music/Lyrics.h"
#include "music/LyricsService.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)lumrik::parseSyncedLyrics(QString::fromUtf8(bytes));
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (const auto record = lumrik::LyricsService::Record::fromJson(document.object()))
        (void)record->lyrics();
    return 0;
}
