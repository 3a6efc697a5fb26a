#pragma once

#include <QString>

#include <optional>

namespace lumrik::StockCatalog {

// A stock symbol as typed or stored, trimmed and upper-cased; nothing unless it then has 1 to 15
// characters, each a letter A-Z, a digit or one of ".^=-".
std::optional<QString> normalizedSymbol(const QString& symbol);

} // namespace lumrik::StockCatalog
