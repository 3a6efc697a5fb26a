#pragma once

#include "platform/Observation.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QVBoxLayout;

namespace lumrik {

class DownloadNotifier;
class PermissionGatedSwitch;
class SettingsRow;

// The Notifications page's rows of the download banners: the switch (gated by the user's consent to the
// folder being read), the watched folder with "Use Downloads" and "Change…", and "Folder not found" while
// the folder is missing. Everything follows the notifier; the rows keep no state of their own.
class DownloadNotificationSettingsRows : public QWidget {
    Q_OBJECT
public:
    // chooseFolder asks the user for a folder (a folder dialog in the program, a fake in tests).
    using FolderChooser = std::function<std::optional<QString>(QWidget* parent, const QString& start)>;

    explicit DownloadNotificationSettingsRows(DownloadNotifier& notifier, FolderChooser chooseFolder = {},
                                              QWidget* parent = nullptr);
    ~DownloadNotificationSettingsRows() override;

    PermissionGatedSwitch* gatedSwitch() const { return m_switch; }
    // The folder row and the missing-folder row while shown, else null.
    SettingsRow* folderRow() const;
    SettingsRow* missingFolderRow() const;
    QPushButton* useDownloadsButton() const { return m_useDownloads; }
    QPushButton* changeButton() const { return m_change; }

    // Asks for another folder and watches it.
    void chooseFolder();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void update();

    DownloadNotifier& m_notifier;
    FolderChooser m_chooseFolder;
    PermissionGatedSwitch* m_switch = nullptr;
    QWidget* m_folderRows = nullptr;
    SettingsRow* m_folderRow = nullptr;
    QWidget* m_missingRows = nullptr;
    SettingsRow* m_missingRow = nullptr;
    QPushButton* m_useDownloads = nullptr;
    QPushButton* m_change = nullptr;
    Observer m_observer;
};

} // namespace lumrik
