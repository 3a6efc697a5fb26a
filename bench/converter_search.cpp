// One keystroke in the converter's picker: the catalogue, the known coins, the extra fiat currencies and
// 500 online hits merged and filtered by searchCurrencies. It should stay well under a millisecond.
// And the list it shows: the search panel rebuilt from the results as the picker builds it at every key,
// shown offscreen and painted, with the rows of the list before deleted.
#include "markets/converter/ConverterViewModel.h"
#include "markets/converter/ui/CurrencyIconView.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "markets/data/FXRateSet.h"
#include "support/TestMarketLogos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

// The currencies the picker searches: the catalogue, its extra fiat currencies and ten known coins.
struct PickerCurrencies {
    PickerCurrencies()
    {
        QSet<QString> codes;
        for (auto it = FXRateSet::builtIn().unitsPerUSD.cbegin();
             it != FXRateSet::builtIn().unitsPerUSD.cend(); ++it)
            codes.insert(it.key());
        extraFiat = ConverterViewModel::makeExtraFiat(codes);
        for (const char* symbol : {"BTC", "ETH", "SOL", "XRP", "BNB", "DOGE", "ADA", "TRX", "AVAX", "LINK"})
            known.push_back({QString::fromLatin1(symbol), QString::fromLatin1(symbol),
                             QString::fromLatin1(symbol), false, std::nullopt, std::nullopt});
    }
    CurrencySearchResults search(const QString& query, const QList<ConvertibleCurrency>& online) const
    {
        return ConverterViewModel::searchCurrencies(query, catalogue, known, extraFiat, online);
    }
    // What the picker lists: the catalogue with the coins followed (the known ones) among its currencies.
    CurrencySearchResults pickerSearch(const QString& query) const
    {
        return ConverterViewModel::searchCurrencies(query, catalogue + known, known, extraFiat, {});
    }
    QList<ConvertibleCurrency> catalogue = ConvertibleCurrency::fiatCatalogue();
    QList<ConvertibleCurrency> extraFiat;
    QList<ConvertibleCurrency> known;
};

// The query as typed: plain letters, or with an accent (which takes the collator's search).
void BM_SearchKeystroke(benchmark::State& state, const QString& query)
{
    const PickerCurrencies currencies;
    const QList<ConvertibleCurrency> online = onlineHits(500);
    for (auto _ : state) {
        const CurrencySearchResults results = currencies.search(query, online);
        benchmark::DoNotOptimize(results.crypto.size());
    }
}
BENCHMARK_CAPTURE(BM_SearchKeystroke, plain, QStringLiteral("pepe"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, accented, QStringLiteral("pép"))->Unit(benchmark::kMicrosecond);

// The picker's list for the results, as the picker fills the panel: a header and the rows of each kind,
// each row with its icon, its mark and its action, the chosen one checked.
void fillPanel(NotchSearchPanel& panel, const CurrencySearchResults& results, const MarketLogos& logos)
{
    panel.clearList();
    const auto addSection = [&](const QString& header, const QList<ConvertibleCurrency>& currencies) {
        if (currencies.isEmpty())
            return;
        panel.addSectionHeader(header);
        for (const ConvertibleCurrency& currency : currencies) {
            NotchSearchPanel::Row row;
            row.id = currency.id;
            row.symbol = currency.symbol;
            row.name = currency.name;
            row.isSelected = currency.id == QStringLiteral("USD");
            row.accessory = row.isSelected ? QStringLiteral("\u2713") : QString();
            row.ringedAvatar = [currency, &logos](QPainter& painter, const QRectF& rect, const QColor& ring) {
                CurrencyIconView::paint(painter, rect, currency, ring, 1, logos);
            };
            row.action = [] {};
            panel.addRow(row);
        }
    };
    addSection(QStringLiteral("CRYPTO"), results.crypto);
    addSection(QStringLiteral("FIAT"), results.fiat);
    if (results.crypto.isEmpty() && results.fiat.isEmpty())
        panel.addMessage(QStringLiteral("No results"));
    panel.finishList();
}

// The picker's list shown for one query after another, round and round: each time the list rebuilt, the
// rows that went deleted and the panel painted whole; rebuild_median_ms is the list's part alone. The list
// holds the catalogue and ten coins followed (rows_unfiltered) for an empty query.
void timePickerList(benchmark::State& state, const QStringList& queries)
{
    const PickerCurrencies currencies;
    test::TestMarketLogos logos;
    NotchSearchPanel panel(QStringLiteral("To"), QStringLiteral("Search currencies"), logos);
    panel.setMotion(logos.clock, logos.scheduler);
    panel.setReduceMotion(true);
    panel.resize(478, 214);
    panel.show();
    std::vector<CurrencySearchResults> results;
    for (const QString& query : queries)
        results.push_back(currencies.pickerSearch(query));
    fillPanel(panel, results.back(), logos);
    QCoreApplication::processEvents();
    size_t next = 0;
    std::vector<double> rebuildMs;
    for (auto _ : state) {
        QElapsedTimer rebuild;
        rebuild.start();
        fillPanel(panel, results[next], logos);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rebuildMs.push_back(static_cast<double>(rebuild.nsecsElapsed()) / 1e6);
        // The frame that shows it, painted whole (the rows in view).
        panel.repaint();
        next = (next + 1) % results.size();
    }
    std::sort(rebuildMs.begin(), rebuildMs.end());
    state.counters["rebuild_median_ms"] = rebuildMs.empty() ? 0 : rebuildMs[rebuildMs.size() / 2];
    const CurrencySearchResults all = currencies.pickerSearch(QString());
    state.counters["rows_unfiltered"] = static_cast<double>(all.crypto.size() + all.fiat.size());
}

// One key typed into the picker's field: a word typed one letter at a time, then the field cleared at once.
void BM_PickerListKeystroke(benchmark::State& state)
{
    timePickerList(state, {QString(), QStringLiteral("e"), QStringLiteral("eu"), QStringLiteral("eur"),
                           QStringLiteral("euro")});
}
BENCHMARK(BM_PickerListKeystroke)->Unit(benchmark::kMillisecond);

// The whole list rebuilt as it was, as the picker does when a coin's price arrives.
void BM_PickerListUnchanged(benchmark::State& state)
{
    timePickerList(state, {QString()});
}
BENCHMARK(BM_PickerListUnchanged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
