/*
 * Derives a letter disc's text, hue and font size from the symbol and disc size alone, with no
 * stored state. Symbols are upper-cased first, so "btc" and "BTC" look alike.
 */
#include "markets/crypto/CoinMonogram.h"

#include <QList>

namespace lumrik {

namespace {

QString firstLetters(const QString& symbol, qsizetype wanted)
{
    QString text;
    qsizetype count = 0;
    // Walks whole code points, so a character outside the basic plane counts as one and is not
    // split into surrogates.
    for (const char32_t c : symbol.toUpper().toUcs4()) {
        if (count >= wanted)
            break;
        if (QChar::isLetterOrNumber(c)) {
            text.append(QString::fromUcs4(&c, 1));
            ++count;
        }
    }
    return text.isEmpty() ? QStringLiteral("?") : text;
}

} // namespace

QString CoinMonogram::letters(const QString& symbol, double size)
{
    return firstLetters(symbol, size >= 34 ? 3 : 1);
}

QString CoinMonogram::wholeSymbol(const QString& symbol)
{
    // Its punctuation too (BRK-B, ^GSPC): without it the letters could spell another symbol.
    QString text;
    for (const char32_t c : symbol.toUpper().toUcs4())
        if (QChar::isPrint(c) && !QChar::isSpace(c))
            text.append(QString::fromUcs4(&c, 1));
    return text.isEmpty() ? QStringLiteral("?") : text;
}

double CoinMonogram::hue(const QString& symbol)
{
    quint32 hash = 2166136261u;
    for (const char byte : symbol.toUpper().toUtf8()) {
        // char may be signed; the cast keeps bytes above 127 from being sign-extended into the
        // hash.
        hash ^= static_cast<quint8>(byte);
        hash *= 16777619u;
    }
    return static_cast<double>(hash % 360u) / 360.0;
}

double CoinMonogram::fontSize(const QString& letters, double size)
{
    // Counts code points, not UTF-16 units, to match how firstLetters() counts.
    return letters.toUcs4().size() >= 2 ? size * 0.34 : size * 0.46;
}

} // namespace lumrik
