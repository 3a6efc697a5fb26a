/*
 * Exports the settings to a JSON file and imports them from one, with each dialog going through
 * m_dialogs and the live settings reached through m_targets. Export builds the bytes, asks for a
 * path and writes them. Import picks a file, reads it, parses it, asks for confirmation and only
 * then applies it. Each step that is cancelled or fails ends the run early, and only a completed
 * run reaches setOutcome(), which rewrites the subtitles of both rows.
 */
#include "settings/ui/SettingsTransferGroup.h"

#include "platform/JsonFile.h"
#include "platform/Log.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsRow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace lumrik {

namespace {

QString exportSubtitle(bool exported)
{
    return exported ? QCoreApplication::translate("SettingsTransferGroup", "Your settings were saved")
                    : QCoreApplication::translate("SettingsTransferGroup", "Save your settings to a file");
}

QString importSubtitle(bool imported)
{
    return imported ? QCoreApplication::translate("SettingsTransferGroup", "Your settings were imported")
                    : QCoreApplication::translate("SettingsTransferGroup",
                                                  "Replace your current settings with a file you exported");
}

QPushButton* secondaryButton(const QString& text)
{
    auto* button = new QPushButton(text);
    SettingsButtonStyle::apply(button, SettingsButtonStyle::Kind::Secondary);
    return button;
}

} // namespace

QString SettingsTransferDialogs::startFolder()
{
    // writableLocation() may name a folder that does not exist, or be empty when none can be
    // determined, so both are checked before the home folder is used instead.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

std::optional<QString> SettingsTransferDialogs::saveFileName(QWidget* window, const QString& suggestedName)
{
    // A dialog object is used here because the default suffix is set on an instance; the static
    // getSaveFileName() takes none.
    QFileDialog dialog(window, QCoreApplication::translate("SettingsTransferGroup", "Export Settings"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QCoreApplication::translate("SettingsTransferGroup", "JSON files (*.json)"));
    // A name typed without an extension gets this one: "backup" is returned as "backup.json".
    dialog.setDefaultSuffix(QStringLiteral("json"));
    dialog.setDirectory(startFolder());
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> SettingsTransferDialogs::openFileName(QWidget* window)
{
    const QString path = QFileDialog::getOpenFileName(
        window, QCoreApplication::translate("SettingsTransferGroup", "Import Settings"), startFolder(),
        QCoreApplication::translate("SettingsTransferGroup", "JSON files (*.json)"));
    // getOpenFileName() reports a cancelled dialog as a null string, which becomes nullopt here,
    // so callers test for cancelling in the same way as with saveFileName().
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool SettingsTransferDialogs::confirmReplace(QWidget* window, const QString& message,
                                             const QString& informativeText)
{
    QMessageBox box(QMessageBox::Warning, message, message, QMessageBox::NoButton, window);
    // message carries the name of the chosen file, and a name with markup characters must appear
    // literally.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(informativeText);
    QPushButton* replace = box.addButton(
        QCoreApplication::translate("SettingsTransferGroup", "Replace Settings"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // Return chooses to replace; Escape chooses Cancel.
    box.setDefaultButton(replace);
    box.exec();
    // The clicked button is compared by pointer, since the result of exec() is an opaque value for
    // a button added with its own text. Closing the box counts as Cancel and gives false.
    return box.clickedButton() == replace;
}

void SettingsTransferDialogs::showFailure(QWidget* window, const QString& title, const QString& message)
{
    QMessageBox box(QMessageBox::Warning, title, title, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(message);
    box.exec();
}

// shared is handed over as a function and not called here, so the targets are looked up when an
// export or import needs them.
SettingsTransferGroup::SettingsTransferGroup(QWidget* parent)
    : SettingsTransferGroup(&SettingsTransferTargets::shared, std::make_unique<SettingsTransferDialogs>(),
                            parent)
{}

SettingsTransferGroup::SettingsTransferGroup(TargetsProvider targets,
                                             std::unique_ptr<SettingsTransferDialogs> dialogs,
                                             QWidget* parent)
    : SettingsGroup(
          QCoreApplication::translate("SettingsTransferGroup", "Settings file"),
          QCoreApplication::translate(
              "SettingsTransferGroup",
              "Your preferences, watchlist and price alerts in one file, to keep or to bring to another "
              "computer. Face Unlock and clipboard history are never included."),
          parent),
      m_targets(std::move(targets)), m_dialogs(std::move(dialogs))
{
    // Both buttons must exist before the rows, which take them as their controls.
    m_exportButton =
        secondaryButton(QCoreApplication::translate("SettingsTransferGroup", "Export Settings…"));
    m_importButton =
        secondaryButton(QCoreApplication::translate("SettingsTransferGroup", "Import Settings…"));
    m_exportRow = new SettingsRow(QStringLiteral("document-save"), QColor(0x0a, 0x84, 0xff),
                                  QCoreApplication::translate("SettingsTransferGroup", "Export settings"),
                                  exportSubtitle(false), m_exportButton);
    m_importRow = new SettingsRow(QStringLiteral("document-open"), QColor(0x30, 0xd1, 0x58),
                                  QCoreApplication::translate("SettingsTransferGroup", "Import settings"),
                                  importSubtitle(false), m_importButton);
    addRow(m_exportRow);
    addRow(new SettingsDivider(56));
    addRow(m_importRow);
    connect(m_exportButton, &QPushButton::clicked, this, &SettingsTransferGroup::exportSettings);
    connect(m_importButton, &QPushButton::clicked, this, &SettingsTransferGroup::importSettings);
}

SettingsTransferGroup::~SettingsTransferGroup() = default;

void SettingsTransferGroup::exportSettings()
{
    // The top-level window owns the dialogs, so they are modal to the whole settings window and
    // not just to this group.
    QWidget* owner = window();
    const QString version = QCoreApplication::applicationVersion();
    // One time stamp serves both the file's content and its suggested name, so the two agree even
    // if the dialog stays open for long.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The file holds the settings as they are when the button is pressed.
    const QByteArray bytes = SettingsTransfer::exportData(
        m_targets(), version.isEmpty() ? std::nullopt : std::optional<QString>(version), now);
    // The bytes are already built at this point, so a setting changed while the dialog is open
    // does not reach the file.
    auto path = m_dialogs->saveFileName(owner, SettingsTransfer::suggestedFileName(now));
    if (!path)
        return;
    // Cancelling has returned above without a message; a failed write is both logged and shown to
    // the user.
    auto written = writeFileAtomically(*path, bytes);
    if (!written) {
        qCCritical(log::app, "Export Settings: writing the file failed: %s",
                   qPrintable(log::priv(written.error().message)));
        m_dialogs->showFailure(
            owner, QCoreApplication::translate("SettingsTransferGroup", "Couldn’t export your settings"),
            written.error().message);
        return;
    }
    // Reached only after a successful write. A cancelled or failed export leaves m_outcome and the
    // subtitles as the last success set them.
    setOutcome(Outcome::Exported);
}

void SettingsTransferGroup::importSettings()
{
    QWidget* owner = window();
    auto path = m_dialogs->openFileName(owner);
    if (!path)
        return;
    // The lambda captures by reference and runs only within this call. It returns nothing, which
    // lets the checks below report and leave in one statement.
    const auto fail = [&](const SettingsTransferError& error) {
        m_dialogs->showFailure(
            owner, QCoreApplication::translate("SettingsTransferGroup", "Couldn’t import these settings"),
            failureMessage(error));
    };
    // Reading and parsing both come before the question, so the user is asked only about a file
    // that could be read, and the summary can count what it holds.
    auto bytes = SettingsTransfer::readDocumentFile(*path);
    if (!bytes)
        return fail(bytes.error());
    auto document = SettingsTransfer::read(*bytes);
    if (!document)
        return fail(document.error());
    const QString message =
        QCoreApplication::translate("SettingsTransferGroup", "Replace your settings with “%1”?")
            .arg(QFileInfo(*path).fileName());
    // Nothing has been changed up to here, so declining leaves the settings as they were.
    if (!m_dialogs->confirmReplace(owner, message, replaceSummary(document->settings)))
        return;
    // The targets are fetched after the confirmation, not before the dialogs, so they are the ones
    // current when the settings are applied.
    SettingsTransfer::apply(document->settings, m_targets());
    setOutcome(Outcome::Imported);
}

void SettingsTransferGroup::setOutcome(Outcome outcome)
{
    m_outcome = outcome;
    // Both subtitles are set each time so that at most one row reports success: an import after an
    // export returns the export row to its ordinary text.
    m_exportRow->setSubtitle(exportSubtitle(outcome == Outcome::Exported));
    m_importRow->setSubtitle(importSubtitle(outcome == Outcome::Imported));
}

// Builds two or three paragraphs: what is replaced, the price alerts if the file has a count for
// them, and the closing warning. With 12 settings, 3 coins and 2 alerts there are three; without
// the alerts, two.
QString SettingsTransferGroup::replaceSummary(const QJsonObject& settings)
{
    QStringList paragraphs;
    const int settingCount = SettingsTransfer::settingsCount(settings);
    // The count goes in through %n, which lets a translation choose the plural form; with no
    // translation loaded the text reads "12 setting(s)".
    const QString settingsPhrase =
        QCoreApplication::translate("SettingsTransferGroup", "%n setting(s)", nullptr, settingCount);
    // The test is whether a count exists, not whether it is above zero: a count of 0 still takes
    // this branch and names a watchlist of 0 coins.
    if (auto coins = SettingsTransfer::trackedCoinCount(settings)) {
        // Both values go into a single arg() call, which fills %1 and %2 in one pass, so a percent
        // sign in the first phrase cannot be taken for a placeholder.
        paragraphs << QCoreApplication::translate("SettingsTransferGroup",
                                                  "This will replace %1 and your watchlist of %2.")
                          .arg(settingsPhrase, QCoreApplication::translate("SettingsTransferGroup",
                                                                           "%n coin(s)", nullptr, *coins));
    } else {
        paragraphs << QCoreApplication::translate("SettingsTransferGroup", "This will replace %1.")
                          .arg(settingsPhrase);
    }
    // As with the coins, a count of 0 still adds the paragraph, since an empty list replaces the
    // current alerts too.
    if (auto alerts = SettingsTransfer::priceAlertCount(settings)) {
        paragraphs << QCoreApplication::translate("SettingsTransferGroup",
                                                  "Your price alerts are replaced too, with the file’s %1.")
                          .arg(QCoreApplication::translate("SettingsTransferGroup", "%n alert(s)", nullptr,
                                                           *alerts));
    }
    paragraphs << QCoreApplication::translate(
        "SettingsTransferGroup",
        "Your current settings can’t be brought back afterwards. Face Unlock and this computer’s "
        "display choices stay as they are.");
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString SettingsTransferGroup::failureMessage(const SettingsTransferError& error)
{
    return error.message();
}

} // namespace lumrik
