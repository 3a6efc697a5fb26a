// One keystroke in the converter's picker: the catalogue, the known coins, the extra fiat currencies and
// 500 online hits merged and filtered by searchCurrencies. It should stay well under a millisecond.
#include "QtBenchmarkMain.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/data/FXRateSet.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace lumrik;

namespace {

QList<ConvertibleCurrency> onlineHits(int count)
{
    QList<ConvertibleCurrency> hits;
    for (int i = 0; i < count; ++i)
        hits.push_back({QStringLiteral("dex:base:0x%1").arg(i, 40, 16, QLatin1Char('0')),
                        QStringLiteral("PEP%1").arg(i), QStringLiteral("Pepe Variant %1 \u00B7 Base").arg(i),
                        false, std::nullopt, std::nullopt});
    return hits;
}

// The query as typed: plain letters, or with an accent (which takes the collator's search).
void BM_SearchKeystroke(benchmark::State& state, const QString& query)
{
    const QList<ConvertibleCurrency> catalogue = ConvertibleCurrency::fiatCatalogue();
    QSet<QString> codes;
    for (auto it = FXRateSet::builtIn().unitsPerUSD.cbegin(); it != FXRateSet::builtIn().unitsPerUSD.cend();
         ++it)
        codes.insert(it.key());
    const QList<ConvertibleCurrency> extraFiat = ConverterViewModel::makeExtraFiat(codes);
    QList<ConvertibleCurrency> known;
    for (const char* symbol : {"BTC", "ETH", "SOL", "XRP", "BNB", "DOGE", "ADA", "TRX", "AVAX", "LINK"})
        known.push_back({QString::fromLatin1(symbol), QString::fromLatin1(symbol),
                         QString::fromLatin1(symbol), false, std::nullopt, std::nullopt});
    const QList<ConvertibleCurrency> online = onlineHits(500);
    for (auto _ : state) {
        const CurrencySearchResults results =
            ConverterViewModel::searchCurrencies(query, catalogue, known, extraFiat, online);
        benchmark::DoNotOptimize(results.crypto.size());
    }
}
BENCHMARK_CAPTURE(BM_SearchKeystroke, plain, QStringLiteral("pepe"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, accented, QStringLiteral("pép"))->Unit(benchmark::kMicrosecond);

} // namespace

LUMRIK_QT_BENCHMARK_MAIN()
