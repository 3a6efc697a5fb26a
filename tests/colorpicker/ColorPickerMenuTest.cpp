/*
 * Checks the menu that ColorPickerMenu::make builds from a history and a set of callbacks, both as
 * a list of rows and by what its rows do when triggered. The fixture points the callbacks at its
 * own members, so a triggered row leaves its trace in format, picks, written or peeked. outline()
 * turns a menu into text to compare, and find() gets the row to trigger. To see what a change of
 * the history or the format did to the rows, the tests open a new menu.
 */
#include "colorpicker/ui/ColorPickerMenu.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

using namespace lumrik;

namespace {

// The menu as lines: "[Section]", "-" for a separator, "Title >" for a submenu followed by its rows
// indented, "* Title" for a checked choice.
QStringList outline(const QMenu& menu, const QString& indent = {})
{
    QStringList lines;
    for (QAction* action : menu.actions()) {
        // A section title is a separator too, one that carries text, so the empty text tells a
        // plain line from a title.
        if (action->isSeparator() && action->text().isEmpty())
            lines << indent + QStringLiteral("-");
        else if (action->isSeparator())
            lines << indent + QStringLiteral("[%1]").arg(action->text());
        else if (action->menu()) {
            lines << indent + action->text() + QStringLiteral(" >");
            // Each level adds two spaces: under "Copy as" the checked HEX comes out as "  * HEX"
            // and an unchecked RGB as "  RGB".
            lines << outline(*action->menu(), indent + QStringLiteral("  "));
        } else
            lines << indent + (action->isChecked() ? QStringLiteral("* ") : QString()) + action->text();
    }
    return lines;
}

// Searches depth first in menu order, comparing a row before the rows of its submenu, and the
// first exact match wins. Under the hex format a recent colour is therefore found in its section,
// not under "Pin" further down. Null when no row has the text.
QAction* find(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text && !action->isSeparator())
            return action;
        if (action->menu())
            if (QAction* inner = find(*action->menu(), text))
                return inner;
    }
    return nullptr;
}

class ColorPickerMenuTest : public ::testing::Test {
protected:
    ColorPickerMenuTest()
    {
        services.history = &history;
        // Read through a callback, so a test can simply assign format before it opens the next
        // menu.
        services.format = [this] { return format; };
        services.setFormat = [this](ColorCopyFormat chosen) { format = chosen; };
        services.pick = [this] { ++picks; };
        // Appended, not overwritten, so the size of written also counts the copies.
        services.writeTransient = [this](const QString& text) { written << text; };
        services.showPeek = [this](const PickedColor& color) { peeked << color; };
    }
    // The caller owns the menu. In find(*open(), ...)->trigger() the temporary lasts until the end
    // of the statement, so the menu still exists while its action runs.
    std::unique_ptr<QMenu> open() { return std::unique_ptr<QMenu>(ColorPickerMenu::make(services)); }

    test::TempDefaults defaults;
    // Has to stay below defaults, which it is built from.
    ColorHistory history{*defaults};
    ColorCopyFormat format = ColorCopyFormat::Hex;
    int picks = 0;
    QStringList written;
    QList<PickedColor> peeked;
    ColorPickerMenu::Services services;
};

} // namespace

TEST_F(ColorPickerMenuTest, SectionsAndSubmenusFollowThePins)
{
    const QStringList formats{QStringLiteral("Copy as >"), QStringLiteral("  * HEX"), QStringLiteral("  RGB"),
                              QStringLiteral("  HSL"), QStringLiteral("  SwiftUI")};
    EXPECT_EQ(outline(*open()),
              QStringList{QStringLiteral("Pick a Color")} << QStringLiteral("-") << formats);

    for (int level = 1; level <= 5; ++level)
        history.add(PickedColor{level, 0, 0});
    // The five colours stand newest first: 5, 4, 3, 2, 1. Pinning 2 and then 4 leaves 5, 3, 1 as
    // recent and lists the pins as 2, 4, since a later pin goes behind the earlier ones.
    history.togglePin(PickedColor{2, 0, 0});
    history.togglePin(PickedColor{4, 0, 0});
    format = ColorCopyFormat::Rgb;
    // Rows that copy follow the chosen format, while those under "Pin" and "Unpin" stay in hex:
    // level 5 is rgb(5, 0, 0) in its section and #050000 in the submenu.
    const QStringList both = outline(*open());
    EXPECT_EQ(both, (QStringList{QStringLiteral("Pick a Color"),
                                 QStringLiteral("[Pinned]"),
                                 QStringLiteral("rgb(2, 0, 0)"),
                                 QStringLiteral("rgb(4, 0, 0)"),
                                 QStringLiteral("[Recent Colors]"),
                                 QStringLiteral("rgb(5, 0, 0)"),
                                 QStringLiteral("rgb(3, 0, 0)"),
                                 QStringLiteral("rgb(1, 0, 0)"),
                                 QStringLiteral("-"),
                                 QStringLiteral("Pin >"),
                                 QStringLiteral("  #050000"),
                                 QStringLiteral("  #030000"),
                                 QStringLiteral("  #010000"),
                                 QStringLiteral("Unpin >"),
                                 QStringLiteral("  #020000"),
                                 QStringLiteral("  #040000"),
                                 QStringLiteral("-"),
                                 QStringLiteral("Copy as >"),
                                 QStringLiteral("  HEX"),
                                 QStringLiteral("  * RGB"),
                                 QStringLiteral("  HSL"),
                                 QStringLiteral("  SwiftUI")}));

    // Only pinned colours: no recent section, no "Pin".
    for (const PickedColor& color : {PickedColor{1, 0, 0}, PickedColor{3, 0, 0}, PickedColor{5, 0, 0}})
        history.togglePin(color);
    const QStringList pinnedOnly = outline(*open());
    EXPECT_FALSE(pinnedOnly.contains(QStringLiteral("[Recent Colors]")));
    // contains() compares whole lines, so "Unpin >" does not count as "Pin >".
    EXPECT_FALSE(pinnedOnly.contains(QStringLiteral("Pin >")));
    EXPECT_TRUE(pinnedOnly.contains(QStringLiteral("Unpin >")));
    // The same colour in a section and a submenu shares one cached image.
    EXPECT_EQ(ColorPickerMenu::swatchIcon(PickedColor{1, 0, 0}).cacheKey(),
              ColorPickerMenu::swatchIcon(PickedColor{1, 0, 0}).cacheKey());
}

TEST_F(ColorPickerMenuTest, RowsCopyAgainPinAndChooseTheFormat)
{
    history.add(PickedColor{255, 128, 0});
    history.add(PickedColor{0, 0, 255});
    history.add(PickedColor{0, 255, 0});
    history.togglePin(PickedColor{0, 255, 0});

    // A recent colour: its text, marked transient, to the front of the unpinned ones, and the peek.
    find(*open(), QStringLiteral("#FF8000"))->trigger();
    EXPECT_EQ(written, QStringList{QStringLiteral("#FF8000")});
    EXPECT_EQ(peeked, QList<PickedColor>{PickedColor(255, 128, 0)});
    // Index 1, because pinned green keeps index 0: the order went from green, blue, orange to
    // green, orange, blue.
    EXPECT_EQ(history.items().at(1).color, (PickedColor{255, 128, 0}));

    // Pinning the last unpinned colour puts it right behind the pinned one.
    std::unique_ptr<QMenu> menu = open();
    QAction* pinMenu = find(*menu, QStringLiteral("Pin"));
    ASSERT_TRUE(pinMenu && pinMenu->menu());
    // Searched in the submenu alone: in the whole menu the recent row #0000FF comes first, and
    // triggering that would copy instead of pin.
    find(*pinMenu->menu(), QStringLiteral("#0000FF"))->trigger();
    EXPECT_EQ(history.items().at(1), (RecentColor{PickedColor{0, 0, 255}, true}));
    // Still the one copy from before, so pinning wrote nothing.
    EXPECT_EQ(written.size(), 1);

    // "SwiftUI" under "Copy as" changes the next copy and the rows.
    find(*open(), QStringLiteral("SwiftUI"))->trigger();
    EXPECT_EQ(format, ColorCopyFormat::SwiftUI);
    // The row is found by its new wording: 128 / 255 is 0.50196, shown as 0.502.
    find(*open(), QStringLiteral("Color(red: 1.0, green: 0.502, blue: 0.0)"))->trigger();
    EXPECT_EQ(written.last(), QStringLiteral("Color(red: 1.0, green: 0.502, blue: 0.0)"));

    // Kept in a variable because pick is used over several statements and must not outlive its
    // menu.
    const std::unique_ptr<QMenu> withPick = open();
    QAction* pick = find(*withPick, QStringLiteral("Pick a Color"));
    EXPECT_FALSE(pick->icon().isNull()) << "the eyedropper";
    pick->trigger();
    EXPECT_EQ(picks, 1);
}
