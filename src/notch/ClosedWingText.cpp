/*
 * Supplies the font of the closed wings' labels and measures text in it. Both width functions
 * build the same font as closedWingFont(), so a label must be drawn at the weight it was measured
 * with.
 */
#include "notch/ClosedWingText.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>

namespace lumrik {

QFont closedWingFont(QFont::Weight weight)
{
    // The notch's point sizes are 1/96 inch, as everywhere in its drawing: measured and drawn alike.
    QFont font = QGuiApplication::font();
    // 11 units of 1/96 inch are 8.25 typographic points of 1/72 inch, the unit Qt expects.
    font.setPointSizeF(11 * 72.0 / 96.0);
    font.setWeight(weight);
    return font;
}

double closedWingTextWidth(const QString& text, QFont::Weight weight)
{
    return std::ceil(QFontMetricsF(closedWingFont(weight)).horizontalAdvance(text));
}

double closedWingDigitsWidth(const QString& text, QFont::Weight weight)
{
    const QFontMetricsF metrics(closedWingFont(weight));
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    // Digits all become the widest one, so "10:41" and "58:36" measure the same; other characters
    // keep their own widths.
    QString pattern = text;
    for (QChar& c : pattern) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = widest;
    }
    return std::ceil(metrics.horizontalAdvance(pattern));
}

QString zeroedDigits(QString text)
{
    for (QChar& c : text) {
        // isDigit() also accepts decimal digits of other scripts, so those become "0" too.
        if (c.isDigit())
            c = QLatin1Char('0');
    }
    return text;
}

} // namespace lumrik
