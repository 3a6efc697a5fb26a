#pragma once

#include "settings/NotchMode.h"

#include <QRectF>
#include <QString>

namespace lumrik {

// The view the open notch builds for its current page.
enum class OpenPageKind {
    ModulesOff,      // the notice shown when every module is off
    CryptoDetail,    // one coin, coins and stocks on separate pages
    CryptoEmptyList, // no coin to show, coins and stocks on separate pages
    Markets,         // coins and stocks together
    Music,
    Converter,
    Tray,
    Clipboard,
    Calendar,
    Stocks,
};

// The page of a mode. The crypto page shows the notice while crypto is off (the open notch only rests
// there when no module at all is on), else the coin detail or its empty list on separate pages, else
// the markets page.
OpenPageKind openPageKind(NotchMode mode, bool cryptoEnabled, bool separateCryptoAndStocks,
                          bool hasShownPrice);

// The fixed height of each page's area below the navigation bar.
double openPageHeight(NotchMode mode);

// Where the open container places its parts, by style: the page starts below room for the navigation
// bar, which is inset from the top.
double openPageTopInset(bool isIsland);
double navigationBarTopInset(bool isIsland);

// The dark shade laid under the camera housing behind the music page's glow: only with a glow source,
// never on the island and never without a housing width.
bool showsHousingShade(bool hasGlowSource, bool isIsland, double housingWidth);
// Its frame, centred on the top edge of a container of the given width: housing + 140 wide, 204 high.
QRectF housingShadeRect(double housingWidth, double containerWidth);

} // namespace lumrik
