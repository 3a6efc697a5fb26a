#include "app/LifecycleServices.h"
#include "app/ui/AppDelegate.h"
#include "app/ui/LumrikNotchPanel.h"
#include "common/NotchStateChanges.h"
#include "notch/GuidedTourNotchRequest.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchScreenMetrics.h"
#include "notch/TrayAddRequest.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "notch/ui/NotchKeyboardFocus.h"
#include "notch/ui/NotchPageStack.h"
#include "notch/ui/NotchView.h"
#include "platform/CompositorWatch.h"
#include "platform/DesktopWindows.h"
#include "platform/InputShape.h"
#include "platform/ScreenParameterWatcher.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "support/FakeWindowing.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace lumrik;

namespace {

using test::FakeCompositor;
using test::FakeDesktop;
using test::RecordingShape;

constexpr DesktopWindows::WindowId kTerminal = 0x4200007;

NotchScreen display(const char* id, QRectF frame, bool main = false)
{
    NotchScreen screen;
    screen.screenID = QString::fromLatin1(id);
    screen.name = screen.screenID;
    screen.frame = frame;
    screen.visibleFrame = frame.adjusted(0, 24, 0, 0);
    screen.isMain = main;
    return screen;
}

struct PanelFixture {
    test::TempDefaults defaults;
    NotchStateChanges notchStates;
    SettingsManager settings{*defaults};
    RecordingShape shape;
    FakeDesktop desktop;
    FakeCompositor compositor;
    ScreenParameterWatcher displays{ScreenParameterWatcher::Unwatched{}};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotchGeometryModel geometry{QStringLiteral("A"), NotchScreenMetrics{}};
    test::FakeHotKeys hotKeys;
    test::FakeCompositorPointer pointer;
    LumrikNotchPanel panel{QSize(680, 340),
                           {shape, notchStates, settings, clock, scheduler, displays, &desktop, &compositor,
                            &hotKeys, &pointer}};

    PanelFixture()
    {
        desktop.active = kTerminal;
        panel.setGeometryModel(&geometry);
        panel.show();
        scheduler.runDue();
    }
    void notchState(bool open, const char* screen)
    {
        notchStates.announce(screen ? std::optional(QString::fromLatin1(screen)) : std::nullopt, open);
        scheduler.runDue();
    }
};

// The window was just shown (asked shown times for no shadow) and no compositor listens yet: it is asked
// again a tenth of a second apart, and no more once a compositor listens.
void expectShadowAsksUntilHeard(PanelFixture& f, int shown)
{
    f.scheduler.advance(0.1);
    f.scheduler.advance(0.1);
    EXPECT_EQ(f.desktop.shadowAsks, shown + 2) << "asked again a tenth of a second apart";
    f.desktop.compositorListens = true;
    f.scheduler.advance(0.1);
    f.scheduler.advance(1);
    EXPECT_EQ(f.desktop.shadowAsks, shown + 3) << "no more once the compositor listens";
}

} // namespace

TEST(LumrikNotchPanel, ClicksPassThroughEverywhereButTheNotch)
{
    PanelFixture f;
    ASSERT_TRUE(f.panel.inputRegion().has_value());
    const QRegion closed = *f.panel.inputRegion();
    EXPECT_FALSE(closed.isEmpty());
    EXPECT_TRUE(closed.contains(QPoint(340, 5))) << "the closed notch at the top centre takes clicks";
    EXPECT_FALSE(closed.contains(QPoint(20, 200))) << "the rest of the panel lets them through";

    f.notchState(true, "A");
    EXPECT_TRUE(f.panel.isNotchExpanded());
    EXPECT_TRUE(f.panel.inputRegion()->contains(QPoint(340, 300))) << "the open notch takes clicks";
    f.notchState(false, nullptr);
    EXPECT_EQ(*f.panel.inputRegion(), closed);
}

TEST(LumrikNotchPanel, StateNotificationsApplyOnlyToTheirDisplay)
{
    PanelFixture f;
    f.notchState(true, "B");
    EXPECT_FALSE(f.panel.isNotchExpanded());
    EXPECT_FALSE(f.panel.canBecomeKeyWindow());
    f.notchState(true, nullptr);
    EXPECT_TRUE(f.panel.isNotchExpanded());
    EXPECT_TRUE(f.panel.canBecomeKeyWindow());
}

TEST(LumrikNotchPanel, TheClosedNotchSizeSettingReachesItsGeometryAtOnce)
{
    PanelFixture f;
    const ClosedNotchSize wider{40, 4, false};
    f.settings.closedNotchSize.set(wider);
    EXPECT_EQ(f.geometry.screen().sizePreference, wider);
    f.settings.closedNotchSize.set({});
    EXPECT_EQ(f.geometry.screen().sizePreference, ClosedNotchSize{});
}

TEST(LumrikNotchPanel, FollowsTheDropInteractionAndSuppressesDragsAfterADrop)
{
    PanelFixture f;
    ObservationRegistrar registrar;
    Observed<bool> interaction{registrar, false};
    f.panel.followFileDropInteraction([&] { return interaction.get(); });
    EXPECT_FALSE(f.panel.canBecomeKeyWindow());
    interaction.set(true);
    EXPECT_TRUE(f.panel.isFileDropInteractionActive());
    EXPECT_TRUE(f.panel.canBecomeKeyWindow()) << "a drop may take the keyboard while the notch is closed";
    interaction.set(false);
    EXPECT_FALSE(f.panel.canBecomeKeyWindow());

    f.panel.setFileDragTargetingCompactNotch(true);
    f.panel.setFileDragApproachingNotch(true);
    f.panel.suppressFileDrag(1.2);
    EXPECT_FALSE(f.panel.isFileDragTargetingCompactNotch());
    EXPECT_FALSE(f.panel.isFileDragApproachingNotch());
    EXPECT_FALSE(f.panel.isFileDragging());
}

// Standing aside the notch takes no clicks and shows nothing: under a compositor it turns transparent and
// stays mapped (hidden, it would come back in a new frame of the window manager's, which xcompmgr -c
// shadows whole); without one, where transparency shows nothing, it is hidden, and so it is once the
// compositor ends while it stands aside.
TEST(LumrikNotchPanel, StandingAsideIgnoresTheNotchAndRejoinComesBack)
{
    for (const bool composited : {false, true}) {
        SCOPED_TRACE(composited ? "composited" : "not composited");
        PanelFixture f;
        f.shape.transparency = composited;
        const WId window = f.panel.winId();
        f.panel.standAside();
        f.notchState(true, "A");
        EXPECT_FALSE(f.panel.isNotchExpanded());
        EXPECT_TRUE(f.panel.ignoresMouseEvents());
        EXPECT_EQ(f.panel.isVisible(), composited);
        EXPECT_EQ(f.panel.windowOpacity(), 0);
        f.panel.rejoin();
        f.scheduler.runDue();
        EXPECT_TRUE(f.panel.isVisible());
        EXPECT_EQ(f.panel.winId(), window);
        EXPECT_FALSE(f.panel.ignoresMouseEvents());
        f.panel.rejoin(); // not standing aside: nothing
    }
    {
        // The rejoin fades in on the panel's clock; standing aside again stops the fade at 0.
        PanelFixture fading;
        fading.shape.transparency = true;
        fading.panel.standAside();
        fading.panel.rejoin();
        fading.scheduler.advance(0.09);
        EXPECT_GT(fading.panel.windowOpacity(), 0);
        EXPECT_LT(fading.panel.windowOpacity(), 1);
        fading.panel.standAside();
        fading.scheduler.advance(0.3);
        EXPECT_EQ(fading.panel.windowOpacity(), 0);
        fading.panel.rejoin();
        fading.scheduler.advance(0.3);
        EXPECT_EQ(fading.panel.windowOpacity(), 1);
    }
    PanelFixture f;
    f.panel.standAside();
    ASSERT_TRUE(f.panel.isVisible());
    f.shape.transparency = false;
    f.compositor.set(false);
    EXPECT_FALSE(f.panel.isVisible()) << "transparent shows nothing without a compositor";
}

TEST(LumrikNotchPanel, PressesInsideTheOpenNotchAreAnnouncedOnce)
{
    PanelFixture f;
    int changes = -1;
    Observer press([&] {
        (void)f.panel.isPressHeld();
        ++changes;
    });
    f.panel.setPressHeld(true); // closed or open, the press state changes only when it differs
    f.panel.setPressHeld(true);
    f.panel.setPressHeld(false);
    EXPECT_EQ(changes, 2);
}

TEST(LumrikNotchPanel, TakesTheKeyboardOnlyForAPressOnWhatNeedsKeysAndGivesItBack)
{
    PanelFixture f;
    auto* label = new QLabel(QStringLiteral("page"), &f.panel);
    label->setGeometry(100, 100, 100, 30);
    auto* field = new QLineEdit(&f.panel);
    field->setGeometry(300, 100, 100, 30);
    label->show();
    field->show();
    QWindow* window = f.panel.windowHandle();
    ASSERT_NE(window, nullptr);
    EXPECT_GE(f.desktop.keptOffTaskbars, 1) << "shown panels stay off task bars and pagers";

    // Opening (by hover, a click or the menu) leaves the keyboard where it is.
    f.notchState(true, "A");
    EXPECT_FALSE(f.panel.holdsKeyboard());
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // A click on something without keys (a page, an icon) neither.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(150, 115));
    EXPECT_FALSE(f.panel.holdsKeyboard());
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // A press on a field takes it.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(350, 115));
    EXPECT_TRUE(f.panel.holdsKeyboard());
    EXPECT_FALSE(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(350, 115));
    // Closing hands it back to the window that had it before.
    f.notchState(false, nullptr);
    EXPECT_FALSE(f.panel.holdsKeyboard());
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(f.desktop.activated, QList<DesktopWindows::WindowId>{kTerminal});

    // Closed, even a field takes nothing.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(350, 115));
    EXPECT_FALSE(f.panel.holdsKeyboard());
}

TEST(LumrikNotchPanel, ViewsAskForTheKeyboardWhileTheyNeedKeys)
{
    PanelFixture f;
    auto* row = new QWidget(&f.panel);
    row->show();
    KeyboardRequestEvent::send(row, true);
    EXPECT_FALSE(f.panel.holdsKeyboard()) << "not while the notch is closed";
    f.notchState(true, "A");
    KeyboardRequestEvent::send(row, true);
    EXPECT_TRUE(f.panel.holdsKeyboard());
    KeyboardRequestEvent::send(row, false);
    EXPECT_FALSE(f.panel.holdsKeyboard());
    EXPECT_EQ(f.desktop.activated, QList<DesktopWindows::WindowId>{kTerminal});
    f.notchState(false, nullptr);
    EXPECT_EQ(f.desktop.activated.size(), 1) << "nothing to give back twice";

    // Opened with the shortcut, the notch holds the keyboard itself: a field done with it (a search closed)
    // leaves it with the notch, so that Escape still closes it; closing gives it back.
    KeyboardRequestEvent::send(&f.panel, true);
    f.notchState(true, "A");
    ASSERT_TRUE(f.panel.holdsKeyboard());
    KeyboardRequestEvent::send(row, true);
    KeyboardRequestEvent::send(row, false);
    EXPECT_TRUE(f.panel.holdsKeyboard());
    EXPECT_EQ(f.desktop.activated.size(), 1);
    f.notchState(false, nullptr);
    EXPECT_FALSE(f.panel.holdsKeyboard());
    EXPECT_EQ(f.desktop.activated.size(), 2);
}

// The shortcut's request for the keyboard (the window's own) carries the time of the shortcut's press, which
// Qt never saw, so that a window manager that prevents focus stealing grants it; a field's request, asked for
// by a press Qt handled, goes through Qt.
TEST(LumrikNotchPanel, TheShortcutsRequestForTheKeyboardCarriesItsPressTime)
{
    PanelFixture f;
    f.hotKeys.press(1, 81'234'567);
    f.notchState(true, "A");
    KeyboardRequestEvent::send(&f.panel, true);
    EXPECT_TRUE(f.panel.holdsKeyboard());
    EXPECT_EQ(f.desktop.ownActivations, QList<quint32>{81'234'567});
    KeyboardRequestEvent::send(&f.panel, false);

    auto* field = new QLineEdit(&f.panel);
    field->show();
    KeyboardRequestEvent::send(field, true);
    EXPECT_TRUE(f.panel.holdsKeyboard());
    EXPECT_EQ(f.desktop.ownActivations.size(), 1);
}

TEST(LumrikNotchPanel, WithoutACompositorTheWindowIsCutToTheNotchAsDrawn)
{
    PanelFixture f;
    f.shape.transparency = false;
    const QRegion small(QRect(250, 0, 180, 30));
    const QRegion larger(QRect(200, 0, 280, 120));
    f.panel.setDrawnRegion(small);
    EXPECT_EQ(f.panel.visibleRegion(), std::optional<QRegion>(small));
    f.panel.setDrawnRegion(larger);
    f.panel.setDrawnRegion(larger);
    EXPECT_EQ(f.shape.visibles.size(), 2) << "the shape is sent only when it changes";
    EXPECT_EQ(f.shape.visibles.back(), std::optional<QRegion>(larger));

    // With a compositor the whole window stays drawn (transparent pixels show what is beneath).
    f.shape.transparency = true;
    f.panel.setDrawnRegion(small);
    EXPECT_EQ(f.panel.visibleRegion(), std::nullopt);
}

// A compositor that shadows a new frame before it knows the frame is translucent (xcompmgr -c) takes the
// shadow away when asked once it listens to the frame, which on a busy machine it starts late: shown, the
// panel asks again a tenth of a second apart until it listens, for five seconds at most, and only where a
// compositor runs.
TEST(LumrikNotchPanel, AsksForNoCompositorShadowUntilTheCompositorListens)
{
    PanelFixture f;
    const auto showAgain = [&f] {
        f.panel.hide();
        QCoreApplication::processEvents(); // the window system's word that the window is gone
        f.desktop.shadowAsks = 0;
        f.panel.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f.panel));
        f.scheduler.runDue();
        return f.desktop.shadowAsks;
    };
    ASSERT_GE(showAgain(), 2) << "as the window is shown, and once it is on screen";

    f.desktop.compositorListens = false;
    expectShadowAsksUntilHeard(f, showAgain());

    f.desktop.compositorListens = false;
    const int unheard = showAgain();
    f.scheduler.advance(10);
    EXPECT_EQ(f.desktop.shadowAsks, unheard + 49) << "five seconds at most";
    EXPECT_EQ(f.scheduler.pendingCount(), 0);

    f.shape.transparency = false;
    const int uncomposited = showAgain();
    f.scheduler.advance(1);
    EXPECT_EQ(f.desktop.shadowAsks, uncomposited) << "without a compositor nobody would listen";
}

// A compositor that starts while the notch shows finds a window made anew (with an alpha channel) in a new
// frame, which it may shadow whole until it listens: that window is asked for no shadow as a window shown
// anew is, again and again until the compositor listens.
TEST(LumrikNotchPanel, AWindowMadeAnewForAStartingCompositorAsksForNoShadowUntilItListens)
{
    PanelFixture f;
    f.shape.transparency = false;
    f.compositor.set(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.panel));
    f.scheduler.runDue();

    f.desktop.compositorListens = false;
    f.desktop.shadowAsks = 0;
    f.shape.transparency = true;
    f.compositor.set(true);
    ASSERT_TRUE(f.panel.testAttribute(Qt::WA_TranslucentBackground));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.panel));
    f.scheduler.runDue();
    EXPECT_GE(f.desktop.shadowAsks, 2) << "as the new window is shown, and once it is on screen";
    expectShadowAsksUntilHeard(f, f.desktop.shadowAsks);
}

// The notch rests (no frame changes its shape) while the compositor ends and starts again: the drawn
// shape follows each change at once, or the window's transparent pixels would show black until the next
// hover.
TEST(LumrikNotchPanel, ACompositorEndingOrStartingReshapesTheRestingNotch)
{
    PanelFixture f;
    const QRegion closed(QRect(250, 0, 180, 30));
    f.panel.setDrawnRegion(closed);
    ASSERT_EQ(f.panel.visibleRegion(), std::nullopt);
    EXPECT_TRUE(f.panel.testAttribute(Qt::WA_TranslucentBackground));
    const WId composited = f.panel.winId();
    f.shape.transparency = false;
    f.compositor.set(false);
    EXPECT_EQ(f.panel.visibleRegion(), std::optional<QRegion>(closed));
    EXPECT_EQ(f.shape.visibles.back(), std::optional<QRegion>(closed));
    // The window is made anew without an alpha channel (nothing would show it), and shown as before.
    EXPECT_FALSE(f.panel.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_NE(f.panel.winId(), composited);
    EXPECT_TRUE(f.panel.isVisible());
    f.shape.transparency = true;
    f.compositor.set(true);
    EXPECT_EQ(f.panel.visibleRegion(), std::nullopt);
    EXPECT_EQ(f.shape.visibles.back(), std::nullopt);
    EXPECT_TRUE(f.panel.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(f.panel.isVisible());
}

// Where the X server may no longer hear of the pointer (KWin's Wayland session), the compositor is asked
// where it is: exactly while the notch is open, and never otherwise.
TEST(LumrikNotchPanel, AsksTheCompositorWhereThePointerIsOnlyWhileTheNotchIsOpen)
{
    PanelFixture f;
    EXPECT_FALSE(f.pointer.isWatched());
    f.notchState(true, "B");
    EXPECT_FALSE(f.pointer.isWatched()) << "another display's notch";
    f.notchState(true, "A");
    EXPECT_TRUE(f.pointer.isWatched());
    f.notchState(true, "A");
    EXPECT_EQ(f.pointer.starts, 1);
    f.pointer.move(QPoint(5000, 5000)); // no notch view to tell: nothing happens
    f.notchState(false, nullptr);
    EXPECT_FALSE(f.pointer.isWatched());
    EXPECT_EQ(f.pointer.stops, 1);

    f.notchState(true, "A");
    f.panel.standAside();
    EXPECT_FALSE(f.pointer.isWatched()) << "standing aside, the notch is closed";
    f.panel.rejoin();
    f.notchState(true, "A");
    EXPECT_TRUE(f.pointer.isWatched());
    f.panel.closeForGood();
    EXPECT_FALSE(f.pointer.isWatched());
    EXPECT_EQ(f.pointer.starts, 3);
    EXPECT_EQ(f.pointer.stops, 3);
}

TEST(LumrikNotchPanel, ClosedForGoodStopsEverything)
{
    PanelFixture f;
    f.panel.closeForGood();
    EXPECT_TRUE(f.panel.isClosedForGood());
    EXPECT_FALSE(f.panel.isTrackingPointer());
    f.panel.startPointerTracking();
    EXPECT_FALSE(f.panel.isTrackingPointer());
    f.panel.standAside();
    EXPECT_FALSE(f.panel.isStandingAside());
}

namespace {
class NoServices final : public LifecycleServices {
public:
    void startDockPresence() override {}
    void toggleNotchUnderPointer() override {}
    void quitAllFromShortcut() override {}
    void toggleKeepAwakeFromShortcut() override {}
    void pickColorFromShortcut() override {}
    void quitProgram() override {}
    void startUsageCounters() override {}
    void createSystemActivity() override {}
    void startLockScreen() override {}
    void followClipboardSettings() override {}
    void startIntelligence() override {}
    void attachClipboardSuggestions() override {}
    void followCalendarSetting() override {}
    void installStatusBarShell() override {}
    void startQuitAll() override {}
    void startKeepAwake() override {}
    void startColorPicker() override {}
    void followWindowSwitcherSettings() override {}
    void followCrashReportConsent() override {}
    void startBluetoothAccessories() override {}
    void followOnboardingForDownloads() override {}
    void startFaceUnlock() override {}
    void startUpdater() override {}
    void startRemoteConfig() override {}
    void removeTrayDragExports() override {}
    void stopKeepAwakeForQuit() override {}
    void endColorPickOnQuit() override {}
    void turnOffWindowSwitcher() override {}
    void showOnboarding(OnboardingOpening) override {}
    void showSettingsWindow(const std::optional<QString>&) override {}
    bool trayHasQuickLookItems() const override { return false; }
};
} // namespace

// The delegate over two displays, A and B, each shown.
struct TwoDisplays {
    test::TempDefaults defaults;
    NotchStateChanges notchStates;
    test::NotchStateLog posted{notchStates};
    SettingsManager settings{*defaults};
    NoServices services;
    SettingsRouter router;
    ScreenParameterWatcher displays{ScreenParameterWatcher::Unwatched{}};
    AppDelegate delegate{services, settings, router, displays, notchStates};
    QList<NotchScreen> screens{display("A", QRectF(0, 0, 1920, 1080), true),
                               display("B", QRectF(1920, 0, 1280, 800))};
    NotchDisplayPreferences both;

    TwoDisplays()
    {
        both.styles.insert(QStringLiteral("A"), NotchDisplayStyle::Notch);
        both.styles.insert(QStringLiteral("B"), NotchDisplayStyle::Island);
        settings.notchDisplayPreferences.set(both);
        delegate.setScreensProvider([this] { return screens; });
    }
};

TEST(NotchPanels, NotchRequestsGoToTheNamedDisplayOrToEveryNotch)
{
    TwoDisplays f;
    f.delegate.reconcileNotchPanels();
    const auto panels = f.delegate.notchWindows();
    const auto open = [&panels](const char* id) {
        return panels[QString::fromLatin1(id)]->isNotchExpanded();
    };
    f.delegate.toggleNotch(QStringLiteral("B"));
    EXPECT_FALSE(open("A"));
    EXPECT_TRUE(open("B"));
    f.delegate.toggleNotch(QStringLiteral("C"));
    EXPECT_FALSE(open("A")) << "no notch on that display";
    EXPECT_TRUE(open("B"));
    f.delegate.toggleNotch(std::nullopt);
    EXPECT_TRUE(open("A")) << "no display named: every notch";
    EXPECT_FALSE(open("B"));

    f.delegate.toggleNotch(QStringLiteral("A"));
    f.settings.clipboardEnabled.set(true);
    f.delegate.revealClipboard();
    EXPECT_TRUE(open("A"));
    EXPECT_TRUE(open("B"));

    f.delegate.toggleNotch(std::nullopt);
    f.delegate.askNotches({QStringLiteral("B"), NotchMode::Clipboard, true, true, false});
    EXPECT_FALSE(open("A")) << "the tour's request names B";
    EXPECT_TRUE(open("B"));
    f.delegate.askNotches({std::nullopt, std::nullopt, false, false, false});
    EXPECT_FALSE(open("B")) << "the tour's end reaches every notch";
    QTemporaryDir dir;
    QFile download(dir.filePath(QStringLiteral("download.zip")));
    ASSERT_TRUE(download.open(QIODevice::WriteOnly));
    download.close();
    f.delegate.addToTray({{QUrl::fromLocalFile(download.fileName())}, QStringLiteral("A")});
    EXPECT_TRUE(open("A")) << "the tray of A shows its new file";
    EXPECT_FALSE(open("B"));
}

TEST(NotchPanels, OnePanelPerShownDisplayKeptInStepWithTheDisplays)
{
    TwoDisplays f;
    f.delegate.reconcileNotchPanels();
    auto panels = f.delegate.notchWindows();
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[QStringLiteral("A")]->geometry(), QRect(620, 0, 680, 340)) << "top centre, 680 × 340";
    EXPECT_EQ(panels[QStringLiteral("B")]->geometry().x(), 1920 + 640 - 340);
    LumrikNotchPanel* kept = panels[QStringLiteral("A")];

    f.screens.removeLast(); // display B leaves
    f.delegate.reconcileNotchPanels();
    QCoreApplication::processEvents();
    panels = f.delegate.notchWindows();
    EXPECT_EQ(panels.keys(), QList<QString>{QStringLiteral("A")});
    EXPECT_EQ(panels[QStringLiteral("A")], kept) << "the remaining panel keeps its identity";
    EXPECT_EQ(f.posted.changes(), (std::vector<test::NotchStateLog::Change>{{QStringLiteral("B"), false}}))
        << "the notch of the display that left is told closed";

    NotchDisplayPreferences hidden = f.both;
    hidden.styles.insert(QStringLiteral("A"), NotchDisplayStyle::Hidden);
    f.settings.notchDisplayPreferences.set(hidden);
    f.delegate.reconcileNotchPanels();
    EXPECT_TRUE(f.delegate.notchWindows().isEmpty()) << "a hidden style removes the panel";
}

// The shortcut opens its notch with the keyboard (the menu and hover never take it): Tab then reaches the
// navigation bar's icons, and Escape closes the notch and hands the keyboard back.
TEST(NotchPanels, TheShortcutOpensTheNotchWithTheKeyboardAndEscapeClosesIt)
{
    TwoDisplays f;
    f.delegate.reconcileNotchPanels();
    const auto panels = f.delegate.notchWindows();
    LumrikNotchPanel* a = panels[QStringLiteral("A")];
    LumrikNotchPanel* b = panels[QStringLiteral("B")];
    ASSERT_TRUE(a && b && a->windowHandle());

    f.delegate.toggleNotch(QStringLiteral("A"));
    EXPECT_TRUE(a->isNotchExpanded());
    EXPECT_FALSE(a->holdsKeyboard()) << "the menu's toggle leaves the keyboard where it is";
    f.delegate.toggleNotch(QStringLiteral("A"));
    EXPECT_FALSE(a->isNotchExpanded());

    f.delegate.toggleNotch(QStringLiteral("A"), true);
    ASSERT_TRUE(a->isNotchExpanded());
    EXPECT_TRUE(a->holdsKeyboard());
    EXPECT_FALSE(b->holdsKeyboard());
    EXPECT_FALSE(a->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));

    // The notch as it stands once opened.
    auto* view = a->findChild<NotchView*>();
    ASSERT_TRUE(view);
    view->animator().finish();
    view->pageStack().finishAnimations();
    QTest::keyClick(a->windowHandle(), Qt::Key_Tab);
    const auto focused = a->keyboardFocus().focused();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->widget->metaObject()->className(), QByteArray("lumrik::NavigationIcon"));

    QTest::keyClick(a->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(a->isNotchExpanded());
    EXPECT_FALSE(a->holdsKeyboard());
    EXPECT_FALSE(a->keyboardFocus().focused());
}
