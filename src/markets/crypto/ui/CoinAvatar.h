#pragma once

#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace lumrik {

struct MarketLogos;

// Draws a coin's picture in a circle: the logo that ships with the program, else its remote image when the
// cache holds it (asking for it once otherwise; the cache's loaded signal tells views to repaint), else,
// for a listed coin without an image address, the relay's logo of its symbol when the relay store holds
// one (asking for it otherwise; the store's loaded signal tells views to repaint), else its letter monogram.
struct CoinAvatar {
    static void paint(QPainter& painter, const QRectF& rect, const QString& coinId, const QString& symbol,
                      const std::optional<QString>& imageAddress, bool isSelected, const MarketLogos& logos);
    // The tinted letter disc alone.
    static void paintMonogram(QPainter& painter, const QRectF& rect, const QString& symbol, bool isProminent);
};

} // namespace lumrik
