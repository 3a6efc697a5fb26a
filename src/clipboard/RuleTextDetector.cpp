/*
 * Gathers candidate readings from several finders into one list and then settles their overlaps.
 * Dates and links come from their own scanners, the rest from four expressions run through one
 * shared helper. The finders know nothing of each other, so the same stretch may enter the list
 * several times; the sort and the single pass at the end of scan choose among them.
 */
#include "clipboard/RuleTextDetector.h"

#include "common/LinkScanner.h"

#include <QRegularExpression>

#include <algorithm>

namespace lumrik {

namespace {

// With Unicode properties, \w and \d also match letters and digits outside ASCII, so names with
// umlauts count as words.
constexpr auto kOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

} // namespace

RuleTextDetector::RuleTextDetector(const QStringList& languages) : m_dates(languages)
{}

std::vector<DetectedText> RuleTextDetector::scan(const QString& text, const QDateTime& now,
                                                 const QTimeZone& zone) const
{
    // The look-behind refuses a start after a slash or a colon, so an address inside a link is not
    // read a second time. Being static, the expressions are built once, and their initialisation
    // is thread-safe.
    static const QRegularExpression mail(
        QStringLiteral(R"((?<![\w.+\-@/:])[\w.+\-]+@[\w\-]+(?:\.[\w\-]+)*\.\p{L}{2,}(?![\w@]))"), kOptions);
    // At least two groups of digits with a separator between them are needed, so a plain run of
    // digits is no phone number. The closing condition keeps the match from ending inside a longer
    // number, such as before ".5".
    static const QRegularExpression phone(
        QStringLiteral(
            R"((?<![\w+/.:,\-])(?:\+\d{1,3}[\s\-]?)?(?:\(\d{1,5}\)[\s\-]?)?\d{2,5}(?:[\s\-/]\d{2,8}){1,4}(?![\w/]|[.:,]\d))"),
        kOptions);
    // Case counts here, unlike in the other expressions: the capital that starts a name is what
    // tells "12 Green Street" from ordinary words after a number.
    static const QRegularExpression street(
        QStringLiteral(
            R"((?<![\p{L}\d])(?:\d{1,5}\s+(?:\p{Lu}[\p{L}.']*\s+){1,4}(?:Street|St\.|Avenue|Ave\.?|Road|Rd\.|Boulevard|Blvd\.?|Lane|Drive|Way|Place|Square)|(?:\p{Lu}[\p{L}\-]*\s+)?\p{L}*(?:straße|strasse|str\.|weg|platz|allee|gasse|ring|damm)\s+\d{1,4}\s?[a-z]?|(?:\p{Lu}[\p{L}]*\s+){1,3}(?:Caddesi|Cad\.|Sokak|Sk\.|Bulvarı|Mahallesi|Mah\.)\s+(?:No\s*[:.]?\s*)?\d{1,4})(?:,\s*(?:\d{4,5}\s+)?\p{Lu}[\p{L}\- ]{1,30}(?<!\s))?)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The case-insensitive match is switched off for the two-character code: "Flight XY 123"
    // matches, "flight xy 123" does not.
    static const QRegularExpression flight(
        QStringLiteral(
            R"((?<!\p{L})(?:flight|flug|uçuş|vol|vuelo)\s+(?-i:[A-Z0-9]{2})\s?\d{1,4}(?![\p{L}\d]))"),
        kOptions);

    std::vector<DetectedText> found;
    for (const DateScanner::Match& date : m_dates.scan(text, now, zone)) {
        DetectedText reading;
        reading.type = DetectedText::Type::Date;
        reading.start = date.start;
        reading.length = date.length;
        reading.date = date.date;
        reading.duration = date.duration;
        reading.timeZone = date.timeZone;
        found.push_back(std::move(reading));
    }
    for (const LinkScanner::Match& link : LinkScanner::scan(text)) {
        DetectedText reading;
        reading.type = DetectedText::Type::Link;
        reading.start = link.start;
        reading.length = link.length;
        reading.url = link.url;
        found.push_back(std::move(reading));
    }
    const auto addAll = [&](const QRegularExpression& expression, DetectedText::Type type) {
        for (auto it = expression.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            DetectedText reading;
            reading.type = type;
            reading.start = m.capturedStart();
            reading.length = m.capturedLength();
            // Among the expressions only the mail one is added as a link, so the captured text is
            // a bare address and gets its scheme here.
            if (type == DetectedText::Type::Link)
                reading.url = QUrl(QStringLiteral("mailto:") + m.captured(), QUrl::StrictMode);
            if (type == DetectedText::Type::PhoneNumber) {
                // The expression limits the groups, not their sum. "12-34" matches it but has 4
                // digits and is dropped; 7 to 15 are accepted.
                qsizetype digits = 0;
                for (QChar c : m.capturedView())
                    digits += c.isDigit() ? 1 : 0;
                if (digits < 7 || digits > 15)
                    continue;
                reading.phoneNumber = m.captured();
            }
            // Drops an address that strict parsing refuses. Readings without a URL pass.
            if (reading.url && !reading.url->isValid())
                continue;
            found.push_back(std::move(reading));
        }
    };
    addAll(mail, DetectedText::Type::Link);
    addAll(street, DetectedText::Type::Address);
    addAll(flight, DetectedText::Type::Transit);
    addAll(phone, DetectedText::Type::PhoneNumber);

    // Keeps the first reading of every stretch: the earlier start, then the longer, then the order above.
    std::stable_sort(found.begin(), found.end(), [](const DetectedText& a, const DetectedText& b) {
        return a.start != b.start ? a.start < b.start : a.length > b.length;
    });
    std::vector<DetectedText> kept;
    // end is the first position not yet covered. After a reading over 0 to 10, one that starts at
    // 5 is dropped and one that starts at 10 is kept. A short early reading therefore beats a
    // longer one that starts inside it.
    qsizetype end = 0;
    for (DetectedText& reading : found) {
        if (reading.start < end)
            continue;
        end = reading.start + reading.length;
        kept.push_back(std::move(reading));
    }
    return kept;
}

} // namespace lumrik
