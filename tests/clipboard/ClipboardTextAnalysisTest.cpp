/*
 * Checks how a copied text is analysed: tidied JSON, cleaned links, code, dates, addresses, phone
 * numbers and language. Most tests go through analyzeWith, which hands ready-made findings to the
 * analysis, so they test the rules applied to findings and not the detection. Now and the time
 * zone are fixed, which keeps the date cases the same on each computer. The last two tests use the
 * real language identifier, and the first of them needs a process in which no language has been
 * read yet.
 */
#include "clipboard/ClipboardTextAnalysis.h"
#include "clipboard/LanguageIdentifier.h"
#include "clipboard/TextDetector.h"
#include "support/MappedLibraries.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

const QTimeZone kBerlin("Europe/Berlin");
// A Wednesday morning. The date tests count from this moment, so changing it changes which of
// their dates count as past.
const QDateTime kNow(QDate(2026, 12, 16), QTime(10, 0), kBerlin);

// A detector that answers with given readings.
class ScriptedDetector final : public TextDetector {
public:
    std::vector<DetectedText> readings;
    // Ignores the text and returns the list as it stands, so a test can also hand in ranges that
    // do not fit the text.
    std::vector<DetectedText> scan(const QString&, const QDateTime&, const QTimeZone&) const override
    {
        return readings;
    }
};

DetectedText dateAt(const QDateTime& date, qsizetype start, qsizetype length)
{
    // The type is left at its default, which the analysis takes as a date; the other kinds of
    // finding have to set theirs.
    DetectedText reading;
    reading.start = start;
    reading.length = length;
    reading.date = date;
    return reading;
}

DetectedText linkTo(const QString& url)
{
    DetectedText reading;
    reading.type = DetectedText::Type::Link;
    reading.url = QUrl(url);
    return reading;
}

// A null detector switches the detector's findings off, and an empty language function leaves the
// language unread. The user is taken to prefer en-GB.
ClipboardTextAnalysis analyzeWith(const QString& text, std::shared_ptr<ScriptedDetector> detector,
                                  std::function<std::optional<QString>(const QString&)> language = {})
{
    ClipboardTextAnalysis::Readers readers;
    readers.detector = std::move(detector);
    readers.languageOf = std::move(language);
    readers.zone = kBerlin;
    return ClipboardTextAnalysis::analyze(text, {QStringLiteral("en-GB")}, std::nullopt, kNow, readers);
}

} // namespace

TEST(JSONTidy, ReindentsAndKeepsStringsExactly)
{
    // Numbers and strings are carried over character by character: 1.50 keeps its zero, and
    // brackets or commas inside a string cause no line break. A bare number or string is valid
    // JSON but is refused, as only objects and arrays gain from tidying.
    const struct {
        const char* input;
        const char* output; // nullptr: not JSON
    } cases[] = {
        {R"({"a":[1,2],"b":{}})", "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {}\n}"},
        {"[   ]", "[]"},
        {R"({"k":"a,b:{c}[d] \"q\" \\"})", "{\n  \"k\": \"a,b:{c}[d] \\\"q\\\" \\\\\"\n}"},
        {"{\n\n\t\"a\" :\t1.50 ,\"b c\":true}", "{\n  \"a\": 1.50,\n  \"b c\": true\n}"},
        {R"({"a":1])", nullptr},
        {"42", nullptr},
        {"\"text\"", nullptr},
        {"{\"a\":}", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> tidied = ClipboardTextAnalysis::tidiedJSON(QString::fromUtf8(c.input));
        if (!c.output) {
            EXPECT_FALSE(tidied) << c.input;
        } else {
            // A missing result turns into a text that no case expects, so it fails as a readable
            // difference.
            EXPECT_EQ(tidied.value_or(QStringLiteral("<none>")), QString::fromUtf8(c.output)) << c.input;
        }
    }
}

TEST(JSONTidy, SizeLimitIsInUTF8Bytes)
{
    // The brackets and quotes take 4 bytes, so sized(200000) holds 199,996 letters. The limit is
    // inclusive: 200,000 bytes pass and one more does not.
    const auto sized = [](qsizetype bytes) {
        return QStringLiteral("[\"") + QString(bytes - 4, u'x') + QStringLiteral("\"]");
    };
    EXPECT_TRUE(ClipboardTextAnalysis::tidiedJSON(sized(200000)));
    EXPECT_FALSE(ClipboardTextAnalysis::tidiedJSON(sized(200001)));
    // 100,000 two-byte letters are 200,000 UTF-16 units less but 200,004 bytes with the brackets.
    EXPECT_FALSE(ClipboardTextAnalysis::tidiedJSON(QStringLiteral("[\"") + QString(100000, QChar(0xe9)) +
                                                   QStringLiteral("\"]")));
}

TEST(LinkCleaning, DropsTrackingParametersOnly)
{
    // Parameter names are compared without regard to case, while the kept ones stay in order and
    // in their encoded form. The name si counts as tracking only on certain hosts, so example.com
    // keeps it. Where nothing was dropped there is no result, even if the link ends in a bare
    // question mark.
    const struct {
        const char* input;
        const char* output; // nullptr: none
    } cases[] = {
        {"https://example.com/a?utm_source=x&utm_medium=y", "https://example.com/a"},
        {"https://example.com/a?id=3&UTM_Source=x&FbClid=1&b=%20c#frag",
         "https://example.com/a?id=3&b=%20c#frag"},
        {"https://www.youtube.com/watch?v=abc&si=share", "https://www.youtube.com/watch?v=abc"},
        {"https://open.spotify.com/track/1?si=share", "https://open.spotify.com/track/1"},
        {"https://m.youtube.com/watch?v=abc&si=share", nullptr},
        {"https://youtu.be/abc", nullptr},
        {"https://example.com/a?si=1&id=2", nullptr},
        {"https://example.com/a", nullptr},
        {"https://example.com/a?", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QUrl> cleaned =
            ClipboardTextAnalysis::cleanedLink(QUrl(QString::fromUtf8(c.input)));
        if (!c.output) {
            EXPECT_FALSE(cleaned) << c.input;
        } else {
            // Fully encoded, since the default form of toString could show %20 as a space and hide
            // a change.
            EXPECT_EQ(cleaned.value_or(QUrl()).toString(QUrl::FullyEncoded), QString::fromUtf8(c.output))
                << c.input;
        }
    }
}

TEST(ClipboardTextAnalysis, CodeNeedsTwoLinesAndFortyPercent)
{
    // One code line of two is 50 percent and passes; one of three, in the next check, is 33
    // percent and does not.
    EXPECT_TRUE(ClipboardTextAnalysis::isCodeLike(QStringLiteral("int x = 1;\nhello there")));
    EXPECT_FALSE(ClipboardTextAnalysis::isCodeLike(QStringLiteral("while true {\nwords\nmore words")));
    EXPECT_FALSE(ClipboardTextAnalysis::isCodeLike(QStringLiteral("int x = 1;")));
    // The empty line is left out of the count, and CRLF ends a line like a plain newline. U+2028
    // in the next check separates lines as well.
    EXPECT_TRUE(ClipboardTextAnalysis::isCodeLike(QStringLiteral("  def f():\r\n\r\n  return 1")));
    EXPECT_TRUE(ClipboardTextAnalysis::isCodeLike(QStringLiteral("}\u2028plain")));
    EXPECT_FALSE(ClipboardTextAnalysis::isCodeLike(QStringLiteral("select * from t\nwhere a = 1")));
}

TEST(ClipboardTextAnalysis, CountsCharactersThenBytesAboveTheLimit)
{
    // A text of white space alone gives an analysis equal to a default one, so there is nothing to
    // suggest.
    EXPECT_EQ(ClipboardTextAnalysis::analyze(QStringLiteral(" \n\t "), {}, {}, kNow),
              ClipboardTextAnalysis{});
    EXPECT_EQ(analyzeWith(QString(30000, u'a'), nullptr).characterCount, 30000);
    QString emoji;
    for (int i = 0; i < 10000; ++i)
        emoji += QStringLiteral("\U0001F600");
    // 10,000 emoji are 20,000 UTF-16 units and 40,000 bytes in UTF-8. The result is the byte
    // count, since a text this long is no longer split into characters.
    EXPECT_EQ(analyzeWith(emoji, nullptr).characterCount, 40000);
    // The letter with its combining accent is one character and the flag made of two code points
    // is another, so the count is what a reader sees, not the number of code points.
    EXPECT_EQ(analyzeWith(QStringLiteral("e\u0301\U0001F1E9\U0001F1EA"), nullptr).characterCount, 2);
}

TEST(ClipboardTextAnalysis, JSONAndSingleLinksEndTheReading)
{
    auto detector = std::make_shared<ScriptedDetector>();
    // The detector offers a date for whatever text it gets. A reading without a date below
    // therefore shows that the detector's findings were not used.
    detector->readings = {dateAt(kNow.addDays(1), 0, 4)};
    const ClipboardTextAnalysis json = analyzeWith(QStringLiteral("\n\n[\"2026-12-24\", 1]\n"), detector);
    EXPECT_TRUE(json.isJSON);
    EXPECT_TRUE(json.looksLikeCode);
    EXPECT_EQ(json.tidied, QStringLiteral("[\n  \"2026-12-24\",\n  1\n]"));
    EXPECT_FALSE(json.date);
    EXPECT_TRUE(json.links.isEmpty());

    const ClipboardTextAnalysis tidy = analyzeWith(QStringLiteral("{\n  \"a\": 1\n}"), detector);
    EXPECT_TRUE(tidy.isJSON);
    // The text already has the form that tidying would give it, so there is nothing to offer.
    EXPECT_FALSE(tidy.tidied);

    const ClipboardTextAnalysis link = analyzeWith(QStringLiteral("https://example.com/?gclid=1"), detector);
    EXPECT_EQ(link.links, QList<QUrl>{QUrl(QStringLiteral("https://example.com/?gclid=1"))});
    // For a single link, tidied holds the cleaned address. The question mark goes too once its
    // last parameter has been dropped.
    EXPECT_EQ(link.tidied, QStringLiteral("https://example.com/"));
    EXPECT_FALSE(link.date);
    EXPECT_FALSE(analyzeWith(QStringLiteral("https://example.com/"), detector).tidied);
    // A link followed by a word is read by the detector.
    EXPECT_TRUE(analyzeWith(QStringLiteral("https://example.com/ tomorrow"), detector).date);
}

TEST(ClipboardTextAnalysis, DateWindowAndIgnoredDates)
{
    const QString text = QStringLiteral("first second third");
    // A date counts if it is less than an hour past and not too far ahead: 50 minutes ago passes,
    // exactly 3600 seconds ago does not, nor do 401 days ahead. The first date that passes is
    // taken and ends the search, so the offsets -7200 and 86400 count one ignored date, but the
    // same two in reverse order count none.
    const struct {
        std::vector<qint64> offsets; // seconds from now, in text order
        std::optional<qint64> accepted;
        int ignored;
    } cases[] = {
        {{-50 * 60}, -50 * 60, 0},  {{-2 * 3600}, std::nullopt, 1}, {{401LL * 86400}, std::nullopt, 1},
        {{-3600}, std::nullopt, 1}, {{-7200, 86400}, 86400, 1},     {{86400, 2 * 86400}, 86400, 0},
        {{86400, -7200}, 86400, 0},
    };
    for (const auto& c : cases) {
        auto detector = std::make_shared<ScriptedDetector>();
        for (qint64 offset : c.offsets)
            detector->readings.push_back(dateAt(kNow.addSecs(offset), 0, 5));
        const ClipboardTextAnalysis analysis = analyzeWith(text, detector);
        // An assertion, because the date is dereferenced below.
        ASSERT_EQ(analysis.date.has_value(), c.accepted.has_value()) << c.offsets.front();
        if (c.accepted) {
            EXPECT_EQ(analysis.date->date, kNow.addSecs(*c.accepted));
        }
        EXPECT_EQ(analysis.ignoredDates, c.ignored) << c.offsets.front();
    }
}

TEST(ClipboardTextAnalysis, KeepsFiveLinksAndTheFirstAddressAndPhone)
{
    auto detector = std::make_shared<ScriptedDetector>();
    for (int i = 0; i < 6; ++i)
        detector->readings.push_back(linkTo(QStringLiteral("https://example.com/%1").arg(i)));
    DetectedText phone;
    phone.type = DetectedText::Type::PhoneNumber;
    detector->readings.push_back(phone); // no number: leaves room for the next
    phone.phoneNumber = QStringLiteral("+49 30 1234567");
    detector->readings.push_back(phone);
    DetectedText address;
    address.type = DetectedText::Type::Address;
    address.start = 0;
    address.length = 9;
    detector->readings.push_back(address);
    address.length = 900; // beyond the text: passed over
    // Put in front of the valid address, so the test fails if the first address were taken without
    // checking its range against the text.
    detector->readings.insert(detector->readings.begin(), address);
    const ClipboardTextAnalysis analysis = analyzeWith(QStringLiteral("Street 1\nCity and more"), detector);
    ASSERT_EQ(analysis.links.size(), 5);
    EXPECT_EQ(analysis.links.back(), QUrl(QStringLiteral("https://example.com/4")));
    // The range covers nine characters, the eight of the street and the line break, and the
    // address is cut out without trimming.
    EXPECT_EQ(analysis.address, QStringLiteral("Street 1\n"));
    EXPECT_EQ(analysis.phoneNumber, QStringLiteral("+49 30 1234567"));
}

// A date found without a time is given as 12:00, so exact noon says nothing by itself and the
// phrase has to decide. At other times the hour is enough, as 12:30 shows. The last check has
// 11:00 UTC, which is 12:00 in the phrase's zone one hour ahead, so it falls under the noon rule
// although the reader's own zone is UTC.
TEST(ClipboardTextAnalysis, NoonRuleDecidesHasTime)
{
    const QDateTime noon(QDate(2026, 12, 17), QTime(12, 0), kBerlin);
    const struct {
        QDateTime date;
        const char* phrase;
        bool hasTime;
    } cases[] = {
        {noon, "Thursday", false},
        {noon, "17.12.", true}, // a digit and a full stop
        {noon, "12:00 Thursday", true},
        {noon, "Thursday at 12", true},
        {noon, "Donnerstag um 12", true},
        {noon, "Thursday at noon", true},
        {noon, "12 Uhr", true},
        {noon, "12pm", true},
        {noon, "saat 12'de", true},
        {noon, "at the office", false}, // a preposition without a digit
        {noon.addSecs(1800), "Thursday", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            ClipboardTextAnalysis::hasTimeOfDay(c.date, std::nullopt, QString::fromUtf8(c.phrase), kBerlin),
            c.hasTime)
            << c.phrase;
    // The zone the phrase named decides which hour it is.
    EXPECT_FALSE(
        ClipboardTextAnalysis::hasTimeOfDay(QDateTime(QDate(2026, 12, 17), QTime(11, 0), QTimeZone::utc()),
                                            QTimeZone(3600), QStringLiteral("Thursday"), QTimeZone::utc()));
}

TEST(ClipboardTextAnalysis, TurkishPhraseWinsOverTheDetector)
{
    auto detector = std::make_shared<ScriptedDetector>();
    // Three days ahead, the 19th, so a result on the 17th can only come from the Turkish phrase.
    detector->readings = {dateAt(kNow.addDays(3), 0, 5)};
    const ClipboardTextAnalysis analysis =
        analyzeWith(QStringLiteral("Toplantı yarın saat 15:00'te"), detector);
    ASSERT_TRUE(analysis.date);
    EXPECT_EQ(analysis.date->date, QDateTime(QDate(2026, 12, 17), QTime(15, 0), kBerlin));
    EXPECT_EQ(analysis.date->phrase, QStringLiteral("yarın saat 15:00'te"));
    EXPECT_TRUE(analysis.date->hasTime);
    EXPECT_EQ(analysis.date->duration, 0);

    // Resolving to more than an hour ago clears the detector's date and counts it.
    const ClipboardTextAnalysis past = analyzeWith(QStringLiteral("bugün sabah 7'de"), detector);
    EXPECT_FALSE(past.date);
    // Seven in the morning is three hours before now, outside the one hour allowed. The detector's
    // date would have been valid, but it is not used as a fallback.
    EXPECT_EQ(past.ignoredDates, 1);

    // Without a detector neither reading is made; the language still is.
    const ClipboardTextAnalysis none =
        analyzeWith(QStringLiteral("Toplantı yarın saat 15:00'te, lütfen gelin"), nullptr,
                    [](const QString&) { return QStringLiteral("tr"); });
    EXPECT_FALSE(none.date);
    EXPECT_EQ(none.language, QStringLiteral("tr"));
    EXPECT_TRUE(none.isForeignLanguage);
}

TEST(ClipboardTextAnalysis, LanguageNeedsTwelveLetters)
{
    int calls = 0;
    const auto language = [&calls](const QString&) -> std::optional<QString> {
        ++calls;
        return QStringLiteral("de");
    };
    // Eleven letters; digits, spaces and punctuation do not count. The language function is not
    // even called, which the counter confirms. One letter more, in the last check, is enough.
    EXPECT_FALSE(analyzeWith(QStringLiteral("abcdefghijk 12345 !!"), nullptr, language).language);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(analyzeWith(QStringLiteral("abcdefghijkl"), nullptr, language).language, QStringLiteral("de"));
}

TEST(ClipboardTextAnalysis, ForeignnessComparesLanguageCodes)
{
    const QStringList preferred = {QStringLiteral("en-GB"), QStringLiteral("de-DE")};
    EXPECT_FALSE(ClipboardTextAnalysis::isForeign(QStringLiteral("en"), preferred, std::nullopt));
    EXPECT_FALSE(ClipboardTextAnalysis::isForeign(QStringLiteral("de"), preferred, std::nullopt));
    EXPECT_TRUE(ClipboardTextAnalysis::isForeign(QStringLiteral("fr"), preferred, std::nullopt));
    // The last argument is one more language the user reads, besides the preferred list. Only the
    // part before the region is compared, so pt matches pt-BR in the next check.
    EXPECT_FALSE(ClipboardTextAnalysis::isForeign(QStringLiteral("fr"), preferred, QStringLiteral("fr")));
    EXPECT_FALSE(ClipboardTextAnalysis::isForeign(QStringLiteral("pt"), {}, QStringLiteral("pt-BR")));
    EXPECT_EQ(ClipboardTextAnalysis::languageCode(QStringLiteral("zh-Hans")), QStringLiteral("zh"));
}

// cld2 is opened by the first text whose language is read, not with the program.
TEST(LanguageIdentifier, TheFirstTextOpensTheLanguageLibrary)
{
    // Holds only while no text has had its language read in this process, so a test that reads one
    // must not run before this in the same process.
    EXPECT_FALSE(test::isLibraryMapped("libcld2.so")) << "loaded before any text";
    EXPECT_EQ(
        LanguageIdentifier::identify(
            QStringLiteral("The meeting has been moved to next week because half of the team is travelling."))
            .value_or(QString()),
        QStringLiteral("en"));
    EXPECT_TRUE(test::isLibraryMapped("libcld2.so"));
}

TEST(LanguageIdentifier, ReadsCommonLanguagesWithCld2)
{
    // A build without cld2 cannot identify anything, so the cases below would fail without saying
    // anything about the rules.
    if (!LanguageIdentifier::isAvailable())
        GTEST_SKIP() << "built without cld2";
    // The last text has eight letters, below the twelve that detectLanguage asks for, so it gets
    // no language.
    const struct {
        const char* text;
        const char* code; // nullptr: none
    } cases[] = {
        {"The meeting has been moved to next week because half of the team is travelling.", "en"},
        {"Das Treffen wurde auf nächste Woche verschoben, weil die Hälfte des Teams unterwegs ist.", "de"},
        {"La réunion a été déplacée à la semaine prochaine parce que la moitié de l'équipe voyage.", "fr"},
        {"Toplantı gelecek haftaya ertelendi çünkü ekibin yarısı seyahatte.", "tr"},
        {"ok thanks", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> language =
            ClipboardTextAnalysis::detectLanguage(QString::fromUtf8(c.text), &LanguageIdentifier::identify);
        if (c.code) {
            EXPECT_EQ(language.value_or(QString()), QString::fromLatin1(c.code)) << c.text;
        } else {
            EXPECT_FALSE(language) << c.text;
        }
    }
    // The whole reading with the standard readers.
    const ClipboardTextAnalysis french = ClipboardTextAnalysis::analyze(
        QString::fromUtf8(cases[2].text), {QStringLiteral("en-GB"), QStringLiteral("de-DE")}, std::nullopt,
        kNow);
    // French is foreign to a reader of English and German. The same text with fr as the additional
    // language is not, which shows that analyze passes that argument on to the comparison.
    EXPECT_TRUE(french.isForeignLanguage);
    EXPECT_FALSE(ClipboardTextAnalysis::analyze(QString::fromUtf8(cases[2].text),
                                                {QStringLiteral("en-GB"), QStringLiteral("de-DE")},
                                                QStringLiteral("fr"), kNow)
                     .isForeignLanguage);
}
