/*
 * Tests the watchlist from single row looks up to the whole settings group: texts, logos,
 * dragging, menus, accessibility, search and animation. Input goes in as synthetic mouse, hover
 * and key events, and results are read from three places: the stored coin ids, the row state the
 * list hands to its painter, and rendered pixels. The group, its list and the settings share one
 * order of ids, so a change made through one of them must show in the others. Time stands still
 * until a test advances the manual scheduler, so a check made straight after an event sees the
 * state before any movement.
 */
#include "common/FrameTween.h"
#include "common/Palette.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/crypto/ui/WatchlistCoinLogo.h"
#include "markets/crypto/ui/WatchlistCoinRow.h"
#include "markets/crypto/ui/WatchlistReorderList.h"
#include "markets/crypto/ui/WatchlistRowMotion.h"
#include "markets/crypto/ui/WatchlistSearchRow.h"
#include "markets/crypto/ui/WatchlistSettingsGroup.h"
#include "markets/data/CustomCoinStore.h"
#include "platform/Clock.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "support/QtPrinters.h"
#include "support/TestMarketLogos.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* name : list)
        result.append(QString::fromUtf8(name));
    return result;
}

// The logo address is built from the id, which lets a test tell whose price reached a row.
CryptoPrice priced(const QString& id, const QString& symbol, double change)
{
    CryptoPrice price;
    price.coinId = id;
    price.symbol = symbol;
    price.price = 68000;
    price.change = change;
    price.quoteCurrency = QStringLiteral("USD");
    price.image = QStringLiteral("https://example.invalid/%1.png").arg(id);
    return price;
}

TEST(WatchlistCoinRowTexts, NameSymbolAndChange)
{
    test::TempDefaults defaults;
    CustomCoinStore customCoins(*defaults);
    customCoins.add({QStringLiteral("dex:base:0xdef"), QStringLiteral("Tokie"), QStringLiteral("TOK")});
    test::TestMarketLogos logos;
    // The state callback can return an empty state because this test calls only the text functions
    // and paints nothing.
    const WatchlistCoinRow row([](const QModelIndex&, bool) { return WatchlistCoinRow::State{}; }, logos,
                               customCoins);
    EXPECT_EQ(row.name(QStringLiteral("BTC")), QStringLiteral("Bitcoin"));
    // An id found neither in the catalogue nor among the custom coins is its own name.
    EXPECT_EQ(row.name(QStringLiteral("dex:base:0xabc")), QStringLiteral("dex:base:0xabc"));
    EXPECT_EQ(row.name(QStringLiteral("dex:base:0xdef")), QStringLiteral("Tokie"));
    struct Case {
        const char* id;
        std::optional<CryptoPrice> price;
        const char* symbol;
    };
    // A price's symbol wins over the other sources. With no price and no known coin, an id that is
    // not a plain ticker is cut to four characters in capitals, so dex:base:0xabc gives DEX: and
    // the last case keeps its trailing space.
    const Case cases[] = {
        {"BTC", priced(QStringLiteral("BTC"), QStringLiteral("XBT"), 0), "XBT"}, // the price's symbol first
        {"ETH", std::nullopt, "ETH"},                                            // the catalogue's
        {"ZZTOP", std::nullopt, "ZZTOP"},                                        // a listed asset's ticker
        {"dex:base:0xabc", std::nullopt, "DEX:"},                                // a token: 4 characters
        {"dex:base:0xdef", std::nullopt, "TOK"},                                 // a custom coin's
        {"not an id", std::nullopt, "NOT "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(row.symbol(QString::fromLatin1(c.id), c.price), QString::fromUtf8(c.symbol)) << c.id;

    const QLocale c = QLocale::c();
    EXPECT_EQ(WatchlistCoinRow::changeText(1.234, c), QStringLiteral("+1.23%"));
    // The sign is the true minus, U+2212, not the hyphen of the keyboard. Zero carries a plus, and
    // the decimal mark follows the locale.
    EXPECT_EQ(WatchlistCoinRow::changeText(-0.5, c), QStringLiteral("\u22120.50%"));
    EXPECT_EQ(WatchlistCoinRow::changeText(0, c), QStringLiteral("+0.00%"));
    EXPECT_EQ(WatchlistCoinRow::changeText(1.5, QLocale(QLocale::German)), QStringLiteral("+1,50%"));
    EXPECT_EQ(WatchlistCoinRow::changeColor(1.234, true), QColor(Palette::marketUp));
    EXPECT_EQ(WatchlistCoinRow::changeColor(-0.5, true), QColor(Palette::marketDown));
    // Rounds to zero: flat counts as rising.
    EXPECT_EQ(WatchlistCoinRow::changeColor(-0.004, true), QColor(Palette::marketUp));
    // With false as the second argument the text is white whatever the direction of the change.
    EXPECT_EQ(WatchlistCoinRow::changeColor(-0.5, false), QColor(Qt::white));
}

TEST(WatchlistCoinRowLook, RemoveButtonBackgroundAndDivider)
{
    using State = WatchlistCoinRow::State;
    struct Case {
        bool hovered, selected, lifted, divider;
        bool removeActive;
        double background;
        bool drawsDivider;
    };
    // Lifting outranks hovering: the background is 0.14, not 0.05, and the remove button goes
    // inactive. The divider needs its flag and a row that is neither hovered, selected nor lifted.
    const Case cases[] = {
        {false, false, false, true, false, 0, true},   {true, false, false, true, true, 0.05, false},
        {false, true, false, true, false, 0.1, false}, {true, false, true, false, false, 0.14, false},
        {false, false, false, false, false, 0, false},
    };
    for (const Case& c : cases) {
        State state;
        state.isHovered = c.hovered;
        state.isSelected = c.selected;
        state.isLifted = c.lifted;
        state.showsDivider = c.divider;
        EXPECT_EQ(WatchlistCoinRow::removeButtonIsActive(state), c.removeActive);
        EXPECT_DOUBLE_EQ(WatchlistCoinRow::backgroundOpacity(state), c.background);
        EXPECT_EQ(WatchlistCoinRow::drawsDivider(state), c.drawsDivider);
    }
    // The 20-point button sits 16 points from the trailing edge, 400 - 16 - 20 = 364, and is
    // centred in the height, (52 - 20) / 2 = 16. Right to left, the same margin counts from the
    // left edge.
    const QRectF row(0, 0, 400, 52);
    EXPECT_EQ(WatchlistCoinRow::removeButtonRect(row), QRectF(364, 16, 20, 20));
    EXPECT_EQ(WatchlistCoinRow::removeButtonRect(row, Qt::RightToLeft), QRectF(16, 16, 20, 20));

    // The button is drawn only while hovered; with no price there is no price column.
    test::TestMarketLogos logos;
    test::TempDefaults defaults;
    CustomCoinStore customCoins(*defaults);
    WatchlistCoinRow delegate([](const QModelIndex&, bool) { return State{}; }, logos, customCoins);
    // Painting on solid black means that a pixel of another colour was drawn by the row.
    const auto render = [&](State state) {
        QImage image(400, 52, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        delegate.paintRow(painter, row, state);
        return image;
    };
    State state;
    state.id = QStringLiteral("BTC");
    const QImage idle = render(state);
    // Hovering is the only difference between the two pictures, so a differing pixel inside the
    // button's rectangle comes from it.
    state.isHovered = true;
    const QImage hovered = render(state);
    const QRect button = WatchlistCoinRow::removeButtonRect(row).toRect();
    bool buttonDrawn = false;
    for (int y = button.top(); y <= button.bottom(); ++y)
        for (int x = button.left(); x <= button.right(); ++x) {
            // The state has no price, so nothing else may be painted in this corner of the idle
            // row.
            EXPECT_EQ(idle.pixel(x, y), qRgb(0, 0, 0));
            buttonDrawn = buttonDrawn || hovered.pixel(x, y) != idle.pixel(x, y);
        }
    EXPECT_TRUE(buttonDrawn);
}

TEST(WatchlistCoinLogoSource, ResourcesThenAddressThenMonogram)
{
    // The logos that ship with the program are the ones handed in: here Bitcoin's alone.
    QImage mark(8, 8, QImage::Format_ARGB32);
    // The mark must be a real image, since a null one is how the lookup below says that a logo is
    // not bundled. The key is the coin's id in lower case.
    mark.fill(Qt::white);
    CoinLogos bundled([&mark](const QString& key) { return key == QLatin1String("btc") ? mark : QImage(); });
    const QString address = QStringLiteral("https://example.invalid/a.png");
    // The bundled logo is chosen even though an address is given as well.
    EXPECT_EQ((WatchlistCoinLogo{QStringLiteral("BTC"), address, QStringLiteral("BTC"), 26}).source(bundled),
              WatchlistCoinLogo::Source::Bundled);
    EXPECT_EQ((WatchlistCoinLogo{QStringLiteral("ETH"), address, QStringLiteral("ETH"), 26}).source(bundled),
              WatchlistCoinLogo::Source::Remote);
    EXPECT_EQ((WatchlistCoinLogo{QStringLiteral("dex:base:0xabc"), address, QStringLiteral("ABC"), 26})
                  .source(bundled),
              WatchlistCoinLogo::Source::Remote);
    // Text that is no address counts like a missing one, so the monogram is used.
    EXPECT_EQ((WatchlistCoinLogo{QStringLiteral("dex:base:0xabc"), QStringLiteral("no address"),
                                 QStringLiteral("ABC"), 26})
                  .source(bundled),
              WatchlistCoinLogo::Source::Monogram);
    EXPECT_EQ((WatchlistCoinLogo{QStringLiteral("dex:base:0xabc"), std::nullopt, QStringLiteral("ABC"), 26})
                  .source(bundled),
              WatchlistCoinLogo::Source::Monogram);
}

// The group is declared last and so destroyed first, while the settings, scheduler, coins and
// logos it was given still exist. The scheduler likewise has to follow the clock it runs on.
struct WatchlistGroup : ::testing::Test {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    WatchlistFocusRequest focus;
    CustomCoinStore coins{*defaults};
    test::TestMarketLogos logos;
    // Read through a callback, so a test can switch it after SetUp has built the group.
    bool reduceMotion = false;
    std::unique_ptr<WatchlistSettingsGroup> group;

    void SetUp() override
    {
        // The tests count on this start: BTC in row 0, ETH in row 1, SOL in row 2.
        settings.trackedCryptoIds.set({QStringLiteral("BTC"), QStringLiteral("ETH"), QStringLiteral("SOL")});
        group = std::make_unique<WatchlistSettingsGroup>(
            settings, focus, coins, clock, scheduler, logos,
            [](QString) -> Task<MarketResult<QList<CoinSearchResult>>> {
                co_return QList<CoinSearchResult>{};
            });
        // Puts the list's movement on the manual clock; offsets and fades then change only when a
        // test advances the scheduler.
        group->list()->setMotion(clock, scheduler, [this] { return reduceMotion; });
        group->resize(500, 700);
        group->show();
    }
    // Reads the order from the settings rather than from the list, so it shows what was really
    // saved.
    QStringList stored() const { return settings.trackedCryptoIds(); }
    // A mouse event on the list's rows, at a point of its viewport.
    void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        // Positions are in the viewport's coordinates. The buttons argument is the state during
        // the event: the left button for a press or a move, none for a release.
        QWidget* viewport = group->list()->viewport();
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    void hover(QEvent::Type type, QPointF at)
    {
        // Sent directly to the viewport, so the hover does not depend on where the real pointer
        // is.
        QWidget* viewport = group->list()->viewport();
        QHoverEvent event(type, at, viewport->mapToGlobal(at), at);
        QApplication::sendEvent(viewport, &event);
    }
    QPointF rowCenter(int row) const
    {
        // QRectF gives the exact middle, 26 in a 52-point row, where the integer centre of a QRect
        // would be 25. The drag tests work with half-row limits.
        return QRectF(group->list()->visualItemRect(group->list()->item(row))).center();
    }
    static QStringList actionTexts(const QMenu* menu)
    {
        // Writes a separator as a bar and marks a disabled action, so that one list comparison
        // covers order, grouping and enabled state.
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts.append(action->isSeparator()
                             ? QStringLiteral("|")
                             : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
        return texts;
    }
};

TEST_F(WatchlistGroup, RowsAreFiftyTwoPointsAndTheRemoveButtonRemovesItsCoin)
{
    WatchlistReorderList* list = group->list();
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->visualItemRect(list->item(i)).height(), WatchlistCoinRow::kHeight);
    // The rows touch: the distance from top to top equals the row height.
    EXPECT_EQ(list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top(), 52);
    // The list is as tall as its rows, with 6 points above and below.
    EXPECT_EQ(list->viewport()->height(), 3 * 52);
    // The last row has no divider because no row follows it.
    EXPECT_TRUE(list->rowState(0, false).showsDivider);
    EXPECT_FALSE(list->rowState(2, false).showsDivider);

    const QRect ethRow = list->visualItemRect(list->item(1));
    // The rectangle is computed from the row's place in the viewport, so its centre can be clicked
    // without converting coordinates.
    const QPoint button = WatchlistCoinRow::removeButtonRect(ethRow).center().toPoint();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("BTC"), QStringLiteral("SOL")}));
    // A click on the row elsewhere only selects it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    // ETH is gone, so row 1 is now SOL; the click beside the button must leave the stored list
    // alone.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("BTC"), QStringLiteral("SOL")}));
    EXPECT_EQ(group->selection(), QStringLiteral("SOL"));
    EXPECT_TRUE(list->rowState(1, false).isSelected);
}

TEST_F(WatchlistGroup, ContextMenuMovesAndRemoves)
{
    WatchlistReorderList* list = group->list();
    // A menu made without a parent belongs to the caller. The temporary unique_ptr deletes it once
    // its texts are read.
    const QStringList first = actionTexts(std::unique_ptr<QMenu>(list->contextMenu(0, nullptr)).get());
    EXPECT_EQ(first,
              names({"Move to Top (off)", "Move Up (off)", "Move Down", "|", "Remove from Watchlist"}));
    EXPECT_EQ(actionTexts(std::unique_ptr<QMenu>(list->contextMenu(1, nullptr)).get()),
              names({"Move to Top", "Move Up", "Move Down", "|", "Remove from Watchlist"}));
    EXPECT_EQ(actionTexts(std::unique_ptr<QMenu>(list->contextMenu(2, nullptr)).get()),
              names({"Move to Top", "Move Up", "Move Down (off)", "|", "Remove from Watchlist"}));

    std::unique_ptr<QMenu> menu(list->contextMenu(2, nullptr));
    // The actions keep fixed places: 0 to the top, 1 up, 2 down, 3 the separator, 4 remove.
    menu->actions().at(0)->trigger();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("SOL"), QStringLiteral("BTC"), QStringLiteral("ETH")}));
    EXPECT_EQ(list->ids(), stored());
    // The menu is built again after each change because it belongs to a row of the order at that
    // time. Row 0 is SOL now, and moving it down puts it behind BTC.
    menu.reset(list->contextMenu(0, nullptr));
    menu->actions().at(2)->trigger();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("BTC"), QStringLiteral("SOL"), QStringLiteral("ETH")}));
    menu.reset(list->contextMenu(1, nullptr));
    menu->actions().at(4)->trigger();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("BTC"), QStringLiteral("ETH")}));
}

TEST_F(WatchlistGroup, AccessibilityMovesStopAtTheEnds)
{
    WatchlistReorderList* list = group->list();
    EXPECT_EQ(WatchlistReorderList::accessibilityActionNames(), names({"Move up", "Move down"}));
    const QStringList start = stored();
    // A move past either end reports true although nothing changes; only a row that does not
    // exist, such as row 3 below, gives false.
    EXPECT_TRUE(list->triggerAccessibilityAction(0, QStringLiteral("Move up")));
    EXPECT_TRUE(list->triggerAccessibilityAction(2, QStringLiteral("Move down")));
    EXPECT_EQ(stored(), start);
    EXPECT_TRUE(list->triggerAccessibilityAction(0, QStringLiteral("Move down")));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("ETH"), QStringLiteral("BTC"), QStringLiteral("SOL")}));
    EXPECT_FALSE(list->triggerAccessibilityAction(3, QStringLiteral("Move up")));

    // Assistive technologies see each row with its actions; they follow the coin when it moves.
    QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(listInterface, nullptr);
    ASSERT_EQ(listInterface->childCount(), 3);
    // The move down above has put BTC into row 1.
    QAccessibleInterface* btc = listInterface->child(1);
    ASSERT_NE(btc, nullptr);
    EXPECT_EQ(btc->text(QAccessible::Name), QStringLiteral("Bitcoin"));
    EXPECT_EQ(btc->role(), QAccessible::ListItem);
    ASSERT_NE(btc->actionInterface(), nullptr);
    EXPECT_EQ(btc->actionInterface()->actionNames(), names({"Remove", "Move up", "Move down"}));
    // Both the rectangle and childAt use screen coordinates, so the lookup has to return the very
    // same object.
    EXPECT_EQ(listInterface->childAt(btc->rect().center().x(), btc->rect().center().y()), btc);
    btc->actionInterface()->doAction(QStringLiteral("Move up"));
    EXPECT_EQ(stored(), names({"BTC", "ETH", "SOL"}));
    // The interface stays with its coin, not with its row number: the object that was child 1 is
    // now child 0.
    EXPECT_EQ(listInterface->child(0), btc);
    btc->actionInterface()->doAction(QStringLiteral("Move down"));
    btc->actionInterface()->doAction(QStringLiteral("Remove"));
    EXPECT_EQ(stored(), names({"ETH", "SOL"}));
    // A client may still hold the interface of a removed coin, so the object has to report that it
    // is no longer valid.
    EXPECT_FALSE(btc->isValid());
    // Puts BTC back, so that the keyboard part starts with SOL last and a row above it to pass.
    settings.trackedCryptoIds.set(names({"ETH", "BTC", "SOL"}));

    // Alt+Up moves the selected row.
    group->setSelection(QStringLiteral("SOL"));
    QKeyEvent altUp(QEvent::KeyPress, Qt::Key_Up, Qt::AltModifier);
    QApplication::sendEvent(list, &altUp);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("ETH"), QStringLiteral("SOL"), QStringLiteral("BTC")}));
}

TEST(WatchlistReorderDrag, ShiftsAndTargets)
{
    // Rows between the start and the target slide one place towards the gap.
    EXPECT_EQ(WatchlistReorderList::shift(2, 1, 3), -1);
    // The arguments are the row, the start of the drag and its target. The dragged row itself is
    // not shifted, and neither is a row beyond the target.
    EXPECT_EQ(WatchlistReorderList::shift(1, 1, 3), 0);
    EXPECT_EQ(WatchlistReorderList::shift(4, 1, 3), 0);
    // Dragging upwards turns the direction round: row 1 moves down to fill the gap left at row 3.
    EXPECT_EQ(WatchlistReorderList::shift(1, 3, 1), 1);
    EXPECT_EQ(WatchlistReorderList::shift(3, 3, 1), 0);
    // The distance is divided by the 52-point row height and rounded, so half a row, 26 points, is
    // where the target changes. It changes at -26 as well, since halves round away from zero.
    EXPECT_EQ(WatchlistReorderList::targetFor(1, 25.9, 3), 1);
    EXPECT_EQ(WatchlistReorderList::targetFor(1, 26, 3), 2);
    EXPECT_EQ(WatchlistReorderList::targetFor(1, -26, 3), 0);
    // 900 points would be about 17 rows; the target is held between the first row and the last.
    EXPECT_EQ(WatchlistReorderList::targetFor(1, 900, 3), 2);
    EXPECT_EQ(WatchlistReorderList::targetFor(1, -900, 3), 0);
    // An empty list gives row 0 rather than an index below it.
    EXPECT_EQ(WatchlistReorderList::targetFor(0, 52, 0), 0);
}

TEST_F(WatchlistGroup, DraggingARowReordersOnDrop)
{
    WatchlistReorderList* list = group->list();
    const QPointF start = rowCenter(0);
    // Under 4 points is a click: it selects and starts no drag.
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Three points are still short of the distance that begins a drag.
    send(QEvent::MouseMove, start + QPointF(0, 3), Qt::LeftButton);
    EXPECT_FALSE(list->draggedId());
    send(QEvent::MouseButtonRelease, start + QPointF(0, 3), Qt::NoButton);
    EXPECT_EQ(group->selection(), QStringLiteral("BTC"));

    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Far enough to lift the row but just under half a row, so the target is still the row's own
    // place.
    send(QEvent::MouseMove, start + QPointF(0, 25.9), Qt::LeftButton);
    EXPECT_EQ(list->draggedId(), QStringLiteral("BTC"));
    EXPECT_EQ(list->dragTarget(), 0);
    EXPECT_TRUE(list->rowState(0, false).isLifted);
    // The row next to the lifted one loses its divider too.
    EXPECT_FALSE(list->rowState(1, false).showsDivider);
    send(QEvent::MouseMove, start + QPointF(0, 500), Qt::LeftButton);
    EXPECT_EQ(list->dragTarget(), 2);
    scheduler.advance(1);
    // ETH has moved up by one row height to close the gap that BTC left.
    EXPECT_DOUBLE_EQ(list->rowState(1, false).offset, -52);
    send(QEvent::MouseMove, start + QPointF(0, 78), Qt::LeftButton);
    EXPECT_EQ(list->dragTarget(), 2); // 1.5 rows round away from zero
    send(QEvent::MouseButtonRelease, start + QPointF(0, 78), Qt::NoButton);
    // The button is up, but the row still has to travel to its slot; the new order is stored only
    // when it arrives.
    EXPECT_TRUE(list->isSettling());
    EXPECT_FALSE(list->rowState(0, false).isLifted);
    // A new drag is ignored while the drop settles, and nothing is stored before the row arrives.
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPointF(0, 60), Qt::LeftButton);
    EXPECT_EQ(list->dragTarget(), 2);
    send(QEvent::MouseButtonRelease, start + QPointF(0, 60), Qt::NoButton);
    // Still on the way after 0.05 s, so the old order must be the stored one.
    scheduler.advance(0.05);
    EXPECT_EQ(stored(), names({"BTC", "ETH", "SOL"}));
    scheduler.advance(1);
    EXPECT_FALSE(list->draggedId());
    EXPECT_EQ(stored(), names({"ETH", "SOL", "BTC"}));
    // The stored order arrives with every row in its slot: nothing slides again.
    for (int row = 0; row < 3; ++row)
        EXPECT_DOUBLE_EQ(list->rowState(row, false).offset, 0) << row;
    EXPECT_FALSE(list->motion().isMoving());
    // No frame is left waiting: a list at rest asks the scheduler for nothing.
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // A drop where the drag began stores nothing.
    int writes = 0;
    // An Observer runs its block once when it is made and again when a setting read in it changes.
    // The count of 1 below is therefore that first run, and a needless write would raise it.
    const Observer watch([&] {
        (void)settings.trackedCryptoIds();
        ++writes;
    });
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // 20 points lift the row but round to no rows at all, so the target is where it began.
    send(QEvent::MouseMove, start + QPointF(0, 20), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + QPointF(0, 20), Qt::NoButton);
    scheduler.advance(1);
    EXPECT_FALSE(list->draggedId());
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(stored(), names({"ETH", "SOL", "BTC"}));

    // The rows change under a resting pointer: the hovered row is the one under it now.
    QCursor::setPos(list->viewport()->mapToGlobal(rowCenter(1).toPoint()));
    hover(QEvent::HoverEnter, rowCenter(1));
    EXPECT_EQ(list->hoveredId(), QStringLiteral("SOL"));
    // No hover event follows this change. The real cursor was put over row 1 above, and the coin
    // in that row is now ETH.
    settings.trackedCryptoIds.set(names({"SOL", "ETH", "BTC"}));
    EXPECT_EQ(list->hoveredId(), QStringLiteral("ETH"));
}

// The looks move on the injected clock: hover and lift fade in 0.15 s, the rows a drag passes slide with a
// spring (a 0.2 s ease-in-out with reduced motion), and frames run only while something moves.
TEST_F(WatchlistGroup, RowsMoveOverTime)
{
    WatchlistReorderList* list = group->list();
    hover(QEvent::HoverEnter, rowCenter(1));
    EXPECT_EQ(list->hoveredId(), QStringLiteral("ETH"));
    // The fade starts from nothing; no time has passed since the pointer entered.
    EXPECT_DOUBLE_EQ(list->rowState(1, true).hoverAmount.value(), 0);
    scheduler.advance(0.075);
    const double halfway = list->rowState(1, true).hoverAmount.value();
    // Half of the 0.15 s has gone. The bounds are wide because the fade need not be linear.
    EXPECT_GT(halfway, 0.3);
    EXPECT_LT(halfway, 1);
    // The background follows the same fade and lies between none and the 0.05 of a fully hovered
    // row.
    EXPECT_GT(WatchlistCoinRow::backgroundOpacity(list->rowState(1, true)), 0);
    EXPECT_LT(WatchlistCoinRow::backgroundOpacity(list->rowState(1, true)), 0.05);
    // 0.175 s in total, past the end of the fade, so the value is exactly 1 and no frame is
    // waiting.
    scheduler.advance(0.1);
    EXPECT_DOUBLE_EQ(list->rowState(1, true).hoverAmount.value(), 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    // Moving to the next row hands the hover over; leaving the list fades it out.
    hover(QEvent::HoverMove, rowCenter(2));
    scheduler.advance(0.2);
    EXPECT_DOUBLE_EQ(list->rowState(1, false).hoverAmount.value(), 0);
    EXPECT_DOUBLE_EQ(list->rowState(2, true).hoverAmount.value(), 1);
    hover(QEvent::HoverLeave, QPointF(-1, -1));
    EXPECT_FALSE(list->hoveredId());
    scheduler.advance(0.2);
    EXPECT_DOUBLE_EQ(list->rowState(2, false).hoverAmount.value(), 0);

    struct Case {
        bool reduced;
        double midwayFrom, midwayTo; // ETH's offset 0.1 s after the target passes it
        bool overshoots;             // somewhere past −52 on its way
    };
    // The eased slide is near half of -52 after half of its 0.2 s, so it must lie close to -26.
    // The spring is further along by then and runs past its end before it settles.
    for (const Case c : {Case{false, -45, -28, true}, Case{true, -26.5, -25.5, false}}) {
        SCOPED_TRACE(c.reduced);
        reduceMotion = c.reduced;
        send(QEvent::MouseButtonPress, rowCenter(0), Qt::LeftButton);
        // Ten points start the drag, yet the target stays row 0, so the lift can be watched before
        // a neighbour moves.
        send(QEvent::MouseMove, rowCenter(0) + QPointF(0, 10), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(list->rowState(0, false).liftAmount.value(), 0);
        scheduler.advance(0.2);
        EXPECT_DOUBLE_EQ(list->rowState(0, false).liftAmount.value(), 1);
        // The lifted row follows the pointer at once; its neighbour slides.
        const double lifted = list->draggedRowRect().top();
        // The pointer goes from 10 to 60 points, so the lifted row moves by exactly 50. 60 / 52
        // rounds to one row, which makes ETH slide.
        send(QEvent::MouseMove, rowCenter(0) + QPointF(0, 60), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(list->draggedRowRect().top(), lifted + 50);
        // The slide has begun, but the clock has not moved, so the offset is still 0.
        EXPECT_DOUBLE_EQ(list->rowState(1, false).offset, 0);
        scheduler.advance(0.1);
        const double midway = list->rowState(1, false).offset;
        EXPECT_GT(midway, c.midwayFrom);
        EXPECT_LT(midway, c.midwayTo);
        double lowest = midway;
        // Steps one frame at a time, because a single long advance would skip the moment when the
        // spring is past its end.
        while (list->motion().isMoving()) {
            scheduler.advance(FrameTween::kFrameInterval);
            lowest = std::min(lowest, list->rowState(1, false).offset);
        }
        // The 0.01 margin keeps rounding in the last digits from counting as an overshoot.
        EXPECT_EQ(lowest < -52.01, c.overshoots);
        EXPECT_DOUBLE_EQ(list->rowState(1, false).offset, -52);
        EXPECT_EQ(scheduler.pendingCount(), 0);
        // Dropped where it began: the neighbour slides back and the row lands.
        send(QEvent::MouseMove, rowCenter(0) + QPointF(0, 5), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, rowCenter(0) + QPointF(0, 5), Qt::NoButton);
        scheduler.advance(1);
        EXPECT_FALSE(list->draggedId());
        EXPECT_DOUBLE_EQ(list->rowState(1, false).offset, 0);
        EXPECT_EQ(scheduler.pendingCount(), 0);
        // Nothing was stored, so the second case starts from the same order as the first.
        EXPECT_EQ(stored(), names({"BTC", "ETH", "SOL"}));
    }

    // A coin moved from the menu slides from its old place into its new one.
    reduceMotion = false;
    group->move(QStringLiteral("SOL"), 0);
    // Offsets start at old place minus new place: SOL went from row 2 to row 0, 2 * 52 = 104 below
    // its slot, and BTC from row 0 to row 1, 52 above its slot.
    EXPECT_DOUBLE_EQ(list->rowState(0, false).offset, 104);
    EXPECT_DOUBLE_EQ(list->rowState(1, false).offset, -52);
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(list->rowState(0, false).offset, 0);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// The dragged row and its shadow are drawn over the list's surroundings, not cut at the list's edge.
TEST_F(WatchlistGroup, TheLiftedRowIsNotCutAtTheListsEdge)
{
    WatchlistReorderList* list = group->list();
    // A point 10 points under the last row, halfway across, in the group's coordinates. It lies
    // outside the list's viewport.
    const QPoint below = list->viewport()->mapTo(
        group.get(), QPoint(list->viewport()->width() / 2, list->viewport()->height() + 10));
    const QRgb idle = group->grab().toImage().pixel(below);
    // Twenty points carry the last row over that point without changing its target, as there is no
    // row further down.
    send(QEvent::MouseButtonPress, rowCenter(2), Qt::LeftButton);
    send(QEvent::MouseMove, rowCenter(2) + QPointF(0, 20), Qt::LeftButton);
    // Longer than the 0.15 s lift, so the picture is taken with the row fully lifted.
    scheduler.advance(0.2);
    ASSERT_NE(list->liftLayer(), nullptr);
    EXPECT_EQ(list->dragTarget(), 2);
    EXPECT_TRUE(list->liftLayer()->geometry().contains(below));
    EXPECT_NE(group->grab().toImage().pixel(below), idle);
    send(QEvent::MouseButtonRelease, rowCenter(2) + QPointF(0, 20), Qt::NoButton);
    scheduler.advance(1);
    // The layer exists only for the drag; after the row lands, the pixel must be back to what it
    // was.
    EXPECT_EQ(list->liftLayer(), nullptr);
    EXPECT_EQ(group->grab().toImage().pixel(below), idle);
}

TEST_F(WatchlistGroup, RowsShowPricesAndLogos)
{
    // Prices come through a function, and this one knows ETH only, so the other rows have to cope
    // without a price.
    group->setPrices(
        [] { return std::vector<CryptoPrice>{priced(QStringLiteral("ETH"), QStringLiteral("ETH"), -0.5)}; });
    const WatchlistCoinRow::State eth = group->list()->rowState(1, false);
    ASSERT_TRUE(eth.price);
    EXPECT_EQ(eth.logo, QStringLiteral("https://example.invalid/ETH.png"));
    EXPECT_FALSE(group->list()->rowState(0, false).price);
}

TEST_F(WatchlistGroup, SearchRowsAddUnwatchedCoinsOnly)
{
    const QList<WatchlistSearchRow*> rows = group->findChildren<WatchlistSearchRow*>();
    ASSERT_FALSE(rows.isEmpty());
    for (const WatchlistSearchRow* row : rows) {
        EXPECT_EQ(row->height(), WatchlistSearchRow::kHeight);
        EXPECT_FALSE(row->isWatched()); // the popular coins are the ones not yet watched
        EXPECT_EQ(row->toolTip(), QStringLiteral("Add to watchlist"));
        EXPECT_EQ(row->markSymbol(), QStringLiteral("plus"));
    }
    // Copied before the click, because the click makes this coin a watched one and the row may not
    // stay in the list.
    const QString added = rows.first()->hit().id;
    QTest::mouseClick(rows.first(), Qt::LeftButton);
    EXPECT_EQ(stored().last(), added);

    int clicks = 0;
    // Clicks on this row and on the next one share one counter; only the row not yet watched may
    // raise it.
    WatchlistSearchRow watched({QStringLiteral("BTC"), QStringLiteral("Bitcoin"), QStringLiteral("BTC"),
                                QStringLiteral("Coinbase"), std::nullopt},
                               true, true, logos, [&clicks] { ++clicks; });
    watched.resize(300, WatchlistSearchRow::kHeight);
    QTest::mouseClick(&watched, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(watched.markSymbol(), QStringLiteral("checkmark"));
    EXPECT_EQ(watched.toolTip(), QStringLiteral("Already in your watchlist"));
    // The row gets no background although its second flag is the same as that of the unwatched row
    // below, which shows 0.07.
    EXPECT_DOUBLE_EQ(watched.backgroundOpacity(), 0);
    EXPECT_EQ(watched.accessibleName(), QStringLiteral("Bitcoin, BTC, Coinbase, in watchlist"));

    WatchlistSearchRow hit({QStringLiteral("ETH"), QStringLiteral("Ethereum"), QStringLiteral("ETH"),
                            std::nullopt, std::nullopt},
                           false, true, logos, [&clicks] { ++clicks; });
    hit.resize(300, WatchlistSearchRow::kHeight);
    // The name is joined from the parts that exist; without a source no empty part or stray comma
    // is left.
    EXPECT_EQ(hit.accessibleName(), QStringLiteral("Ethereum, ETH"));
    EXPECT_EQ(hit.markColor(), QColor(Palette::brandCoral));
    EXPECT_DOUBLE_EQ(hit.backgroundOpacity(), 0.07);
    QTest::mouseClick(&hit, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Return in the search field adds the highlighted hit (the first one not yet watched), as a click on its
// row would, and nothing while no hit is highlighted: not a coin the field does not show.
TEST(WatchlistSearchReturn, AddsTheHighlightedHitOnly)
{
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    // BTC is watched from the start and is also the first hit, so the highlight has to skip it.
    settings.trackedCryptoIds.set({QStringLiteral("BTC")});
    const auto coin = [](const QString& id, const QString& name) {
        return CoinSearchResult{id,           name,         id,           std::nullopt,
                                std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    };
    const QList<CoinSearchResult> hits{coin(QStringLiteral("BTC"), QStringLiteral("Bitcoin")),
                                       coin(QStringLiteral("DOGE"), QStringLiteral("Dogecoin")),
                                       coin(QStringLiteral("PEPE"), QStringLiteral("Pepe"))};
    // The search function below captures this flag and the hits by reference. Both are declared
    // before the group, so they outlive it.
    bool failing = false;
    WatchlistFocusRequest focus;
    CustomCoinStore coins{*defaults};
    test::TestMarketLogos logos;
    WatchlistSettingsGroup group(settings, focus, coins, clock, scheduler, logos,
                                 [&](QString) -> Task<MarketResult<QList<CoinSearchResult>>> {
                                     // The task is a coroutine, so the flag is read when it runs;
                                     // setting it later makes the next search fail.
                                     if (failing)
                                         co_return unexpected(FetchError::network(99));
                                     co_return hits;
                                 });
    group.resize(500, 700);
    group.show();
    const auto search = [&](const QString& text) {
        group.field()->setText(text);
        // Runs out any delay between typing and searching. The result itself arrives through the
        // real event loop, hence the second wait, of 5 s at most.
        scheduler.advance(1);
        test::waitUntil([&] { return group.search().status() != WatchlistSearchModel::Status::Searching; },
                        5000);
        // Lets updates still queued after the status change reach the rows before a test looks at
        // them.
        QCoreApplication::processEvents();
    };

    search(QStringLiteral("co"));
    WatchlistSearchRow* highlighted = group.highlightedRow();
    ASSERT_NE(highlighted, nullptr);
    // BTC is passed over as already watched, which leaves DOGE as the first hit that can be added.
    EXPECT_EQ(highlighted->hit().id, QStringLiteral("DOGE"));
    QTest::keyClick(group.field(), Qt::Key_Return);
    EXPECT_EQ(settings.trackedCryptoIds(), (QStringList{QStringLiteral("BTC"), QStringLiteral("DOGE")}));
    // Adding a hit also empties the field, so the next search starts from nothing.
    EXPECT_TRUE(group.field()->text().isEmpty());

    // Too short to search, and a failed search: no row is highlighted, so Return adds nothing.
    search(QStringLiteral("p"));
    EXPECT_EQ(group.highlightedRow(), nullptr);
    QTest::keyClick(group.field(), Qt::Key_Return);
    // From here on the search returns an error instead of the hits, among which PEPE is not yet
    // watched.
    failing = true;
    search(QStringLiteral("pe"));
    EXPECT_EQ(group.highlightedRow(), nullptr);
    QTest::keyClick(group.field(), Qt::Key_Return);
    // Neither Return added PEPE: the stored list is still the one that the first search left.
    EXPECT_EQ(settings.trackedCryptoIds(), (QStringList{QStringLiteral("BTC"), QStringLiteral("DOGE")}));
}

} // namespace
} // namespace lumrik
