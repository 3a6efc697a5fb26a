/*
 * Builds the download rows of the settings page and keeps them in step with a DownloadNotifier.
 * The switch and buttons change the notifier, and the observer runs update(), which reads the
 * notifier again to set visibility and the subtitle. The switch's callbacks also read it afresh
 * when called, so no answer is stored here. A blocked folder is tried again when the page is shown
 * or the application becomes active.
 */
#include "tray/ui/DownloadNotificationSettingsRows.h"

#include "settings/ui/PermissionGatedSwitch.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsRow.h"
#include "tray/DownloadNotifier.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

namespace {
using Access = DownloadNotifier::Access;

// The divider and the row share one box, so hiding the box hides both. Adding them to the layout
// gives them the box as parent, which is why row may arrive without one.
QWidget* dividedRow(SettingsRow* row, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new SettingsDivider(PermissionGatedSwitch::kDividerInset));
    layout->addWidget(row);
    return box;
}
} // namespace

DownloadNotificationSettingsRows::DownloadNotificationSettingsRows(DownloadNotifier& notifier,
                                                                   FolderChooser chooser, QWidget* parent)
    : QWidget(parent), m_notifier(notifier), m_chooseFolder(std::move(chooser))
{
    // Without a chooser from the caller, the folder dialog is used. It returns an empty string on
    // cancel, which becomes nullopt.
    if (!m_chooseFolder)
        m_chooseFolder = [](QWidget* owner, const QString& start) -> std::optional<QString> {
            const QString folder = QFileDialog::getExistingDirectory(
                owner, tr("Choose the folder your browser saves downloads to"), start);
            return folder.isEmpty() ? std::nullopt : std::optional(folder);
        };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PermissionGatedSwitch::Content content;
    content.icon = QStringLiteral("arrow.down.circle.fill");
    content.color = SettingsColors::blue;
    content.title = tr("Downloads");
    content.subtitle = tr("When a file finishes downloading, with Add to Tray and Show in Folder");
    content.waitingSubtitle = [this] {
        return m_notifier.access() == Access::Denied
                   ? tr("Off: Lumrik can’t read this folder. Check its permissions, or choose another folder")
                   : tr("Off until Lumrik may see this folder");
    };
    // Worked out on each call from the notifier's present state. Waiting counts as a pending
    // answer only once consent is given: before that the prompt itself is still to be answered, so
    // isAnswerPending stays false.
    content.gate = [this] {
        const Access access = m_notifier.access();
        PermissionGate gate;
        gate.wanted = m_notifier.isEnabled();
        gate.state = downloadsPermissionState(access);
        // Lumrik asks itself: the prompt's Continue is the consent.
        gate.desktopAsks = true;
        gate.isAnswerPending = access == Access::Waiting && m_notifier.hasFolderConsent();
        return gate;
    };
    content.setWanted = [this](bool wanted) { m_notifier.setEnabled(wanted); };
    content.prompt.icon = QStringLiteral("lock.shield");
    content.prompt.color = SettingsColors::cyan;
    content.prompt.askTitle = tr("Let Lumrik see this folder");
    content.prompt.askMessage =
        tr("Lumrik reads only the name, size and preview of new files in your downloads folder, to show the "
           "banner.");
    content.prompt.settingsTitle = tr("Lumrik can’t see this folder");
    content.prompt.settingsMessage = tr("Check the folder’s permissions, or choose another folder.");
    content.prompt.promise = tr("Nothing leaves your computer.");
    content.prompt.askButton = tr("Continue");
    content.prompt.settingsButton = tr("Choose Folder…");
    content.ask = [this] { m_notifier.grantFolderConsent(); };
    content.openSettings = [this] { chooseFolder(); };
    content.journeyName = QStringLiteral("downloadNotificationsEnabled");
    m_switch = new PermissionGatedSwitch(std::move(content), this);
    layout->addWidget(m_switch);

    auto* buttons = new QWidget;
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(8);
    m_useDownloads = SettingsButtonStyle::make(tr("Use Downloads"), SettingsButtonStyle::Kind::Secondary);
    m_change = SettingsButtonStyle::make(tr("Change…"), SettingsButtonStyle::Kind::Secondary);
    buttonLayout->addWidget(m_useDownloads, 0, Qt::AlignVCenter);
    buttonLayout->addWidget(m_change, 0, Qt::AlignVCenter);
    // Clearing the custom folder also makes update() hide this button, as there is nothing left to
    // go back from.
    connect(m_useDownloads, &QPushButton::clicked, this, [this] { m_notifier.setFolder(std::nullopt); });
    connect(m_change, &QPushButton::clicked, this, [this] { chooseFolder(); });
    m_folderRow = new SettingsRow(QStringLiteral("folder.fill"), SettingsColors::cyan, tr("Downloads folder"),
                                  QString(), buttons);
    m_folderRows = dividedRow(m_folderRow, this);
    layout->addWidget(m_folderRows);

    m_missingRow = new SettingsRow(QStringLiteral("questionmark.folder.fill"), SettingsColors::orange,
                                   tr("Folder not found"),
                                   tr("Choose another folder, or go back to Downloads"), nullptr);
    m_missingRows = dividedRow(m_missingRow, this);
    layout->addWidget(m_missingRows);

    // update() dereferences both row boxes and the button, so following starts after they are
    // built.
    m_observer.follow([this] { update(); });
    // Coming back to the program (after changing the folder's permissions, say) tries the folder again.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_notifier.retryIfBlocked();
    });
}

// m_observer is the last member and is destroyed first, before QWidget deletes the child rows that
// update() touches.
DownloadNotificationSettingsRows::~DownloadNotificationSettingsRows() = default;

void DownloadNotificationSettingsRows::update()
{
    const bool enabled = m_notifier.isEnabled();
    const Access access = m_notifier.access();
    const bool custom = m_notifier.customFolder().has_value();
    m_folderRows->setVisible(enabled);
    // Shown only while the banners are on: with the switch off, an unavailable folder is not
    // reported.
    m_missingRows->setVisible(enabled && access == Access::Unavailable);
    m_useDownloads->setVisible(custom);
    m_folderRow->setSubtitle(tr("%1. Lumrik only reads the name, size and preview of new files here, and "
                                "nothing leaves your computer.")
                                 .arg(m_notifier.folderDisplayPath()));
}

// isHidden() tells whether the box itself was hidden, not whether the page is on screen, so the
// row is returned even before the window is shown.
SettingsRow* DownloadNotificationSettingsRows::folderRow() const
{
    return m_folderRows->isHidden() ? nullptr : m_folderRow;
}

SettingsRow* DownloadNotificationSettingsRows::missingFolderRow() const
{
    return m_missingRows->isHidden() ? nullptr : m_missingRow;
}

void DownloadNotificationSettingsRows::chooseFolder()
{
    // A cancelled dialog gives nullopt and leaves the notifier as it was. The dialog starts in the
    // folder now in effect.
    if (const auto folder = m_chooseFolder(this, m_notifier.effectiveFolder()))
        m_notifier.folderChosen(*folder);
}

void DownloadNotificationSettingsRows::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The folder may have become readable while the page was away.
    m_notifier.retryIfBlocked();
}

} // namespace lumrik
