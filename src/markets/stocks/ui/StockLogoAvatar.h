#pragma once

#include "markets/stocks/StockLogoStore.h"

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace lumrik {

// A round stock (or coin) avatar: the logo when one is at hand (edge to edge when full bleed, else on a
// light disc), otherwise a monogram in a colour derived from the symbol; always a faint outline.
namespace StockLogoAvatar {
// The monogram letters: the first letters or digits of the upper-cased symbol, three from 34 points on,
// else one; "?" when there are none.
QString monogram(const QString& symbol, double size);
void paint(QPainter& painter, const QRectF& rect, const QString& symbol, bool isSelected,
           const QImage& logo = {}, bool fullBleed = false);
// The relay logo of a kind and id from the store when it holds one (asking it to load the logo otherwise:
// its loaded signal tells views to repaint), else the monogram of symbol.
void paintRelay(QPainter& painter, const QRectF& rect, LogoKind kind, const QString& id,
                const QString& symbol, bool isSelected, StockLogoStore& store = StockLogoStore::shared());
// A stock's logo: paintRelay of kind stock, with the symbol as id.
void paintStock(QPainter& painter, const QRectF& rect, const QString& symbol, bool isSelected,
                StockLogoStore& store = StockLogoStore::shared());
} // namespace StockLogoAvatar

} // namespace lumrik
