#include "platform/GraphemeCount.h"

#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

qsizetype countedByTheBoundaryTables(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

// The quick scan of plain text and its hand-over to the boundary tables agree with the tables on their
// own, wherever the first joining character falls: right after a CR LF, after a lone CR, as the second
// character of a cluster or of a flag or family.
TEST(GraphemeCount, AgreesWithTheBoundaryTablesAcrossTheHandOver)
{
    const QString cases[] = {
        QString(),
        QStringLiteral("plain ascii text"),
        QStringLiteral("line one\r\nline two\r\n"),
        QStringLiteral("\r\n\r\n\n\r"),
        QStringLiteral("Café déjà vu"),
        QStringLiteral("e\u0301"),
        QStringLiteral("cafe\u0301\r\n"),
        QStringLiteral("ab\r\n\u0301x"),
        QStringLiteral("ab\r\u0301x"),
        QStringLiteral("flag \U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7!"),
        QStringLiteral("family \U0001F468\u200D\U0001F469\u200D\U0001F467 ok"),
        QStringLiteral("\u1100\u1161\u11A8 Hangul"),
        QStringLiteral("नमस्ते"),
        QStringLiteral("a\u00AD\u0300b"),
    };
    for (const QString& text : cases)
        EXPECT_EQ(graphemeCount(text), countedByTheBoundaryTables(text)) << text.toStdString();
}

TEST(GraphemeCount, StopsOnePastTheLimit)
{
    const QString plain(5000, QLatin1Char('x'));
    EXPECT_EQ(graphemeCount(plain, 10), 11);
    EXPECT_EQ(graphemeCount(plain, 5000), 5000);
    const QString accented = QString(QStringLiteral("e\u0301")).repeated(300);
    EXPECT_EQ(graphemeCount(accented, 100), 101);
    EXPECT_EQ(graphemeCount(accented, 300), 300);
    EXPECT_EQ(graphemeCount(QStringLiteral("ab\r\n"), 3), 3);
}

TEST(GraphemeCount, WithoutTheLastGraphemeDropsOneWholeCharacter)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("a"), QString()},
        {QStringLiteral("ab"), QStringLiteral("a")},
        {QStringLiteral("t\U0001F600"), QStringLiteral("t")},
        {QStringLiteral("cafe\u0301"), QStringLiteral("caf")},
        {QStringLiteral("go \U0001F1E9\U0001F1EA"), QStringLiteral("go ")},
        {QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"), QString()},
        {QStringLiteral("x\r\n"), QStringLiteral("x")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutLastGrapheme(c.text), c.expected) << c.text.toStdString();
}
