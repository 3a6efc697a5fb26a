#pragma once

#include "app/GlobalHotkey.h"
#include "platform/Observation.h"
#include "platform/linux/StatusNotifierItem.h"
#include "platform/ui/DBusMenuExporter.h"
#include "settings/NotchScreen.h"

#include <QDBusConnection>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSystemTrayIcon>

#include <functional>
#include <optional>

namespace lumrik {

class DesktopShortcut;
class KeepAwakeController;

class HotKeys;
class SettingsManager;

// The program's status-bar item (a tray icon) with its menu, and the system-wide shortcut that opens or
// closes the notch of the display under the pointer. Follows the menu-bar icon and shortcut settings.
// Where a StatusNotifierWatcher runs, the icon is a StatusNotifierItem of our own with a symbolic icon the
// panel draws in its own colour, and its menu is exported over D-Bus; else (and whenever the watcher goes)
// it is a QSystemTrayIcon, drawn black or white after the panel behind it.
class AppShell : public QObject {
    Q_OBJECT
public:
    // What the shell reads and calls; the program's own uses the shared services.
    struct Services {
        SettingsManager& settings;
        HotKeys& hotKeys;
        // The application's displays, and the pointer in global coordinates.
        std::function<QList<NotchScreen>()> screens;
        std::function<QPoint()> pointer;
        // Whether any display's notch is open.
        std::function<bool()> anyNotchOpen;
        // Whether updates are on in this build, and a check the user asked for.
        std::function<bool()> updatesAreOn;
        std::function<void()> checkForUpdates;
        std::function<void()> showShareCard;
        std::function<void()> presentFeedback;
        // Whether this build has a site to send feedback to (without one the entry is not offered).
        std::function<bool()> feedbackIsOn;
        // The keep-awake controller the menu's Keep Awake entry drives.
        KeepAwakeController& keepAwake;
        // Asks the application to quit (the termination steps run on the way out).
        std::function<void()> terminate;
        // The session bus the StatusNotifierItem is offered on; none keeps to the QSystemTrayIcon.
        std::optional<QDBusConnection> statusNotifierBus;
        // The folder the symbolic icon is written to (as an icon theme base).
        QString statusIconFolder;
    };

    explicit AppShell(Services services, QObject* parent = nullptr);
    ~AppShell() override;
    static AppShell& shared();
    static Services sharedServices();

    // Follows every assignment of its settings and observes "GlobalShortcutPressed", then applies the
    // settings; once.
    void install();
    bool isInstalled() const { return m_installed; }
    // Makes the status item and the hot key match the settings.
    void applySettings();
    // The desktop's own hold of the shortcut in a Wayland session (none in an X11 session): it holds the
    // shortcut (on GNOME only once the user agreed), and while it does the X11 grab is let go, so one press
    // never toggles twice. Set before install.
    void setDesktopShortcut(DesktopShortcut* shortcut);
    DesktopShortcut* desktopShortcut() const { return m_desktopShortcut; }

    // The screen ID of the notch display under the pointer: the first shown display whose frame holds
    // the pointer, else the first shown display; nothing when no display gets a notch.
    std::optional<QString> pointerScreenID() const;

Q_SIGNALS:
    // The notch of the display under the pointer (every notch when none is known) is to open or close;
    // withKeyboard: the shortcut asked, and the opened notch takes the keyboard.
    void toggleNotchRequested(const std::optional<QString>& display, bool withKeyboard);
    // The menu's Welcome Tour entry: the first-run window is to show again.
    void onboardingRequested();

public:
    static std::optional<QString> pointerScreenID(const QList<NotchScreen>& notchScreens, QPointF pointer);
    // The status item's frame on screen, when the tray host tells it.
    std::optional<QRect> statusItemFrame() const;

    // The tray icon while the QSystemTrayIcon shows it (none while a StatusNotifier host does).
    QSystemTrayIcon* statusItem() const { return m_statusItem; }
    // The StatusNotifierItem while one is offered, and whether a host took it.
    StatusNotifierItem* notifierItem() const { return m_notifierItem; }
    bool showsOnNotifierHost() const;
    QMenu* statusMenu() const { return m_menu; }
    const GlobalHotkey& hotkey() const { return m_hotkey; }
    bool shortcutRegistrationFailed() const { return m_shortcutRegistrationFailed; }

    // Rebuilds the status menu from scratch; runs each time the menu is about to open.
    void menuNeedsUpdate(QMenu* menu);
    // The key shown on the open/close item: the shortcut's one-character label (lower case) with its
    // modifiers, only while the shortcut is on; a word label ("Space") or no modifier gives none.
    static std::optional<QKeySequence> toggleKeyEquivalent(bool shortcutEnabled,
                                                           const ShortcutSpec& shortcut);

    // The notch under the pointer opens or closes as the shortcut does it, the opened notch taking the
    // keyboard (lumrik --toggle-notch, which a desktop's own shortcut runs where no grab sees the keys).
    void toggleFromShortcut();
    // The menu's actions.
    void toggleFromMenu();
    void openSettings();
    void openAlerts();
    void shareNotch();
    void sendFeedback();
    void checkForUpdates();
    void openWelcome();
    void quit();

private:
    void toggleNotch(bool withKeyboard);
    void createStatusItem();
    void removeStatusItem();
    void offerNotifierItem();
    void showTrayIcon();
    void removeTrayIcon();
    void popUpMenu(QPoint at);
    QMenu* makeKeepAwakeMenu(QMenu* parent);
    // Draws the status icon black or white, whichever stands out from the panel behind it (read from the
    // screen where a tray embeds the icon as a window); false while the icon has no place on screen yet.
    bool followPanelColour();
    void followPanelColourSoon(int attemptsLeft);
    // Starts the looks at the panel afresh (a few, until it reads the same three times).
    void lookAtPanelAgain();

    Services m_services;
    QPointer<QSystemTrayIcon> m_statusItem;
    QPointer<QMenu> m_menu;
    QPointer<StatusNotifierItem> m_notifierItem;
    QPointer<DBusMenuExporter> m_menuExporter;
    std::optional<QColor> m_panelColour;
    std::optional<QColor> m_seenPanel;
    int m_samePanelReads = 0;
    int m_panelLooks = 0; // which run of looks is current
    quint64 m_iconWindow = 0;
    bool m_followsTray = false;
    void applyGrab();

    GlobalHotkey m_hotkey;
    DesktopShortcut* m_desktopShortcut = nullptr;
    bool m_installed = false;
    bool m_shortcutRegistrationFailed = false;
    Observer m_settingsFollower;
    // The menu's Open Notch / Close Notch entry follows the notches while the menu lives: a StatusNotifier
    // host that never announces an opening reads the entry as it was last set.
    QPointer<QAction> m_toggleAction;
    Observer m_notchFollower;
    QString toggleText() const;
};

} // namespace lumrik
