// Reading one copy: a mixed 10 KB text through the whole analysis (date, link and phone scanners, the
// Turkish phrase reader, cld2) should stay under a millisecond; a 200 KB JSON copy tidied under 10 ms.
#include "QtBenchmarkMain.h"
#include "clipboard/ClipboardTextAnalysis.h"

#include <benchmark/benchmark.h>

using namespace lumrik;

namespace {

QString mixedText()
{
    const QString paragraph = QStringLiteral(
        "Hi all, the review moved to tomorrow at 3pm in room 4 (Hauptstraße 5, 10115 Berlin). Notes are on "
        "https://example.com/notes?utm_source=mail and questions go to ana@example.org or +49 30 1234567. "
        "Das Treffen am 24.12. um 15 Uhr bleibt; toplantı yarın saat 15:00'te. ");
    QString text;
    // Counted in UTF-8 bytes, since letters such as ß and ı take two there but one in
    // QString::size(). Whole paragraphs are added, so the text ends at 10,240 bytes or less than
    // one paragraph above.
    while (text.toUtf8().size() < 10 * 1024)
        text += paragraph;
    return text;
}

QString largeJSON()
{
    QString json = QStringLiteral("[");
    // The one argument fills both %1 places. With four-digit numbers an item is 58 characters, so
    // the last one, begun below 199,936, ends by 199,993, under 200,000.
    for (int i = 0; json.size() < 200 * 1000 - 64; ++i)
        json += QStringLiteral("{\"id\":%1,\"name\":\"item %1\",\"tags\":[\"a\",\"b\"],\"ok\":true},").arg(i);
    // Drops the comma after the last item, which JSON does not allow before the closing bracket.
    json.chop(1);
    json += u']';
    return json;
}

void BM_MixedCopy(benchmark::State& state)
{
    const QString text = mixedText();
    const QStringList languages = {QStringLiteral("en-GB"), QStringLiteral("de-DE")};
    // Built once before the loop, so the timing covers analyze() and not the readers' setup.
    const ClipboardTextAnalysis::Readers readers = ClipboardTextAnalysis::Readers::standard(languages);
    // One fixed time gives relative dates such as "tomorrow" the same reference in every pass.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto _ : state) {
        const ClipboardTextAnalysis analysis =
            ClipboardTextAnalysis::analyze(text, languages, std::nullopt, now, readers);
        benchmark::DoNotOptimize(analysis.characterCount);
    }
}
BENCHMARK(BM_MixedCopy)->Unit(benchmark::kMicrosecond);

void BM_TidyLargeJSON(benchmark::State& state)
{
    const QString json = largeJSON();
    for (auto _ : state) {
        const std::optional<QString> tidied = ClipboardTextAnalysis::tidiedJSON(json);
        benchmark::DoNotOptimize(tidied->size());
    }
}
BENCHMARK(BM_TidyLargeJSON)->Unit(benchmark::kMillisecond);

} // namespace

LUMRIK_QT_BENCHMARK_MAIN()
