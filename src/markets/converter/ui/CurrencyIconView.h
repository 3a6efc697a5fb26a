#pragma once

#include "markets/converter/ConverterViewModel.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace lumrik {

struct MarketLogos;

// A currency's round icon as the converter draws it: a fiat currency's flag (the currency exchange sign
// when it has none), a coin's logo shipped with the program, else its remote picture once the image cache
// holds it (https addresses with a host only; the cache's loaded signal tells views to repaint), else its
// letter monogram; on a faint disc, clipped to the circle, with a ring of the given colour and width drawn
// inside its edge.
struct CurrencyIconView {
    // The sign drawn for a fiat currency without a flag.
    static constexpr char16_t kExchangeSign[] = u"\U0001F4B1";

    enum class Content { Flag, ExchangeSign, Logo, RemoteImage, Monogram };
    // What the icon of the currency shows now.
    static Content contentFor(const ConvertibleCurrency& currency, const MarketLogos& logos);

    static void paint(QPainter& painter, const QRectF& rect, const ConvertibleCurrency& currency,
                      const QColor& ring, double ringWidth, const MarketLogos& logos);
};

} // namespace lumrik
