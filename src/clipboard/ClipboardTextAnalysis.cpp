/*
 * Turns one copied text into a reading: its length, a tidied form, links, address, phone number,
 * date and language. The checks run from strict to loose: whole-text JSON, then a lone web link,
 * then code, and a hit ends the analysis, so detectors and language identification see only what
 * is left as prose. The detector's matches are merged with the Turkish time reader's, which has
 * the last word on the date. Prose checks work on a bounded sample, JSON and link checks on the
 * whole trimmed text. The detector kept between calls is guarded by a mutex, because analyses run
 * off the GUI thread.
 */
#include "clipboard/ClipboardTextAnalysis.h"

#include "clipboard/ClipboardItem.h"
#include "clipboard/ClipboardTurkishTime.h"
#include "clipboard/LanguageIdentifier.h"
#include "clipboard/RuleTextDetector.h"
#include "platform/GraphemeCount.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <array>
#include <mutex>

namespace lumrik {

namespace {

// The first count UTF-16 units, never ending inside a surrogate pair.
QString leftCharacters(const QString& text, qsizetype count)
{
    if (text.size() <= count)
        return text;
    // A high surrogate as the last kept unit would lose its low half to the cut, so the result
    // gets one unit shorter.
    if (count > 0 && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == QChar(0x85) || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

// Compared case-sensitively with the start of a line whose indentation is gone. The trailing
// blanks matter: "let " must not match a sentence beginning with "letter".
constexpr std::array<const char16_t*, 21> kCodeLinePrefixes = {
    u"func ",   u"let ", u"var ",    u"const ",   u"def ",    u"class ",   u"import ",
    u"return ", u"if (", u"for (",   u"#include", u"public ", u"private ", u"static ",
    u"struct ", u"fn ",  u"SELECT ", u"<div",     u"</",      u"//",       u"#!/"};

// Searched as substrings of a lower-cased phrase, so an entry with a capital letter would never
// match.
constexpr std::array<const char16_t*, 18> kTimeWords = {
    u"noon",     u"midnight",    u"morning",  u"afternoon", u"evening",     u"tonight",
    u"o'clock",  u"uhr",         u"heure",    u" h ",       u"mittag",      u"midi",
    u"mediodía", u"mezzogiorno", u"meio-dia", u"öğlen",     u"gece yarısı", u"saat "};

// The blanks on both sides keep these from matching inside words. They count only when the phrase
// also has a digit, since on their own they are ordinary words.
constexpr std::array<const char16_t*, 7> kTimePrepositions = {u" at ",   u" um ", u" à ", u" a las ",
                                                              u" alle ", u" às ", u" om "};

// Cached detector for the last list of languages asked for.
std::shared_ptr<const TextDetector> sharedDetector(const QStringList& languages)
{
    // The lock covers comparing, building and copying the pointer. Callers share ownership, so a
    // detector still scanning survives when a call with other languages replaces the cached one.
    // The same languages in another order count as another list.
    static std::mutex mutex;
    static QStringList cachedLanguages;
    static std::shared_ptr<const TextDetector> cached;
    const std::lock_guard lock(mutex);
    if (!cached || cachedLanguages != languages) {
        cached = std::make_shared<RuleTextDetector>(languages);
        cachedLanguages = languages;
    }
    return cached;
}

// Fills analysis from the detector's matches in the order they come, then lets the Turkish reading
// override the date. The caller has to make sure that readers.detector is set.
void scanMatches(const QString& sample, const QDateTime& now, const ClipboardTextAnalysis::Readers& readers,
                 ClipboardTextAnalysis& analysis)
{
    const std::vector<DetectedText> found = readers.detector->scan(sample, now, readers.zone);
    // The first date is taken whether or not it lies in the window, because the Turkish matcher
    // gets it as context before any filtering.
    std::optional<ClipboardTurkishTime::DetectedDate> firstDate;
    for (const DetectedText& reading : found) {
        if (reading.type == DetectedText::Type::Date && reading.date) {
            firstDate = ClipboardTurkishTime::DetectedDate{*reading.date, reading.start, reading.length};
            break;
        }
    }
    // Checked before a phrase is cut out: mid() would quietly clamp a bad range and yield a phrase
    // that does not belong to the match.
    const auto mapsOntoSample = [&sample](const DetectedText& reading) {
        return reading.start >= 0 && reading.length >= 0 && reading.start + reading.length <= sample.size();
    };
    for (const DetectedText& reading : found) {
        switch (reading.type) {
        case DetectedText::Type::Date:
            // The first date inside the window wins. Dates outside it are counted as ignored only
            // until then, as later ones leave here.
            if (analysis.date || !reading.date || !mapsOntoSample(reading))
                break;
            if (ClipboardTextAnalysis::isInWindow(*reading.date, now)) {
                const QString phrase = sample.mid(reading.start, reading.length);
                analysis.date = ClipboardTextAnalysis::DetectedDate{
                    *reading.date, reading.duration, reading.timeZone, phrase,
                    ClipboardTextAnalysis::hasTimeOfDay(*reading.date, reading.timeZone, phrase,
                                                        readers.zone)};
            } else {
                ++analysis.ignoredDates;
            }
            break;
        case DetectedText::Type::Address:
            if (!analysis.address && mapsOntoSample(reading))
                analysis.address = sample.mid(reading.start, reading.length);
            break;
        case DetectedText::Type::Link:
            // The size is tested before appending, so up to five links are kept: with four in the
            // list a fifth still goes in.
            if (reading.url && analysis.links.size() <= 4)
                analysis.links.append(*reading.url);
            break;
        case DetectedText::Type::PhoneNumber:
            if (!analysis.phoneNumber)
                analysis.phoneNumber = reading.phoneNumber;
            break;
        case DetectedText::Type::Transit:
            analysis.hasTransitInformation = true;
            break;
        }
    }
    const std::optional<ClipboardTurkishTime::Match> turkish =
        ClipboardTurkishTime::matches(sample, now, readers.zone, firstDate);
    if (!turkish)
        return;
    // A Turkish match replaces whatever date was found above and always carries a time of day.
    // When it falls outside the window the earlier date is cleared too, even if that one was
    // inside.
    if (ClipboardTextAnalysis::isInWindow(turkish->date, now)) {
        analysis.date =
            ClipboardTextAnalysis::DetectedDate{turkish->date, 0, std::nullopt, turkish->phrase, true};
    } else {
        analysis.date.reset();
        ++analysis.ignoredDates;
    }
}

} // namespace

ClipboardTextAnalysis::Readers ClipboardTextAnalysis::Readers::standard(const QStringList& preferredLanguages)
{
    Readers readers;
    // The zone keeps the default of Readers; only the detector depends on the languages.
    readers.detector = sharedDetector(preferredLanguages);
    readers.languageOf = &LanguageIdentifier::identify;
    return readers;
}

ClipboardTextAnalysis ClipboardTextAnalysis::analyze(const QString& text,
                                                     const QStringList& preferredLanguages,
                                                     const std::optional<QString>& target,
                                                     const QDateTime& now)
{
    return analyze(text, preferredLanguages, target, now, Readers::standard(preferredLanguages));
}

ClipboardTextAnalysis ClipboardTextAnalysis::analyze(const QString& text,
                                                     const QStringList& preferredLanguages,
                                                     const std::optional<QString>& target,
                                                     const QDateTime& now, const Readers& readers)
{
    // Each early return below leaves the fields not reached yet at their defaults, so a caller
    // sees no language or date for JSON, a lone link or code.
    ClipboardTextAnalysis analysis;
    const QString trimmed = text.trimmed();
    // UTF-16 units never outnumber UTF-8 bytes, so a short text needs no encoding to be counted.
    const qsizetype bytes =
        trimmed.size() * 3 <= kCountBytesLimit ? trimmed.size() * 3 : trimmed.toUtf8().size();
    // Here bytes may be just the upper bound of three per unit, good enough for the comparison.
    // Past the limit it is the real UTF-8 size and is stored in place of the character count,
    // which spares a grapheme count of a huge text.
    analysis.characterCount = bytes <= kCountBytesLimit ? graphemeCount(trimmed) : bytes;
    if (trimmed.isEmpty())
        return analysis;

    // A value comes back for any accepted JSON, even if already tidy. Hence isJSON is set
    // regardless, while tidied is filled only when there is something to change.
    if (std::optional<QString> json = tidiedJSON(trimmed)) {
        analysis.isJSON = true;
        analysis.looksLikeCode = true;
        if (*json != trimmed)
            analysis.tidied = std::move(json);
        return analysis;
    }
    if (const std::optional<QUrl> link = ClipboardItem::webLink(trimmed)) {
        analysis.links = {*link};
        if (const std::optional<QUrl> cleaned = cleanedLink(*link))
            analysis.tidied = cleaned->toString(QUrl::FullyEncoded);
        return analysis;
    }
    // Match positions refer to this sample and not to text, so phrases must be cut from it.
    const QString sample = leftCharacters(trimmed, kSampleCharacters);
    analysis.looksLikeCode = isCodeLike(sample);
    if (analysis.looksLikeCode)
        return analysis;
    if (readers.detector)
        scanMatches(sample, now, readers, analysis);
    if (const std::optional<QString> language = detectLanguage(sample, readers.languageOf)) {
        analysis.language = language;
        analysis.isForeignLanguage = isForeign(*language, preferredLanguages, target);
    }
    return analysis;
}

bool ClipboardTextAnalysis::isInWindow(const QDateTime& date, const QDateTime& now)
{
    // Both ends are exclusive: a date exactly at either limit is outside.
    return date > now.addSecs(-kWindowPastSeconds) && date < now.addSecs(kWindowAheadSeconds);
}

// Judges by the share of lines that end or begin like code. It takes at least two non-blank lines,
// of which 40% must look so: 2 of 5 pass, 1 of 3 does not, and a single line is never code.
bool ClipboardTextAnalysis::isCodeLike(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    // The index runs one past the end so that a last line without a break is still collected.
    // Empty lines are skipped and do not use up the 60.
    for (qsizetype i = 0; i <= text.size() && lines.size() < 60; ++i) {
        if (i < text.size() && !isLineBreak(text.at(i)))
            continue;
        if (i > start)
            lines.append(text.mid(start, i - start));
        if (i + 1 < text.size() && text.at(i) == u'\r' && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    int kept = 0;
    int codeLike = 0;
    for (const QString& raw : std::as_const(lines)) {
        qsizetype first = 0;
        qsizetype last = raw.size();
        while (first < last && (raw.at(first) == u' ' || raw.at(first) == u'\t'))
            ++first;
        while (last > first && (raw.at(last - 1) == u' ' || raw.at(last - 1) == u'\t'))
            --last;
        if (first == last)
            continue;
        const QStringView line = QStringView(raw).mid(first, last - first);
        ++kept;
        bool code = line.endsWith(u';') || line.endsWith(u'{') || line == u"}" || line.endsWith(u"};");
        for (const char16_t* prefix : kCodeLinePrefixes)
            code = code || line.startsWith(QStringView(prefix));
        codeLike += code ? 1 : 0;
    }
    return kept >= 2 && double(codeLike) / double(kept) >= 0.4;
}

// Tells a real time from a bare date. Any time other than exactly 12:00 in the date's own zone, or
// else the local one, counts as given; 12:00 may stand for "no time", so then the phrase itself
// has to mention one.
bool ClipboardTextAnalysis::hasTimeOfDay(const QDateTime& date, const std::optional<QTimeZone>& zone,
                                         const QString& phrase, const QTimeZone& localZone)
{
    const QTime time = date.toTimeZone(zone.value_or(localZone)).time();
    if (time != QTime(12, 0))
        return true;
    static const QRegularExpression meridiem(QStringLiteral(R"(\d\s*(am|pm|a\.m\.|p\.m\.|h\b|uhr|uur))"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    // Turkish locative endings after a number, as in "12'de", with a straight or a curly
    // apostrophe.
    static const QRegularExpression suffix(QStringLiteral(R"(\d\s*['’]\s*(de|da|te|ta)\b)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QString lower = phrase.toLower();
    bool numeric = false;
    for (QChar c : lower)
        numeric = numeric || c.isNumber();
    if (numeric && (lower.contains(u':') || lower.contains(u'.')))
        return true;
    if (meridiem.match(lower).hasMatch() || suffix.match(lower).hasMatch())
        return true;
    for (const char16_t* word : kTimeWords)
        if (lower.contains(QStringView(word)))
            return true;
    if (numeric) {
        // Padding lets a preposition match at the very start: "um 12" becomes " um 12 ", which
        // contains " um ".
        const QString padded = u' ' + lower + u' ';
        for (const char16_t* preposition : kTimePrepositions)
            if (padded.contains(QStringView(preposition)))
                return true;
    }
    return false;
}

// Gives no language for a text with fewer than 12 letters in its first 1000 units, where a guess
// would be unreliable. Digits, blanks and punctuation do not count.
std::optional<QString>
ClipboardTextAnalysis::detectLanguage(const QString& text,
                                      const std::function<std::optional<QString>(const QString&)>& languageOf)
{
    const QString head = leftCharacters(text, 1000);
    int letters = 0;
    for (auto it = head.cbegin(); it != head.cend() && letters < 12; ++it) {
        char32_t code = it->unicode();
        // A surrogate half is not a letter by itself, so pairs are joined first; otherwise scripts
        // outside the basic plane would count no letters.
        if (it->isHighSurrogate() && it + 1 != head.cend() && (it + 1)->isLowSurrogate()) {
            code = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        letters += QChar::isLetter(code) ? 1 : 0;
    }
    if (letters < 12 || !languageOf)
        return std::nullopt;
    std::optional<QString> language = languageOf(head);
    // An empty code, "und" or "un" means undetermined and must not pass for a foreign language.
    if (language && (language->isEmpty() || *language == u"und" || *language == u"un"))
        return std::nullopt;
    return language;
}

// Reduces an identifier to its language so that regions do not matter: "en-US" and "en_GB" both
// give "en". One that QLocale does not know falls back to its first part in lower case.
QString ClipboardTextAnalysis::languageCode(const QString& identifier)
{
    const QLocale locale(identifier);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return identifier.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
}

// The target counts as known too, as a text already in it needs no translation. With "de-DE"
// preferred and "en" as target, French is foreign but English is not. With neither given, every
// language is foreign.
bool ClipboardTextAnalysis::isForeign(const QString& language, const QStringList& preferredLanguages,
                                      const std::optional<QString>& target)
{
    QSet<QString> known;
    if (target)
        known.insert(languageCode(*target));
    for (const QString& preferred : preferredLanguages)
        known.insert(languageCode(preferred));
    return !known.contains(languageCode(language));
}

// Expects trimmed text, since the first and last characters must be matching brackets; a bare
// number or string is not treated as JSON. The cheap tests come first so that ordinary text is
// never parsed.
std::optional<QString> ClipboardTextAnalysis::tidiedJSON(const QString& text)
{
    if (text.isEmpty() || text.size() > kJSONBytesLimit)
        return std::nullopt;
    const QChar first = text.front();
    const QChar last = text.back();
    if (!((first == u'{' && last == u'}') || (first == u'[' && last == u']')))
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kJSONBytesLimit)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return std::nullopt;
    // The parsed document only proves validity. Formatting the original text keeps key order,
    // repeated keys and the spelling of numbers, which writing the document out could change.
    return reindentedJSON(text, QStringLiteral("  "));
}

// Works character by character and relies on valid JSON, as tidiedJSON has checked; brackets are
// not matched here. With a two-blank unit, {"a":1,"b":[ ]} becomes four lines: the opening brace,
// "a": 1, and "b": [] each indented by two blanks, and the closing brace.
QString ClipboardTextAnalysis::reindentedJSON(const QString& text, const QString& unit)
{
    QString out;
    out.reserve(text.size() * 2);
    int level = 0;
    bool inString = false;
    bool escaped = false;
    const auto newline = [&out, &unit](int depth) {
        out.append(u'\n');
        for (int i = 0; i < depth; ++i)
            out.append(unit);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inString) {
            out.append(c);
            if (escaped)
                escaped = false;
            else if (c == u'\\')
                escaped = true;
            else if (c == u'"')
                inString = false;
            continue;
        }
        if (c == u'"') {
            out.append(c);
            inString = true;
        } else if (c == u'{' || c == u'[') {
            out.append(c);
            const QChar closer = c == u'{' ? u'}' : u']';
            qsizetype next = i + 1;
            while (next < text.size() && text.at(next).isSpace())
                ++next;
            if (next < text.size() && text.at(next) == closer) {
                out.append(closer);
                // Jumping to the closer keeps an empty container on one line and leaves level
                // alone, as the closing branch never sees this bracket.
                i = next;
            } else {
                ++level;
                newline(level);
            }
        } else if (c == u'}' || c == u']') {
            --level;
            newline(level);
            out.append(c);
        } else if (c == u',') {
            out.append(c);
            newline(level);
        } else if (c == u':') {
            out.append(QStringLiteral(": "));
        } else if (!c.isSpace()) {
            out.append(c);
        }
    }
    return out;
}

// An exact match against lower-case names; the caller has to lower-case the name first.
bool ClipboardTextAnalysis::isTrackingKey(const QString& name)
{
    static const QSet<QString> keys = [] {
        QSet<QString> set;
        for (const char* key :
             {"fbclid",   "gclid",  "dclid",     "gbraid",     "wbraid",      "msclkid", "yclid",
              "twclid",   "ttclid", "li_fat_id", "mc_cid",     "mc_eid",      "igshid",  "igsh",
              "_hsenc",   "_hsmi",  "mkt_tok",   "oly_enc_id", "oly_anon_id", "vero_id", "rb_clickid",
              "wickedid", "s_cid",  "ref_src",   "ref_url",    "spm",         "scm"})
            set.insert(QString::fromLatin1(key));
        return set;
    }();
    return keys.contains(name);
}

// Only these exact hosts count, with no matching of other subdomains. They decide whether "si" may
// be dropped, a name too short to be treated as tracking everywhere.
bool ClipboardTextAnalysis::isMediaShareHost(const QString& host)
{
    static const QSet<QString> hosts = {QStringLiteral("youtube.com"), QStringLiteral("www.youtube.com"),
                                        QStringLiteral("youtu.be"), QStringLiteral("music.youtube.com"),
                                        QStringLiteral("open.spotify.com")};
    return hosts.contains(host);
}

// Returns a link only when a parameter was removed, so no result means there is nothing to tidy. A
// query utm_source=x&id=7&gclid=3 leaves id=7.
std::optional<QUrl> ClipboardTextAnalysis::cleanedLink(const QUrl& url)
{
    if (!url.isValid() || !url.hasQuery())
        return std::nullopt;
    const QString query = url.query(QUrl::FullyEncoded);
    if (query.isEmpty())
        return std::nullopt;
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    const bool mediaHost = isMediaShareHost(host);
    QStringList kept;
    bool dropped = false;
    for (const QString& item : query.split(u'&')) {
        // Decoding and lower-casing serve the comparison alone. Kept parameters go back in their
        // original encoding and order, because a server may depend on both.
        const QString name = QUrl::fromPercentEncoding(item.section(u'=', 0, 0).toUtf8()).toLower();
        if (name.startsWith(u"utm_") || isTrackingKey(name) || (name == u"si" && mediaHost)) {
            dropped = true;
            continue;
        }
        kept.append(item);
    }
    if (!dropped)
        return std::nullopt;
    QUrl cleaned = url;
    // A null query also removes the question mark.
    if (kept.isEmpty())
        cleaned.setQuery(QString());
    else
        cleaned.setQuery(kept.join(u'&'), QUrl::StrictMode);
    if (!cleaned.isValid())
        return std::nullopt;
    return cleaned;
}

} // namespace lumrik
