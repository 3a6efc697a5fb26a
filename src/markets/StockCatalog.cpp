/*
 * Brings a stock symbol into its one accepted spelling or refuses it, so " abc.d " becomes "ABC.D"
 * and "ABC/D" gives nothing.
 */
#include "markets/StockCatalog.h"

namespace lumrik::StockCatalog {

std::optional<QString> normalizedSymbol(const QString& symbol)
{
    const QString normalized = symbol.trimmed().toUpper();
    if (normalized.isEmpty() || normalized.size() > 15)
        return std::nullopt;
    for (QChar c : normalized) {
        // Explicit ranges instead of QChar::isLetter(), which would also accept letters such as É.
        const bool allowed = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                             c == QLatin1Char('^') || c == QLatin1Char('=') || c == QLatin1Char('-');
        if (!allowed)
            return std::nullopt;
    }
    return normalized;
}

} // namespace lumrik::StockCatalog
