#pragma once

#include "markets/stocks/StockLogoStore.h"

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace lumrik {

// A round stock (or coin) avatar: the logo when one is at hand (edge to edge when full bleed, else on a
// light disc), otherwise the coin monogram of the symbol; always a faint outline.
namespace StockLogoAvatar {
void paint(QPainter& painter, const QRectF& rect, const QString& symbol, bool isSelected,
           const QImage& logo = {}, bool fullBleed = false);
// The relay logo of a kind and id from the store when it holds one (asking it to load the logo otherwise:
// its loaded signal tells views to repaint), else the monogram of symbol.
void paintRelay(QPainter& painter, const QRectF& rect, LogoKind kind, const QString& id,
                const QString& symbol, bool isSelected, StockLogoStore& store);
// A stock's logo: paintRelay of kind stock, with the symbol as id.
void paintStock(QPainter& painter, const QRectF& rect, const QString& symbol, bool isSelected,
                StockLogoStore& store);
} // namespace StockLogoAvatar

} // namespace lumrik
