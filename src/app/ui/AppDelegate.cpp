/*
 * Starts the services in a fixed order, keeps one notch panel per shown display, and routes
 * requests to the services or to the panels' views. launch() runs once; until it sets
 * m_hasInitializedSession, shortcut requests are parked for it and display changes are ignored.
 * The shared state is m_panels, keyed by screen ID: reconcileNotchPanels() closes entries and adds
 * them through makeNotchPanel(), and most requests walk it with forEachNotchView(). On quit,
 * willTerminate() saves the trays when a restart was requested, then winds the services down, and
 * handOverForRestart() follows after the event loop.
 */
#include "app/ui/AppDelegate.h"

#include "app/LifecycleServices.h"
#include "app/MarketInstances.h"
#include "app/NotchFeatureLinksMaker.h"
#include "app/ui/LumrikNotchPanel.h"
#include "app/ui/SharedLifecycleServices.h"
#include "audio/AudioOutputPicker.h"
#include "common/AppLanguage.h"
#include "common/NotchStateChanges.h"
#include "common/TestHooks.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "music/SystemVolume.h"
#include "notch/FullScreenMonitor.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/GuidedTourNotchRequest.h"
#include "notch/LumrikSpaceHost.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchModules.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchScreenMetrics.h"
#include "notch/SettingsFileNotice.h"
#include "notch/TrayAddRequest.h"
#include "notch/ui/NotchView.h"
#include "notch/ui/NotificationSettingsGroup.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/CompositorWatch.h"
#include "platform/FileWriteFailures.h"
#include "platform/InputShape.h"
#include "platform/Log.h"
#include "platform/ScreenParameterWatcher.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "tray/TrayQuickLook.h"

#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumrik {

// Only stores what it is given: no service starts and no panel is built before launch(). The
// objects passed in must outlive this one.
AppDelegate::AppDelegate(LifecycleServices& services, SettingsManager& settings, SettingsRouter& router,
                         ScreenParameterWatcher& displays, NotchStateChanges& notchStates, QObject* parent)
    : QObject(parent), m_services(services), m_settings(settings), m_router(router), m_displays(displays),
      m_notchStates(notchStates)
{}

AppDelegate::~AppDelegate()
{
    // The entries own the geometry models and are freed only after this body, so each panel is
    // detached and deleted while its models still exist. A panel already destroyed elsewhere reads
    // as null, and deleting null does nothing.
    for (auto& [id, entry] : m_panels) {
        if (entry.panel)
            entry.panel->setGeometryModel(nullptr);
        delete entry.panel;
    }
}

QHash<QString, LumrikNotchPanel*> AppDelegate::notchWindows() const
{
    // A snapshot: panels opened or closed later do not change it, and a value is null where the
    // panel is already gone.
    QHash<QString, LumrikNotchPanel*> windows;
    for (const auto& [id, entry] : m_panels)
        windows.insert(id, entry.panel);
    return windows;
}

QRect AppDelegate::panelFrame(const NotchScreen& screen, const QSizeF& size)
{
    // A negative height counts as 0. Example: a screen 1920 wide at x 0, a size of 600 by 200 and
    // a top panel of 32 give x = 960 - 300 = 660 and y = 32.
    const double height = std::max(0.0, size.height());
    const double x = screen.frame.x() + screen.frame.width() / 2 - size.width() / 2;
    // Below the top panels, where the user sees and reaches it; at the very top without one.
    const double y = screen.frame.y() + std::max(0.0, screen.topPanelHeight);
    // Rounds outwards to whole pixels: a width of 599 on that screen runs from 660.5 to 1259.5 and
    // becomes 660 to 1260, so no edge is cut off.
    return QRectF(x, y, size.width(), height).toAlignedRect();
}

AppDelegate& AppDelegate::shared()
{
    // The View tier places this object with the windows, which are destroyed before the services
    // that it and its panels refer to.
    return sharedInstance<AppDelegate>(
        [] {
            return new AppDelegate(SharedLifecycleServices::shared(), SettingsManager::shared(),
                                   SettingsRouter::shared(), ScreenParameterWatcher::shared(),
                                   NotchStateChanges::shared());
        },
        InstanceOwner::Tier::View);
}

void AppDelegate::launch()
{
    // A second call must do nothing: it would start the services again and double the connections
    // below, so that one display change would reconcile twice. The flag goes up before the steps,
    // which also covers a call made from within one.
    if (m_launched)
        return;
    m_launched = true;

    struct Step {
        const char* name;
        void (LifecycleServices::*run)();
    };
    // The rows run from top to bottom, so moving one changes the launch order. The 19 rows are
    // logged as steps 1 to 19; the same counter then gives 20 to the observations, 21 to the notch
    // panels and 22 to the onboarding check.
    static constexpr Step steps[] = {
        {"dock presence", &LifecycleServices::startDockPresence},
        {"usage counters", &LifecycleServices::startUsageCounters},
        {"system activity", &LifecycleServices::createSystemActivity},
        {"lock screen", &LifecycleServices::startLockScreen},
        {"clipboard history follows its settings", &LifecycleServices::followClipboardSettings},
        {"on-device model", &LifecycleServices::startIntelligence},
        {"clipboard suggestions", &LifecycleServices::attachClipboardSuggestions},
        {"calendar follows its setting", &LifecycleServices::followCalendarSetting},
        {"status-bar shell", &LifecycleServices::installStatusBarShell},
        {"quit-all", &LifecycleServices::startQuitAll},
        {"keep awake", &LifecycleServices::startKeepAwake},
        {"colour picker", &LifecycleServices::startColorPicker},
        {"window switcher follows its settings", &LifecycleServices::followWindowSwitcherSettings},
        {"crash reports follow consent", &LifecycleServices::followCrashReportConsent},
        {"Bluetooth accessories", &LifecycleServices::startBluetoothAccessories},
        {"downloads follow onboarding", &LifecycleServices::followOnboardingForDownloads},
        {"face unlock", &LifecycleServices::startFaceUnlock},
        {"updates", &LifecycleServices::startUpdater},
        {"remote configuration", &LifecycleServices::startRemoteConfig},
    };
    int number = 0;
    for (const Step& step : steps) {
        qCDebug(log::app).noquote()
            << QStringLiteral("Launch step %1: %2").arg(++number).arg(QLatin1String(step.name));
        (m_services.*step.run)();
    }

    qCDebug(log::app).noquote() << QStringLiteral("Launch step %1: observations").arg(++number);
    connect(&m_router, &SettingsRouter::windowRequested, this, &AppDelegate::showSettingsWindow);
    // A change before the first build can be dropped, because that build reads the screens afresh.
    connect(&m_displays, &ScreenParameterWatcher::changed, this, [this] {
        if (m_hasInitializedSession)
            reconcileNotchPanels();
    });
    // The first function reads the preferences to say what is followed. Its value is thrown away,
    // since the reconcile reads them again.
    m_displayPreferences.followChanges([this] { (void)m_settings.notchDisplayPreferences(); },
                                       [this] {
                                           if (m_hasInitializedSession)
                                               reconcileNotchPanels();
                                       });
    m_answersRequests = true;

    qCDebug(log::app).noquote() << QStringLiteral("Launch step %1: notch panels").arg(++number);
    // Set before the build, so that a display change arriving while the panels are made is
    // reconciled and not dropped.
    m_hasInitializedSession = true;
    reconcileNotchPanels();
    // Early toggles share one flag, so two of them before the launch toggle the notch once and do
    // not cancel out.
    if (std::exchange(m_toggleAfterLaunch, false))
        m_services.toggleNotchUnderPointer();
    // Unlike the toggle, these are kept one by one and in order: two early keep-awake presses run
    // twice. The session flag is already set, so runCommand() carries them out and does not park
    // them again.
    for (const CommandLine::Action press : std::exchange(m_pressesAfterLaunch, {}))
        runCommand(press);
    postTestBannerIfAsked();
    if (auto notice = settingsFileNotice(UserDefaults::standard()))
        NotchNotificationCenter::shared().post(std::move(*notice));
    connect(&FileWriteFailures::shared(), &FileWriteFailures::failureToTell, this,
            [](const QString& path, const QString& reason) {
                NotchNotification notice =
                    fileSaveNotice(path, reason, FileWriteFailures::shared().kindOf(path));
                qCDebug(log::app).noquote()
                    << QStringLiteral("Save failure banner for %1: %2").arg(log::escaped(path), notice.title);
                NotchNotificationCenter::shared().post(std::move(notice));
            });

    qCDebug(log::app).noquote() << QStringLiteral("Launch step %1: onboarding check").arg(++number);
    // Waits for the next turn of the event loop, so the callback in main() that called launch()
    // finishes first, including any settings window it opens. The setting is read at that later
    // moment.
    QTimer::singleShot(0, this, [this] {
        if (!m_settings.onboardingCompleted())
            m_services.showOnboarding(LifecycleServices::OnboardingOpening::AtLaunch);
    });
}

void AppDelegate::reconcileNotchPanels()
{
    // Brings the panels in line with the screens and preferences, closing first and then building
    // or updating. With panels on A and B and shown screens B and C, A is closed, B keeps its
    // panel and C gets a new one.
    ++m_reconcileCount;
    const QList<NotchScreen> screens = m_screens();
    const NotchDisplayPreferences preferences = m_settings.notchDisplayPreferences();
    const auto shown = preferences.shownScreens(screens);
    QSet<QString> wanted;
    for (const auto& [screen, style] : shown)
        wanted.insert(screen.screenID);

    for (auto it = m_panels.begin(); it != m_panels.end();) {
        if (wanted.contains(it->first)) {
            ++it;
            continue;
        }
        // Announced here because a panel that is gone cannot report its own state any more, and
        // followers would keep the last one they heard.
        m_notchStates.announce(it->first, false);
        qCDebug(log::notch).noquote() << QStringLiteral("Notch panel closed for display %1").arg(it->first);
        delete it->second.view; // before the models it reads go
        if (LumrikNotchPanel* panel = it->second.panel) {
            // Must come before the panel is deleted, while its window handle can still be named to
            // the overlay.
            if (auto* overlay = LumrikSpaceHost::shared().overlaySpace())
                overlay->remove(panel->windowHandle());
            panel->hide();
            panel->closeForGood();
            // The erase below frees the geometry model at once, but deleteLater() leaves the panel
            // alive until the event loop gets to it. Without this the panel would hold a dangling
            // pointer in between.
            panel->setGeometryModel(nullptr);
            panel->deleteLater();
        }
        // Continues from the iterator erase() returns, as the old one is no longer valid.
        it = m_panels.erase(it);
    }

    for (const auto& [screen, style] : shown) {
        const NotchScreenMetrics metrics = NotchScreenMetrics::make(
            &screen, screens, std::nullopt, preferences, m_settings.closedNotchSize());
        auto found = m_panels.find(screen.screenID);
        // Null for a new display, and also for an entry whose panel was destroyed elsewhere. Both
        // get a new panel, and its entry replaces the old one.
        LumrikNotchPanel* panel = found != m_panels.end() ? found->second.panel.data() : nullptr;
        if (!panel) {
            panel = makeNotchPanel(screen, screens);
        } else if (found->second.geometry->screen() != metrics) {
            // Set only when the metrics differ, so a reconcile that changes nothing leaves the
            // model alone.
            found->second.geometry->setScreen(metrics);
        }
        // Looks the entry up again, because for a panel just made the iterator above does not
        // point to it.
        panel->setGeometry(panelFrame(screen, m_panels.at(screen.screenID).geometry->screen().openSize()));
        // A panel that stands aside for a colour pick must stay invisible when displays or
        // preferences change during the pick; opacity 1 would bring it back too early.
        panel->setWindowOpacity(panel->isStandingAside() ? 0 : 1);
    }
}

void AppDelegate::postTestBannerIfAsked()
{
    // A hook of the end-to-end tests and benchmarks (test builds only): posts the sample banner of the
    // notification settings once, that many seconds after the panels were built. Unset it does nothing.
    const std::optional<double> seconds = TestHooks::seconds(TestHook::bannerAfter, 600);
    if (!seconds)
        return;
    // The timer takes milliseconds: 2.5 seconds become 2500.
    QTimer::singleShot(static_cast<int>(*seconds * 1000), this, [] {
        NotchNotificationCenter::shared().post(NotificationSettingsGroup::testNotification());
    });
}

LumrikNotchPanel* AppDelegate::makeNotchPanel(const NotchScreen& screen, const QList<NotchScreen>& screens)
{
    // Builds from the inside out: geometry model, panel, view model, then the view that reads both
    // models. The entry is stored last and takes over the models, while the panel and the view
    // keep only pointers or references to them.
    const NotchDisplayPreferences preferences = m_settings.notchDisplayPreferences();
    auto geometry = std::make_unique<NotchGeometryModel>(
        screen.screenID,
        NotchScreenMetrics::make(&screen, screens, std::nullopt, preferences, m_settings.closedNotchSize()));
    const QSizeF size = geometry->screen().openSize();
    auto* panel =
        new LumrikNotchPanel(size.toSize(), {InputShape::shared(), m_notchStates, m_settings,
                                             SystemClock::shared(), TimerScheduler::shared(), m_displays});
    panel->setGeometryModel(geometry.get());
    CryptoViewModel::Environment environment = sharedCryptoViewModelEnvironment(m_settings);
    environment.notchStates = &m_notchStates;
    // A plain pointer for the lambda below, because the unique_ptr is moved into the entry later.
    // The move leaves the model at the same address, so the pointer holds for as long as the entry
    // keeps that model.
    NotchGeometryModel* model = geometry.get();
    environment.closedNotchSize = [model](const std::optional<QString>&) { return model->closedNotchSize(); };
    auto viewModel = std::make_unique<CryptoViewModel>(screen.screenID, CryptoPriceStore::shared(),
                                                       WatchlistFocusRequest::shared(),
                                                       CryptoChartDiskCache::standard(), environment);
    NotchView::Services services{m_settings,
                                 SystemClock::shared(),
                                 TimerScheduler::shared(),
                                 NotchNotificationCenter::shared(),
                                 FullScreenMonitor::shared(),
                                 GuidedTourAnchors::shared(),
                                 programNotchFeatures()};
    services.openSettings = [&router = m_router] { router.requestWindow(); };
    services.window = panel->windowPointer();
    services.features.provide(&SystemVolume::shared());
    services.features.provide(&AudioOutputPicker::shared());
    services.features.provide(&CompositorWatch::shared());
    auto* content = new NotchView(*geometry, *viewModel, services, panel);
    // From here the two are wired both ways: the view asks the panel about hit testing and file
    // drags, and the panel passes drops to the view and receives the region it has drawn.
    content->setHitTesting([panel] { return panel->hitTesting(); });
    panel->followContent(content);
    content->setFileDragInProgress([panel] { return panel->isFileDragging(); });
    content->setDragFileCount([panel] { return panel->dragFileCount(); });
    content->setTrayExportFolder(trayDragExportFolder());
    panel->setDropHandler([content](const QMimeData* data) { return content->handleDrop(data); });
    content->setDrawnRegionHandler([panel](const QRegion& region) { panel->setDrawnRegion(region); });
    // The view's size and the panel's frame are set before show(), so the panel does not appear
    // somewhere else first.
    content->resize(panel->size());
    panel->setGeometry(panelFrame(screen, size));
    panel->show();
    // After show(), since a widget may have no window handle until its native window has been
    // created.
    if (auto* overlay = LumrikSpaceHost::shared().overlaySpace())
        overlay->add(panel->windowHandle());
    panel->updateLockScreenPlacement();
    // After a restart in place the tray shows again what it held.
    if (!m_handedTrays)
        m_handedTrays =
            NotchTrayHandover::take(AppPaths::bundleCachePath(QStringLiteral("restart-tray.json")),
                                    QDateTime::currentDateTimeUtc())
                .value_or(NotchTrayHandover::Trays{});
    // The file is taken once, by the first panel made, and a missing one is remembered as an empty
    // map. A tray whose display is absent waits here until that display gets a panel. Once
    // restored it is erased, so a display unplugged and connected again does not get the old
    // contents back.
    if (const auto handed = m_handedTrays->find(screen.screenID); handed != m_handedTrays->end()) {
        NotchTrayHandover::restore(content->state().tray, handed->second);
        m_handedTrays->erase(handed);
    }
    // The growing number records the order in which panels were made, which a map keyed by screen
    // ID does not keep; forEachNotchView() sorts by it.
    m_panels[screen.screenID] =
        Panel{std::move(geometry), panel, std::move(viewModel), content, ++m_panelsMade};
    qCDebug(log::notch).noquote() << QStringLiteral("Notch panel for display %1").arg(screen.screenID);
    return panel;
}

void AppDelegate::colorPickStarting()
{
    // Two passes, so that all panels have stepped aside before the first view is told that the
    // pick starts.
    for (auto& [id, entry] : m_panels)
        if (entry.panel)
            entry.panel->standAside();
    for (auto& [id, entry] : m_panels)
        if (entry.view)
            entry.view->colorPickStarting();
}

std::vector<QRect> AppDelegate::notchDrawnAreas() const
{
    std::vector<QRect> areas;
    for (const auto& [id, entry] : m_panels) {
        const LumrikNotchPanel* panel = entry.panel.data();
        if (!panel || !panel->isVisible() || panel->isStandingAside() || panel->isClosedForGood() ||
            panel->windowOpacity() <= 0)
            continue;
        // An empty drawn region means that nothing shows, so the panel is left out. A panel with
        // no region set counts with its whole window.
        if (panel->drawnRegion() && panel->drawnRegion()->isEmpty())
            continue;
        // The whole window and a margin around it: a compositor may draw a shadow there.
        constexpr int kShadowMargin = 24;
        const QScreen* screen = panel->screen();
        // A panel at (660, 32) of 600 by 200 becomes (636, 8) of 648 by 248.
        const QRect around =
            panel->geometry().adjusted(-kShadowMargin, -kShadowMargin, kShadowMargin, kShadowMargin);
        // Clipped to the screen, so the margin of a panel at the top edge does not reach above it.
        // Without a screen the plain window frame is used, with no margin.
        const QRect area = screen ? around & screen->geometry() : panel->geometry();
        if (!area.isEmpty())
            areas.push_back(area);
    }
    return areas;
}

void AppDelegate::colorPickReturned()
{
    // The panels come back first, so each view hears of the end with its panel already in place.
    for (auto& [id, entry] : m_panels)
        if (entry.panel)
            entry.panel->rejoin();
    for (auto& [id, entry] : m_panels)
        if (entry.view)
            entry.view->colorPickReturned();
}

void AppDelegate::revealCoin(const std::optional<QString>& screenID, const QString& coinID)
{
    for (auto& [id, entry] : m_panels)
        if (entry.view)
            entry.view->controller().handleCoinReveal(screenID, coinID);
}

void AppDelegate::showSettingsWindow()
{
    // Taking the token out makes it serve one window only; a later request from inside the program
    // passes none.
    m_services.showSettingsWindow(std::exchange(m_settingsRequest, std::nullopt));
}

void AppDelegate::forEachNotchView(const std::function<void(NotchView&)>& act)
{
    // Works on a copy, because an action may close or build panels and so change m_panels during
    // the walk. A view deleted meanwhile turns null and is skipped, and one made meanwhile is not
    // visited. Sorting puts the oldest first: numbers 3, 1, 2 are visited as 1, 2, 3.
    std::vector<std::pair<quint64, QPointer<NotchView>>> views;
    for (const auto& [id, entry] : m_panels)
        views.emplace_back(entry.sequence, entry.view);
    std::sort(views.begin(), views.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [sequence, view] : views) {
        if (view)
            act(*view);
    }
}

void AppDelegate::toggleNotch(const std::optional<QString>& display, bool withKeyboard)
{
    forEachNotchView([&display, withKeyboard](NotchView& view) {
        view.controller().toggleRequested(display, withKeyboard);
    });
}

void AppDelegate::requestOnboarding()
{
    // Dropped without a trace before the launch has made its connections; the launch does its own
    // onboarding check at its end.
    if (m_answersRequests)
        m_services.showOnboarding(LifecycleServices::OnboardingOpening::Asked);
}

void AppDelegate::askNotches(const GuidedTourNotchRequest& request)
{
    forEachNotchView([&request](NotchView& view) { view.controller().handleTourRequest(request); });
}

void AppDelegate::addToTray(const TrayAddRequest& request)
{
    forEachNotchView([&request](NotchView& view) { view.controller().trayAddRequested(request); });
}

void AppDelegate::settingsImported()
{
    forEachNotchView([](NotchView& view) { view.controller().settingsImported(); });
}

void AppDelegate::revealClipboard()
{
    forEachNotchView([](NotchView& view) { view.controller().clipboardRevealRequested(std::nullopt); });
}

void AppDelegate::openURLs(const QList<QUrl>& urls)
{
    // Nothing is opened: addresses given at the start are only mentioned in the log.
    logIgnoredURLs(urls, true);
}

void AppDelegate::logIgnoredURLs(const QList<QUrl>& urls, bool shown)
{
    if (urls.isEmpty())
        return;
    // One line for all of them, naming each scheme once (a few at most).
    constexpr int kSchemesNamed = 8;
    QStringList schemes;
    for (const QUrl& url : urls) {
        const QString scheme = url.scheme().isEmpty() ? QStringLiteral("?") : url.scheme();
        // Once eight schemes are listed, the next new one adds an ellipsis as the ninth item, and
        // the size test then stops further additions. Twelve different schemes give eight names
        // and one ellipsis.
        if (!schemes.contains(scheme) && schemes.size() <= kSchemesNamed)
            schemes.append(schemes.size() < kSchemesNamed ? scheme : QStringLiteral("…"));
    }
    // Only schemes are written, so the rest of an address stays out of the log. The list cannot be
    // empty here, since each URL yields a scheme or a question mark.
    const QString line =
        urls.size() == 1
            ? QStringLiteral("Ignoring a URL Lumrik does not handle: %1").arg(log::escaped(schemes.front()))
            : QStringLiteral("Ignoring %1 URLs Lumrik does not handle: %2")
                  .arg(urls.size())
                  .arg(log::escaped(schemes.join(QStringLiteral(", "))));
    // Debug lines are filtered out unless --verbose or a logging rule lets them through, so a
    // start held back from the log stays quiet here too.
    if (shown)
        qCInfo(log::app).noquote() << line;
    else
        qCDebug(log::app).noquote() << line;
}

QList<QUrl> AppDelegate::urlsFromArguments(const QStringList& arguments)
{
    QList<QUrl> urls;
    // Keeps the order and drops nothing: a word without a scheme also becomes an entry, logged as
    // a question mark.
    for (const QString& argument : arguments)
        urls.push_back(QUrl(argument));
    return urls;
}

void AppDelegate::launchedAgain(const QStringList& arguments, const QString& activationToken)
{
    // Decides only what is logged. The request itself is carried out either way, so frequent
    // starts cannot flood the log and yet none is ignored.
    const bool shown = m_handOvers.admit(m_clock->uptime());
    if (shown && m_handOvers.heldBack() > 0) {
        const int unlogged = m_handOvers.heldBack();
        qCInfo(log::app).noquote()
            << (unlogged == 1
                    ? QStringLiteral("Started again, after a start that was not logged")
                    : QStringLiteral("Started again, after %1 starts that were not logged").arg(unlogged));
    }
    const CommandLine command = CommandLine::parse(arguments);
    // A command line with an error is refused as a whole: neither its action nor its addresses are
    // looked at.
    if (!command.error.isEmpty()) {
        if (shown)
            qCInfo(log::app).noquote()
                << QStringLiteral("A later start asked for what Lumrik cannot do (%1)").arg(command.error);
        return;
    }
    // Kept only for the two actions that ask for the settings window. The request goes through the
    // router and its signal to showSettingsWindow(), which takes the token.
    if (command.action == CommandLine::Action::Start || command.action == CommandLine::Action::Settings)
        m_settingsRequest = activationToken;
    runCommand(command.action);
    // Clears a token nobody took, for instance because the launch had not connected the router
    // yet; otherwise a later, unrelated window would use it.
    m_settingsRequest.reset();
    if (!command.addresses.isEmpty())
        logIgnoredURLs(urlsFromArguments(command.addresses), shown);
}

void AppDelegate::runCommand(CommandLine::Action action)
{
    switch (action) {
    case CommandLine::Action::Start:
    case CommandLine::Action::Settings:
        m_router.requestWindow();
        break;
    case CommandLine::Action::ToggleNotch:
        // Before the first build there is no panel to toggle, so the request waits for launch().
        if (m_hasInitializedSession)
            m_services.toggleNotchUnderPointer();
        else
            m_toggleAfterLaunch = true;
        break;
    // Never parked: a quit request is passed on even before the launch has run.
    case CommandLine::Action::Quit:
        m_services.quitProgram();
        break;
    case CommandLine::Action::QuitAll:
    case CommandLine::Action::ToggleKeepAwake:
    case CommandLine::Action::PickColor:
        // These need services that the launch starts, so early presses are queued for it.
        if (!m_hasInitializedSession) {
            m_pressesAfterLaunch.push_back(action);
        } else if (action == CommandLine::Action::QuitAll) {
            m_services.quitAllFromShortcut();
        } else if (action == CommandLine::Action::ToggleKeepAwake) {
            m_services.toggleKeepAwakeFromShortcut();
        } else {
            m_services.pickColorFromShortcut();
        }
        break;
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        // Answered by the start that was asked; nothing to hand over.
        break;
    }
}

void AppDelegate::willTerminate()
{
    // Runs its steps once, however often it is called.
    if (m_terminated)
        return;
    m_terminated = true;
    // A restart in place hands the Files Trays to the process it starts again.
    if (AppLanguageSettings::restartRequested()) {
        // Keyed by screen ID, as makeNotchPanel() looks them up in the next process. Both must
        // name the same file, or the trays are lost. This has to happen here, while the views that
        // hold the trays still exist.
        NotchTrayHandover::Trays trays;
        for (const auto& [id, entry] : m_panels)
            if (entry.view)
                trays.emplace(id, NotchTrayHandover::of(entry.view->state().tray));
        NotchTrayHandover::save(AppPaths::bundleCachePath(QStringLiteral("restart-tray.json")), trays,
                                QDateTime::currentDateTimeUtc());
    }
    qCDebug(log::app) << "Termination step 1: tray drag exports";
    m_services.removeTrayDragExports();
    qCDebug(log::app) << "Termination step 2: keep awake";
    m_services.stopKeepAwakeForQuit();
    qCDebug(log::app) << "Termination step 3: colour pick";
    m_services.endColorPickOnQuit();
    qCDebug(log::app) << "Termination step 4: window switcher";
    m_services.turnOffWindowSwitcher();
}

void AppDelegate::handOverForRestart()
{
    // main() calls this after the event loop has ended, so willTerminate() has already run, and
    // before the process starts itself again.
    m_services.handOverForRestart();
}

bool AppDelegate::acceptsPreviewPanelControl() const
{
    // Asked afresh on each call, so the answer follows what the tray holds at that moment.
    return m_services.trayHasQuickLookItems();
}

} // namespace lumrik
