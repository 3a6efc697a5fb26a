/*
 * Maps modes and display style to the open notch's page kind, heights, insets and housing shade,
 * as pure functions without shared state.
 */
#include "notch/OpenNotchPage.h"

namespace lumrik {

OpenPageKind openPageKind(NotchMode mode, bool cryptoEnabled, bool separateCryptoAndStocks,
                          bool hasShownPrice)
{
    // Has no default label, so compilers that check enum switches can point out a newly added
    // mode. A value outside the enum falls through to the notice at the end.
    switch (mode) {
    case NotchMode::Crypto:
        if (!cryptoEnabled)
            return OpenPageKind::ModulesOff;
        // hasShownPrice counts only past this test, so the markets page appears with or without a
        // price.
        if (!separateCryptoAndStocks)
            return OpenPageKind::Markets;
        return hasShownPrice ? OpenPageKind::CryptoDetail : OpenPageKind::CryptoEmptyList;
    case NotchMode::Music:
        return OpenPageKind::Music;
    case NotchMode::Converter:
        return OpenPageKind::Converter;
    case NotchMode::Tray:
        return OpenPageKind::Tray;
    case NotchMode::Clipboard:
        return OpenPageKind::Clipboard;
    case NotchMode::Calendar:
        return OpenPageKind::Calendar;
    case NotchMode::Stocks:
        return OpenPageKind::Stocks;
    }
    return OpenPageKind::ModulesOff;
}

double openPageHeight(NotchMode mode)
{
    switch (mode) {
    case NotchMode::Music:
        return 146;
    case NotchMode::Converter:
        return 214;
    case NotchMode::Tray:
        return 190;
    case NotchMode::Calendar:
        return 202;
    case NotchMode::Crypto:
    case NotchMode::Clipboard:
    case NotchMode::Stocks:
        break;
    }
    return 186;
}

double openPageTopInset(bool isIsland)
{
    return isIsland ? 50 : 42;
}

double navigationBarTopInset(bool isIsland)
{
    return isIsland ? 12 : 2;
}

bool showsHousingShade(bool hasGlowSource, bool isIsland, double housingWidth)
{
    return hasGlowSource && !isIsland && housingWidth > 0;
}

QRectF housingShadeRect(double housingWidth, double containerWidth)
{
    // For a housing of 200 in a container of 540, the rectangle is 340 wide from x 100, and y runs
    // from -102 to 102, so its lower half lies inside the container.
    const double width = housingWidth + 140;
    const double height = 204;
    return {containerWidth / 2 - width / 2, -height / 2, width, height};
}

} // namespace lumrik
