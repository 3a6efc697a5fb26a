#include "notch/NotchNavigationLayout.h"
#include "settings/NotchIconArrangement.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;
using Item = NotchNavigationItem;

namespace {

Item page(NotchMode mode)
{
    return Item::section(mode);
}

QStringList names(const QList<Item>& items)
{
    QStringList result;
    for (const auto& item : items)
        result.push_back(item.storedName());
    return result;
}

const QList<NotchMode> allPages{NotchMode::Crypto,   NotchMode::Stocks, NotchMode::Music,
                                NotchMode::Calendar, NotchMode::Tray,   NotchMode::Clipboard,
                                NotchMode::Converter};

} // namespace

TEST(NotchIconArrangementTest, VisibleItemsSplitTheDefaultAndKeepCustomSides)
{
    const auto& standard = NotchIconArrangement::defaultArrangement();
    auto visible = NotchIconArrangement::visibleItems({NotchMode::Crypto, NotchMode::Music}, false,
                                                      standard.leading, standard.trailing);
    EXPECT_EQ(names(visible.leading), (QStringList{QStringLiteral("crypto"), QStringLiteral("music")}));
    EXPECT_EQ(names(visible.trailing), QStringList{QStringLiteral("settings")});
    visible = NotchIconArrangement::visibleItems(allPages, true, standard.leading, standard.trailing);
    EXPECT_EQ(visible.leading.size(), 5);
    EXPECT_EQ(visible.trailing.size(), 4);
    // A custom arrangement keeps its sides, even when one ends up empty.
    visible = NotchIconArrangement::visibleItems({NotchMode::Clipboard}, false, {page(NotchMode::Crypto)},
                                                 {page(NotchMode::Clipboard), Item::settings()});
    EXPECT_TRUE(visible.leading.isEmpty());
    EXPECT_EQ(visible.trailing.size(), 2);
}

TEST(NotchIconArrangementTest, EditsKeepHiddenItemsNextToTheirNeighbours)
{
    const QList<Item> stored{page(NotchMode::Crypto), page(NotchMode::Stocks), page(NotchMode::Music),
                             page(NotchMode::Calendar)};
    // Stocks and calendar are hidden; music was dragged before crypto.
    const QList<Item> edited{page(NotchMode::Music), page(NotchMode::Crypto)};
    const auto merged = NotchIconArrangement::reinsertingHidden(stored, edited, edited);
    EXPECT_EQ(names(merged), (QStringList{QStringLiteral("music"), QStringLiteral("calendar"),
                                          QStringLiteral("crypto"), QStringLiteral("stocks")}));
    // Hidden items that came before any visible item go first.
    EXPECT_EQ(
        names(NotchIconArrangement::reinsertingHidden({page(NotchMode::Tray), page(NotchMode::Crypto)},
                                                      {page(NotchMode::Crypto)}, {page(NotchMode::Crypto)})),
        (QStringList{QStringLiteral("tray"), QStringLiteral("crypto")}));

    // Dragging an icon away and back stores the same arrangement.
    const auto& standard = NotchIconArrangement::defaultArrangement();
    EXPECT_EQ(standard.committingEdit(standard.leading, standard.trailing), standard);
}

TEST(NotchNavigationLayoutTest, BarWidthBalanceAndOffsets)
{
    EXPECT_EQ(NotchNavigationLayout::barWidth({}, {}, false, 200), 318);
    EXPECT_EQ(NotchNavigationLayout::barWidth({}, {}, true, 126.5), 187);
    const auto& standard = NotchIconArrangement::defaultArrangement();
    const auto layout = NotchNavigationLayout::balanced(standard.leading, standard.trailing, false, 200);
    EXPECT_EQ(layout.barWidth(200), 642);
    EXPECT_EQ(layout.iconOffset(page(NotchMode::Crypto), 200), -261);
    EXPECT_EQ(layout.iconOffset(Item::settings(), 200), 261);
    EXPECT_EQ(layout.iconOffset(page(NotchMode::Stocks), 200), -227);
    // Uneven sides that fit are left alone.
    const QList<Item> one{Item::settings()};
    const QList<Item> many{page(NotchMode::Crypto), page(NotchMode::Stocks), page(NotchMode::Music)};
    EXPECT_EQ(NotchNavigationLayout::balanced(many, one, false, 180).leading.size(), 3);
    // Nothing fits a 600-point housing: the moves alternate, five and four end as four and five.
    const auto squeezed = NotchNavigationLayout::balanced(standard.leading, standard.trailing, false, 600);
    EXPECT_EQ(squeezed.leading.size(), 4);
    EXPECT_EQ(squeezed.trailing.size(), 5);
    // A very wide bar: half is 293 for a notch.
    EXPECT_EQ(squeezed.iconOffset(squeezed.leading.front(), 600), -280);
}

TEST(NotchNavigationLayoutTest, HitTestAndDropPositions)
{
    const auto& standard = NotchIconArrangement::defaultArrangement();
    const auto layout = NotchNavigationLayout::balanced(standard.leading, standard.trailing, false, 200);
    EXPECT_EQ(layout.item(200, -261 + 17), page(NotchMode::Crypto));
    // Halfway between crypto and stocks: the earlier one.
    EXPECT_EQ(layout.item(200, -244), page(NotchMode::Crypto));
    EXPECT_EQ(layout.item(200, 0), std::nullopt);

    // Dropped at the far left: first in the leading list, when that fits.
    const NotchNavigationLayout few{
        {page(NotchMode::Crypto), page(NotchMode::Music)}, {Item::settings()}, false};
    const auto toFront = few.placing(Item::settings(), -400, 200);
    EXPECT_EQ(toFront.leading.front(), Item::settings());
    EXPECT_TRUE(toFront.trailing.isEmpty());
    // With nine icons a sixth leading icon would not fit: the settings stay on the trailing side.
    EXPECT_EQ(layout.placing(Item::settings(), -400, 200).leading.size(), 5);
    // Dragged from the leading side to the far right: last in the trailing list.
    const auto toEnd = layout.placing(page(NotchMode::Crypto), 400, 200);
    EXPECT_EQ(toEnd.trailing.back(), page(NotchMode::Crypto));
    EXPECT_EQ(toEnd.leading.size(), 4);
    // Dropped where it already is: the same layout.
    EXPECT_EQ(layout.placing(page(NotchMode::Music), -193, 200), layout);
}
