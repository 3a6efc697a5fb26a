/*
 * Shows the program's status icon and menu and keeps the open/close shortcut registered, both
 * following the settings. install() sets up the followers and makes the first pass of
 * applySettings(), which creates or removes the icon and then settles whether the desktop or the
 * program's own hot key holds the shortcut. The icon goes out as a StatusNotifierItem first and
 * falls back to a QSystemTrayIcon, with one QMenu behind both; a timed run of looks at the screen
 * recolours the tray icon. A shortcut press or a click on the toggle entry ends in toggleNotch(),
 * which only emits a signal naming the display, so the notches are opened elsewhere.
 */
#include "app/ui/AppShell.h"

#include "common/BrandAssets.h"
#include "common/SystemActivity.h"
#include "platform/AppPaths.h"
#include "platform/DesktopSettingsMonitor.h"
#include "platform/DesktopShortcut.h"
#include "platform/HotKeys.h"
#include "platform/InstalledIcons.h"
#include "platform/Log.h"
#include "platform/SharedInstance.h"
#include "platform/TrayHost.h"
#include "platform/linux/StatusNotifierItem.h"
#include "platform/ui/DBusMenuExporter.h"
#include "power/KeepAwakeController.h"
#include "power/ui/KeepAwakeMenu.h"
#include "remote/LumrikUpdater.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "share/ShareNotchController.h"
#include "support/CrashReporter.h"
#include "support/FeedbackController.h"

#include <QApplication>
#include <QCursor>
#include <QHash>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace lumrik {

namespace {

// Q_ASSERT checks this only in builds that keep assertions; elsewhere callers must keep to the
// rule themselves.
void assertMainThread()
{
    Q_ASSERT(QThread::currentThread() == qApp->thread());
}

} // namespace

// The hot key is built from m_services.hotKeys, so m_services has to stay declared before
// m_hotkey. The callback holds a QPointer, so a press arriving after the shell is gone does
// nothing. No icon is shown and no shortcut registered until install().
AppShell::AppShell(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_hotkey(
                                                            GlobalHotkey::kOpenNotch,
                                                            [shell = QPointer<AppShell>(this)] {
                                                                if (shell)
                                                                    shell->toggleNotch(true);
                                                            },
                                                            m_services.hotKeys)
{}

AppShell::~AppShell()
{
    // The menu has no QObject parent, so it would outlive the shell if it were not deleted here.
    removeStatusItem();
}

AppShell::Services AppShell::sharedServices()
{
    // The values are matched to the fields of Services by position, so a new field needs its value
    // at the same place. Quitting is queued: it runs from the event loop, once the menu action
    // that asked for it has returned.
    return Services{
        SettingsManager::shared(),
        HotKeys::shared(),
        &NotchScreen::current,
        [] { return QCursor::pos(); },
        [] { return !SystemActivity::shared().openNotches().isEmpty(); },
        [] { return LumrikUpdater::shared().updatesAreOn(); },
        [] { LumrikUpdater::shared().checkForUpdates(true); },
        [] { ShareNotchController::shared().show(); },
        [] { FeedbackController::shared().present(); },
        [] { return CrashReporter::shared().hasSite(); },
        KeepAwakeController::shared(),
        [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); },
        QDBusConnection::sessionBus(),
        AppPaths::bundleCachePath(QStringLiteral("status-icon")),
    };
}

AppShell& AppShell::shared()
{
    return sharedInstance<AppShell>([] { return new AppShell(sharedServices()); }, InstanceOwner::Tier::View);
}

void AppShell::install()
{
    assertMainThread();
    if (m_installed)
        return;
    m_installed = true;
    // Every assignment counts, an unchanged one too: assigning the same shortcut tries it again.
    m_settingsFollower.followChanges(
        [this] {
            // These reads tell the follower what to watch. A setting that applySettings() comes to
            // depend on has to be read here too, or its changes go unnoticed.
            const SettingsManager& settings = m_services.settings;
            settings.menuBarIconEnabled.trackAssignments();
            settings.globalShortcutEnabled.trackAssignments();
            settings.globalShortcut.trackAssignments();
            (void)settings.desktopShortcutAdded();
        },
        [this] { applySettings(); });
    // The answer is thrown away; the call is made for what it reads, which is what the follower
    // then watches. The entry's pointer turns null when the menu is cleared or deleted, hence the
    // check.
    m_notchFollower.followChanges([this] { m_services.anyNotchOpen(); },
                                  [this] {
                                      if (m_toggleAction)
                                          m_toggleAction->setText(toggleText());
                                  });
    // The followers act on changes, so the settings as they stand now are applied by hand.
    applySettings();
}

QString AppShell::toggleText() const
{
    return m_services.anyNotchOpen() ? tr("Close Notch") : tr("Open Notch");
}

// Can be run again at any time after install(): the status item is touched only when the setting
// and the existence of the menu disagree, while the shortcut is asked for anew on each run.
void AppShell::applySettings()
{
    assertMainThread();
    SettingsManager& settings = m_services.settings;
    // The menu stands for the status item, whichever host shows it.
    if (settings.menuBarIconEnabled() && !m_menu)
        createStatusItem();
    else if (!settings.menuBarIconEnabled() && m_menu)
        removeStatusItem();

    if (m_desktopShortcut) {
        const ShortcutSpec shortcut = settings.globalShortcut();
        // Ways other than the GNOME keybinding count as agreed to. With the GNOME keybinding and
        // desktopShortcutAdded() false, the shortcut is let go even though it is enabled, and the
        // program's own grab is tried instead.
        const bool asked = m_desktopShortcut->way() != DesktopShortcut::Way::GnomeKeybinding ||
                           settings.desktopShortcutAdded();
        if (settings.globalShortcutEnabled() && asked)
            m_desktopShortcut->hold(static_cast<int>(shortcut.keyCode), shortcut.modifiers);
        else
            m_desktopShortcut->letGo();
    }
    // Comes after the hold or release above because it reads the resulting status. A status that
    // settles later arrives through statusChanged, which runs this step again.
    applyGrab();
}

// Registers the program's own grab only while the shortcut is enabled and the desktop does not
// hold it; otherwise it registers no shortcut, which drops an earlier grab. The failure flag takes
// the outcome of whichever call was made, so it is refreshed on each run.
void AppShell::applyGrab()
{
    const SettingsManager& settings = m_services.settings;
    const bool desktopHolds =
        m_desktopShortcut && m_desktopShortcut->status() == DesktopShortcut::Status::Held;
    const bool registered = settings.globalShortcutEnabled() && !desktopHolds
                                ? m_hotkey.registerShortcut(settings.globalShortcut())
                                : m_hotkey.registerShortcut(std::nullopt);
    m_shortcutRegistrationFailed = !registered;
}

// The shell keeps a plain pointer and does not own the object, which must stay alive as long as
// the shell uses it. Null is accepted and means no desktop hold. Earlier connections are not
// undone, so this is meant to be called once.
void AppShell::setDesktopShortcut(DesktopShortcut* shortcut)
{
    Q_ASSERT(!m_installed);
    m_desktopShortcut = shortcut;
    if (!shortcut)
        return;
    connect(shortcut, &DesktopShortcut::pressed, this, [this] { toggleNotch(true); });
    connect(shortcut, &DesktopShortcut::statusChanged, this, [this] {
        // Before install() the settings have not been applied, so a status change must not
        // register a grab yet.
        if (m_installed)
            applyGrab();
    });
}

void AppShell::createStatusItem()
{
    // The entries are added each time the menu is about to open.
    auto* menu = new QMenu;
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { menuNeedsUpdate(menu); });
    // Set before either way of showing the icon is tried: showTrayIcon() gives up without a menu,
    // and offerNotifierItem() passes it to the exporter.
    m_menu = menu;
    if (m_services.statusNotifierBus && m_services.statusNotifierBus->isConnected())
        offerNotifierItem();
    else
        showTrayIcon();
}

void AppShell::offerNotifierItem()
{
    // The installed program's symbolic icon from the desktop's theme; else a copy of our own as a theme in
    // the cache folder.
    const QString installedName =
        QString::fromLatin1(AppPaths::kBundleIdentifier) + QStringLiteral("-symbolic");
    const bool installed = InstalledIcons::hasIcon(installedName);
    const QString iconName = installed ? installedName : QStringLiteral("lumrik-status-symbolic");
    const QString themePath = installed ? QString() : m_services.statusIconFolder;
    // Without an installed icon the host needs a file to find by name. If the copy cannot be
    // written, the tray icon takes over, since it needs no icon theme.
    if (!installed &&
        StatusNotifierItem::installThemeIcon(themePath, iconName, BrandAssets::menuBarSymbolicIcon())
            .isEmpty()) {
        showTrayIcon();
        return;
    }
    // Hosts that ignore icon names draw these, in the grey that stands out from any panel.
    const QIcon drawn = BrandAssets::menuBarIcon();
    // Asks for 18 by 15 pixels at ratio 1 and 36 by 30 at ratio 2, so denser panels have a sharper
    // image to draw.
    QList<QImage> pixmaps;
    for (const qreal ratio : {1.0, 2.0})
        pixmaps << drawn.pixmap(QSize(18, 15), ratio).toImage();
    const QString menuPath = QStringLiteral("/MenuBar");
    const QDBusConnection& bus = *m_services.statusNotifierBus;
    m_menuExporter = new DBusMenuExporter(bus, menuPath, m_menu, this);
    m_notifierItem = new StatusNotifierItem(
        bus, {QStringLiteral("lumrik"), tr("Lumrik"), iconName, themePath, pixmaps, tr("Lumrik")}, menuPath,
        this);
    // The signals are connected before start(), so none sent while starting is missed.
    // Registration and loss may alternate: each registration removes the tray icon, and each loss
    // brings it back.
    connect(m_notifierItem, &StatusNotifierItem::registered, this, [this] {
        removeTrayIcon();
        // Hosts that never announce an opening still find the entries.
        if (m_menu)
            menuNeedsUpdate(m_menu);
        qCDebug(log::app).noquote() << "Status icon shown by a StatusNotifier host as"
                                    << m_notifierItem->serviceName();
    });
    connect(m_notifierItem, &StatusNotifierItem::unavailable, this, &AppShell::showTrayIcon);
    connect(m_notifierItem, &StatusNotifierItem::activateRequested, this, &AppShell::popUpMenu);
    connect(m_notifierItem, &StatusNotifierItem::contextMenuRequested, this, &AppShell::popUpMenu);
    m_notifierItem->start();
}

bool AppShell::showsOnNotifierHost() const
{
    return m_notifierItem && m_notifierItem->isRegistered();
}

// QPoint::isNull() is true for (0, 0), so a host that reports no position, or exactly that corner,
// gets the menu at the pointer.
void AppShell::popUpMenu(QPoint at)
{
    if (m_menu)
        m_menu->popup(at.isNull() ? m_services.pointer() : at);
}

void AppShell::showTrayIcon()
{
    // The notifier item may report itself unavailable more than once, or after the icon was
    // switched off; neither may add an icon.
    if (m_statusItem || !m_menu)
        return;
    auto* item = new QSystemTrayIcon(BrandAssets::menuBarIcon(), this);
    item->setToolTip(tr("Lumrik"));
    // QSystemTrayIcon does not take ownership of the menu, so removing the icon leaves the menu
    // for a notifier host to use.
    item->setContextMenu(m_menu);
    // A left click opens the same menu.
    connect(item, &QSystemTrayIcon::activated, this, [item](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && item->contextMenu())
            item->contextMenu()->popup(item->geometry().bottomLeft());
    });
    m_statusItem = item;
    // The new icon starts in the default colour. If the colour of the last panel were kept, the
    // first look at an unchanged panel would find nothing to do and the icon would never be
    // redrawn.
    m_panelColour.reset();
    item->show();
    // The panel behind the icon is looked at again whenever it may have changed: another tray took the
    // icon (or the tray restarted), the tray repainted around it, the desktop's colour scheme turned.
    if (!m_followsTray) {
        // These connections last as long as the shell, so the flag keeps a second tray icon from
        // doubling them. While no tray icon is shown, lookAtPanelAgain() returns at once.
        m_followsTray = true;
        connect(&TrayHost::shared(), &TrayHost::changed, this, &AppShell::lookAtPanelAgain);
        connect(&DesktopSettingsMonitor::shared(), &DesktopSettingsMonitor::colorSchemeChanged, this,
                &AppShell::lookAtPanelAgain);
    }
    lookAtPanelAgain();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qCInfo(log::app) << "No system tray on this desktop yet; the status icon appears when one starts";
}

void AppShell::removeTrayIcon()
{
    if (!m_statusItem)
        return;
    m_statusItem->hide();
    delete m_statusItem;
    // Forgetting the window makes the next tray icon search for its own; a look still waiting on
    // its timer finds no icon and ends.
    m_iconWindow = 0;
    TrayHost::shared().watchIcon(0);
}

void AppShell::lookAtPanelAgain()
{
    if (!m_statusItem)
        return;
    // The search runs again on later calls until a window is found, as the icon may not have one
    // yet.
    if (m_iconWindow == 0) {
        // The tray embeds the icon's own window; its exposures tell when the tray repainted around it.
        const auto widgets = QApplication::topLevelWidgets();
        // QSystemTrayIconSys is Qt's internal widget for an embedded tray icon, so it can only be
        // recognised by its class name. internalWinId() is used because winId() would create a
        // native window where there is none.
        for (QWidget* widget : widgets)
            if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0 &&
                widget->internalWinId()) {
                m_iconWindow = widget->internalWinId();
                TrayHost::shared().watchIcon(m_iconWindow);
            }
    }
    // A fresh run of looks; one still under way ends.
    ++m_panelLooks;
    // Both are cleared so that the new run needs fresh agreement and does not build on readings of
    // the earlier panel.
    m_seenPanel.reset();
    m_samePanelReads = 0;
    followPanelColourSoon(10);
}

// Looks at once and then every 500 ms. Starting from 10 that makes at most ten looks, the last
// after 4.5 seconds. On a steady panel of a new colour, look 1 notes it, look 2 accepts it and
// sets the count to 0, and looks 3 to 5 raise it to 3 and stop the run.
void AppShell::followPanelColourSoon(int attemptsLeft)
{
    // The tray places the icon and paints its panel a moment after the icon shows: a few looks at start,
    // until the panel has read the same three times, then none.
    if (attemptsLeft <= 0) {
        qCDebug(log::app) << "Status icon: no more looks at the panel until it changes";
        return;
    }
    const std::optional<QColor> before = m_panelColour;
    // The order of the conditions matters: the count rises only when the look succeeded and the
    // colour did not change. A failed look neither raises nor resets it.
    if (followPanelColour() && m_panelColour == before && ++m_samePanelReads >= 3) {
        qCDebug(log::app) << "Status icon: no more looks at the panel until it changes";
        return;
    }
    if (m_panelColour != before)
        m_samePanelReads = 0;
    // The run number is captured so that a look belonging to an older run stops here; otherwise
    // two chains of timers would go on side by side.
    QTimer::singleShot(500, this, [this, attemptsLeft, run = m_panelLooks] {
        if (m_statusItem && run == m_panelLooks)
            followPanelColourSoon(attemptsLeft - 1);
    });
}

// True means the icon now matches a confirmed panel colour, whether or not it had to be redrawn.
// False means there was nothing to read or the colour still awaits a second look.
bool AppShell::followPanelColour()
{
    if (!m_statusItem || !m_statusItem->isVisible())
        return false;
    const QRect icon = m_statusItem->geometry();
    QScreen* screen = icon.isValid() ? QGuiApplication::screenAt(icon.center()) : nullptr;
    if (!screen)
        return false;
    // The icon's corners lie outside the bird: there the panel shows through, whatever draws it.
    const QRect local = icon.translated(-screen->geometry().topLeft());
    // The icon's frame is in global coordinates while grabWindow() counts from the screen's own
    // corner: an icon at x 3000 on a screen starting at x 1920 is grabbed at x 1080.
    const QImage shown = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height()).toImage();
    // Below two pixels either way the four corners would not be separate points. A null image
    // means that the screen could not be read.
    if (shown.isNull() || shown.width() < 2 || shown.height() < 2)
        return false;
    // One corner covered by something else is outvoted by the other three. Alpha is forced to
    // opaque so that equal colours count together; a two-to-two tie goes to whichever the hash
    // lists first.
    QHash<QRgb, int> votes;
    for (const QPoint corner : {QPoint(0, 0), QPoint(shown.width() - 1, 0), QPoint(0, shown.height() - 1),
                                QPoint(shown.width() - 1, shown.height() - 1)})
        ++votes[shown.pixel(corner) | 0xff000000U];
    const QRgb panel = std::max_element(votes.cbegin(), votes.cend()).key(); // the colour most corners show
    if (m_panelColour == QColor(panel))
        return true;
    // A panel read once may not be painted yet: the colour counts once two looks in a row agree.
    if (m_seenPanel != QColor(panel)) {
        m_seenPanel = QColor(panel);
        return false;
    }
    m_panelColour = QColor(panel);
    const QColor colour = BrandAssets::menuBarIconColor(*m_panelColour);
    m_statusItem->setIcon(BrandAssets::menuBarIcon(colour));
    qCDebug(log::app).noquote() << "Status icon drawn in" << colour.name() << "on a panel of"
                                << m_panelColour->name();
    return true;
}

// The tray icon, the notifier item and the exporter go before the menu they show. The members are
// QPointers, so deleting an absent one is harmless and each reads null afterwards; a null m_menu
// is how applySettings() knows that the item is off.
void AppShell::removeStatusItem()
{
    removeTrayIcon();
    delete m_notifierItem;
    delete m_menuExporter;
    delete m_menu;
}

std::optional<QKeySequence> AppShell::toggleKeyEquivalent(bool shortcutEnabled, const ShortcutSpec& shortcut)
{
    if (!shortcutEnabled || (shortcut.modifiers & ShortcutSpec::kModifierMask) == 0 ||
        shortcut.label.size() != 1)
        return std::nullopt;
    const QString key = shortcut.label.toLower();
    // The label is parsed as key text to find its Qt key, and the modifiers are joined on
    // afterwards: "N" with Ctrl becomes "n", then Key_N, then Ctrl+N. Text that Qt cannot parse
    // gives no key.
    const QKeySequence sequence(key);
    if (sequence.isEmpty())
        return std::nullopt;
    const Qt::KeyboardModifiers modifiers =
        ShortcutSpec::qtModifiers(shortcut.modifiers & ShortcutSpec::kModifierMask);
    return QKeySequence(QKeyCombination(modifiers, sequence[0].key()));
}

void AppShell::menuNeedsUpdate(QMenu* menu)
{
    assertMainThread();
    // The submenus of the last opening go with their entries.
    for (QMenu* submenu : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        submenu->deleteLater();
    // Clearing removes the entries but not submenu widgets parented to the menu, which would
    // otherwise pile up with each opening.
    menu->clear();
    QAction* header = menu->addAction(tr("Lumrik"));
    header->setEnabled(false);
    menu->addSeparator();

    QAction* toggle = menu->addAction(toggleText(), this, &AppShell::toggleFromMenu);
    // Only the status menu's own entry is followed; filling another menu must not take its place.
    if (menu == m_menu)
        m_toggleAction = toggle;
    // This displays the key beside the entry; the system-wide press is caught by the hot key or
    // the desktop.
    if (const auto key = toggleKeyEquivalent(m_services.settings.globalShortcutEnabled(),
                                             m_services.settings.globalShortcut()))
        toggle->setShortcut(*key);

    menu->addMenu(makeKeepAwakeMenu(menu));
    menu->addAction(tr("Price Alerts…"), this, &AppShell::openAlerts);
    menu->addAction(tr("Welcome Tour…"), this, &AppShell::openWelcome);
    menu->addAction(tr("Share Your Notch…"), this, &AppShell::shareNotch);
    if (m_services.feedbackIsOn())
        menu->addAction(tr("Send Feedback…"), this, &AppShell::sendFeedback);
    if (m_services.updatesAreOn())
        menu->addAction(tr("Check for Updates…"), this, &AppShell::checkForUpdates);
    menu->addSeparator();
    QAction* settings = menu->addAction(tr("Settings…"), this, &AppShell::openSettings);
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    QAction* quitAction = menu->addAction(tr("Quit Lumrik"), this, &AppShell::quit);
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

QMenu* AppShell::makeKeepAwakeMenu(QMenu* parent)
{
    // The current time is taken at each rebuild, so whatever the submenu works out from it is as
    // fresh as the last filling of the menu.
    return KeepAwakeMenu::make(m_services.keepAwake, m_services.settings, QDateTime::currentDateTimeUtc(),
                               parent);
}

std::optional<QString> AppShell::pointerScreenID(const QList<NotchScreen>& notchScreens, QPointF pointer)
{
    if (notchScreens.isEmpty())
        return std::nullopt;
    // A frame holds its left and top edges, not its right and bottom ones (those belong to a neighbour).
    for (const NotchScreen& screen : notchScreens) {
        const QRectF& frame = screen.frame;
        // With two frames 1920 wide side by side, x = 1920 belongs to the second. QRectF's right()
        // is left plus width, so the strict comparison leaves no gap; QRect's right() would be one
        // less.
        if (pointer.x() >= frame.left() && pointer.x() < frame.right() && pointer.y() >= frame.top() &&
            pointer.y() < frame.bottom())
            return screen.screenID;
    }
    // Reached when the pointer is on a display that was filtered out of the list, or between
    // displays.
    return notchScreens.first().screenID;
}

std::optional<QString> AppShell::pointerScreenID() const
{
    QList<NotchScreen> shown;
    // Displays are filtered by the user's preferences first, so a pointer over a display without a
    // notch leads to the first one that has one.
    for (const auto& entry : m_services.settings.notchDisplayPreferences().shownScreens(m_services.screens()))
        shown.push_back(entry.first);
    return pointerScreenID(shown, m_services.pointer());
}

std::optional<QRect> AppShell::statusItemFrame() const
{
    if (!m_statusItem || !m_statusItem->isVisible())
        return std::nullopt;
    const QRect frame = m_statusItem->geometry();
    // A tray that does not report a position gives an empty frame, which counts as unknown.
    if (frame.width() <= 0 || frame.height() <= 0)
        return std::nullopt;
    return frame;
}

void AppShell::toggleNotch(bool withKeyboard)
{
    assertMainThread();
    // The display is chosen at the moment of the request, from the pointer's position then. An
    // empty ID is passed on as it is and stands for every notch.
    const std::optional<QString> id = pointerScreenID();
    qCDebug(log::app).noquote()
        << QStringLiteral("Toggle the notch of display %1").arg(id.value_or(QStringLiteral("(none)")));
    Q_EMIT toggleNotchRequested(id, withKeyboard);
}

void AppShell::toggleFromShortcut()
{
    toggleNotch(true);
}

void AppShell::toggleFromMenu()
{
    toggleNotch(false);
}

void AppShell::openSettings()
{
    SettingsRouter::shared().requestWindow();
}

void AppShell::openAlerts()
{
    SettingsRouter& router = SettingsRouter::shared();
    // The section is set before the window is asked for, so it is already pending when the request
    // arrives.
    router.setPendingSection(SettingsSection::Alerts);
    router.requestWindow();
}

void AppShell::shareNotch()
{
    m_services.showShareCard();
}

void AppShell::sendFeedback()
{
    SettingsRouter& router = SettingsRouter::shared();
    router.setPendingSection(SettingsSection::About);
    router.requestWindow();
    // Comes last, after the settings window has been requested at its About section.
    m_services.presentFeedback();
}

void AppShell::checkForUpdates()
{
    m_services.checkForUpdates();
}

void AppShell::openWelcome()
{
    Q_EMIT onboardingRequested();
}

void AppShell::quit()
{
    m_services.terminate();
}

} // namespace lumrik
