#pragma once

#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace lumrik {

class CoinLogos;
struct MarketLogos;

// A coin's picture in the settings' watchlist rows: the logo that ships with the program, else the coin's
// remote image once the image cache holds it (the letter monogram stands in while it loads), else the
// monogram alone. The image is fitted into the square with its aspect ratio kept.
struct WatchlistCoinLogo {
    enum class Source { Bundled, Remote, Monogram };

    QString id;
    std::optional<QString> url;
    QString symbol;
    double size = 26;

    // Where the picture comes from; a remote address counts only when it forms a valid URL.
    Source source(CoinLogos& bundled) const;
    // Draws the picture centred in a square of size inside rect; asks the cache for a remote image it
    // does not hold yet (its loaded signal tells the view to repaint).
    void paint(QPainter& painter, const QRectF& rect, const MarketLogos& logos) const;
};

} // namespace lumrik
