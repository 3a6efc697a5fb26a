/*
 * Builds asset identifiers from text and turns them back into text. Both factories check length
 * and ASCII characters before they reach the private constructor, and return nothing when a check
 * fails. description() writes the form that parse() reads back, and qHash mixes the kind and both
 * strings, the same parts that equality compares.
 */
#include "markets/data/AssetID.h"

namespace lumrik {

namespace {

bool isUpperOrDigit(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool isListedSymbol(const QString& text)
{
    if (text.isEmpty() || text.size() > AssetID::kMaxSymbolLength)
        return false;
    for (QChar c : text) {
        if (!isUpperOrDigit(c))
            return false;
    }
    return true;
}

// Only lower-case letters, digits and hyphens pass, so a chain id can never contain the colon that
// separates it from the address.
bool isChainId(const QString& text)
{
    if (text.isEmpty() || text.size() > AssetID::kMaxChainIdLength)
        return false;
    for (QChar c : text) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
        if (!allowed)
            return false;
    }
    return true;
}

// Both letter cases pass and are kept as given, since equality compares addresses character for
// character.
bool isAddress(const QString& text)
{
    if (text.isEmpty() || text.size() > AssetID::kMaxAddressLength)
        return false;
    for (QChar c : text) {
        if (!isUpperOrDigit(c) && !(c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return false;
    }
    return true;
}

} // namespace

std::optional<AssetID> AssetID::fromSymbol(const QString& symbol)
{
    // Only ASCII survives the check, so a locale-independent upper-casing of ASCII letters is enough;
    // anything else stays as it is and fails.
    QString upper = symbol;
    for (QChar& c : upper) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    if (!isListedSymbol(upper))
        return std::nullopt;
    return AssetID(Kind::Listed, upper);
}

std::optional<AssetID> AssetID::parse(const QString& text)
{
    const QLatin1String prefix("dex:");
    if (text.startsWith(prefix)) {
        const QString rest = text.mid(prefix.size());
        // The first colon splits the text: "dex:base:0xAbC" gives "base" and "0xAbC". A second
        // colon would end up in the address and fail its check.
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return std::nullopt;
        const QString chain = rest.left(colon);
        const QString address = rest.mid(colon + 1);
        if (!isChainId(chain) || !isAddress(address))
            return std::nullopt;
        return AssetID(Kind::Dex, chain, address);
    }
    // No upper-casing here: "btc" is refused, although fromSymbol accepts it.
    if (!isListedSymbol(text))
        return std::nullopt;
    return AssetID(Kind::Listed, text);
}

QString AssetID::description() const
{
    if (m_kind == Kind::Listed)
        return m_first;
    return QStringLiteral("dex:") + m_first + QLatin1Char(':') + m_second;
}

size_t qHash(const AssetID& id, size_t seed) noexcept
{
    return qHashMulti(seed, id.kind() == AssetID::Kind::Listed ? 0 : 1, id.symbol(), id.address());
}

} // namespace lumrik
