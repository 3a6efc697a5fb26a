/*
 * Builds a settings form that keeps no copy of its values: the controls write into UserDefaults
 * and read back from it. A change to a key under "calendar." bumps m_revision, which the pickers,
 * the toggles and the folder rebuild read, so one counter refreshes them together. Adding or
 * removing a folder stores the new list first and then calls updateAccess on the service, whose
 * access the observer also reads. The folder group is thrown away and made anew on such a change,
 * while the other groups are built once, and much of the code here keeps the keyboard in a
 * sensible place across that swap.
 */
#include "calendar/ui/CalendarSettingsContent.h"

#include "calendar/CalendarMeetingLink.h"
#include "calendar/CalendarMeetingReminder.h"
#include "calendar/CalendarNewEvent.h"
#include "calendar/CalendarService.h"
#include "calendar/store/CalendarStore.h"
#include "platform/UserDefaults.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsTextField.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace lumrik {

namespace {

// These keys share the "calendar." prefix, which the changed handler filters on. A key without it
// would be stored, but the form would not refresh when it changes.
const auto kFoldersKey = QStringLiteral("calendar.folders");
const auto kAddressesKey = QStringLiteral("calendar.ownAddresses");
const auto kCollectionKey = QStringLiteral("calendar.defaultCollection");
const auto kRangeKey = QStringLiteral("calendar.range");
const auto kRemindersKey = QStringLiteral("calendar.meetingReminders");
const auto kAppsKey = QStringLiteral("calendar.openMeetingsInApps");

constexpr QColor kOrange{255, 159, 10};
constexpr QColor kTeal{64, 200, 224};
constexpr QColor kRed{255, 69, 58};
constexpr QColor kGreen{48, 209, 88};
constexpr QColor kBlue{10, 132, 255};
constexpr QColor kIndigo{94, 92, 230};
constexpr int kInset = 56;

// The count matters only for Granted, where it replaces %n: 2 gives "Reading 2 folder(s)" when no
// translation is loaded. rebuildFolders passes the number of chosen folders.
QString accessSubtitle(CalendarAccess access, int folders)
{
    switch (access) {
    case CalendarAccess::NotDetermined:
        return QCoreApplication::translate(
            "CalendarSettings",
            "Choose the folders your calendars sync to, to show your events in the notch");
    case CalendarAccess::Denied:
        return QCoreApplication::translate("CalendarSettings", "None of the chosen folders can be read");
    case CalendarAccess::Granted:
        return QCoreApplication::translate("CalendarSettings", "Reading %n folder(s)", nullptr, folders);
    case CalendarAccess::Unavailable:
        return {};
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new access state is left out.
    return {};
}

// The folder dialog. Its path field completes what is typed with a list of folders, and Return there
// accepts the dialog while the list is still open: the list, closed only with the dialog, would keep the
// settings window from taking the keyboard back from the desktop (it reads as inactive, Tab does nothing).
// The list is closed before the dialog goes.
class FolderChooser final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Accepting and cancelling both end in done, so one override covers both ways out of the
    // dialog.
    void done(int result) override
    {
        // Popups can be stacked, and closing the top one makes the next one active, hence a loop.
        // A popup may also refuse to close and be returned again, so the limit of 8 keeps the
        // dialog from hanging here.
        for (int open = 0; open < 8; ++open) {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                break;
            popup->close();
        }
        QFileDialog::done(result);
    }
};

// Name of the dynamic property that holds the folder's path on the button of its row. Add Folder…
// does not carry it, which is how folderButtons tells the row buttons from it.
const char* const kFolderPath = "lumrikCalendarFolder";

// A control the keyboard can go to now.
bool takesKeyboard(const QWidget* control)
{
    // isEnabled also takes the parents into account, so a control inside a disabled section is
    // refused, whereas isHidden looks at the control's own state. The mask asks for the Tab bit:
    // StrongFocus (11) has it, ClickFocus (2) does not. Null is accepted and answers false.
    return control && control->isEnabled() && !control->isHidden() && (control->focusPolicy() & Qt::TabFocus);
}

} // namespace

// The folder group is not built here: rebuildFolders makes it and puts it at the top of the
// layout. That method also needs m_collection and the layout, so the observer is started last.
CalendarSettingsContent::CalendarSettingsContent(CalendarService& calendar, UserDefaults& defaults,
                                                 std::function<std::optional<QString>()> chooseFolder,
                                                 QWidget* parent)
    : QWidget(parent), m_calendar(calendar), m_defaults(defaults), m_chooseFolder(std::move(chooseFolder))
{
    setObjectName(QStringLiteral("CalendarSettingsContent"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    auto* events = new SettingsGroup(
        QCoreApplication::translate("CalendarSettings", "New Events and Invitations"),
        QCoreApplication::translate("CalendarSettings",
                                    "Invitations that one of your addresses declined are hidden."),
        this);
    // The getter reads m_revision for the dependency, not for its number. The options are filled
    // in by rebuildFolders, since they depend on the chosen folders.
    m_collection = new SettingsMenuPicker(
        QCoreApplication::translate("CalendarSettings", "Add new events to"),
        [this] {
            (void)m_revision.get();
            // A missing key reads as an empty string, which is also the data of the "First
            // writable calendar" option, so an untouched setting selects that one.
            return QVariant(m_defaults.string(kCollectionKey).value_or(QString()));
        },
        [this](const QVariant& value) { m_defaults.set(kCollectionKey, value.toString()); });
    m_collection->setObjectName(QStringLiteral("calendarCollection"));
    events->addRow(new SettingsRow(
        QStringLiteral("calendar.badge.plus"), kIndigo,
        QCoreApplication::translate("CalendarSettings", "Add new events to"),
        QCoreApplication::translate("CalendarSettings", "The calendar the notch's composer writes into"),
        m_collection));
    events->addRow(new SettingsDivider(kInset));
    m_addresses =
        new SettingsTextField(QCoreApplication::translate("CalendarSettings", "Your addresses"),
                              QCoreApplication::translate("CalendarSettings", "you@example.com, …"), false,
                              false, [this](const QString& text) {
                                  // Splitting drops empty parts, and the trim drops those made of
                                  // spaces: "a, ,b," gives "a", " " and "b", and stores a and b.
                                  // An emptied field stores an empty list. Duplicates are kept as
                                  // typed.
                                  QStringList addresses;
                                  for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
                                      if (const QString trimmed = part.trimmed(); !trimmed.isEmpty())
                                          addresses.append(trimmed);
                                  m_defaults.set(kAddressesKey, addresses);
                              });
    m_addresses->setObjectName(QStringLiteral("calendarAddresses"));
    // The field is filled once, here. Neither the revision nor rebuildFolders touches it, so
    // saving an edit does not rewrite the text under the cursor.
    m_addresses->showValue(
        m_defaults.stringArray(kAddressesKey).value_or(QStringList{}).join(QStringLiteral(", ")));
    events->addRow(new SettingsRow(
        QStringLiteral("person.crop.circle"), kBlue,
        QCoreApplication::translate("CalendarSettings", "Your addresses"),
        QCoreApplication::translate("CalendarSettings",
                                    "Mail addresses that invitations are sent to, separated by commas"),
        m_addresses));
    layout->addWidget(events);

    auto* notch = new SettingsGroup(
        QCoreApplication::translate("CalendarSettings", "Notch"),
        QCoreApplication::translate("CalendarSettings",
                                    "Events come from every chosen folder. Declined invitations are hidden."),
        this);
    // The stored string goes through the enum and back, so a missing or unknown value comes out as
    // the raw value of Today, which is one of the options, rather than as text that matches none.
    auto* range = new SettingsMenuPicker(
        QCoreApplication::translate("CalendarSettings", "Show events for"),
        [this] {
            (void)m_revision.get();
            return QVariant(CalendarRanges::rawValue(
                CalendarRanges::fromRawValue(m_defaults.string(kRangeKey).value_or(QString()))
                    .value_or(CalendarRange::Today)));
        },
        [this](const QVariant& value) { m_defaults.set(kRangeKey, value.toString()); });
    range->setObjectName(QStringLiteral("calendarRange"));
    // The option data is the raw value, the same form the getter returns and the setter stores.
    // All three have to agree for the selection to be found.
    for (CalendarRange option : {CalendarRange::Today, CalendarRange::TodayAndTomorrow})
        range->addOption(CalendarRanges::title(option), CalendarRanges::rawValue(option));
    notch->addRow(new SettingsRow(
        QStringLiteral("calendar.day.timeline.left"), kTeal,
        QCoreApplication::translate("CalendarSettings", "Show events for"),
        QCoreApplication::translate("CalendarSettings", "Tomorrow’s events appear under today’s"), range));
    layout->addWidget(notch);

    auto* meetings = new SettingsGroup(
        QCoreApplication::translate("CalendarSettings", "Meetings"),
        QCoreApplication::translate(
            "CalendarSettings",
            "Zoom, Microsoft Teams and Webex open in their apps when installed, otherwise in your browser. "
            "Google Meet always opens in the browser."),
        this);
    // Makes the getter and setter of one on/off setting. The key is captured by value because the
    // closures live on in the row after the constructor returns. A missing key reads as true, so
    // both toggles start on.
    const auto boolSetting = [this](const QString& key) {
        return std::pair<std::function<bool()>, std::function<void(bool)>>{
            [this, key] {
                (void)m_revision.get();
                return m_defaults.boolValue(key).value_or(true);
            },
            [this, key](bool on) { m_defaults.set(key, on); }};
    };
    auto [remindOn, setRemind] = boolSetting(kRemindersKey);
    meetings->addRow(new SettingsToggleRow(
        QStringLiteral("bell.badge.fill"), kRed,
        QCoreApplication::translate("CalendarSettings", "Meeting reminders"),
        QCoreApplication::translate(
            "CalendarSettings",
            "A banner under the notch 5 minutes before a video call, and as it starts, with a Join button"),
        remindOn, setRemind));
    meetings->addRow(new SettingsDivider(kInset));
    auto [appsOn, setApps] = boolSetting(kAppsKey);
    meetings->addRow(new SettingsToggleRow(
        QStringLiteral("video.fill"), kGreen,
        QCoreApplication::translate("CalendarSettings", "Open meetings in their apps"),
        QCoreApplication::translate("CalendarSettings", "Join opens the meeting app instead of the browser"),
        appsOn, setApps));
    layout->addWidget(meetings);

    auto* accounts = new SettingsGroup(
        QCoreApplication::translate("CalendarSettings", "Getting the most out of it"),
        QCoreApplication::translate("CalendarSettings",
                                    "Lumrik reads calendar folders on this computer, so any "
                                    "account synced into one shows up: Google, "
                                    "Microsoft Exchange and Outlook.com, iCloud, Yahoo, Nextcloud "
                                    "and other CalDAV servers, and subscribed "
                                    "calendars. Set up vdirsyncer (or another CalDAV sync tool) to "
                                    "sync an account into a folder, then add "
                                    "that folder above."),
        this);
    // The rows of this group are given no control: they only inform, and no setting stands behind
    // them.
    accounts->addRow(new SettingsRow(
        QStringLiteral("person.crop.circle.badge.plus"), kBlue,
        QCoreApplication::translate("CalendarSettings", "Connect your accounts"),
        QCoreApplication::translate("CalendarSettings",
                                    "Sync Google, Outlook or other accounts into a calendar folder"),
        nullptr));
    accounts->addRow(new SettingsDivider(kInset));
    accounts->addRow(new SettingsRow(
        QStringLiteral("video.badge.checkmark"), kGreen,
        QCoreApplication::translate("CalendarSettings", "Supported meeting links"),
        QCoreApplication::translate("CalendarSettings",
                                    "Zoom, Google Meet, Microsoft Teams, Webex and FaceTime, found in an "
                                    "event’s link, location or notes"),
        nullptr));
    layout->addWidget(accounts);
    // Takes up the spare height, so the groups stay together at the top.
    layout->addStretch(1);

    // The counter's value has no meaning beyond being different from the last: a change to
    // "calendar.range" takes it from 4 to 5, and a key outside the prefix leaves it alone. As the
    // observer below reads the same counter, changing any calendar setting also rebuilds the
    // folder group, not just a change of folders.
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key.startsWith(QLatin1String("calendar.")))
            m_revision.set(m_revision.peek() + 1);
    });
    // The section goes out of use under the keyboard (its last folder removed, the module asks for one
    // again): Qt takes the keyboard from it, and it goes to the control before the section rather than
    // nowhere.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        // Only a loss of focus to nowhere, from a control inside this section, while the section
        // is disabled, goes further. The last test matters because focus also goes to null when
        // the whole window is left, and then the section is still enabled and must keep its place.
        if (to || !from || !isAncestorOf(from) || isEnabled())
            return;
        // The check runs again once control is back in the event loop: by then the section may be
        // enabled again or another control may have the keyboard, and it must not be taken away.
        // With this as context, the timer is dropped if the section is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (!isEnabled() && !window()->focusWidget())
                placeKeyboard(m_controlBefore);
        });
    });
    // The two reads name what the folder group depends on: the calendar defaults and the service's
    // access. m_observer is declared last in the class, so it is destroyed first, while the
    // members its closure uses still exist.
    m_observer.follow([this] {
        (void)m_revision.get();
        (void)m_calendar.access();
        rebuildFolders();
    });
}

// The closure captures this before construction has finished. That holds because the other
// constructor only stores it, and it is first called from chooseFolder.
CalendarSettingsContent::CalendarSettingsContent(CalendarService& calendar, UserDefaults& defaults,
                                                 QWidget* parent)
    : CalendarSettingsContent(
          calendar, defaults,
          [this]() -> std::optional<QString> {
              FolderChooser dialog(
                  this, QCoreApplication::translate("CalendarSettings", "Choose a Calendar Folder"));
              setUpChooser(dialog);
              // Cancelling, accepting with no selection and an empty path all come back as
              // nullopt, so chooseFolder has a single case for "no folder".
              if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                  return std::nullopt;
              const QString folder = dialog.selectedFiles().constFirst();
              return folder.isEmpty() ? std::nullopt : std::optional(folder);
          },
          parent)
{}

// The order counts, as chooserStart takes the first entry. The disk is looked at on each call, so
// a folder created later turns up at the next rebuild. Paths are cleaned to be comparable with the
// stored ones, but cleaning works on the text alone: two links to one folder count as two.
QStringList CalendarSettingsContent::offeredFolders()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QStringList offered;
    for (const QString& path :
         {data + QStringLiteral("/calendars"), data + QStringLiteral("/khal/calendars"),
          data + QStringLiteral("/vdirsyncer/calendars"), QDir::homePath() + QStringLiteral("/.calendars")})
        if (QFileInfo(path).isDir() && !offered.contains(QDir::cleanPath(path)))
            offered.append(QDir::cleanPath(path));
    return offered;
}

QString CalendarSettingsContent::chooserStart()
{
    const QStringList found = offeredFolders();
    return found.isEmpty() ? QDir::homePath() : found.constFirst();
}

// ShowDirsOnly takes effect only in Directory mode, so the mode is set along with it.
void CalendarSettingsContent::setUpChooser(QFileDialog& dialog)
{
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The calendar tools keep their folders under ~/.local/share: hidden folders are listed.
    dialog.setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot);
    dialog.setDirectory(chooserStart());
}

QStringList CalendarSettingsContent::chosenFolders() const
{
    // No stored list and an empty one are the same to the callers: no folder chosen.
    return m_defaults.stringArray(kFoldersKey).value_or(QStringList{});
}

void CalendarSettingsContent::addFolder(const QString& path)
{
    // Cleaning gives each folder one spelling: "/home/u/cal/" and "/home/u/./cal" both become
    // "/home/u/cal". The duplicate test here, the rows and removeFolder compare plain strings and
    // rely on it.
    const QString clean = QDir::cleanPath(path);
    QStringList folders = chosenFolders();
    if (folders.contains(clean))
        return;
    folders.append(clean);
    // Stored before updateAccess, so the new list is already in the defaults when the service
    // looks again. A folder already in the list returned earlier, with neither a write nor an
    // access check.
    m_defaults.set(kFoldersKey, folders);
    m_calendar.updateAccess();
}

// True means that a folder was picked, not that the list grew: picking one that is already chosen
// also returns true and can still move the keyboard to its row.
bool CalendarSettingsContent::chooseFolder()
{
    // Calling an empty std::function would throw, so a missing chooser counts as cancelled.
    if (!m_chooseFolder)
        return false;
    const auto folder = m_chooseFolder();
    if (!folder)
        return false;
    // addFolder stores the cleaned path, and the row's button carries that form. The lookup below
    // therefore cleans the path too: "/home/u/cal/" would find no row.
    addFolder(*folder);
    // The keyboard comes back from the chooser to the control that opened it (Add Folder…, made anew with
    // the folders); one that went with the folder chosen (the switch's Continue) hands it to the folder's
    // row. Set now, it is where the window puts the keyboard once the desktop hands it back.
    if (QWidget* holder = window()->focusWidget(); !holder || !isAncestorOf(holder) || !takesKeyboard(holder))
        placeKeyboard(folderButton(QDir::cleanPath(*folder)));
    return true;
}

// The path must be in its stored form, as the row buttons pass it. removeAll also drops repeated
// entries. A removed folder that is among the offered ones comes back as a row with Add.
void CalendarSettingsContent::removeFolder(const QString& path)
{
    QStringList folders = chosenFolders();
    folders.removeAll(path);
    m_defaults.set(kFoldersKey, folders);
    m_calendar.updateAccess();
}

void CalendarSettingsContent::setControlBefore(QWidget* control)
{
    // Held in a QPointer and not owned: if the control is destroyed, this reads as null and
    // placeKeyboard does nothing.
    m_controlBefore = control;
}

QList<QPushButton*> CalendarSettingsContent::folderButtons() const
{
    // Empty while no group exists. rebuildFolders uses a button's index in this list as its row
    // number, so the order must follow the rows.
    QList<QPushButton*> buttons;
    if (m_folders)
        for (QPushButton* button : m_folders->findChildren<QPushButton*>())
            if (!button->property(kFolderPath).toString().isEmpty())
                buttons.append(button);
    return buttons;
}

// Compares the exact stored spelling. An empty path finds nothing, because buttons without a path
// are left out of the list.
QPushButton* CalendarSettingsContent::folderButton(const QString& path) const
{
    for (QPushButton* button : folderButtons())
        if (button->property(kFolderPath).toString() == path)
            return button;
    return nullptr;
}

// A null or unusable control leaves the focus where it is, so callers can pass the result of
// folderButton unchecked.
void CalendarSettingsContent::placeKeyboard(QWidget* control)
{
    if (takesKeyboard(control))
        control->setFocus(Qt::TabFocusReason);
}

void CalendarSettingsContent::rebuildFolders()
{
    // The folder group is made anew: the access row, each chosen folder, each offered one not chosen yet.
    // The old one goes later, since a click on one of its buttons may be what changed the folders.
    // Where the keyboard is in the old group (the window's, also while the folder dialog over it has the
    // keyboard): Add Folder…, or the button of a folder's row.
    QWidget* holder = window()->focusWidget();
    // Taken before the swap, because folderButtons looks into whatever m_folders points to. On the
    // first run there is no old group, so nothing is moved. With the keyboard on Add Folder…, the
    // path stays empty and the row is -1.
    const bool keyboardHere = m_folders && holder && m_folders->isAncestorOf(holder);
    const QString keyboardFolder = keyboardHere ? holder->property(kFolderPath).toString() : QString();
    const int keyboardRow =
        keyboardFolder.isEmpty()
            ? -1
            : static_cast<int>(folderButtons().indexOf(qobject_cast<QPushButton*>(holder)));
    const CalendarAccess access = m_calendar.access();
    const QStringList chosen = chosenFolders();
    // The button stands out only while no folder has been chosen; after that it is one secondary
    // button among others.
    auto* choose = SettingsButtonStyle::make(QCoreApplication::translate("CalendarSettings", "Add Folder…"),
                                             access == CalendarAccess::NotDetermined
                                                 ? SettingsButtonStyle::Kind::Primary
                                                 : SettingsButtonStyle::Kind::Secondary);
    choose->setObjectName(QStringLiteral("calendarAddFolder"));
    choose->setVisible(access != CalendarAccess::Unavailable);
    connect(choose, &QPushButton::clicked, this, [this] { chooseFolder(); });
    auto* group = new SettingsGroup(
        QCoreApplication::translate("CalendarSettings", "Access"),
        QCoreApplication::translate("CalendarSettings",
                                    "Lumrik reads the .ics files in these folders (the vdir layout that "
                                    "vdirsyncer and khal use) to show your events in the notch. They are "
                                    "never sent anywhere."));
    // Replaced on each rebuild, so a pointer obtained from accessRow() must not be kept across a
    // change of folders or access.
    m_accessRow = new SettingsRow(QStringLiteral("calendar"), kOrange,
                                  QCoreApplication::translate("CalendarSettings", "Calendar folders"),
                                  accessSubtitle(access, static_cast<int>(chosen.size())), choose);
    group->addRow(m_accessRow);
    // Adds a divider and a row for one folder. For "/home/u/.calendars/work" the name is "work"
    // and the button reads as "Remove work" or "Add work". QFileInfo gives an empty name for a
    // path ending in a slash, one more reason for cleaned paths.
    auto folderRow = [this, group](const QString& path, bool isChosen) {
        const QString name = QFileInfo(path).fileName();
        auto* button =
            SettingsButtonStyle::make(isChosen ? QCoreApplication::translate("CalendarSettings", "Remove")
                                               : QCoreApplication::translate("CalendarSettings", "Add"),
                                      SettingsButtonStyle::Kind::Secondary);
        // Named after its folder, as a screen reader hears it among the others.
        button->setAccessibleName(isChosen
                                      ? QCoreApplication::translate("CalendarSettings", "Remove %1").arg(name)
                                      : QCoreApplication::translate("CalendarSettings", "Add %1").arg(name));
        button->setProperty(kFolderPath, path);
        // The path is copied into the closure, since the string it came from is gone long before a
        // click.
        connect(button, &QPushButton::clicked, this, [this, path, isChosen] {
            if (isChosen)
                removeFolder(path);
            else
                addFolder(path);
        });
        group->addRow(new SettingsDivider(kInset));
        group->addRow(new SettingsRow(
            QStringLiteral("folder"), isChosen ? kOrange : QColor(142, 142, 147), name,
            isChosen
                ? path
                : QCoreApplication::translate("CalendarSettings", "Found on this computer: %1").arg(path),
            button));
    };
    for (const QString& path : chosen)
        folderRow(path, true);
    // An offered folder that is already chosen has its Remove row above and gets no second one.
    // Both lists hold cleaned paths, so comparing the text is enough.
    for (const QString& path : offeredFolders())
        if (!chosen.contains(path))
            folderRow(path, false);
    // From here on folderButtons and folderButton see the new group; the old one is reachable only
    // through this local pointer.
    QWidget* old = std::exchange(m_folders, group);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, group);
    // A child added to a parent already on screen is not visible until shown. It is shown at once
    // because takesKeyboard refuses hidden controls, and the keyboard is placed just below.
    if (isVisible())
        group->show();
    // The keyboard stays in the group: on Add Folder…, on the folder's row where it still is, else on the row
    // that took its place, the one before it, or Add Folder….
    if (keyboardHere) {
        // With rows a, b, c, removing b (row 1) leaves a and c, and row 1 is now c. Removing c
        // (row 2) leaves two buttons, and min(2, 1) picks b. A folder that only turned from chosen
        // to offered is found by its path and keeps the keyboard.
        const QList<QPushButton*> buttons = folderButtons();
        QWidget* next = choose;
        if (QPushButton* same = folderButton(keyboardFolder))
            next = same;
        else if (keyboardRow >= 0 && !buttons.isEmpty())
            next = buttons.value(std::min(keyboardRow, static_cast<int>(buttons.size()) - 1));
        placeKeyboard(next);
    }
    // Hidden only after the keyboard has moved, as Qt would otherwise pick a new place for it when
    // the focused button disappears. Until the deferred delete, the clicked button and the path
    // inside its closure stay alive, and removeFolder may still be using that path.
    if (old) {
        old->hide();
        old->deleteLater();
    }

    // Read before the list is cleared, as the fallback for when no collection is stored.
    const QVariant selected = m_collection->selectedValue();
    // Emptying and refilling the list moves its current index. With signals blocked, these passing
    // states are not reported as a choice by the user.
    m_collection->blockSignals(true);
    m_collection->clear();
    m_collection->addOption(QCoreApplication::translate("CalendarSettings", "First writable calendar"),
                            QString());
    for (const QString& collection : CalendarStore::collections(chosen))
        m_collection->addOption(QFileInfo(collection).fileName(), collection);
    m_collection->blockSignals(false);
    // With the entries First writable calendar, work and home, a stored path of home gives index
    // 2. A collection whose folder is no longer chosen gives -1, which max turns into 0, the first
    // entry.
    const int index = m_collection->findData(m_defaults.string(kCollectionKey).value_or(selected.toString()));
    m_collection->setCurrentIndex(std::max(index, 0));
}

void CalendarSettingsContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Folders can vanish or change their permissions while the section is out of sight, so access
    // is checked again each time it is shown.
    m_calendar.updateAccess();
}

} // namespace lumrik
