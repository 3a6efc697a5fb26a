/*
 * Pins decodeBase64URL from both sides: one table of texts with the exact bytes they must give,
 * and one list of texts that must come back as nullopt.
 */
#include "common/Base64URL.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace lumrik {
namespace {

TEST(Base64URLTest, DecodesTheUrlSafeAlphabetWithoutPadding)
{
    struct Case {
        const char* text;
        QByteArray bytes;
    };
    // In "-_8" the characters stand for 62, 63 and 60, the bits 111110 111111 111100: two whole
    // bytes, fb ff, and two zero bits left over.
    const Case cases[] = {
        {"", QByteArray()},
        {"YQ", QByteArray("a")},
        {"YWI", QByteArray("ab")},
        {"YWJj", QByteArray("abc")},
        {"-_8", QByteArray("\xfb\xff")},
        {"-_-_", QByteArray("\xfb\xff\xbf")},
        {"SGVsbG8sIHdvcmxkIQ", QByteArray("Hello, world!")},
    };
    for (const Case& c : cases) {
        const auto decoded = decodeBase64URL(QString::fromLatin1(c.text));
        ASSERT_TRUE(decoded.has_value()) << c.text;
        EXPECT_EQ(*decoded, c.bytes) << c.text;
    }
}

TEST(Base64URLTest, RefusesPaddingStandardCharactersWhiteSpaceAndBadLengths)
{
    // "Y" and "YWJjZ" end in a lone character, whose six bits cannot fill a byte.
    for (const QString& text :
         {QStringLiteral("YQ=="), QStringLiteral("YQ="), QStringLiteral("+/8"), QStringLiteral("-/8"),
          QStringLiteral("YW Jj"), QStringLiteral("YWJj\n"), QStringLiteral("\tYQ"), QStringLiteral("YWJjZ"),
          QStringLiteral("Y"), QStringLiteral("YWJ\u00e9"), QStringLiteral("YWJ\u0661"),
          QStringLiteral("YQ.")}) {
        EXPECT_EQ(decodeBase64URL(text), std::nullopt) << text.toStdString();
    }
}

} // namespace
} // namespace lumrik
