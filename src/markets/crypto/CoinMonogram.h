#pragma once

#include <QString>

namespace lumrik {

// The letter disc of a coin without a logo: its colour follows from the symbol alone (the same in every
// view and across launches), its text from the symbol and the disc's size.
struct CoinMonogram {
    // Up to three letters or digits of the upper-cased symbol (one below 34 points), "?" when it has none.
    static QString letters(const QString& symbol, double size);
    // The whole upper-cased symbol but its spaces, "?" when nothing is left: a stock's first letters are
    // often another stock's symbol (AAP for AAPL), so its disc shows the whole symbol.
    static QString wholeSymbol(const QString& symbol);
    // The hue of the disc in [0, 1): the 32-bit FNV-1a hash of the upper-cased symbol's UTF-8, modulo 360.
    static double hue(const QString& symbol);
    // The point size of the letters: 0.34 of the disc for two or more, else 0.46.
    static double fontSize(const QString& letters, double size);
};

} // namespace lumrik
