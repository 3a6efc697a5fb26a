/*
 * Picks the interface language at start, installs its translations and keeps the user's choice for
 * the next start. installTranslator matches the stored choice, then the system's languages,
 * against the shipped catalogues and records the resulting code in process-wide storage.
 * runningLanguage, wordsLocale and applyNumberLocale read that record, so they only see the
 * language after installTranslator has run. A settings object holds the choice being edited and
 * writes it through the preference class. relaunch only raises a flag, runs a hook and ends the
 * event loop.
 */
#include "common/AppLanguage.h"

#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QTranslator>

#include <algorithm>

namespace lumrik {

namespace {

// System names such as "pt_BR" become "pt-BR", the spelling of the offered codes; without this the
// exact comparison in match would miss them.
QString normalised(QString code)
{
    return code.replace(QLatin1Char('_'), QLatin1Char('-'));
}

// Shared by the static methods; empty until installTranslator fills it and again after
// removeTranslators.
std::optional<QString>& runningLanguageStorage()
{
    static std::optional<QString> running;
    return running;
}

QString translationPath(const QString& code)
{
    return QStringLiteral(":/i18n/lumrik_") + code + QStringLiteral(".qm");
}

} // namespace

AppLanguagePreference::AppLanguagePreference(UserDefaults& defaults) : m_defaults(defaults)
{
    if (!m_defaults.contains(legacyKey()))
        return;
    const auto list = m_defaults.stringArray(legacyKey());
    // A value already under the new key wins over the old list. The old key goes in either case,
    // so the move happens once.
    if (!m_defaults.contains(key()) && list && !list->isEmpty() && !list->first().isEmpty())
        m_defaults.set(key(), list->first());
    m_defaults.remove(legacyKey());
}

std::optional<QString> AppLanguagePreference::stored() const
{
    const auto code = m_defaults.string(key());
    // An empty string counts as no choice, the same as a missing key.
    if (!code || code->isEmpty())
        return std::nullopt;
    return code;
}

void AppLanguagePreference::store(const std::optional<QString>& code)
{
    if (code)
        m_defaults.set(key(), *code);
    else
        m_defaults.remove(key());
    // Called after the value is written or removed, so whoever reacts to it reads the new state.
    m_defaults.settingChanged();
}

AppLanguageSettings::AppLanguageSettings(UserDefaults& defaults, QStringList localizations,
                                         std::optional<QString> running, QStringList systemLanguages)
    : m_preference(defaults), m_running(std::move(running)), m_systemLanguages(std::move(systemLanguages))
{
    localizations.removeAll(QStringLiteral("Base"));
    localizations.removeDuplicates();
    // A fixed English collator keeps the order the same whatever the system's locale is.
    QCollator collator{QLocale(QLocale::English)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(localizations.begin(), localizations.end(),
                     [&collator](const QString& a, const QString& b) {
                         // "en" sorts before everything else; comparing "en" with itself gives
                         // false, as a strict ordering for the sort requires.
                         if (a == QStringLiteral("en") || b == QStringLiteral("en"))
                             return a == QStringLiteral("en") && b != QStringLiteral("en");
                         const int byName = collator.compare(displayName(a), displayName(b));
                         // Codes that share a display name are ordered by code, so the result does
                         // not depend on the input order.
                         return byName != 0 ? byName < 0 : a < b;
                     });
    m_languages = std::move(localizations);
    const auto stored = m_preference.stored();
    // The stored code goes through match, so the choice is one of m_languages or none, and
    // m_languages must be filled first. A stored "pt-PT" shows as "pt-BR" when that is the only
    // Portuguese offered; a code nothing serves shows as the system default.
    m_choice.set(stored ? match({*stored}, m_languages) : std::nullopt);
}

void AppLanguageSettings::setChoice(const std::optional<QString>& code)
{
    const std::optional<QString> previous = m_choice.peek();
    m_choice.set(code);
    if (code == previous)
        return;
    const auto stored = m_preference.stored();
    // Compares with what the store resolves to now, which may have changed since the choice was
    // read; an equivalent value is not written again.
    if (code == (stored ? match({*stored}, m_languages) : std::nullopt))
        return;
    m_preference.store(code);
    qCInfo(log::settings, "Language set to %s", code ? qUtf8Printable(*code) : "system default");
}

QString AppLanguageSettings::effectiveLanguage() const
{
    if (const auto chosen = m_choice.get())
        return *chosen;
    return match(m_systemLanguages, m_languages).value_or(QStringLiteral("en"));
}

bool AppLanguageSettings::needsRestart() const
{
    // With no running language known there is nothing to compare, so no restart is asked for.
    if (!m_running)
        return false;
    return effectiveLanguage() != *m_running;
}

// Looks in the table first, then asks Qt for the language's own name, and returns the code itself
// when Qt does not know it.
QString AppLanguageSettings::displayName(const QString& code)
{
    static const QList<std::pair<QString, QString>> overrides{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
    };
    for (const auto& [overridden, name] : overrides) {
        if (overridden == code)
            return name;
    }
    const QLocale locale(code);
    const QString name = locale.nativeLanguageName();
    if (locale.language() == QLocale::C || name.isEmpty())
        return code;
    // Capitalised by the language's own rules, since many languages write their names in lower
    // case: "svenska" becomes "Svenska".
    return locale.toUpper(name.left(1)) + name.mid(1);
}

void AppLanguageSettings::applyNumberLocale()
{
    const QLocale words = wordsLocale();
    // Only the language is compared, so a default of Austrian German stays in place under a
    // running "de".
    if (words.language() != QLocale().language()) {
        QLocale::setDefault(words);
        return;
    }
    if (QLocale().language() != QLocale::C)
        return;
    // Qt's C locale leaves out group separators; the default number options bring them back.
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(grouped);
}

// The order of the candidates outranks the quality of a match. With "pt-PT", "fr" wanted and "en",
// "fr", "pt-BR" offered, "pt-BR" scores 1 for its language alone and is returned before "fr" is
// looked at.
std::optional<QString> AppLanguageSettings::match(const QStringList& candidates, const QStringList& offered)
{
    for (const QString& candidate : candidates) {
        const QString wanted = normalised(candidate);
        const QLocale wantedLocale(wanted);
        // Qt reads an unknown name as the C locale; such a candidate would otherwise match any
        // offered code Qt does not know either.
        if (wantedLocale.language() == QLocale::C)
            continue;
        std::optional<QString> best;
        int bestScore = -1;
        for (const QString& code : offered) {
            const QLocale locale(code);
            if (locale.language() != wantedLocale.language())
                continue;
            // Simplified and Traditional Chinese stay apart.
            if (locale.language() == QLocale::Chinese && locale.script() != wantedLocale.script())
                continue;
            // 3 for the same code, 2 for the same territory, 1 for the language alone.
            int score = 1;
            if (code.compare(wanted, Qt::CaseInsensitive) == 0)
                score = 3;
            else if (locale.territory() == wantedLocale.territory())
                score = 2;
            // Strictly greater, so among equal scores the one offered first stays.
            if (score > bestScore) {
                bestScore = score;
                best = code;
            }
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

QStringList AppLanguageSettings::shippedLocalizations()
{
    QStringList codes{QStringLiteral("en")};
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("lumrik_*.qm")}, QDir::Files);
    for (const QString& file : files) {
        // Cuts "lumrik_" (7 characters) and ".qm" (3): "lumrik_pt-BR.qm" has 15, which leaves the
        // 5 of "pt-BR".
        const QString code = file.mid(7, file.size() - 7 - 3);
        if (code != QStringLiteral("en")) // English's file holds only its plural forms
            codes << code;
    }
    return codes;
}

namespace {

// Qt's own texts in the chosen language: the key names shortcuts are spelled with ("Strg+Q" in German) and
// the standard menus of text fields, from the desktop's Qt translations (qt6-translations-l10n) where they
// are installed. Installed before the program's own catalogue, which is asked first.
void installQtTranslations(QCoreApplication& application, const QString& code)
{
    // Qt names its catalogues by territory and with underscores: "zh-Hans" loads qtbase_zh_CN,
    // "pt-BR" loads qtbase_pt_BR.
    QString name = code == QStringLiteral("zh-Hans") ? QStringLiteral("zh_CN") : code;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_") + name,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString AppLanguageSettings::installTranslator(QCoreApplication& application, UserDefaults& defaults)
{
    const QStringList offered = shippedLocalizations();
    // Constructing the preference also moves a value from the old key, so the first start after
    // that change already finds it.
    const auto stored = AppLanguagePreference(defaults).stored();
    std::optional<QString> language = stored ? match({*stored}, offered) : std::nullopt;
    // Reached as well when a choice is stored but no shipped language serves it.
    if (!language)
        language = match(QLocale::system().uiLanguages(), offered);
    const QString code = language.value_or(QStringLiteral("en"));
    // Qt asks the translator installed last first, so the order matters: English plural forms at
    // the bottom, Qt's texts above them, the program's catalogue on top.
    installPluralForms(application);
    if (code != QStringLiteral("en")) {
        installQtTranslations(application, code);
        auto* translator = new QTranslator(&application);
        if (translator->load(translationPath(code)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    runningLanguageStorage() = code;
    return code;
}

void AppLanguageSettings::removeTranslators(QCoreApplication& application)
{
    // findChildren returns a list of its own, so deleting the children inside the loop does not
    // disturb it. The translators are found because each was created with the application as
    // parent.
    for (QTranslator* translator : application.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    runningLanguageStorage().reset();
}

void AppLanguageSettings::installPluralForms(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(translationPath(QStringLiteral("en"))))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

QLocale AppLanguageSettings::wordsLocale()
{
    // This is Qt's default locale, which applyNumberLocale may already have replaced.
    const QLocale system;
    const std::optional<QString> running = runningLanguage();
    if (!running)
        return system;
    const QLocale language(*running);
    // The same language keeps the default's region: "de" over a Swiss German default gives Swiss
    // German.
    if (language.language() == QLocale::C || language.language() == system.language())
        return system;
    return language;
}

std::optional<QString> AppLanguageSettings::runningLanguage()
{
    return runningLanguageStorage();
}

// "$1" is the old process and "$2" the executable. kill -0 sends no signal and only tests whether
// the process exists. Once it is gone, the shell waits 0.2 seconds and exec replaces it with the
// program; if it still runs after 200 checks, the loop ends and nothing is started.
QString AppLanguageSettings::relaunchScript()
{
    const int checks = 20 * 10; // 20 seconds at 10 checks a second
    return QStringLiteral("i=0; while [ $i -lt ") + QString::number(checks) +
           QStringLiteral(" ]; do kill -0 \"$1\" 2>/dev/null || { sleep 0.2; exec \"$2\"; }; sleep 0.1; "
                          "i=$((i+1)); done");
}

bool AppLanguageSettings::startRelaunchScript(qint64 processId, const QString& executablePath, QString* error)
{
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    // The argument after the script becomes "$0", so the process id and the path land in "$1" and
    // "$2". Passed as arguments, a path with spaces or quotes needs no escaping.
    process.setArguments({QStringLiteral("-c"), relaunchScript(), QStringLiteral("lumrik-relaunch"),
                          QString::number(processId), executablePath});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Success means that the shell started, not that the program came back.
    if (process.startDetached())
        return true;
    qCCritical(log::app, "Relaunch script failed to start: %s", qUtf8Printable(process.errorString()));
    if (error)
        *error = process.errorString();
    return false;
}

namespace {
// Set by relaunch and never cleared, so it can still be read after the event loop has ended.
bool restartInPlace = false;
std::function<void()>& beforeRestart()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void AppLanguageSettings::setBeforeRestart(std::function<void()> hook)
{
    // There is one hook: a later call replaces it and an empty function removes it.
    beforeRestart() = std::move(hook);
}

void AppLanguageSettings::relaunch(const std::function<void()>& terminate) const
{
    // Raised before the hook and terminate run, so code called from either already sees the
    // request.
    restartInPlace = true;
    if (beforeRestart())
        beforeRestart()();
    if (terminate)
        terminate();
    else
        QCoreApplication::quit();
}

bool AppLanguageSettings::restartRequested()
{
    return restartInPlace;
}

} // namespace lumrik
