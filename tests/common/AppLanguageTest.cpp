/*
 * Checks how the interface language is offered, matched, stored and applied, and how the program
 * restarts to change it. The settings compare the stored choice, or the system's languages without
 * one, with the running language to tell whether a restart is needed. Installing the translator
 * reads the same stored choice, and the locales for words and numbers follow from it. Translators
 * and the default locale belong to the whole process, so the tests that change them undo it before
 * the next case or test.
 */
#include "common/AppLanguage.h"

#include "support/CapturedLog.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace lumrik;

namespace {

const QStringList kShipped{QStringLiteral("Base"), QStringLiteral("en"),      QStringLiteral("fr"),
                           QStringLiteral("de"),   QStringLiteral("zh-Hans"), QStringLiteral("pt-BR")};

using test::removeTranslators;

} // namespace

TEST(AppLanguage, OfferedLanguagesAndNames)
{
    test::TempDefaults defaults;
    // After the store come the shipped localizations, the language the process runs in and the
    // system's languages.
    AppLanguageSettings settings(
        *defaults, {QStringLiteral("Base"), QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de")},
        QStringLiteral("en"), {});
    // Base is no language and drops out. English stays in front although de sorts before it, and
    // de moves ahead of fr although it was passed after it.
    EXPECT_EQ(settings.languages(),
              (QStringList{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")}));
    // Names are in the language itself and start with a capital, even where the language writes
    // its name in lower case, as Swedish does.
    EXPECT_EQ(AppLanguageSettings::displayName(QStringLiteral("pt-BR")),
              QStringLiteral("Português (Brasil)"));
    EXPECT_EQ(AppLanguageSettings::displayName(QStringLiteral("sv")), QStringLiteral("Svenska"));
    // A code with no known name is shown as it is.
    EXPECT_EQ(AppLanguageSettings::displayName(QStringLiteral("qq")), QStringLiteral("qq"));

    const QStringList shipped = AppLanguageSettings::shippedLocalizations();
    // Adding or dropping a localization changes this number; the message lists those found.
    EXPECT_EQ(shipped.size(), 11) << shipped.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(shipped.contains(QStringLiteral("zh-Hans")));
    EXPECT_TRUE(shipped.contains(QStringLiteral("pt-BR")));
}

TEST(AppLanguage, MatchingKeepsLanguagesAndChineseScriptsApart)
{
    const QStringList offered{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("zh-Hans"),
                              QStringLiteral("pt-BR")};
    const auto match = [&offered](const QStringList& candidates) {
        return AppLanguageSettings::match(candidates, offered);
    };
    // Traditional Chinese, by script or by region as in zh-TW, must not fall back to the
    // Simplified text on offer.
    EXPECT_EQ(match({QStringLiteral("zh-Hant")}), std::nullopt);
    EXPECT_EQ(match({QStringLiteral("zh-TW")}), std::nullopt);
    // The region implies the script: CN means Simplified. Underscores are accepted as well as
    // hyphens, and the result has the spelling of the offered list.
    EXPECT_EQ(match({QStringLiteral("zh_CN")}), QStringLiteral("zh-Hans"));
    EXPECT_EQ(match({QStringLiteral("pt-BR")}), QStringLiteral("pt-BR"));
    // A region without its own localization falls back to the plain language.
    EXPECT_EQ(match({QStringLiteral("de_AT")}), QStringLiteral("de"));
    // Candidates that match nothing are passed over: sv and xx are not offered, so de-DE decides.
    EXPECT_EQ(match({QStringLiteral("sv"), QStringLiteral("xx"), QStringLiteral("de-DE")}),
              QStringLiteral("de"));
    EXPECT_EQ(match({}), std::nullopt);
}

TEST(AppLanguage, ChoiceIsStoredAndAsksForARestart)
{
    test::TempDefaults defaults;
    const QString key = AppLanguagePreference::key();
    {
        AppLanguageSettings settings(*defaults, kShipped, QStringLiteral("en"), {QStringLiteral("fr-FR")});
        EXPECT_EQ(settings.choice(), std::nullopt);
        EXPECT_TRUE(settings.needsRestart()) << "the system language is French, the process runs English";

        int changes = 0;
        // The observer runs once when it is made and again when the choice it has read changes: 1
        // run here, 2 after en, 3 after de. Reading the choice is what subscribes it, though the
        // value is thrown away.
        Observer observer([&] {
            (void)settings.choice();
            ++changes;
        });
        settings.setChoice(QStringLiteral("en"));
        EXPECT_EQ(defaults->string(key), QStringLiteral("en")) << "the running one is stored too";
        EXPECT_FALSE(settings.needsRestart());
        {
            test::CapturedLog log("com.quorvanta.app.Settings");
            settings.setChoice(QStringLiteral("de"));
            EXPECT_EQ(log.levelOf(QStringLiteral("Language set to de")), QtInfoMsg);
        }
        EXPECT_EQ(settings.effectiveLanguage(), QStringLiteral("de"));
        EXPECT_TRUE(settings.needsRestart());
        EXPECT_EQ(changes, 3);
        // Storing the same choice again is no change, so observers are not run.
        settings.setChoice(QStringLiteral("de"));
        EXPECT_EQ(changes, 3);
    }
    {
        // The next start reads the choice back.
        const auto reopened = defaults.reopen();
        // The running language is now de, as after the restart, so choice and process agree.
        AppLanguageSettings settings(*reopened, kShipped, QStringLiteral("de"), {});
        EXPECT_EQ(settings.choice(), QStringLiteral("de"));
        EXPECT_FALSE(settings.needsRestart());
        // No value means following the system, whose list is empty here.
        settings.setChoice(std::nullopt);
        EXPECT_FALSE(reopened->contains(key)) << "system default removes the key";
        EXPECT_TRUE(settings.needsRestart()) << "no system language matches: English";
        EXPECT_EQ(settings.effectiveLanguage(), QStringLiteral("en"));
    }
    // Stored values that cannot be used count as no choice: a language that is not shipped, or a
    // value of another type. A list is refused here even though it holds de; that form is read
    // only under the old key.
    for (const QVariant& stored : {QVariant(QStringLiteral("zh-Hant")), QVariant(QString()),
                                   QVariant(QStringList{QStringLiteral("de")}), QVariant(42)}) {
        defaults->set(key, stored);
        AppLanguageSettings settings(*defaults, kShipped, std::nullopt, {});
        EXPECT_EQ(settings.choice(), std::nullopt) << stored.toString().toStdString();
        EXPECT_FALSE(settings.needsRestart()) << "nothing known about the running language";
    }
}

// The list earlier versions kept under "AppleLanguages" is read once and written under the new key; a
// choice already under the new key wins, and an unreadable old value is only removed.
TEST(AppLanguage, TheOldKeyIsReadOnceAndRewritten)
{
    test::TempDefaults defaults;
    const QString legacy = AppLanguagePreference::legacyKey();
    defaults->set(legacy, QStringList{QStringLiteral("tr"), QStringLiteral("en")});
    // The first entry of the old list is taken, the en after it ignored. Reading is also what
    // moves the value, so a new preference object is made for each check.
    EXPECT_EQ(AppLanguagePreference(*defaults).stored(), QStringLiteral("tr"));
    EXPECT_FALSE(defaults->contains(legacy));
    // Read from a reopened store, to show that the value was written and not just remembered.
    EXPECT_EQ(defaults.reopen()->string(AppLanguagePreference::key()), QStringLiteral("tr"));

    defaults->set(legacy, QStringList{QStringLiteral("fr")});
    EXPECT_EQ(AppLanguagePreference(*defaults).stored(), QStringLiteral("tr"));
    EXPECT_FALSE(defaults->contains(legacy));

    // With a choice still under the new key, that one would win and the unreadable old value would
    // go unnoticed.
    defaults->remove(AppLanguagePreference::key());
    defaults->set(legacy, 42);
    EXPECT_EQ(AppLanguagePreference(*defaults).stored(), std::nullopt);
    EXPECT_FALSE(defaults->contains(legacy));
}

TEST(AppLanguage, TheStoredChoiceSelectsTheTranslation)
{
    test::TempDefaults defaults;
    defaults->set(AppLanguagePreference::key(), QStringLiteral("de"));
    EXPECT_EQ(AppLanguageSettings::installTranslator(*qApp, *defaults), QStringLiteral("de"));
    EXPECT_EQ(AppLanguageSettings::runningLanguage(), QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("AppLanguage", "Restart Now"), QStringLiteral("Jetzt neu starten"));
    // Shortcuts are spelled with the language's key names (Qt's own translations, installed with the
    // program).
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText),
              QStringLiteral("Strg+Q"));
    // Translators stay installed on the application until removed; left here, the German one would
    // still be there for the Chinese check and for later tests.
    removeTranslators();

    defaults->set(AppLanguagePreference::key(), QStringLiteral("zh-Hans"));
    EXPECT_EQ(AppLanguageSettings::installTranslator(*qApp, *defaults), QStringLiteral("zh-Hans"));
    EXPECT_EQ(QCoreApplication::translate("AppLanguage", "Language"), QStringLiteral("语言"));
    removeTranslators();
}

// Day and month names follow the chosen language, whatever the system's locale: a German interface reads
// "Dienstag" and "Dezember", a Japanese one "火曜日"; the system's own language keeps its locale.
TEST(AppLanguage, DayAndMonthNamesFollowTheChosenLanguage)
{
    test::TempDefaults defaults;
    const struct {
        const char* code;
        QString tuesday;
        QString december;
    } cases[] = {
        {"de", QStringLiteral("Dienstag"), QStringLiteral("Dezember")},
        {"ja", QStringLiteral("火曜日"), QStringLiteral("12月")},
    };
    for (const auto& c : cases) {
        defaults->set(AppLanguagePreference::key(), QString::fromLatin1(c.code));
        ASSERT_EQ(AppLanguageSettings::installTranslator(*qApp, *defaults), QString::fromLatin1(c.code));
        const QLocale words = AppLanguageSettings::wordsLocale();
        // QLocale counts days from Monday as 1, so 2 is Tuesday.
        EXPECT_EQ(words.dayName(2, QLocale::LongFormat), c.tuesday) << c.code;
        // The standalone form is the one used without a day beside it, which some languages spell
        // differently.
        EXPECT_EQ(words.standaloneMonthName(12, QLocale::LongFormat), c.december) << c.code;
        removeTranslators();
    }
}

TEST(AppLanguage, RelaunchWaitsForTheOldProcessThenStartsTheProgram)
{
    // $1 is the old process's id and $2 the program. kill -0 sends no signal, it only asks whether
    // the process exists. The script asks up to 200 times, 0.1 s apart, so for about 20 s; once
    // the process is gone it pauses 0.2 s and exec puts the program in the shell's place. If the
    // process outlives the loop, nothing is started.
    EXPECT_EQ(AppLanguageSettings::relaunchScript(),
              QStringLiteral(
                  "i=0; while [ $i -lt 200 ]; do kill -0 \"$1\" 2>/dev/null || { sleep 0.2; exec \"$2\"; }; "
                  "sleep 0.1; i=$((i+1)); done"));

    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("started"));
    // The spaces test the quoting: unquoted, the shell would split the path into three words.
    const QString program = dir.filePath(QStringLiteral("lumrik with space"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The marker appears whole: a reader polling for it never sees the file the shell has opened but not
    // yet written.
    file.write(
        QStringLiteral("#!/bin/sh\necho \"$0 $#\" > '%1.part' && mv '%1.part' '%1'\n").arg(marker).toUtf8());
    // Closed before it is run: Linux refuses to execute a file that is still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    QProcess old;
    // A harmless process plays the old program, and outlasts the check that nothing starts too
    // early.
    old.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(old.waitForStarted());
    ASSERT_TRUE(AppLanguageSettings::startRelaunchScript(old.processId(), program));
    // Long enough for several polls and the 0.2 s pause, so a script that did not wait would have
    // left its marker by now.
    QTest::qWait(400);
    EXPECT_FALSE(QFile::exists(marker)) << "nothing starts while the old process runs";
    old.kill();
    // Waiting also reaps the child. Until then the killed process remains as a zombie, kill -0
    // still finds it and the script would go on polling.
    ASSERT_TRUE(old.waitForFinished());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
    QFile started(marker);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    // The marker holds the path the program was started by and its argument count, here 0.
    EXPECT_EQ(started.readAll().trimmed(), (program + QStringLiteral(" 0")).toUtf8())
        << "the program path is one argument, and nothing else is passed";
}

// Figures follow the chosen language as the day and month names do, whatever the system's locale (C.UTF-8
// with a German interface writes "68.926,5", not "68,926.5"); with the system's own language its locale and
// options stay, and under the C locale prices and counts get their thousands grouped.
TEST(AppLanguage, NumbersFollowTheChosenLanguage)
{
    // Holds the default locale of the process, which each case below replaces, so that it can be
    // put back at the end.
    const QLocale before;
    test::TempDefaults defaults;
    // Plays one start of the program: the given locale becomes the system's, the choice is stored,
    // the translator is installed and only then the number locale is applied, since it follows the
    // language. Removing the translators does not undo it, so the default QLocale read at the end
    // shows the result.
    const auto written = [&](const QLocale& system, const char* chosen) {
        QLocale::setDefault(system);
        defaults->set(AppLanguagePreference::key(), QString::fromLatin1(chosen));
        AppLanguageSettings::installTranslator(*qApp, *defaults);
        AppLanguageSettings::applyNumberLocale();
        removeTranslators();
        return QLocale().toString(68926.5, 'f', 1);
    };
    // The C locale by itself would write 68926.5, without grouping.
    EXPECT_EQ(written(QLocale::c(), "en"), QStringLiteral("68,926.5"));
    EXPECT_EQ(written(QLocale::c(), "de"), QStringLiteral("68.926,5"));
    EXPECT_EQ(written(QLocale(QStringLiteral("en_US")), "de"), QStringLiteral("68.926,5"));
    // The other way round: a German system must not leave its comma in an English interface.
    EXPECT_EQ(written(QLocale(QStringLiteral("de_DE")), "en"), QStringLiteral("68,926.5"));
    EXPECT_EQ(written(QLocale(QStringLiteral("de_DE")), "de"), QStringLiteral("68.926,5"));
    QLocale plainSwiss(QStringLiteral("de_CH"));
    plainSwiss.setNumberOptions(QLocale::OmitGroupSeparator);
    // System and choice are both German, so the Swiss locale is kept whole: its decimal point and
    // the grouping switched off. Replacing it with plain German would give 68.926,5.
    EXPECT_EQ(written(plainSwiss, "de"), QStringLiteral("68926.5")) << "a locale's own options stay";
    QLocale::setDefault(before);
}
