// The listing rules over the window manager's inventory, and the actions on a chosen window.
#include "switcher/AltTabWindowSource.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

using Rule = AltTabWindowSource::Rule;
using Kind = DesktopWindows::Kind;
using Client = DesktopWindows::ClientWindow;

// Tests the path from the window manager's inventory to the switcher's list and back to actions.
// decide() gives each inventory window a rule, records() turns the accepted ones into ordered
// switcher windows, and the last test runs snapshot() and the actions against FakeWindows, which
// only notes the requests. client() supplies an ordinary window on desktop 0 that passes every
// rule, so a test changes just the property it is about. The inventories therefore set
// currentDesktop to 0 as well.
Client client(DesktopWindows::WindowId id, std::optional<qint64> pid = 100)
{
    Client c;
    c.id = id;
    c.pid = pid;
    c.instanceName = QStringLiteral("xterm");
    c.className = QStringLiteral("XTerm");
    c.title = QStringLiteral("Window %1").arg(id);
    c.desktop = 0;
    c.isViewable = true;
    c.frame = QRect(100, 100, 400, 300);
    c.acceptsClose = true;
    return c;
}

// Records what the switcher asks of the window manager.
class FakeWindows final : public DesktopWindows {
public:
    // Filled by the test before the source is asked for a snapshot; the listing and askToClose()
    // both answer from it.
    WindowInventory inventory;
    // Ids in the order of the calls. They pile up over a test, so a check of a later action needs
    // the list cleared first.
    QList<WindowId> activated, closed, asked;
    QList<quint32> desktops;

    std::optional<WindowId> activeWindow() override { return std::nullopt; }
    void activate(WindowId window, const QWindow*) override { activated.push_back(window); }
    void keepOffTaskbars(QWindow*) override {}
    // Gives only Normal windows, so a dialog or dock in the inventory does not appear here, unlike
    // in windowInventory().
    QList<ClientWindow> clientWindows() override
    {
        QList<ClientWindow> normal;
        for (const ClientWindow& w : inventory.windows)
            if (w.kind == Kind::Normal)
                normal.push_back(w);
        return normal;
    }
    // Refuses an unknown window or one that does not accept the close request, and notes only
    // those it accepts. The count returned by quitApplication() can thus be checked against a
    // window that refuses.
    bool askToClose(WindowId window) override
    {
        for (const ClientWindow& w : inventory.windows)
            if (w.id == window && w.acceptsClose) {
                asked.push_back(window);
                return true;
            }
        return false;
    }
    WindowInventory windowInventory() override { return inventory; }
    void showDesktop(quint32 desktop) override { desktops.push_back(desktop); }
    // Accepts whatever id it is given without looking at the inventory, and leaves the window in
    // it, so listed windows stay valid through the test.
    bool closeWindow(WindowId window) override
    {
        closed.push_back(window);
        return true;
    }
};

// Window 900 is in both id lists and is shown like an ordinary window; 901 is only in the second
// and is kept out as a panel.
const AltTabWindowSource::Own kOwn{4242, QStringLiteral("Lumrik"), {900}, {900, 901}};
const QList<QRect> kScreens{QRect(0, 0, 1920, 1080)};

} // namespace

TEST(AltTabWindowSource, ListingRules)
{
    struct Case {
        const char* name;
        std::function<void(Client&)> change;
        Rule rule;
        // Rows that leave this out get the one known screen; a row passes an empty list to test
        // that no window is then judged to be off the screens.
        QList<QRect> screens = kScreens;
    };
    // The limits are tested from both sides: opacity 0.01 still counts as transparent and 0.011
    // does not, and 80 × 50 is the smallest size accepted, since 79 wide or 49 high fails. A
    // window that is not viewable is still listed as standard when it is hidden, but on another
    // desktop it gets OtherSpace.
    const QList<Case> cases = {
        {"a normal window", [](Client&) {}, Rule::StandardWindow},
        {"a dialog", [](Client& c) { c.kind = Kind::Dialog; }, Rule::StandardWindow},
        {"a minimised window",
         [](Client& c) {
             c.isHidden = true;
             c.isViewable = false;
         },
         Rule::StandardWindow},
        {"on every desktop", [](Client& c) { c.desktop = DesktopWindows::kAllDesktops; },
         Rule::StandardWindow},
        {"no desktop told", [](Client& c) { c.desktop.reset(); }, Rule::StandardWindow},
        {"on desktop 2",
         [](Client& c) {
             // Desktops count from 0, so the second one has number 1.
             c.desktop = 1;
             c.isViewable = false;
         },
         Rule::OtherSpace},
        {"a dock", [](Client& c) { c.kind = Kind::Dock; }, Rule::NotRegularApp},
        {"skips the task bar", [](Client& c) { c.skipsTaskbar = true; }, Rule::NotRegularApp},
        {"the desktop", [](Client& c) { c.kind = Kind::Desktop; }, Rule::NotNormalLayer},
        {"a toolbar", [](Client& c) { c.kind = Kind::Other; }, Rule::NotStandardWindow},
        {"opacity 0.01", [](Client& c) { c.opacity = 0.01; }, Rule::Transparent},
        {"opacity 0.011", [](Client& c) { c.opacity = 0.011; }, Rule::StandardWindow},
        {"79 wide", [](Client& c) { c.frame.setWidth(79); }, Rule::TooSmall},
        {"49 high", [](Client& c) { c.frame.setHeight(49); }, Rule::TooSmall},
        {"80 × 50",
         [](Client& c) {
             c.frame.setSize({80, 50});
         },
         Rule::StandardWindow},
        {"beside every screen", [](Client& c) { c.frame.moveLeft(4000); }, Rule::OffDisplays},
        {"beside the screens, none known",
         [](Client& c) { c.frame.moveLeft(4000); },
         Rule::StandardWindow,
         {}},
        {"Lumrik's settings window",
         [](Client& c) {
             c.id = 900;
             c.pid = 4242;
         },
         Rule::StandardWindow},
        {"Lumrik's panel",
         [](Client& c) {
             // Without a process id only the window's id can tell that it is the switcher's own.
             c.id = 901;
             c.pid.reset();
         },
         Rule::NotRegularApp},
        {"another window of Lumrik's process", [](Client& c) { c.pid = 4242; }, Rule::NotRegularApp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopWindows::WindowInventory inventory;
        inventory.currentDesktop = 0;
        Client w = client(1);
        c.change(w);
        // The list takes a copy, so the row's change has to be made before this.
        inventory.windows = {w};
        const QList<AltTabWindowSource::Decision> decisions =
            AltTabWindowSource::decide(inventory, kOwn, c.screens);
        // A refused window still gets a decision, with the rule that refused it. The check stops
        // the test here because the next line reads the first element.
        ASSERT_EQ(decisions.size(), 1);
        EXPECT_EQ(decisions[0].rule, c.rule);
    }
}

TEST(AltTabWindowSource, RecordsInSwitcherOrder)
{
    DesktopWindows::WindowInventory inventory;
    inventory.currentDesktop = 0;
    Client front = client(10, 100);
    Client second = client(11, 200);
    second.className = QStringLiteral("XLogo");
    second.instanceName = QStringLiteral("xlogo");
    second.title = QStringLiteral("<b>xlogo</b>");
    Client minimised = client(12, 300);
    minimised.isHidden = true;
    minimised.isViewable = false;
    Client elsewhere = client(13, 100);
    elsewhere.desktop = 1;
    elsewhere.isViewable = false;
    Client settings = client(900, 4242);
    Client dock = client(14, 500);
    dock.kind = Kind::Dock;
    // Listed from front to back. The window "second" is in twice, so the copy at position 4 must
    // be marked as a duplicate.
    inventory.windows = {front, dock, settings, second, second, minimised, elsewhere};

    const QList<AltTabWindowSource::Decision> decisions =
        AltTabWindowSource::decide(inventory, kOwn, kScreens);
    EXPECT_EQ(decisions[4].rule, Rule::Duplicate);
    // Decisions keep the inventory's positions, but zIndex counts only windows that take part:
    // front 0, the dock none, settings 1, second 2.
    EXPECT_EQ(decisions[0].zIndex, 0);
    EXPECT_EQ(decisions[1].zIndex, std::nullopt) << "docks take no place in the stacking of windows";
    EXPECT_EQ(decisions[2].zIndex, 1);
    EXPECT_EQ(decisions[3].zIndex, 2);

    // Knows only "xterm", so the window named "xlogo" has to fall back to its class name.
    const auto names = [](const QString& id) -> std::optional<QString> {
        if (id == QLatin1String("xterm"))
            return QStringLiteral("Terminal");
        return std::nullopt;
    };
    // Only pid:300 is recent, which puts the minimised window 12 ahead of window 13 of pid 100.
    // Seven decisions become five records, as the dock and the duplicate drop out.
    const QList<AltTabWindow> records =
        AltTabWindowSource::records(decisions, kOwn, {QStringLiteral("pid:300")}, names);
    QList<quint64> ids;
    for (const AltTabWindow& w : records)
        ids.push_back(w.id);
    // On screen by stacking (Lumrik's own window among them), then the rest by application recency.
    EXPECT_EQ(ids, (QList<quint64>{10, 900, 11, 12, 13}));
    EXPECT_EQ(records[0].appName, QStringLiteral("Terminal")) << "the desktop entry's name";
    EXPECT_EQ(records[1].appName, QStringLiteral("Lumrik"));
    EXPECT_EQ(records[1].pid, 4242);
    EXPECT_TRUE(records[1].isOwn);
    EXPECT_EQ(records[2].appName, QStringLiteral("XLogo")) << "else the window class";
    EXPECT_EQ(records[2].title, QStringLiteral("<b>xlogo</b>")) << "titles stay as given: plain text";
    EXPECT_TRUE(records[3].isMinimized);
    EXPECT_TRUE(records[4].isOnOtherDesktop);
    // A window on another desktop has no place in the visible stacking, which is why it is sorted
    // by application recency.
    EXPECT_EQ(records[4].zIndex, std::nullopt);
}

TEST(AltTabWindowSource, ActionsAskTheWindowManagerAndNeverSignal)
{
    FakeWindows wm;
    wm.inventory.currentDesktop = 0;
    Client a1 = client(1, 100);
    Client a2 = client(2, 100);
    Client stubborn = client(3, 100);
    stubborn.acceptsClose = false;
    Client other = client(4, 200);
    // Without a process of this host, windows of one class are one application.
    Client remote1 = client(5, std::nullopt);
    Client remote2 = client(6, std::nullopt);
    Client lumrikPanel = client(901, std::nullopt);
    Client lumrikSettings = client(900, 4242);
    wm.inventory.windows = {a1, a2, stubborn, other, remote1, remote2, lumrikPanel, lumrikSettings};
    AltTabWindowSource source(wm);
    const QList<AltTabWindow> listed = source.snapshot(kOwn, kScreens, {});
    // Eight windows less the panel 901. They keep the inventory's order, so index 3 is id 4, index
    // 4 is id 5 and index 6 is id 900; the lines below rely on these positions.
    ASSERT_EQ(listed.size(), 7);

    source.focus(listed[3], nullptr);
    EXPECT_EQ(wm.activated, (QList<DesktopWindows::WindowId>{4}));
    // Window 4 is on the current desktop, so it is activated without a request to change desktops.
    EXPECT_TRUE(wm.desktops.isEmpty());
    // A changed copy is enough to stand for a window elsewhere, because focus() goes by the record
    // it is given and not by a new listing.
    AltTabWindow elsewhere = listed[3];
    elsewhere.isOnOtherDesktop = true;
    elsewhere.desktop = 2;
    source.focus(elsewhere, nullptr);
    EXPECT_EQ(wm.desktops, (QList<quint32>{2})) << "its desktop first";
    EXPECT_TRUE(source.closeWindow(listed[1]));
    EXPECT_EQ(wm.closed, (QList<DesktopWindows::WindowId>{2}));

    // Process 100 has windows 1, 2 and 3. Window 3 refuses the request, so 2 are counted, and
    // window 4 of process 200 is not asked.
    EXPECT_EQ(source.quitApplication(listed[0], kOwn), 2) << "each window that takes the polite request";
    EXPECT_EQ(wm.asked, (QList<DesktopWindows::WindowId>{1, 2}));
    wm.asked.clear();
    AltTabWindow remote = listed[4];
    ASSERT_EQ(remote.id, 5u);
    remote.appID = QStringLiteral("xterm");
    // All clients here carry the same class, yet only 5 and 6 are asked: windows 1 to 4 have a
    // process id and so belong to other applications, and the panel 901 is left out although it
    // has none.
    EXPECT_EQ(source.quitApplication(remote, kOwn), 2);
    EXPECT_EQ(wm.asked, (QList<DesktopWindows::WindowId>{5, 6}));
    wm.asked.clear();
    // Lumrik's own: only its ordinary windows, never a panel.
    const AltTabWindow own = listed[6];
    ASSERT_TRUE(own.isOwn);
    EXPECT_EQ(source.quitApplication(own, kOwn), 1);
    EXPECT_EQ(wm.asked, (QList<DesktopWindows::WindowId>{900}));
}
