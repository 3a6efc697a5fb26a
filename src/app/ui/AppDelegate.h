#pragma once

#include "app/CommandLine.h"
#include "notch/NotchTrayHandover.h"
#include "platform/Clock.h"
#include "platform/LogBurst.h"
#include "platform/Observation.h"
#include "settings/NotchScreen.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class LifecycleServices;
class CryptoViewModel;
class LumrikNotchPanel;
class NotchView;
class NotchGeometryModel;
class SettingsManager;
class NotchStateChanges;
class ScreenParameterWatcher;
class SettingsRouter;
struct GuidedTourNotchRequest;
struct TrayAddRequest;

// The application delegate: runs the launch sequence, owns the notch panels (one per display) and the
// settings window, answers the app-wide requests it observes and runs the termination steps.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    // router: the settings window opens when it is asked for there (once the launch has run); displays:
    // the panels follow the displays' changes.
    AppDelegate(LifecycleServices& services, SettingsManager& settings, SettingsRouter& router,
                ScreenParameterWatcher& displays, NotchStateChanges& notchStates, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The program's delegate over the shared services, created on first use.
    static AppDelegate& shared();

    // The launch sequence; runs once, when the event loop has started.
    void launch();
    // Keeps one notch panel per eligible display.
    void reconcileNotchPanels();
    void showSettingsWindow();
    // Requests for the notches, handed to each in the order they were made: a named display's notch, or
    // every notch when none is named.
    // withKeyboard: the shortcut asked, and the opened notch takes the keyboard.
    void toggleNotch(const std::optional<QString>& display, bool withKeyboard = false);
    void revealClipboard();
    // The guided tour's request: every notch applies it (a request for one display leaves the others'
    // tour flag set only).
    void askNotches(const GuidedTourNotchRequest& request);
    // Files for the tray of a named display's notch, or of every notch when none is named.
    void addToTray(const TrayAddRequest& request);
    // Settings were imported: every notch reloads what it keeps of them.
    void settingsImported();
    // A request to show the first-run window again: answered once the launch has run, dropped before.
    void requestOnboarding();
    // The notch panels stand aside while the colour picker samples the screen, and come back after it.
    void colorPickStarting();
    void colorPickReturned();
    // Where the notch panels that show something draw on the screen now (screen coordinates), one area a
    // panel: its window and a margin around it.
    std::vector<QRect> notchDrawnAreas() const;
    // Opens the coin in the notch of screenID, or in every notch when there is none.
    void revealCoin(const std::optional<QString>& screenID, const QString& coinID);
    // Addresses handed to the program are logged by scheme, in one line, and otherwise ignored.
    void openURLs(const QList<QUrl>& urls);
    // The command-line arguments of a start, as the addresses handed to the program.
    static QList<QUrl> urlsFromArguments(const QStringList& arguments);
    // A later start of the program handed over its arguments: they are read as its command line, and the
    // request carried out (a bare start opens the settings window; addresses are taken as this start's own;
    // what cannot be read is logged and dropped). The settings window a later start asks for comes to the
    // front for that start's request (its activation token, else the time it came), as the desktop allows
    // a window the user asked for. Any program on the session bus can hand over at will, so hand-overs are
    // logged once per burst.
    void launchedAgain(const QStringList& arguments, const QString& activationToken = QString());
    // Carries out what a command line asked for; a notch or another shortcut's request asked for before the
    // launch is carried out once it ran.
    void runCommand(CommandLine::Action action);
    // The clock that times the bursts of hand-overs (the system's unless a test says otherwise).
    void setClock(const Clock& clock) { m_clock = &clock; }
    // The program lives in the status bar: closing its last window does not quit it.
    bool shouldTerminateAfterLastWindowClosed() const { return false; }
    // The termination steps, at quit.
    void willTerminate();
    // The program restarts in place (after the termination steps): what lives as long as the process is
    // handed to the program started again.
    void handOverForRestart();
    // The preview window is driven by the program only while the tray has items to show.
    bool acceptsPreviewPanelControl() const;

    bool hasInitializedSession() const { return m_hasInitializedSession; }
    // The notch panel of each display, by screen ID.
    QHash<QString, LumrikNotchPanel*> notchWindows() const;
    int reconcileCount() const { return m_reconcileCount; }

    // Where the displays come from (the application's screens unless a test says otherwise).
    using ScreensProvider = std::function<QList<NotchScreen>()>;
    void setScreensProvider(ScreensProvider provider) { m_screens = std::move(provider); }
    // The panel's frame on a display: its size at the top centre of the display, hung from the lower edge
    // of the display's top panels.
    static QRect panelFrame(const NotchScreen& screen, const QSizeF& size);

private:
    LifecycleServices& m_services;
    SettingsManager& m_settings;
    SettingsRouter& m_router;
    ScreenParameterWatcher& m_displays;
    NotchStateChanges& m_notchStates;
    LumrikNotchPanel* makeNotchPanel(const NotchScreen& screen, const QList<NotchScreen>& screens);
    void postTestBannerIfAsked();

    struct Panel {
        std::unique_ptr<NotchGeometryModel> geometry;
        QPointer<LumrikNotchPanel> panel;
        std::unique_ptr<CryptoViewModel> viewModel;
        QPointer<NotchView> view;
        quint64 sequence = 0;
    };
    void forEachNotchView(const std::function<void(NotchView&)>& act);
    quint64 m_panelsMade = 0;
    std::map<QString, Panel> m_panels;
    ScreensProvider m_screens = &NotchScreen::current;
    const Clock* m_clock = &SystemClock::shared();
    LogBurst m_handOvers;
    void logIgnoredURLs(const QList<QUrl>& urls, bool shown);
    bool m_hasInitializedSession = false;
    bool m_launched = false;
    bool m_toggleAfterLaunch = false;
    // The other shortcuts' requests that came before the launch, in order.
    std::vector<CommandLine::Action> m_pressesAfterLaunch;
    // The later start whose request shows the settings window now: its activation token (may be empty).
    std::optional<QString> m_settingsRequest;
    bool m_answersRequests = false;
    bool m_terminated = false;
    // The Files Trays a restart in place handed over, by display, taken with the first panel.
    std::optional<NotchTrayHandover::Trays> m_handedTrays;
    int m_reconcileCount = 0;
    // Rebuilds the panels when the displays' choices change.
    Observer m_displayPreferences;
};

} // namespace lumrik
