#include "common/Base64URL.h"

namespace lumrik {
namespace {

bool isBase64URLCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-' ||
           u == u'_';
}

} // namespace

std::optional<QByteArray> decodeBase64URL(QStringView text)
{
    QByteArray standard;
    standard.reserve(text.size() + 3);
    for (QChar c : text) {
        if (!isBase64URLCharacter(c))
            return std::nullopt;
        const char ascii = static_cast<char>(c.unicode());
        standard.append(ascii == '-' ? '+' : ascii == '_' ? '/' : ascii);
    }
    // One character over a multiple of four carries too few bits for a byte: no padding makes it valid.
    if (standard.size() % 4 == 1)
        return std::nullopt;
    while (standard.size() % 4 != 0)
        standard.append('=');
    auto decoded = QByteArray::fromBase64Encoding(standard, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded);
}

} // namespace lumrik
