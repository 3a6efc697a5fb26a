#pragma once

#include "markets/stocks/StockRecords.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace lumrik {

class UserDefaults;

// True when every character of text is one of "A-Z0-9.^=-" (an empty text passes: no length rule).
bool isValidStockSymbol(const QString& text);

// Remembers the name, exchange and kind of every stock symbol the user has met, kept in the user
// defaults under "stockInfos" (at most 200 records, followed symbols first). Two built-in records (SPY,
// AAPL) stand until a stored record of the same symbol replaces them. GUI thread only, except for the
// two symbol rules, which are pure.
class StockCatalog {
public:
    // followed gives the user's followed symbols when the list is written (followed ones are kept first).
    explicit StockCatalog(UserDefaults& defaults, std::function<QStringList()> followed = {});
    static StockCatalog& shared();

    // A stock symbol as typed, imported, received or read: trimmed of white space, upper-cased (ß gives
    // SS), then 1 to 15 characters, each in the symbol alphabet; nothing otherwise.
    static std::optional<QString> normalizedSymbol(const QString& symbol);

    // The record's name, or the symbol itself when unknown.
    QString name(const QString& symbol) const;
    std::optional<StockInfo> info(const QString& symbol) const;
    // Stores the record and rewrites the stored list, unless an equal record is held already.
    void record(const StockInfo& info);
    // A record made from the quote, only when the symbol is unknown.
    void recordQuote(const StockQuote& quote);

    static constexpr int kMaxStoredRecords = 200;
    static QString defaultsKey() { return QStringLiteral("stockInfos"); }

private:
    void save();

    UserDefaults& m_defaults;
    std::function<QStringList()> m_followed;
    QHash<QString, StockInfo> m_infos;
};

} // namespace lumrik
