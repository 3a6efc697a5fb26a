#include "common/OutsideText.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace lumrik;

namespace {
const QString kOpen = QStringLiteral("\u2068");
const QString kClose = QStringLiteral("\u2069");

QString isolated(const QString& text)
{
    return kOpen + text + kClose;
}
} // namespace

TEST(OutsideTextTest, NamesShowAsOneIsolatedRunThatCannotDisguiseThemselves)
{
    // As views: one name holds a NUL.
    using namespace std::string_view_literals;
    const struct {
        std::u16string_view given;
        std::u16string_view shown; // inside the isolate
    } cases[] = {
        {u"report.pdf"sv, u"report.pdf"sv},
        // Overrides and embeddings go: the name reads as it is stored.
        {u"invoice\u202Efdp.exe"sv, u"invoicefdp.exe"sv},
        {u"a\u202Bb\u202Cc\u202Dd\u202Ae"sv, u"abcde"sv},
        // Isolates inside are kept when they pair up, a stray closer dropped, an open one closed.
        {u"x\u2067\u05E9\u05DC\u05D5\u05DD\u2069y"sv, u"x\u2067\u05E9\u05DC\u05D5\u05DD\u2069y"sv},
        {u"x\u2069y"sv, u"xy"sv},
        {u"x\u2066y"sv, u"x\u2066y\u2069"sv},
        // Marks that only tell a direction stay, as do right-to-left names.
        {u"\u05E9\u05DC\u05D5\u05DD.txt\u200F"sv, u"\u05E9\u05DC\u05D5\u05DD.txt\u200F"sv},
        // Line breaks and tabs fold into one space; none at the start or end.
        {u"first\nsecond\r\n\r\nthird\u2028fourth\tfifth"sv, u"first second third fourth fifth"sv},
        {u"\n\nname\n"sv, u"name"sv},
        // Other controls show as their pictures.
        {u"a\u001B[31mred\u0007"sv, u"a\u241B[31mred\u2407"sv},
        {u"nul\u0000del\u007Fc1\u0085x\u009B"sv, u"nul\u2400del\u2421c1 x\uFFFD"sv},
        // Combining marks: a few per letter stay, a pile is cut.
        {u"e\u0301\u0302"sv, u"e\u0301\u0302"sv},
        // Hangul fillers, blanks as wide as a letter that pad a name out of sight, count as nothing.
        {u"\u3164\u3164\u3164report\u3164.pdf\uFFA0\u115F\u1160"sv, u"report.pdf"sv},
        // A lone surrogate becomes the replacement character; a pair stays.
        {u"a\xD800"
         u"b\U0001F600"sv,
         u"a\uFFFDb\U0001F600"sv},
    };
    for (const auto& c : cases) {
        const QString given = QString::fromUtf16(c.given.data(), qsizetype(c.given.size()));
        SCOPED_TRACE(given.toStdString());
        EXPECT_EQ(OutsideText::forOneLine(given),
                  isolated(QString::fromUtf16(c.shown.data(), qsizetype(c.shown.size()))));
    }
    EXPECT_EQ(OutsideText::forOneLine(QString()), QString());
    EXPECT_EQ(OutsideText::forOneLine(QStringLiteral("\u202E\n")), QString()) << "nothing left to show";
    EXPECT_EQ(OutsideText::forOneLine(QString(400, QChar(0x3164))), QString()) << "a name of fillers alone";
}

TEST(OutsideTextTest, PilesOfMarksAndVeryLongTextsAreBounded)
{
    const QString zalgo = QStringLiteral("Z") + QString(2000, QChar(0x0336)) + QStringLiteral("A");
    const QString shown = OutsideText::forOneLine(zalgo);
    EXPECT_EQ(shown, isolated(QStringLiteral("Z") + QString(OutsideText::kMaxCombiningMarks, QChar(0x0336)) +
                              QStringLiteral("A")));

    const QString shownLong =
        OutsideText::forOneLine(QString(50'000, QLatin1Char('x')) + QStringLiteral("\u202E"));
    EXPECT_EQ(shownLong,
              isolated(QString(OutsideText::kMaxLength, QLatin1Char('x')) + QStringLiteral("\u2026")));
    // Cut inside an isolate: it is still closed.
    const QString cutInside =
        OutsideText::forOneLine(QStringLiteral("\u2067") + QString(5000, QChar(0x05D0)));
    EXPECT_TRUE(cutInside.endsWith(QStringLiteral("\u2026\u2069\u2069")));
}
