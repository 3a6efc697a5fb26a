// The switcher's controller over a scripted key tap and window manager: listening and its retries, the
// quick switch, an opening held, the keys of the open switcher, and every way out giving the keyboard back.
#include "switcher/AltTabController.h"

#include "platform/Clock.h"
#include "platform/SessionEvents.h"
#include "platform/WindowWatch.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsRow.h"
#include "switcher/AltTabCommand.h"
#include "switcher/AltTabSettings.h"
#include "switcher/AltTabThumbnailCache.h"
#include "switcher/ui/AltTabSettingsSection.h"

#include "support/CapturedLog.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <set>

using namespace lumrik;

using lumrik::test::FakeSession;

namespace {

class FakeTap final : public AltTabKeyTap {
public:
    Start answer = Start::Listening;
    bool held = true;
    int starts = 0, endCaptures = 0;
    bool listening = false;
    Handler handler;

    Start start(quint32, quint32, Handler h) override
    {
        ++starts;
        handler = std::move(h);
        listening = answer == Start::Listening;
        return answer;
    }
    void stop() override { listening = false; }
    bool isListening() const override { return listening; }
    void setSuspended(bool suspended) override { suspensions.push_back(suspended); }
    std::vector<bool> suspensions;
    void endCapture() override { ++endCaptures; }
    bool isHeld() override { return held; }
};

class FakeWindows final : public DesktopWindows {
public:
    WindowInventory inventory;
    QList<WindowId> activated, closed;
    std::set<WindowId> refusing; // windows without a close button
    std::optional<WindowId> active;

    std::optional<WindowId> activeWindow() override { return active; }
    void activate(WindowId window, const QWindow*) override
    {
        activated.push_back(window);
        active = window;
    }
    void keepOffTaskbars(QWindow*) override {}
    WindowInventory windowInventory() override { return inventory; }
    QList<ClientWindow> clientWindows() override { return inventory.windows; }
    bool closeWindow(WindowId window) override
    {
        if (refusing.count(window))
            return false;
        closed.push_back(window);
        return true;
    }
};

class FakeCapture final : public WindowCapture {
public:
    bool keeping = false;
    int cancels = 0;
    Request request;
    Delivery deliver;

    bool showsHiddenContents() const override { return keeping; }
    void keepContents(bool on) override { keeping = on; }
    void start(const Request& r, Delivery d) override
    {
        request = r;
        deliver = std::move(d);
    }
    void cancel() override { ++cancels; }
};

struct FakePanel final : public AltTabPanelHost {
    int* shown;
    int* closedPanels;
    bool* animated;
    int* alive = nullptr;
    FakePanel(int* s, int* c, bool* a) : shown(s), closedPanels(c), animated(a) {}
    ~FakePanel() override
    {
        if (alive)
            --*alive;
    }
    void show(AltTabSession&, const QRect&) override { ++*shown; }
    void close(bool fade) override
    {
        ++*closedPanels;
        *animated = fade;
    }
};

class QuietWindowWatch final : public WindowWatch {
public:
    std::optional<FrontApplication> frontApplication() const override { return std::nullopt; }
};

struct Bed {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeWindows windows;
    QuietWindowWatch watch;
    AltTabThumbnailCache thumbnails;
    FakeTap* tap = nullptr;
    FakeCapture* capture = nullptr;
    FakeSession session;
    ObservationRegistrar registrar;
    Observed<bool> recording{registrar, false}; // a shortcut recorder records
    int panelsShown = 0, panelsClosed = 0, panelsMade = 0, panelsAlive = 0, alerts = 0;
    bool closedAnimated = false;
    std::unique_ptr<AltTabController> controller;

    explicit Bed(AltTabKeyTap::Start start = AltTabKeyTap::Start::Listening)
    {
        windows.inventory.currentDesktop = 0;
        for (quint64 id : {1, 2, 3}) {
            DesktopWindows::ClientWindow w;
            w.id = id;
            w.pid = qint64(100 + id);
            w.className = QStringLiteral("XTerm");
            w.title = QStringLiteral("Term %1").arg(id);
            w.isViewable = true;
            w.frame = QRect(0, 0, 400, 300);
            windows.inventory.windows.push_back(w);
        }
        windows.active = 1;
        AltTabController::Environment env;
        env.windows = &windows;
        env.watch = &watch;
        env.thumbnails = &thumbnails;
        env.makeTap = [this, start]() -> std::unique_ptr<AltTabKeyTap> {
            auto made = std::make_unique<FakeTap>();
            made->answer = start;
            tap = made.get();
            return made;
        };
        env.clock = &clock;
        env.scheduler = &scheduler;
        env.own = [] { return AltTabWindowSource::Own{1, QStringLiteral("Lumrik"), {}, {}}; };
        env.screens = [] { return QList<QRect>{QRect(0, 0, 1440, 900)}; };
        env.pointer = [] { return QPoint(10, 10); };
        env.isRecordingShortcut = [this] { return recording.peek(); };
        env.trackRecordingShortcut = [this] { (void)recording.get(); };
        env.isSuspended = [] { return false; };
        env.makePanel = [this] {
            auto made = std::make_unique<FakePanel>(&panelsShown, &panelsClosed, &closedAnimated);
            made->alive = &panelsAlive;
            ++panelsMade;
            ++panelsAlive;
            return made;
        };
        env.session = [this] { return &session; };
        env.alertSound = [this] { ++alerts; };
        env.makeCapture = [this] {
            auto made = std::make_unique<FakeCapture>();
            capture = made.get();
            return made;
        };
        controller = std::make_unique<AltTabController>(env);
    }
    AltTabKeyTap::Key key(quint32 keysym, const char* text = nullptr)
    {
        AltTabKeyTap::Key k;
        k.keysym = keysym;
        if (text)
            k.text = QString::fromLatin1(text);
        return k;
    }
};

} // namespace

TEST(AltTabController, TheTapRestsWhileAShortcutRecorderRecords)
{
    Bed bed;
    bed.controller->setEnabled(true, AltTabSettings::commandShortcut());
    ASSERT_NE(bed.tap, nullptr);
    ASSERT_TRUE(bed.tap->listening);
    EXPECT_EQ(bed.tap->suspensions, std::vector<bool>{false});
    bed.recording.set(true);
    bed.recording.set(false);
    EXPECT_EQ(bed.tap->suspensions, (std::vector<bool>{false, true, false}));

    bed.controller->setEnabled(false, AltTabSettings::commandShortcut());
    bed.recording.set(true); // off: the tap is gone and nothing follows the recorders
    bed.recording.set(false);
}

TEST(AltTabController, RefusedTriggerBacksOffThenWaitsForTheDesktop)
{
    Bed bed(AltTabKeyTap::Start::Taken);
    bed.controller->setEnabled(true, AltTabSettings::commandShortcut());
    EXPECT_EQ(bed.controller->listening(), AltTabController::Listening::None);
    EXPECT_TRUE(bed.controller->shortcutRegistrationFailed());
    EXPECT_EQ(bed.tap->starts, 1);
    FakeTap* const first = bed.tap;

    // Each try comes twice as late as the one before, up to five minutes; after that try none is due.
    for (double delay : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 128.0, 256.0, 300.0}) {
        const int before = bed.tap->starts;
        bed.scheduler.advance(delay - 0.01);
        EXPECT_EQ(bed.tap->starts, before) << "early try before " << delay << " s";
        bed.scheduler.advance(0.01);
        EXPECT_EQ(bed.tap->starts, before + 1) << "no try after " << delay << " s";
    }
    EXPECT_EQ(bed.scheduler.pendingCount(), 0) << "the back-off ended: nothing polls";
    bed.scheduler.advance(3600);
    EXPECT_EQ(bed.tap->starts, 10);
    EXPECT_EQ(bed.tap, first) << "every try asks the same tap, on its one connection";

    // A burst of hints (the layout changed, windows went) is one try, soon; the back-off starts over.
    bed.tap->handler.mayBeFree();
    bed.controller->triggerMayBeFree();
    bed.scheduler.advance(AltTabController::kHintDelay);
    EXPECT_EQ(bed.tap->starts, 11);
    bed.scheduler.advance(AltTabController::kRetryInterval);
    EXPECT_EQ(bed.tap->starts, 12);

    // Freed: the next hint's try gets it, and no timer runs while listening.
    bed.tap->answer = AltTabKeyTap::Start::Listening;
    bed.tap->handler.mayBeFree();
    bed.scheduler.advance(AltTabController::kHintDelay);
    EXPECT_EQ(bed.controller->listening(), AltTabController::Listening::EventTap);
    EXPECT_FALSE(bed.controller->shortcutRegistrationFailed());
    EXPECT_EQ(bed.scheduler.pendingCount(), 0) << "no timer while listening";
    bed.controller->triggerMayBeFree();
    EXPECT_EQ(bed.scheduler.pendingCount(), 0) << "a hint while listening asks nothing";

    bed.controller->setEnabled(false, AltTabSettings::commandShortcut());
    EXPECT_EQ(bed.controller->listening(), AltTabController::Listening::None);

    // Off while refused: no timer is left, and a hint asks nothing.
    Bed off(AltTabKeyTap::Start::Taken);
    off.controller->setEnabled(true, AltTabSettings::commandShortcut());
    off.scheduler.advance(AltTabController::kRetryInterval + 4.0);
    off.controller->setEnabled(false, AltTabSettings::commandShortcut());
    off.controller->triggerMayBeFree();
    EXPECT_EQ(off.scheduler.pendingCount(), 0);

    // Without an X11 display nothing listens and nothing retries.
    Bed wayland(AltTabKeyTap::Start::NoDisplay);
    wayland.controller->setEnabled(true, AltTabSettings::commandShortcut());
    EXPECT_EQ(wayland.controller->listening(), AltTabController::Listening::None);
    EXPECT_FALSE(wayland.controller->shortcutRegistrationFailed());
    wayland.controller->triggerMayBeFree();
    EXPECT_EQ(wayland.scheduler.pendingCount(), 0);
}

TEST(AltTabController, SettingsFooterSaysWhichKeysLumrikHolds)
{
    // Both triggers taken by the window manager (xfwm4, fluxbox): the footer says Lumrik holds none, and
    // follows the grab as it is refused, taken and let go.
    for (const bool command : {true, false}) {
        SCOPED_TRACE(command ? "Super+Tab" : "Alt+Tab");
        Bed bed(AltTabKeyTap::Start::Taken);
        test::TempDefaults defaults;
        SettingsManager manager{*defaults};
        AltTabSettings settings{*defaults};
        settings.setTrigger(command ? AltTabTrigger::Command : AltTabTrigger::Custom);
        settings.setEnabled(true);
        const QString keys =
            command ? QStringLiteral("Super+Tab") : settings.effectiveShortcut().displayString();
        AltTabSettingsSection section(settings, manager, bed.controller.get(), {[] { return true; }});
        QCoreApplication::processEvents();
        ASSERT_NE(section.desktopRow(), nullptr);
        const QString holding = section.group()->footer();
        const QString holdingRow = section.desktopRow()->subtitle();
        EXPECT_TRUE(holding.startsWith(QStringLiteral("Lumrik takes ") + keys)) << holding.toStdString();
        EXPECT_TRUE(holdingRow.startsWith(QStringLiteral("Not needed on X11: Lumrik takes")))
            << holdingRow.toStdString();

        bed.controller->setEnabled(true, settings.effectiveShortcut());
        EXPECT_EQ(
            section.group()->footer(),
            QStringLiteral("The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 "
                           "once the window manager lets go of it. Previews are taken only while the "
                           "switcher is open and are never saved or sent.")
                .arg(keys));
        EXPECT_FALSE(section.group()->footer().contains(QStringLiteral("Lumrik takes")));
        // The desktop row above it agrees, naming the same keys.
        EXPECT_EQ(section.desktopRow()->subtitle(),
                  QStringLiteral("Not needed on X11. The window manager holds %1 for now, so Lumrik takes "
                                 "no keys")
                      .arg(keys));

        bed.tap->answer = AltTabKeyTap::Start::Listening;
        bed.tap->handler.mayBeFree();
        bed.scheduler.advance(AltTabController::kHintDelay);
        ASSERT_EQ(bed.controller->listening(), AltTabController::Listening::EventTap);
        EXPECT_EQ(section.group()->footer(), holding) << "the grab is Lumrik's now";
        EXPECT_EQ(section.desktopRow()->subtitle(), holdingRow);
    }
}

// Switching on and off, how the trigger is heard and a trigger another program holds are written at the
// default level, the rest of the switcher's diagnosis only with --verbose.
TEST(AltTabController, ItsStateIsLoggedAtTheDefaultLevel)
{
    const QString keys = AltTabSettings::commandShortcut().displayString();
    {
        Bed bed;
        test::CapturedLog log("com.quorvanta.app.App");
        bed.controller->setEnabled(true, AltTabSettings::commandShortcut());
        bed.tap->handler.open(false);
        bed.controller->setEnabled(false, AltTabSettings::commandShortcut());
        EXPECT_EQ(log.shownLines(),
                  (QStringList{QStringLiteral("Window switcher: %1 through a key grab").arg(keys),
                               QStringLiteral("Window switcher on"),
                               QStringLiteral("Window switcher off, %1 is the desktop's again").arg(keys)}));
        EXPECT_GT(log.lines().size(), log.shownLines().size()) << "the opening is logged for diagnosis";
    }
    Bed taken(AltTabKeyTap::Start::Taken);
    test::CapturedLog log("com.quorvanta.app.App");
    taken.controller->setEnabled(true, AltTabSettings::commandShortcut());
    ASSERT_FALSE(log.shownLines().isEmpty());
    EXPECT_TRUE(log.shownLines().first().endsWith(
        QStringLiteral("is taken by another program, the switcher waits for it")));
}

TEST(AltTabController, QuickSwitchAndHeldOpening)
{
    Bed bed;
    bed.controller->setEnabled(true, AltTabSettings::commandShortcut());
    // Let go before the switcher looks: the previous window, no panel.
    bed.tap->held = false;
    bed.tap->handler.open(false);
    EXPECT_EQ(bed.windows.activated, (QList<DesktopWindows::WindowId>{2}));
    EXPECT_EQ(bed.panelsShown, 0);
    EXPECT_GE(bed.tap->endCaptures, 1);

    // Held: the panel; Tab moves on; the trigger again moves on; letting go switches to the choice.
    bed.tap->held = true;
    bed.tap->handler.open(false);
    ASSERT_TRUE(bed.controller->isOpen());
    EXPECT_EQ(bed.panelsShown, 1);
    EXPECT_EQ(bed.controller->session()->selection().selectedID, 1u) << "the window before the last switch";
    bed.tap->handler.key(bed.key(0xff09, "\t"));
    AltTabKeyTap::Key again = bed.key(0xff09, "\t");
    again.isTrigger = true;
    bed.tap->handler.key(again);
    EXPECT_EQ(bed.controller->session()->selection().selectedID, 2u) << "wrapped around";
    const int captures = bed.tap->endCaptures;
    bed.tap->held = false;
    bed.tap->handler.modifiersChanged();
    EXPECT_FALSE(bed.controller->isOpen());
    EXPECT_EQ(bed.tap->endCaptures, captures + 1) << "the keyboard is given back";
    EXPECT_EQ(bed.windows.activated.last(), 2u);
    EXPECT_EQ(bed.panelsClosed, 1);
    bed.scheduler.advance(0.2);
    EXPECT_EQ(bed.scheduler.pendingCount(), 0) << "no release check while closed";
}

// The panel is made once: closed it is kept for the next opening (the panel itself unmaps and rests), and
// it goes when the switcher is turned off.
TEST(AltTabController, OnePanelShowsEveryOpeningUntilTheSwitcherIsOff)
{
    Bed bed;
    bed.controller->setEnabled(true, AltTabSettings::commandShortcut());
    for (int opening = 1; opening <= 3; ++opening) {
        bed.tap->handler.open(false);
        ASSERT_TRUE(bed.controller->isOpen());
        EXPECT_EQ(bed.panelsShown, opening);
        if (opening == 2) {
            bed.controller->closeSwitcher(std::nullopt, false);
        } else {
            bed.tap->held = false;
            bed.tap->handler.modifiersChanged(); // closed with the fade
            bed.tap->held = true;
        }
        EXPECT_EQ(bed.panelsClosed, opening);
        EXPECT_EQ(bed.scheduler.pendingCount(), 0) << "nothing waits while the switcher is closed";
    }
    EXPECT_EQ(bed.panelsMade, 1);
    EXPECT_EQ(bed.panelsAlive, 1);

    bed.controller->setEnabled(false, AltTabSettings::commandShortcut());
    EXPECT_EQ(bed.panelsAlive, 0) << "no window of the switcher is kept while it is off";
    bed.controller->setEnabled(true, AltTabSettings::commandShortcut());
    bed.tap->handler.open(false);
    EXPECT_EQ(bed.panelsMade, 2);
}

TEST(AltTabController, KeysOfTheOpenSwitcher)
{
    Bed bed;
    bed.controller->setEnabled(true, AltTabSettings::commandShortcut());
    bed.tap->handler.open(false);
    ASSERT_TRUE(bed.controller->isOpen());
    // A search keeps the switcher open when the modifiers go up.
    bed.tap->handler.key(bed.key('3', "3"));
    bed.tap->held = false;
    bed.tap->handler.modifiersChanged();
    ASSERT_TRUE(bed.controller->isOpen());
    EXPECT_EQ(bed.controller->session()->selection().visible.size(), 1);
    // Escape clears the search, a second closes without switching.
    const auto activated = bed.windows.activated;
    bed.tap->handler.key(bed.key(0xff1b));
    EXPECT_EQ(bed.controller->session()->selection().visible.size(), 3);
    bed.tap->handler.key(bed.key(0xff1b));
    EXPECT_FALSE(bed.controller->isOpen());
    EXPECT_EQ(bed.windows.activated, activated);

    // "w" closes the chosen window and keeps the switcher open.
    bed.tap->held = true;
    bed.tap->handler.open(false);
    const quint64 chosen = *bed.controller->session()->selection().selectedID;
    bed.tap->handler.key(bed.key('w', "w"));
    EXPECT_EQ(bed.windows.closed, (QList<DesktopWindows::WindowId>{chosen}));
    EXPECT_EQ(bed.controller->session()->selection().windows.size(), 2);

    // A changed shortcut closes the switcher without switching; so does switching off.
    bed.controller->setEnabled(true, AltTabSettings::defaultShortcut());
    EXPECT_FALSE(bed.controller->isOpen());
    EXPECT_EQ(bed.tap->starts, 1) << "a new tap for the new shortcut";
    bed.tap->handler.open(false);
    ASSERT_TRUE(bed.controller->isOpen());
    bed.controller->setEnabled(false, AltTabSettings::defaultShortcut());
    EXPECT_FALSE(bed.controller->isOpen());
}

// A window that will not close beeps and stays; one that closes and an application that quits leave the grid
// in one step on its spring; erasing takes back what was typed last, an emoji whole.
TEST(AltTabController, CloseQuitAndEraseOfTheOpenSwitcher)
{
    Bed bed;
    bed.windows.inventory.windows[2].pid = 102; // Term 3 belongs to the application of Term 2
    bed.controller->setEnabled(true, AltTabSettings::commandShortcut());
    bed.tap->handler.open(false);
    ASSERT_TRUE(bed.controller->isOpen());
    AltTabSession& session = *bed.controller->session();
    QList<std::optional<NotchAnimation>> told;
    Observer animations([&] {
        (void)session.selection();
        told.push_back(session.selectionAnimation());
    });
    told.clear();
    const QImage picture(16, 10, QImage::Format_RGB32);
    session.setPreview(2, picture);

    bed.windows.refusing = {2};
    session.changeSelection([](AltTabSelection& s) { s.select(2); });
    told.clear();
    bed.tap->handler.key(bed.key('w', "w"));
    EXPECT_EQ(bed.alerts, 1) << "a window that does not close plays the alert sound";
    EXPECT_TRUE(bed.windows.closed.isEmpty());
    EXPECT_EQ(session.selection().windows.size(), 3) << "it stays in the list";
    EXPECT_EQ(session.selection().selectedID, 2u);
    EXPECT_FALSE(session.previews().value(2).isNull()) << "with its preview";
    EXPECT_TRUE(told.isEmpty());

    bed.windows.refusing.clear();
    bed.tap->handler.key(bed.key('w', "w"));
    EXPECT_EQ(bed.windows.closed, QList<DesktopWindows::WindowId>{2});
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first(), NotchAnimation::spring(0.2, 1.0)) << "the grid closes up on its spring";

    // Quitting: every window of the application goes in one animated change.
    bed.windows.inventory.windows.removeAt(1);
    session.changeSelection([](AltTabSelection& s) { s.select(3); });
    told.clear();
    bed.tap->handler.key(bed.key('q', "q"));
    EXPECT_EQ(session.selection().windows.size(), 1);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first(), NotchAnimation::spring(0.2, 1.0));
    EXPECT_EQ(bed.alerts, 1);

    // Erase: the last character typed, whatever it is made of; a search changes the selection at once.
    bed.tap->handler.key(bed.key('t', "t"));
    AltTabKeyTap::Key emoji = bed.key(0x1f600);
    emoji.text = QStringLiteral("\U0001F600");
    bed.tap->handler.key(emoji);
    ASSERT_EQ(session.selection().query, QStringLiteral("t\U0001F600"));
    told.clear();
    bed.tap->handler.key(bed.key(0xff08)); // BackSpace
    EXPECT_EQ(session.selection().query, QStringLiteral("t"));
    bed.tap->handler.key(bed.key(0xff08));
    EXPECT_EQ(session.selection().query, QString());
    for (const std::optional<NotchAnimation>& animation : told)
        EXPECT_FALSE(animation) << "a search is laid out at once";
}

TEST(AltTabController, SleepOrAScreenChangeClosesAtOnceAndLetsGoOfTheKeyboard)
{
    Bed bed;
    bed.controller->setEnabled(true, AltTabSettings::commandShortcut());
    Q_EMIT bed.session.aboutToSleep();
    EXPECT_EQ(bed.tap->endCaptures, 0) << "closed, the switcher has nothing to give back";

    bed.tap->handler.open(false);
    ASSERT_TRUE(bed.controller->isOpen());
    const auto activated = bed.windows.activated;
    const int captures = bed.tap->endCaptures;
    Q_EMIT bed.session.aboutToSleep();
    EXPECT_FALSE(bed.controller->isOpen());
    EXPECT_EQ(bed.tap->endCaptures, captures + 1);
    EXPECT_EQ(bed.windows.activated, activated) << "sleep switches to nothing";
    EXPECT_EQ(bed.panelsClosed, 1);
    EXPECT_FALSE(bed.closedAnimated);
    EXPECT_EQ(bed.scheduler.pendingCount(), 0) << "no fading panel waits through the sleep";

    // The next opening watches the sleep again, once.
    bed.tap->handler.open(false);
    ASSERT_TRUE(bed.controller->isOpen());
    Q_EMIT bed.session.aboutToSleep();
    EXPECT_FALSE(bed.controller->isOpen());
    EXPECT_EQ(bed.panelsClosed, 2);

    // So does a screen that comes or goes.
    bed.tap->handler.open(false);
    ASSERT_TRUE(bed.controller->isOpen());
    Q_EMIT qGuiApp->screenAdded(nullptr);
    EXPECT_FALSE(bed.controller->isOpen());
    EXPECT_EQ(bed.panelsClosed, 3);

    // A release closes with the fade; the fading panel goes within 0.15 s.
    bed.tap->handler.open(false);
    bed.tap->held = false;
    bed.tap->handler.modifiersChanged();
    EXPECT_TRUE(bed.closedAnimated);
    bed.scheduler.advance(0.15);
    EXPECT_EQ(bed.scheduler.pendingCount(), 0);
}

TEST(AltTabController, PreviewsOfTheLastOpeningShowAtOnceAndFreshOnesReplaceThem)
{
    Bed bed;
    const AltTabThumbnailCache& cache = bed.thumbnails;
    bed.controller->setEnabled(true, AltTabSettings::commandShortcut());
    ASSERT_TRUE(bed.capture);
    EXPECT_TRUE(bed.capture->keeping) << "window contents kept while the switcher is on";

    bed.tap->handler.open(false);
    ASSERT_TRUE(bed.controller->isOpen());
    EXPECT_EQ(bed.capture->request.windows, (QList<quint64>{1, 2, 3}));
    EXPECT_EQ(bed.capture->request.maxSize, QSizeF(160, 100));
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    bed.capture->deliver(3, picture);
    bed.capture->deliver(99, picture); // a window that is not listed
    EXPECT_EQ(bed.controller->session()->previews().keys(), QList<quint64>{3});
    EXPECT_EQ(cache.entries().size(), 1);
    bed.tap->handler.key(bed.key(0xff1b));
    EXPECT_FALSE(bed.controller->isOpen());
    EXPECT_EQ(bed.capture->cancels, 1) << "closing ends the capture";

    // The next opening shows the kept preview at once and takes windows without one first.
    bed.tap->handler.open(false);
    EXPECT_EQ(bed.controller->session()->previews().value(3), picture);
    EXPECT_EQ(bed.capture->request.windows, (QList<quint64>{1, 2, 3}));
    bed.capture->deliver(1, picture);
    bed.capture->deliver(2, picture);
    bed.windows.inventory.windows[2].title = QStringLiteral("Renamed");
    bed.tap->handler.key(bed.key(0xff1b));
    bed.tap->handler.open(false);
    EXPECT_EQ(bed.capture->request.windows, (QList<quint64>{3, 1, 2})) << "a renamed window is taken first";
    // Closing a window from the switcher forgets its preview; switching off forgets them all.
    bed.controller->session()->changeSelection([](AltTabSelection& s) { s.select(3); });
    bed.tap->handler.key(bed.key('w', "w"));
    EXPECT_EQ(cache.entries().keys().size(), 2);
    EXPECT_FALSE(cache.entries().contains(3));
    bed.controller->setEnabled(false, AltTabSettings::commandShortcut());
    EXPECT_TRUE(cache.entries().isEmpty());
}

TEST(AltTabController, FollowsTheWindowManagerOnlyWhileOn)
{
    Bed bed;
    bed.controller->setEnabled(true, AltTabSettings::commandShortcut());
    // A window the window manager brings to the front counts as the one used last.
    bed.windows.active = 3;
    Q_EMIT bed.watch.changed();
    ASSERT_FALSE(bed.controller->windowRecency().ids.isEmpty());
    EXPECT_EQ(bed.controller->windowRecency().ids.first(), 3u);

    // Another window coming to the front closes an open switcher, and is not counted meanwhile.
    bed.tap->handler.open(false);
    ASSERT_TRUE(bed.controller->isOpen());
    bed.windows.active = 1;
    Q_EMIT bed.watch.changed();
    EXPECT_FALSE(bed.controller->isOpen());
    EXPECT_EQ(bed.controller->windowRecency().ids.first(), 3u);

    // Switched off, the window manager's changes are no longer heard.
    bed.controller->setEnabled(false, AltTabSettings::commandShortcut());
    bed.windows.active = 2;
    Q_EMIT bed.watch.changed();
    EXPECT_EQ(bed.controller->windowRecency().ids.first(), 3u);
}
