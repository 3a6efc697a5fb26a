// The lists kept in the settings file: price and stock alerts, custom coins, followed stocks, the watchlist
// and the converter's recent pairs. A damaged or hand-edited settings file gives lists that load, stay
// within their limits and never crash.
#include "markets/alerts/PriceAlertStore.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/data/CustomCoinStore.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

// The input is a settings file (one JSON object, as UserDefaults writes it).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrik;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto values = UserDefaults::decodeFile(bytes);
    if (!values)
        return 0;
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.conf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(UserDefaults::encodeFile(*values));
    }
    UserDefaults defaults(path);
    PriceAlertStore coins(defaults);
    PriceAlertStore stocks(defaults, QStringLiteral("stockAlerts"));
    for (const PriceAlertStore* store : {&coins, &stocks})
        for (const PriceAlert& alert : store->alerts())
            (void)alert.id;
    CustomCoinStore custom(defaults);
    (void)custom.coins();
    SettingsManager settings(defaults);
    (void)settings.trackedStockSymbols.get();
    if (const auto recent = defaults.data(QLatin1String(ConverterViewModel::kRecentPairsKey)))
        if (const auto pairs = ConverterViewModel::decodeRecentPairs(*recent);
            pairs && pairs->size() > ConverterViewModel::kMaxRecentPairs)
            std::abort();
    return 0;
}
