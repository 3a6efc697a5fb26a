// The switcher's plain values: the selection and its search, the grid, window recency, the last switch,
// the orderings, the screen under the pointer and the key table.
#include "switcher/AltTabCommand.h"
#include "switcher/AltTabLayout.h"
#include "switcher/AltTabSelection.h"
#include "switcher/AltTabWindowRecency.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Checks the switcher's plain values on windows built by hand, with no window system involved.
// Most tests are tables: a local Case row holds the input and the expected result, and
// SCOPED_TRACE names the row that failed. The selection tests change a selection and compare
// window ids, the layout and key tests call one static function per row, and the recency and order
// tests compare whole id lists. Times are passed in as arguments, so nothing depends on the clock.
AltTabWindow window(quint64 id, const char* app = "App", const char* title = "",
                    std::optional<qint64> pid = 1)
{
    AltTabWindow w;
    w.id = id;
    w.pid = pid;
    w.appName = QString::fromUtf8(app);
    w.title = QString::fromUtf8(title);
    return w;
}

// Ids and process ids both run from 1 to count, so position 2 is id 3 with pid 3. Each window is
// thus an application of its own, and "pid:3" in the tests below means window 3.
QList<AltTabWindow> windows(int count)
{
    QList<AltTabWindow> list;
    for (int i = 0; i < count; ++i)
        list.push_back(window(quint64(i + 1), "App", "", i + 1));
    return list;
}

// Turns a position counted from 0 into an id counted from 1. The constructor makes a choice of its
// own, so it is overwritten, or reset when the row starts with nothing chosen. The step is a plain
// function pointer, so a row's lambda cannot capture anything.
std::optional<quint64> selectedAfter(int count, std::optional<int> from, void (*step)(AltTabSelection&))
{
    AltTabSelection s(windows(count), false);
    if (from)
        s.selectedID = quint64(*from + 1);
    else
        s.selectedID.reset();
    step(s);
    return s.selectedID;
}

} // namespace

TEST(AltTabSelection, FirstChoiceAndSteps)
{
    EXPECT_EQ(AltTabSelection(windows(3), false).selectedID, 2u) << "forward: the second window";
    // There is no second window to choose, so the forward start falls back to the only one.
    EXPECT_EQ(AltTabSelection(windows(1), false).selectedID, 1u);
    EXPECT_EQ(AltTabSelection(windows(3), true).selectedID, 3u) << "reverse: the last";
    EXPECT_EQ(AltTabSelection(windows(0), false).selectedID, std::nullopt);

    struct Case {
        const char* name;
        int count;
        std::optional<int> from; // position selected before
        void (*step)(AltTabSelection&);
        std::optional<int> to;
    };
    // Seven windows in 4 columns fill positions 0 to 3 and 4 to 6. Down from 1 gives 1 + 4 = 5.
    // Down from 3 would give 7, past the end, but a lower row exists, so the last window, 6, is
    // taken. From 5 there is no lower row and the choice stays. Steps by one wrap around; steps by
    // row do not.
    const Case cases[] = {
        {"+1 with nothing chosen: the first", 3, std::nullopt, [](AltTabSelection& s) { s.move(1); }, 0},
        {"-1 with nothing chosen: the last", 3, std::nullopt, [](AltTabSelection& s) { s.move(-1); }, 2},
        {"+1 from the last wraps", 3, 2, [](AltTabSelection& s) { s.move(1); }, 0},
        {"down from 1 in 4 columns", 7, 1, [](AltTabSelection& s) { s.moveRow(1, 4); }, 5},
        {"down from 3: the last window", 7, 3, [](AltTabSelection& s) { s.moveRow(1, 4); }, 6},
        {"down from the last row stays", 7, 5, [](AltTabSelection& s) { s.moveRow(1, 4); }, 5},
        {"up from the first row stays", 7, 2, [](AltTabSelection& s) { s.moveRow(-1, 4); }, 2},
        {"no columns: nothing", 7, 2, [](AltTabSelection& s) { s.moveRow(1, 0); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty target must stay empty instead of turning into an id.
        const std::optional<quint64> expected =
            c.to ? std::optional<quint64>(quint64(*c.to + 1)) : std::optional<quint64>();
        EXPECT_EQ(selectedAfter(c.count, c.from, c.step), expected);
    }
}

TEST(AltTabSelection, SearchMatchesEveryWordWhateverTheCaseAndAccents)
{
    const QList<AltTabWindow> list{window(1, "Safari", "Documentation"), window(2, "Terminal", "Café menu"),
                                   window(3, "Files", "Home")};
    struct Case {
        const char* query;
        QList<quint64> visible;
    };
    // Each word may match the application name or the title, in whatever order: "doc saf" finds
    // Safari with Documentation. A query of blanks has no words and hides nothing.
    const Case cases[] = {
        {"   ", {1, 2, 3}}, {"doc saf", {1}}, {"cafe", {2}}, {"CAFE", {2}}, {"CAFÉ menu", {2}}, {"zzz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // A new selection for each row, so the choice left by one query cannot affect the next.
        AltTabSelection s(list, false);
        s.applyQuery(QString::fromUtf8(c.query));
        QList<quint64> ids;
        for (const AltTabWindow& w : s.visible)
            ids.push_back(w.id);
        EXPECT_EQ(ids, c.visible);
        // With nothing shown there is nothing to choose, so the old id must not linger.
        if (c.visible.isEmpty()) {
            EXPECT_EQ(s.selectedID, std::nullopt);
        }
    }

    // A query hiding the choice selects the first shown window; erasing it keeps that one.
    AltTabSelection s(list, false);
    // The forward start chose window 2, which "saf" hides, so the choice moves to window 1.
    s.applyQuery(QStringLiteral("saf"));
    EXPECT_EQ(s.selectedID, 1u);
    // All three windows return, but the choice does not go back to window 2.
    s.applyQuery(QString());
    EXPECT_EQ(s.selectedID, 1u);
    EXPECT_EQ(s.visible.size(), 3);
}

TEST(AltTabSelection, RemovingRepairsTheChoice)
{
    AltTabSelection s(windows(3), false);
    s.select(3);
    // Window 3 was at the last position, which no longer exists, so the choice steps back to the
    // window before it.
    s.removeWindow(3);
    EXPECT_EQ(s.selectedID, 2u) << "the new last window";
    s.select(1);
    s.removeWindow(1);
    EXPECT_EQ(s.selectedID, 2u) << "the window that moved into its place";
    // Counts the full list and not only the shown windows: a removed window must not come back
    // when a query is erased.
    EXPECT_EQ(s.windows.size(), 1);

    // An application's windows: one process, or without one the same desktop id.
    QList<AltTabWindow> list{window(1, "A", "", 7), window(2, "B", "", 8), window(3, "A", "", 7),
                             window(4, "X", "", std::nullopt), window(5, "X", "", std::nullopt)};
    // Windows 4 and 5 have no process id, so the shared appID is all that joins them into one
    // application.
    list[3].appID = list[4].appID = QStringLiteral("xlogo");
    AltTabSelection apps(list, false);
    // Pid 7 takes windows 1 and 3, leaving 2, 4 and 5. The argument only names the application; it
    // comes from the test's own list, which stays whole.
    apps.removeApplication(list[0]);
    EXPECT_EQ(apps.windows.size(), 3);
    apps.removeApplication(list[3]);
    ASSERT_EQ(apps.windows.size(), 1);
    EXPECT_EQ(apps.selectedID, 2u);
    apps.removeApplication(list[1]);
    EXPECT_EQ(apps.selectedID, std::nullopt);
}

TEST(AltTabLayout, Grids)
{
    struct Case {
        int count;
        double width, height;
        int columns, rows;
        QSizeF size;
    };
    // The expected sizes follow a pattern: 196 wide for one column and 180 more for each further
    // one, 162 high for one row and 146 more for each further one. Four columns and two rows give
    // 196 + 3 × 180 = 736 by 162 + 146 = 308. Rows are the visible ones: 25 windows in 6 columns
    // need 5, but 3 show. No windows still get the panel of one.
    const Case cases[] = {
        {7, 1440, 900, 4, 2, {736, 308}}, {25, 1440, 900, 6, 3, {1096, 454}},
        {0, 1440, 900, 1, 1, {196, 162}}, {1, 1440, 900, 1, 1, {196, 162}},
        {5, 300, 900, 1, 3, {196, 454}},  {3, 1920, 200, 3, 1, {556, 162}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " windows on " << c.width << "×" << c.height);
        const AltTabLayout layout = AltTabLayout::make(c.count, c.width, c.height);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.visibleRows, c.rows);
        EXPECT_EQ(layout.size, c.size);
    }
}

TEST(AltTabRecency, TouchPruneOrderAndTheLastSwitch)
{
    AltTabWindowRecency recency;
    // One more than the 128 ids that are kept, so id 1, touched first, is pushed out.
    for (quint64 id = 1; id <= 129; ++id)
        recency.touch(id);
    EXPECT_EQ(recency.ids.size(), 128);
    EXPECT_FALSE(recency.ids.contains(1u)) << "the least recent goes";
    recency.touch(50);
    EXPECT_EQ(recency.ids.front(), 50u);
    // Pruning keeps the recency order: 50 was touched last, and 7 was touched after 3.
    recency.prune({50, 7, 3});
    EXPECT_EQ(recency.ids, (QList<quint64>{50, 7, 3}));
    QList<quint64> ordered;
    // Id 50 is remembered but not among these eight windows, so it adds nothing. Windows 7 and 3
    // come first, and those not remembered keep their given order.
    for (const AltTabWindow& w : recency.order(windows(8)))
        ordered.push_back(w.id);
    EXPECT_EQ(ordered, (QList<quint64>{7, 3, 1, 2, 4, 5, 6, 8}));

    const QDateTime at = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
    // Names window 3 of pid:3 and window 1 of pid:1. Where the switch still applies, these two are
    // put first in that order and the others keep theirs.
    const AltTabRecentSwitch last{3, QStringLiteral("pid:3"), 1u, QStringLiteral("pid:1"), at};
    const auto ids = [](const QList<AltTabWindow>& list) {
        QList<quint64> out;
        for (const AltTabWindow& w : list)
            out.push_back(w.id);
        return out;
    };
    const QList<AltTabWindow> list = windows(4);
    // The switch still applies 1900 ms afterwards, and the front application may be either of the
    // two it names. At 2000 ms it has lapsed.
    EXPECT_EQ(ids(last.apply(list, QStringLiteral("pid:3"), at.addMSecs(1900))),
              (QList<quint64>{3, 1, 2, 4}));
    EXPECT_EQ(ids(last.apply(list, QStringLiteral("pid:1"), at.addMSecs(1900))),
              (QList<quint64>{3, 1, 2, 4}));
    EXPECT_EQ(ids(last.apply(list, QStringLiteral("pid:3"), at.addMSecs(2000))),
              (QList<quint64>{1, 2, 3, 4}));
    // Three ways to be ignored even at a fresh time or a matching application: the front
    // application is neither of the two, it is unknown, or the time lies before the switch.
    EXPECT_EQ(ids(last.apply(list, QStringLiteral("pid:2"), at.addMSecs(100))), (QList<quint64>{1, 2, 3, 4}));
    EXPECT_EQ(ids(last.apply(list, std::nullopt, at.addMSecs(100))), (QList<quint64>{1, 2, 3, 4}));
    EXPECT_EQ(ids(last.apply(list, QStringLiteral("pid:3"), at.addMSecs(-1))), (QList<quint64>{1, 2, 3, 4}));
}

TEST(AltTabOrder, AppRecencyAndTheScreenUnderThePointer)
{
    QList<AltTabWindow> list = windows(4);
    list[0].isAppHidden = true;
    list[0].zIndex = 0;
    list[1].zIndex = 2;
    list[2].zIndex = 1;
    // 4 has no zIndex; neither has 5, of a more recent application.
    list.push_back(window(5, "App", "", 9));
    QList<quint64> ids;
    // Windows with a zIndex come first, 3 before 2. Those without follow by application recency,
    // pid:9 (window 5) before pid:4. Window 1 belongs to a hidden application and goes last in
    // spite of its zIndex of 0.
    for (const AltTabWindow& w :
         AltTabOrder::byAppRecency(list, {QStringLiteral("pid:9"), QStringLiteral("pid:4")}))
        ids.push_back(w.id);
    EXPECT_EQ(ids, (QList<quint64>{3, 2, 5, 4, 1}));

    // The screens share the edge x = 100, which must count for exactly one of them: the left edge
    // is inside, the right edge is not.
    const QList<QRectF> screens{{0, 0, 100, 100}, {100, 0, 100, 100}};
    EXPECT_EQ(AltTabOrder::displayIndex(screens, {100, 50}), 1) << "the left edge belongs to a screen";
    EXPECT_EQ(AltTabOrder::displayIndex(screens, {99.5, 50}), 0);
    // Outside both screens the distance decides: 60 to the second, 160 to the first.
    EXPECT_EQ(AltTabOrder::displayIndex(screens, {260, 50}), 1) << "the nearest";
    EXPECT_EQ(AltTabOrder::displayIndex({screens[0]}, {500, 500}), 0) << "the only one";
    EXPECT_EQ(AltTabOrder::displayIndex({}, {0, 0}), std::nullopt);
}

TEST(AltTabCommand, KeyTable)
{
    using K = AltTabCommand::Kind;
    struct Case {
        const char* name;
        quint32 keysym;
        const char* characters; // nullptr: none
        bool shift;
        bool searching;
        AltTabCommand command;
    };
    // Goes through UTF-8 because some rows hold accents or several code points.
    const auto type = [](const char* c) { return AltTabCommand{K::Type, QString::fromUtf8(c)}; };
    // An empty command means the key does nothing. Searching decides what letters do: w and q act
    // on a window or application outside a search, and w is text within one, while x is text even
    // outside and is lowered from "X" to "x". Space is text only during a search. Length is
    // counted in characters as a reader sees them, so e with a combining accent is accepted while
    // "ab" is not.
    const Case cases[] = {
        {"Tab", 0xff09, "\t", false, false, {K::Next, {}}},
        {"Shift+Tab", 0xff09, "\t", true, false, {K::Previous, {}}},
        {"ISO_Left_Tab", 0xfe20, nullptr, true, false, {K::Previous, {}}},
        {"grave", 0x60, "`", false, false, {K::Previous, {}}},
        {"Shift+grave", 0x60, "~", true, false, {K::Next, {}}},
        {"Shift+grave while searching", 0x60, "~", true, true, type("~")},
        {"right", 0xff53, nullptr, false, false, {K::Next, {}}},
        {"up", 0xff52, nullptr, false, true, {K::Up, {}}},
        {"keypad Enter", 0xff8d, "\r", false, false, {K::Commit, {}}},
        {"Escape", 0xff1b, "\x1b", false, true, {K::Dismiss, {}}},
        {"BackSpace", 0xff08, "\b", false, true, {K::Erase, {}}},
        {"Shift+W", 'w', "W", true, false, {K::CloseWindow, {}}},
        {"w while searching", 'w', "w", false, true, type("w")},
        {"q", 'q', "q", false, false, {K::QuitApp, {}}},
        {"space", ' ', " ", false, false, {}},
        {"space while searching", ' ', " ", false, true, type(" ")},
        {"x", 'x', "X", true, false, type("x")},
        {"é", 0xe9, "é", false, false, type("é")},
        {"no characters", 0xffe1, nullptr, false, false, {}},
        {"a control character", 'a', "\x01", false, false, {}},
        {"two characters", 'a', "ab", false, false, {}},
        {"e and a combining acute: one character", 'e', "e\xcc\x81", false, false, type("e\xcc\x81")},
        {"a flag: one character of two code points", 0, "\xf0\x9f\x87\xab\xf0\x9f\x87\xb7", false, true,
         type("\xf0\x9f\x87\xab\xf0\x9f\x87\xb7")},
        {"a private-use function key", 'a', "\xef\x9c\x80", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null pointer becomes an empty optional, which keeps "no characters" apart from an
        // empty string.
        const std::optional<QString> characters =
            c.characters ? std::optional<QString>(QString::fromUtf8(c.characters)) : std::nullopt;
        EXPECT_EQ(AltTabCommand::forKey(c.keysym, characters, c.shift, c.searching), c.command);
    }
}
