// The reading of copied text must take any text without crashing: the whole analysis with the standard
// readers (dates in English, German and Turkish, links, language), the Turkish phrase reader, the event
// draft and the JSON tidy. Tidied JSON must parse to the same value as its input.
#include "clipboard/ClipboardEventDraft.h"
#include "clipboard/ClipboardTextAnalysis.h"
#include "clipboard/ClipboardTurkishTime.h"

#include <QJsonDocument>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrik;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QTimeZone zone("Europe/Berlin");
    const QDateTime now(QDate(2026, 12, 16), QTime(10, 0), zone);
    const QStringList languages = {QStringLiteral("en-GB"), QStringLiteral("de-DE")};
    ClipboardTextAnalysis::Readers readers = ClipboardTextAnalysis::Readers::standard(languages);
    readers.zone = zone;
    const ClipboardTextAnalysis analysis =
        ClipboardTextAnalysis::analyze(text, languages, std::nullopt, now, readers);
    if (analysis.links.size() > 5)
        std::abort();
    (void)ClipboardEventDraft::make(text, analysis, zone);
    (void)ClipboardTurkishTime::matches(text, now, zone, std::nullopt);
    if (const std::optional<QString> tidied = ClipboardTextAnalysis::tidiedJSON(text.trimmed())) {
        if (QJsonDocument::fromJson(tidied->toUtf8()) != QJsonDocument::fromJson(text.trimmed().toUtf8()))
            std::abort();
    }
    return 0;
}
