#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>

class QPainter;

namespace lumrik {

struct MarketLogos;

// Draws a coin's picture in a circle: the logo that ships with the program, else its remote image when the
// cache holds it (asking for it once otherwise; the cache's loaded signal tells views to repaint), else,
// for a listed coin without an image address, the relay's logo of its symbol when the relay store holds
// one (asking for it otherwise; the store's loaded signal tells views to repaint), else its letter monogram.
// A stock's id ("stock:" and its symbol) is drawn as the stock views draw the stock.
struct CoinAvatar {
    static void paint(QPainter& painter, const QRectF& rect, const QString& coinId, const QString& symbol,
                      const std::optional<QString>& imageAddress, bool isSelected, const MarketLogos& logos);
    // The tinted letter disc alone. Letters::WholeSymbol draws every letter of the symbol, smaller as needed,
    // and marks a cut with an ellipsis where even that does not fit, so that it never reads as another
    // symbol.
    enum class Letters { First, WholeSymbol };
    static void paintMonogram(QPainter& painter, const QRectF& rect, const QString& symbol, bool isProminent,
                              Letters letters = Letters::First);
    // The text such a disc shows and its font.
    static std::pair<QString, QFont> monogramText(const QRectF& rect, const QString& symbol, Letters letters);
};

} // namespace lumrik
