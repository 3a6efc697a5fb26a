/*
 * Drives the export and import rows of the settings page, with scripted answers in place of real
 * file panels and alerts. A Page bundles private defaults, the stores built on them and the group,
 * which gets its targets through a callback. An import reads the chosen file first, asks for
 * confirmation next and writes last, so a refused file never reaches the question and a cancelled
 * question changes nothing. The last two tests check the summary text and the starting folder
 * without a page.
 */
#include "settings/ui/SettingsTransferGroup.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/data/CustomCoinStore.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsRow.h"
#include "support/CapturedLog.h"
#include "support/TestSupport.h"
#include "switcher/AltTabSettings.h"
#include "tray/DownloadNotifier.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace lumrik;

namespace {

// Answers the panels and alerts in code and keeps what they showed.
struct ScriptedDialogs : SettingsTransferDialogs {
    // An empty path stands for a cancelled panel, which is also the state before a test sets one.
    std::optional<QString> savePath;
    std::optional<QString> openPath;
    bool confirms = true;
    QString suggested;
    QStringList confirmations;
    QStringList failures;

    std::optional<QString> saveFileName(QWidget*, const QString& name) override
    {
        suggested = name;
        return savePath;
    }
    std::optional<QString> openFileName(QWidget*) override { return openPath; }
    bool confirmReplace(QWidget*, const QString& message, const QString& text) override
    {
        confirmations << message + QLatin1Char('|') + text;
        return confirms;
    }
    void showFailure(QWidget*, const QString& title, const QString& message) override
    {
        failures << title + QLatin1Char('|') + message;
    }
};

// Member order matters: defaults comes first because the stores are built on it, and group is
// destroyed before the stores its callback hands out. That callback captures this, so a Page must
// not be moved.
struct Page {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    PriceAlertStore alerts{*defaults};
    CustomCoinStore coins{*defaults};
    AltTabSettings altTab{*defaults};
    DownloadNotifier downloads{*defaults};
    // Ownership passes to group through the unique_ptr below; this plain pointer stays usable
    // while group lives and must not be deleted here.
    ScriptedDialogs* dialogs = new ScriptedDialogs;
    SettingsTransferGroup group{
        [this] { return SettingsTransferTargets{settings, alerts, coins, altTab, downloads, *defaults}; },
        std::unique_ptr<SettingsTransferDialogs>(dialogs)};
    QTemporaryDir dir;
};

} // namespace

TEST(SettingsTransferGroup, ExportWritesTheFileAndMarksItsRow)
{
    Page page;
    EXPECT_EQ(page.group.exportRow()->subtitle(), QStringLiteral("Save your settings to a file"));
    page.dialogs->savePath = page.dir.filePath(QStringLiteral("out.json"));
    page.settings.hapticsEnabled.set(false);
    page.group.exportButton()->click();
    // Just the start is compared, since a date follows it.
    EXPECT_TRUE(page.dialogs->suggested.startsWith(QStringLiteral("Lumrik Settings ")));
    QFile file(*page.dialogs->savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto document = SettingsTransfer::read(file.readAll());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->settings.value(QStringLiteral("hapticsEnabled")), QJsonValue(false));
    EXPECT_EQ(page.group.outcome(), SettingsTransferGroup::Outcome::Exported);
    EXPECT_EQ(page.group.exportRow()->subtitle(), QStringLiteral("Your settings were saved"));

    // No directory can be created under /proc, even by root, so the write fails on any account.
    page.dialogs->savePath = QStringLiteral("/proc/lumrik-cannot-write/out.json");
    test::CapturedLog log("com.quorvanta.app.App");
    page.group.exportSettings();
    // The logged text names no path, just the private marker.
    EXPECT_EQ(log.levelOf(QStringLiteral("Export Settings: writing the file failed: <private>")),
              QtCriticalMsg)
        << log.lines().join(u'\n').toStdString();
    ASSERT_EQ(page.dialogs->failures.size(), 1);
    EXPECT_TRUE(page.dialogs->failures[0].startsWith(QStringLiteral("Couldn’t export your settings|")));
}

TEST(SettingsTransferGroup, ImportAsksFirstAndReportsEveryRefusal)
{
    Page page;
    // Writes a settings file and returns its path. A schemaVersion in top is kept, while format
    // and settings are always set here. The QFile closes as the lambda returns, so its bytes are
    // flushed before the import opens the file.
    const auto write = [&](const QString& name, const QJsonObject& settings, QJsonObject top = {}) {
        top.insert(QStringLiteral("format"), QStringLiteral("app.lumrik.settings"));
        if (!top.contains(QStringLiteral("schemaVersion")))
            top.insert(QStringLiteral("schemaVersion"), 1);
        top.insert(QStringLiteral("settings"), settings);
        QFile file(page.dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(top).toJson());
        return file.fileName();
    };
    const QJsonObject settings{{QStringLiteral("hapticsEnabled"), false},
                               {QStringLiteral("trackedCryptoIds"), QJsonArray{QStringLiteral("SOL")}}};

    // A minimum reader version of 2 is above what this reader supports, so the file is refused
    // although its settings are valid.
    page.dialogs->openPath =
        write(QStringLiteral("newer.json"), settings, {{QStringLiteral("minimumReaderVersion"), 2}});
    page.group.importSettings();
    // This path is never created; a file that can't be read gets the same message as a damaged
    // one.
    page.dialogs->openPath = page.dir.filePath(QStringLiteral("missing.json"));
    page.group.importSettings();
    EXPECT_EQ(
        page.dialogs->failures,
        (QStringList{
            QStringLiteral("Couldn’t import these settings|These settings come from a newer version of "
                           "Lumrik. Update Lumrik, then import them again."),
            QStringLiteral("Couldn’t import these settings|This file isn’t a Lumrik settings file, or it "
                           "is damaged. Nothing was changed.")}));

    page.dialogs->openPath = write(QStringLiteral("mine.json"), settings);
    page.dialogs->confirms = false;
    page.group.importButton()->click();
    // One question after three imports: the two refused files never led to one.
    ASSERT_EQ(page.dialogs->confirmations.size(), 1);
    // hapticsEnabled is the 1 setting; the watchlist is counted apart, by its coins.
    EXPECT_TRUE(page.dialogs->confirmations[0].startsWith(QStringLiteral(
        "Replace your settings with “mine.json”?|This will replace 1 setting and your watchlist of "
        "1 coin.\n\n")));
    EXPECT_TRUE(page.settings.hapticsEnabled()) << "cancelled: nothing changes";
    EXPECT_FALSE(page.group.outcome());

    page.dialogs->confirms = true;
    page.group.exportSettings(); // cancelled save panel: nothing happens
    page.group.importSettings();
    EXPECT_FALSE(page.settings.hapticsEnabled());
    EXPECT_EQ(page.settings.trackedCryptoIds(), QStringList{QStringLiteral("SOL")});
    EXPECT_EQ(page.group.outcome(), SettingsTransferGroup::Outcome::Imported);
    EXPECT_EQ(page.group.importRow()->subtitle(), QStringLiteral("Your settings were imported"));
    EXPECT_EQ(page.group.exportRow()->subtitle(), QStringLiteral("Save your settings to a file"));
}

TEST(SettingsTransferGroup, TheSummaryCountsWhatWillBeReplaced)
{
    const QString closing = QStringLiteral("Your current settings can’t be brought back afterwards.");
    QString text = SettingsTransferGroup::replaceSummary(
        {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 1}, {QStringLiteral("c"), 1}});
    EXPECT_TRUE(text.startsWith(QStringLiteral("This will replace 3 settings.\n\n") + closing))
        << text.toStdString();
    // priceAlerts isn't added to the settings: "a" alone gives 1 setting, and the array's length
    // gives the 2 alerts.
    text = SettingsTransferGroup::replaceSummary(
        {{QStringLiteral("a"), 1}, {QStringLiteral("priceAlerts"), QJsonArray{1, 2}}});
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("This will replace 1 setting.\n\nYour price alerts are replaced too, "
                                       "with the file’s 2 alerts.\n\n") +
                        closing))
        << text.toStdString();
}

TEST(SettingsTransferDialogs, StartInTheDocumentsFolderElseTheHomeFolder)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    // Has to come before the removal below, which would otherwise wipe the home folder if both
    // paths were the same.
    ASSERT_NE(documents, QDir::homePath()); // the private home of the test program
    QDir(documents).removeRecursively();
    // The folder is looked up at each call, so the answer changes as soon as the documents folder
    // exists.
    EXPECT_EQ(SettingsTransferDialogs::startFolder(), QDir::homePath());
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(SettingsTransferDialogs::startFolder(), documents);
    QDir(documents).removeRecursively();
}
