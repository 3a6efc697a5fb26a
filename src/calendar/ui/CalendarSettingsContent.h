#pragma once

#include "platform/Observation.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QFileDialog;
class QPushButton;
class QVBoxLayout;

namespace lumrik {

class CalendarService;
class SettingsGroup;
class SettingsMenuPicker;
class SettingsRow;
class SettingsTextField;
class UserDefaults;

// The Calendar section of the settings window: the calendar folders Lumrik reads (khal and vdirsyncer
// folders found on this computer are offered), the user's own addresses, the collection new events go
// to, how much the notch shows, the meeting reminders, and how to get accounts into a folder.
class CalendarSettingsContent : public QWidget {
    Q_OBJECT
public:
    // chooseFolder asks the user for a folder (nothing when cancelled).
    CalendarSettingsContent(CalendarService& calendar, UserDefaults& defaults,
                            std::function<std::optional<QString>()> chooseFolder, QWidget* parent = nullptr);
    // Choosing folders with the desktop's folder dialog.
    CalendarSettingsContent(CalendarService& calendar, UserDefaults& defaults, QWidget* parent = nullptr);

    // Folders that calendar tools write by default and that exist here: khal's and vdirsyncer's.
    static QStringList offeredFolders();
    // Where the folder dialog opens: the first folder found here, else the home folder.
    static QString chooserStart();
    // The folder dialog: opened at chooserStart, hidden folders (~/.local) shown and reachable.
    static void setUpChooser(QFileDialog& dialog);
    QStringList chosenFolders() const;
    void addFolder(const QString& path);
    // Asks the user for a folder and adds it; false when cancelled. The keyboard comes back to Add Folder…,
    // or to the new folder's row when the control that asked has gone.
    bool chooseFolder();
    // Removes a chosen folder; the keyboard on its row goes on to the next folder's row, the one before, or
    // Add Folder… (to the module's switch before the section when none is left).
    void removeFolder(const QString& path);
    // The button of a folder's row (Remove, or Add for one found here), named after the folder ("Remove
    // personal"); none when the folder has no row.
    QPushButton* folderButton(const QString& path) const;
    // The control before the section (the module's switch) that takes the keyboard when the section goes
    // out of use under it.
    void setControlBefore(QWidget* control);

    SettingsRow* accessRow() const { return m_accessRow; }
    SettingsMenuPicker* collectionPicker() const { return m_collection; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildFolders();
    QList<QPushButton*> folderButtons() const;
    void placeKeyboard(QWidget* control);

    CalendarService& m_calendar;
    UserDefaults& m_defaults;
    std::function<std::optional<QString>()> m_chooseFolder;
    ObservationRegistrar m_registrar;
    Observed<int> m_revision{m_registrar, 0};
    SettingsRow* m_accessRow = nullptr;
    SettingsGroup* m_folders = nullptr;
    SettingsMenuPicker* m_collection = nullptr;
    SettingsTextField* m_addresses = nullptr;
    QPointer<QWidget> m_controlBefore;
    Observer m_observer;
};

} // namespace lumrik
