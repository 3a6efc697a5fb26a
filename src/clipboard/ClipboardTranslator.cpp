/*
 * Translates text by running an external program, once to list the installed pairs and once more
 * to translate. Languages arrive as identifiers such as pt-BR and are reduced to short codes, then
 * mapped to the three-letter codes that package names use. The list of installed pairs decides
 * what can run now, and the built-in package table decides whether a missing pair could be
 * installed. Nothing is cached: each query about installed pairs starts the program again and
 * blocks, so a newly installed pair is seen at the next call.
 */
#include "clipboard/ClipboardTranslator.h"

#include "clipboard/ClipboardAction.h"
#include "clipboard/ClipboardTextAnalysis.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QThreadPool>

#include <array>

namespace lumrik {

namespace {

// One language under its short and its three-letter code; a language without a two-letter code,
// such as ast, has the same text in both.
struct Language {
    const char* two;
    const char* three;
};
constexpr std::array<Language, 32> kLanguages = {{
    {"af", "afr"}, {"an", "arg"}, {"ast", "ast"}, {"be", "bel"}, {"bg", "bul"}, {"br", "bre"}, {"ca", "cat"},
    {"da", "dan"}, {"en", "eng"}, {"eo", "epo"},  {"es", "spa"}, {"eu", "eus"}, {"fr", "fra"}, {"frp", "frp"},
    {"gl", "glg"}, {"hi", "hin"}, {"id", "ind"},  {"is", "isl"}, {"it", "ita"}, {"mk", "mkd"}, {"nb", "nob"},
    {"nl", "nld"}, {"nn", "nno"}, {"no", "nor"},  {"oc", "oci"}, {"pl", "pol"}, {"pt", "por"}, {"ru", "rus"},
    {"sc", "srd"}, {"sl", "slv"}, {"sv", "swe"},  {"uk", "ukr"},
}};

// Debian 12's Apertium pair packages; each brings both directions of its pair.
constexpr std::array<const char*, 31> kPairPackages = {
    "apertium-afr-nld", "apertium-arg-cat", "apertium-bel-rus", "apertium-cat-ita", "apertium-cat-srd",
    "apertium-dan-nor", "apertium-eng-cat", "apertium-eng-spa", "apertium-fra-cat", "apertium-fra-frp",
    "apertium-hbs-eng", "apertium-hbs-mkd", "apertium-hbs-slv", "apertium-ind-zlm", "apertium-isl-eng",
    "apertium-isl-swe", "apertium-mkd-bul", "apertium-mkd-eng", "apertium-nno-nob", "apertium-oci-fra",
    "apertium-pol-szl", "apertium-por-cat", "apertium-rus-ukr", "apertium-spa-arg", "apertium-spa-ast",
    "apertium-spa-cat", "apertium-spa-ita", "apertium-srd-ita", "apertium-swe-dan", "apertium-swe-nor",
    "apertium-urd-hin"};

// Maps an identifier to the code used in package names: pt-BR gives pt, then por. A language
// outside the table keeps its short code, so de stays de and simply matches no package.
QString threeLetter(const QString& identifier)
{
    const QString code = ClipboardTextAnalysis::languageCode(identifier);
    for (const Language& language : kLanguages)
        if (code == QLatin1String(language.two))
            return QString::fromLatin1(language.three);
    return code;
}

// The way back, for codes taken from pair and package names. A code outside the table is returned
// unchanged, so the result can have three letters, as with szl or hbs.
QString twoLetter(const QString& code)
{
    for (const Language& language : kLanguages)
        if (code == QLatin1String(language.three))
            return QString::fromLatin1(language.two);
    return code;
}

} // namespace

ClipboardTranslator::ClipboardTranslator(QString program, std::chrono::milliseconds timeLimit)
    : m_program(std::move(program)), m_timeLimit(timeLimit)
{}

// No value means the program could not be run to a good end; an empty list means it ran and named
// no pair. Callers that use value_or treat both alike.
std::optional<QStringList> ClipboardTranslator::installedPairs() const
{
    QProcess process;
    process.setProgram(m_program);
    process.setArguments({QStringLiteral("-l")});
    // The listing needs no input, so the program gets an empty stdin instead of a pipe that nobody
    // writes to or closes.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(int(m_timeLimit.count())))
        return std::nullopt;
    if (!process.waitForFinished(int(m_timeLimit.count()))) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    QStringList pairs;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        const QString pair = line.trimmed();
        if (!pair.isEmpty())
            pairs.append(pair);
    }
    return pairs;
}

// Looks for the pair in this direction only, since an installed spa-eng does not help from English
// to Spanish. For en-US to es it tries eng-spa, then en-es, and returns the spelling found because
// the program must be given exactly that name.
std::optional<QString> ClipboardTranslator::installedPair(const QStringList& pairs, const QString& source,
                                                          const QString& target) const
{
    const QString two =
        ClipboardTextAnalysis::languageCode(source) + u'-' + ClipboardTextAnalysis::languageCode(target);
    const QString three = threeLetter(source) + u'-' + threeLetter(target);
    for (const QString& pair : {three, two})
        if (pairs.contains(pair))
            return pair;
    return std::nullopt;
}

std::optional<QString> ClipboardTranslator::packageFor(const QString& source, const QString& target)
{
    const QString from = threeLetter(source);
    const QString to = threeLetter(target);
    for (const char* package : kPairPackages) {
        // Both orders are compared because a package serves both directions: es to en finds
        // apertium-eng-spa.
        const QString name = QString::fromLatin1(package);
        if (name == QStringLiteral("apertium-") + from + u'-' + to ||
            name == QStringLiteral("apertium-") + to + u'-' + from)
            return name;
    }
    return std::nullopt;
}

// Meant for pairs that packageFor knows; for others the package name in the sentence is empty.
// Passing all three values to one arg call keeps a percent sign in one of them from being taken
// for a marker.
QString ClipboardTranslator::needsDownloadMessage(const QString& source, const QString& target)
{
    return QCoreApplication::translate("ClipboardTranslator",
                                       "Install the package %1 to translate %2 into %3.")
        .arg(packageFor(source, target).value_or(QString()), ClipboardActions::languageName(source),
             ClipboardActions::languageName(target));
}

// A failed listing gives Unsupported even for a packaged pair, as installing a pair does not help
// without a working program. Installed pairs are checked before the package table, which also
// contains those already present.
ClipboardTranslator::Availability ClipboardTranslator::availability(const QString& source,
                                                                    const QString& target) const
{
    const std::optional<QStringList> pairs = installedPairs();
    if (!pairs)
        return Availability::Unsupported;
    if (installedPair(*pairs, source, target))
        return Availability::Installed;
    if (packageFor(source, target))
        return Availability::NeedsDownload;
    return Availability::Unsupported;
}

QString ClipboardTranslator::cutForTranslation(const QString& text)
{
    if (text.size() <= kMaxCharacters)
        return text;
    QString cut = text.left(kMaxCharacters);
    // The limit counts UTF-16 units, so it can split a surrogate pair; the lone first half is
    // dropped, leaving 3,999 units.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    // Walks back to the last whitespace and ends at -1 when there is none.
    qsizetype blank = cut.size() - 1;
    while (blank >= 0 && !cut.at(blank).isSpace())
        --blank;
    // With the last blank at 3,990 the text ends there, before a broken word. With it at 1,500 the
    // hard cut stays, since going back would lose more than half of the allowed text.
    if (blank >= 2001)
        cut.truncate(blank);
    return cut;
}

ClipboardTranslator::Outcome ClipboardTranslator::translate(const QString& text, const QString& source,
                                                            const QString& target) const
{
    const std::optional<QStringList> pairs = installedPairs();
    if (!pairs)
        return {Kind::Unsupported, {}};
    const std::optional<QString> pair = installedPair(*pairs, source, target);
    if (!pair)
        return {packageFor(source, target) ? Kind::NeedsDownload : Kind::Unsupported, {}};
    QProcess process;
    process.setProgram(m_program);
    // The -u option keeps Apertium from putting marks on words it does not know.
    process.setArguments({QStringLiteral("-u"), *pair});
    process.start();
    if (!process.waitForStarted(int(m_timeLimit.count()))) {
        qCWarning(log::intelligence) << "Translation failed: the translator did not start";
        return {Kind::Failed, {}};
    }
    process.write(cutForTranslation(text).toUtf8());
    // The program reads to the end of its input, so the channel has to be closed before waiting
    // for it to finish.
    process.closeWriteChannel();
    if (!process.waitForFinished(int(m_timeLimit.count()))) {
        process.kill();
        process.waitForFinished(1000);
        qCWarning(log::intelligence) << "Translation failed: time limit reached";
        return {Kind::Failed, {}};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qCWarning(log::intelligence) << "Translation failed: exit code" << process.exitCode();
        return {Kind::Failed, {}};
    }
    // Trimming removes the final line break, but also any outer whitespace the copied text had.
    return {Kind::Translated, QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
}

void ClipboardTranslator::translate(const QString& text, const QString& source, const QString& target,
                                    QObject* context, std::function<void(Outcome)> done) const
{
    // The guard is checked just before done is called, so a context destroyed during the
    // translation means that the outcome is dropped.
    QPointer<QObject> guard(context);
    QThreadPool::globalInstance()->start(
        [translator = *this, text, source, target, guard, done = std::move(done)] {
            Outcome outcome = translator.translate(text, source, target);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, done, outcome = std::move(outcome)] {
                    if (guard)
                        done(outcome);
                },
                Qt::QueuedConnection);
        });
}

QStringList ClipboardTranslator::supportedLanguages() const
{
    QStringList languages;
    for (const QString& pair : installedPairs().value_or(QStringList())) {
        // Anything from an underscore on is a variant and is cut off before splitting: eng-cat_x
        // gives eng and cat.
        for (const QString& code : pair.section(u'_', 0, 0).split(u'-')) {
            const QString two = twoLetter(code);
            if (!languages.contains(two))
                languages.append(two);
        }
    }
    return languages;
}

QStringList ClipboardTranslator::packagedLanguages()
{
    QStringList languages;
    for (const char* package : kPairPackages) {
        // Skips the apertium prefix: apertium-eng-spa leaves eng-spa, which gives en and es.
        for (const QString& code : QString::fromLatin1(package).section(u'-', 1).split(u'-')) {
            const QString two = twoLetter(code);
            if (!languages.contains(two))
                languages.append(two);
        }
    }
    return languages;
}

bool ClipboardTranslator::hasInstalledTranslation(const QString& target) const
{
    const QString to = threeLetter(target);
    const QString toTwo = ClipboardTextAnalysis::languageCode(target);
    for (const QString& pair : installedPairs().value_or(QStringList())) {
        const QStringList parts = pair.section(u'_', 0, 0).split(u'-');
        // Only the right side of a pair is its target, so eng-spa counts for es but not for en.
        // Both code spellings are accepted, and a pair from a language into itself does not count.
        if (parts.size() == 2 && (parts.at(1) == to || parts.at(1) == toTwo) && parts.at(0) != parts.at(1))
            return true;
    }
    return false;
}

} // namespace lumrik
