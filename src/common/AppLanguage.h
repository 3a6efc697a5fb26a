#pragma once

#include "platform/Observation.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QCoreApplication;

namespace lumrik {

class UserDefaults;

// Where the in-app language choice is kept: "language", the chosen code, in the program's own settings
// store; no key means the system languages. Earlier versions kept a list under "AppleLanguages" whose
// first entry was the code: it is read once, written under the new key and removed.
class AppLanguagePreference {
public:
    explicit AppLanguagePreference(UserDefaults& defaults);
    static QString key() { return QStringLiteral("language"); }
    static QString legacyKey() { return QStringLiteral("AppleLanguages"); }

    // The stored code, when the value is a non-empty list of strings.
    std::optional<QString> stored() const;
    void store(const std::optional<QString>& code);

private:
    UserDefaults& m_defaults;
};

// The interface languages the program ships, the one this process runs in and the user's choice.
// GUI thread only.
class AppLanguageSettings {
public:
    AppLanguageSettings(UserDefaults& defaults, QStringList localizations, std::optional<QString> running,
                        QStringList systemLanguages);
    // Over the standard settings store, the shipped translations and the system's languages; made in
    // src/app/ (CommonInstances.cpp).
    static AppLanguageSettings& shared();

    // The languages offered: "en" first, then by display name.
    const QStringList& languages() const { return m_languages; }
    const std::optional<QString>& running() const { return m_running; }
    const QStringList& systemLanguages() const { return m_systemLanguages; }

    // The chosen code; none is the system default. Setting it stores it at once; the language changes
    // at the next start.
    std::optional<QString> choice() const { return m_choice.get(); }
    void setChoice(const std::optional<QString>& code);
    // The language the next start will use differs from the running one.
    bool needsRestart() const;
    // The language the next start will use.
    QString effectiveLanguage() const;

    // The name shown for a code, in its own language.
    static QString displayName(const QString& code);
    // The offered language that serves the first candidate that any offered one serves.
    static std::optional<QString> match(const QStringList& candidates, const QStringList& offered);

    // The localisations shipped with the program: "en" and one per compiled translation.
    static QStringList shippedLocalizations();
    // Loads the translation of the language this start uses (the stored choice, else the system's
    // languages, else English) and returns its code.
    static QString installTranslator(QCoreApplication& application, UserDefaults& defaults);
    // Installs the English plural forms ("1 coin", "3 coins"): under every language, as the fallback of
    // counted texts a translation leaves out.
    static void installPluralForms(QCoreApplication& application);
    // The locale the program writes its figures in. Numbers follow the chosen language as the day and month
    // names do (wordsLocale): a German interface writes "1.086,64" on a system of another language or of
    // none. Where the language is the system's, its locale stays as it is; a session without a locale (LANG
    // unset, C or POSIX) and without another language writes the C locale's English with grouping
    // ("68,926"), not "68926". Call after installTranslator.
    static void applyNumberLocale();
    // Takes out every translation installTranslator loaded (the English plural forms too) and forgets the
    // language it chose, as before it ran.
    static void removeTranslators(QCoreApplication& application);
    // The code installTranslator chose in this process, if it ran.
    static std::optional<QString> runningLanguage();
    // The locale whose words (day and month names) match the texts around them: the running translation's
    // language (its region the system's where that speaks the same language), else the system's locale.
    static QLocale wordsLocale();

    // The shell script that waits for the old process and then starts the program again.
    static QString relaunchScript();
    // Starts the script for the given process and executable; false when /bin/sh could not start.
    static bool startRelaunchScript(qint64 processId, const QString& executablePath,
                                    QString* error = nullptr);
    // Restarts the program: asks for a restart in place (the process runs itself again once everything
    // has shut down), then ends the event loop through terminate.
    void relaunch(const std::function<void()>& terminate = {}) const;
    // Whether relaunch asked for a restart in place.
    static bool restartRequested();
    // Run by relaunch before the event loop ends (the windows still show): the shell notes what to bring
    // back.
    static void setBeforeRestart(std::function<void()> hook);

private:
    AppLanguagePreference m_preference;
    QStringList m_languages;
    std::optional<QString> m_running;
    QStringList m_systemLanguages;
    ObservationRegistrar m_registrar;
    Observed<std::optional<QString>> m_choice{m_registrar};
};

} // namespace lumrik
