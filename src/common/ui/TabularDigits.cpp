/*
 * Measures, cuts and paints text in which the ASCII digits share one cell width. width(), elided()
 * and draw() first ask digitCell() for that width, and 0 sends the whole string to Qt's plain
 * measuring or drawing. Otherwise forEachRun() splits the text, and laidOutWidth() adds up cells
 * for digits and natural advances for the rest. draw() steps through the same runs by the same
 * amounts, so the two must change together or measured positions stop matching the painted ones.
 */
#include "common/ui/TabularDigits.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace lumrik::TabularDigits {
namespace {

// Digits of other scripts fail this test and fall into the runs that keep their own widths.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// One right-to-left character is enough: draw() places its pieces from left to right, which would
// break the order of such text.
bool runsRightToLeft(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirRLE ||
               direction == QChar::DirRLO || direction == QChar::DirRLI;
    });
}

// The narrowest and the widest of the ten digits that start at zero.
std::pair<qreal, qreal> digitRange(const QFontMetricsF& metrics, char16_t zero)
{
    qreal narrowest = metrics.horizontalAdvance(QChar(zero));
    qreal widest = narrowest;
    for (char16_t k = 1; k < 10; ++k) {
        const qreal advance = metrics.horizontalAdvance(QChar(static_cast<char16_t>(zero + k)));
        narrowest = std::min(narrowest, advance);
        widest = std::max(widest, advance);
    }
    return {narrowest, widest};
}

// The width every digit takes, or 0 when the text is laid out as it is.
qreal digitCell(const QFontMetricsF& metrics, const QString& text)
{
    if (std::none_of(text.begin(), text.end(), isDigit) || runsRightToLeft(text))
        return 0;
    const auto [narrowest, widest] = digitRange(metrics, u'0');
    // Digits within 0.01 of each other count as equal, so the text stays in one piece. Advances
    // from 7.0 to 7.4 give a cell of 7.4.
    return widest - narrowest > 0.01 ? widest : 0;
}

// Calls run(start, length, isDigit) for each stretch of digits and of other characters, in order.
template <class Run> void forEachRun(const QString& text, Run run)
{
    // "12:05" gives the runs (0, 2, true), (2, 1, false) and (3, 2, true); an empty text gives
    // none.
    qsizetype start = 0;
    while (start < text.size()) {
        const bool digits = isDigit(text[start]);
        qsizetype end = start + 1;
        while (end < text.size() && isDigit(text[end]) == digits)
            ++end;
        run(start, end - start, digits);
        start = end;
    }
}

qreal laidOutWidth(const QFontMetricsF& metrics, const QString& text, qreal cell)
{
    if (cell <= 0)
        return metrics.horizontalAdvance(text);
    qreal total = 0;
    forEachRun(text, [&](qsizetype start, qsizetype length, bool digits) {
        // With a cell of 8 and a colon 3 wide, "12:05" measures 16 + 3 + 16 = 35.
        total +=
            digits ? cell * static_cast<qreal>(length) : metrics.horizontalAdvance(text.mid(start, length));
    });
    return total;
}

} // namespace

qreal cellWidth(const QFontMetricsF& metrics, QChar digit)
{
    // Needs a decimal digit: U+0665 has the value 5, so its script's zero is U+0660.
    const auto zero = static_cast<char16_t>(digit.unicode() - digit.digitValue());
    return digitRange(metrics, zero).second;
}

qreal width(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    return laidOutWidth(metrics, text, digitCell(metrics, text));
}

QString elided(const QFont& font, const QString& text, qreal maxWidth)
{
    const QFontMetricsF metrics(font);
    const qreal cell = digitCell(metrics, text);
    if (cell <= 0)
        return metrics.elidedText(text, Qt::ElideRight, maxWidth);
    if (laidOutWidth(metrics, text, cell) <= maxWidth)
        return text;
    // Whole characters (graphemes) come off the end until the rest and the ellipsis fit.
    const QString ellipsis(QChar(0x2026));
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.toEnd();
    // The first step back already drops the last grapheme. With a cell of 8, an ellipsis of 10 and
    // maxWidth 30, "12345" (40) shrinks through 42 and 34 to "12…" at 26.
    for (qsizetype end = graphemes.toPreviousBoundary(); end > 0; end = graphemes.toPreviousBoundary()) {
        const QString candidate = text.left(end) + ellipsis;
        if (laidOutWidth(metrics, candidate, cell) <= maxWidth)
            return candidate;
    }
    // Not even one character fits beside the ellipsis, so it stands alone, or the result is empty.
    return metrics.horizontalAdvance(ellipsis) <= maxWidth ? ellipsis : QString();
}

void draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text)
{
    const QFontMetricsF metrics(painter.font());
    const qreal cell = digitCell(metrics, text);
    const int vertical = static_cast<int>(alignment & Qt::AlignVertical_Mask);
    if (cell <= 0) {
        painter.drawText(rect, static_cast<int>(alignment) | Qt::TextSingleLine, text);
        return;
    }
    const qreal total = laidOutWidth(metrics, text, cell);
    // Left is also the fallback for other horizontal flags. In a rect from 0 to 100, a total of 35
    // starts at 65 for right and 32.5 for centre.
    qreal x = rect.left();
    if (alignment & Qt::AlignRight)
        x = rect.right() - total;
    else if (alignment & Qt::AlignHCenter)
        x = rect.center().x() - total / 2;
    forEachRun(text, [&](qsizetype start, qsizetype length, bool digits) {
        if (digits) {
            // x is shared by all runs, so each digit moves on whatever follows it by a full cell,
            // however narrow its glyph.
            for (qsizetype i = 0; i < length; ++i, x += cell)
                painter.drawText(QRectF(x, rect.top(), cell, rect.height()),
                                 static_cast<int>(Qt::AlignHCenter) | vertical | Qt::TextDontClip,
                                 text.mid(start + i, 1));
            return;
        }
        const QString run = text.mid(start, length);
        const qreal runWidth = metrics.horizontalAdvance(run);
        painter.drawText(QRectF(x, rect.top(), runWidth, rect.height()),
                         static_cast<int>(Qt::AlignLeft) | vertical | Qt::TextDontClip | Qt::TextSingleLine,
                         run);
        x += runWidth;
    });
}

} // namespace lumrik::TabularDigits
