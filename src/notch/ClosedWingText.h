#pragma once

#include <QFont>
#include <QString>

namespace lumrik {

// The 11-point (notch points, 1/96 inch) system font of closed-notch wing labels, at the given weight:
// the wings draw with it and measure with it.
QFont closedWingFont(QFont::Weight weight);
// The width of text set in closedWingFont(weight), rounded up to a whole point.
double closedWingTextWidth(const QString& text, QFont::Weight weight);
// The text with every digit replaced by "0": its measured width then depends only on its pattern.
QString zeroedDigits(QString text);
// The width, rounded up to a whole point, of text set in closedWingFont(weight) with monospaced digits
// (each digit as wide as the font's widest, as TabularDigits draws them): the same for every number of
// the text's pattern.
double closedWingDigitsWidth(const QString& text, QFont::Weight weight);

} // namespace lumrik
