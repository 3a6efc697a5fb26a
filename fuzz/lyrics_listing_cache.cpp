// The lyrics cache files and the market list files are read back at every start: any bytes give nothing or
// a usable entry, and a list that reads writes back to a file that reads as the same list.
#include "markets/data/MarketListingCache.h"
#include "markets/data/MarketQuote.h"
#include "music/LyricsService.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrik;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("entry.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    static const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());
    if (const auto lyrics = LyricsService::readCacheFile(path, now, LyricsService::kNotFoundLifetime))
        if (lyrics->kind == Lyrics::Kind::synced && lyrics->lines.empty())
            (void)lyrics->text;

    if (const auto listing = MarketListingCache::decodeFile(bytes)) {
        if (!listing->first.isValid())
            std::abort();
        QJsonArray listings;
        for (const MarketListing& item : listing->second)
            listings.push_back(item.toJson());
        const QJsonObject object{{QStringLiteral("fetchedAt"), 0.0}, {QStringLiteral("listings"), listings}};
        const auto again =
            MarketListingCache::decodeFile(QJsonDocument(object).toJson(QJsonDocument::Compact));
        if (!again || again->second.size() != listing->second.size())
            std::abort();
    }
    return 0;
}
