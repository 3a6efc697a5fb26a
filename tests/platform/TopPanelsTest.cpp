// How far the desktop's top panels reach over a display, from the struts the panels keep and the work area.
#include "platform/TopPanels.h"
#include "platform/linux/X11TopPanels.h"

#include <gtest/gtest.h>

#include <array>

using namespace lumrik;
using Strut = TopPanels::Strut;

TEST(TopPanels, HeightOverADisplay)
{
    const QRectF left(0, 0, 1920, 1080);
    const QRectF right(1920, 0, 1280, 1024);
    const QRectF lower(0, 1080, 1920, 1080); // a display below the first
    struct Case {
        const char* name;
        QRectF display;
        QList<Strut> struts;
        std::optional<QRectF> workArea;
        double expected;
    };
    const Case cases[] = {
        {"no panel", left, {}, QRectF(0, 0, 3200, 1080), 0},
        {"a panel across the top", left, {{26, 0, 1919}}, QRectF(0, 26, 1920, 1054), 26},
        {"the lower of two panels", left, {{26, 0, 1919}, {40, 800, 1000}}, std::nullopt, 40},
        {"a panel on the other display only", right, {{26, 0, 1919}}, QRectF(0, 26, 3200, 1054), 0},
        {"a panel beside the middle (a tray in the corner)", left, {{24, 1800, 1919}}, std::nullopt, 0},
        {"a panel ending in the middle's first column", left, {{28, 0, 600}}, std::nullopt, 28},
        {"a panel ending just before the middle", left, {{28, 0, 599}}, std::nullopt, 0},
        {"a panel starting in the middle's last column", left, {{28, 1319, 1919}}, std::nullopt, 28},
        {"a panel starting just after the middle", left, {{28, 1320, 1919}}, std::nullopt, 0},
        {"the upper display's panel does not reach the lower", lower, {{26, 0, 1919}}, std::nullopt, 0},
        {"a panel at the top of the lower display", lower, {{1110, 0, 1919}}, std::nullopt, 30},
        {"a strut that claims most of the display", left, {{900, 0, 1919}}, std::nullopt, 0},
        {"a bottom panel leaves the work area's top", left, {}, QRectF(0, 0, 1920, 1054), 0},
        {"work area without struts", left, {}, QRectF(0, 24, 1920, 1056), 24},
        {"work area narrower than the display says nothing", left, {}, QRectF(60, 24, 1860, 1056), 0},
        {"struts, when there are any, decide over the work area",
         left,
         {{20, 2000, 2500}},
         QRectF(0, 24, 3200, 1056),
         0},
        {"a panel kept below the notch: it hangs over it",
         left,
         {{26, 0, 1919, true}},
         QRectF(0, 26, 1920, 1054),
         0},
        {"over one panel, below another", left, {{26, 0, 1919, true}, {30, 700, 1200}}, std::nullopt, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopPanels::heightOver(c.display, 720, c.struts, c.workArea), c.expected) << c.name;
}

TEST(TopPanels, TopStrutOfTheWindowProperties)
{
    // left, right, top, bottom, left start/end y, right start/end y, top start/end x, bottom start/end x
    const std::array<uint32_t, 12> partial{0, 0, 26, 0, 0, 0, 0, 0, 0, 1919, 0, 0};
    EXPECT_EQ(X11TopPanels::topStrut(partial.data(), 12, 3200), (Strut{26, 0, 1919}));
    const std::array<uint32_t, 12> bottom{0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 1919};
    EXPECT_EQ(X11TopPanels::topStrut(bottom.data(), 12, 3200), std::nullopt) << "keeps no top space";
    const std::array<uint32_t, 12> reversed{0, 0, 26, 0, 0, 0, 0, 0, 900, 100, 0, 0};
    EXPECT_EQ(X11TopPanels::topStrut(reversed.data(), 12, 3200), std::nullopt) << "end before start";
    const std::array<uint32_t, 12> huge{0, 0, 0xffffffff, 0, 0, 0, 0, 0, 0, 1919, 0, 0};
    EXPECT_EQ(X11TopPanels::topStrut(huge.data(), 12, 3200), std::nullopt);
    const std::array<uint32_t, 4> whole{0, 0, 24, 0};
    EXPECT_EQ(X11TopPanels::topStrut(whole.data(), 4, 3200), (Strut{24, 0, 3199})) << "the older form";
    EXPECT_EQ(X11TopPanels::topStrut(whole.data(), 3, 3200), std::nullopt) << "too short";
}

TEST(TopPanels, DocksKeptBelowTheNotchAsTheWindowManagerStacksThem)
{
    using Kept = std::optional<QSet<quint64>>;
    constexpr quint64 panel = 0x40, tray = 0x41, notch = 0x90, second = 0x91;
    QSet<quint64> raised;
    // The notch above the panel: it hangs over it.
    EXPECT_EQ(TopPanels::docksKeptBelow({{panel, 3}}, {{notch, 5}}, raised), Kept({panel}));
    // Not yet shown: the answer before stands (nothing answered), nothing is learnt.
    EXPECT_EQ(TopPanels::docksKeptBelow({{panel, 3}}, {{notch, -1}}, raised), std::nullopt);
    EXPECT_TRUE(raised.isEmpty());
    // A click raises the panel over the notch: it goes below, and stays below when raised again.
    EXPECT_EQ(TopPanels::docksKeptBelow({{panel, 6}, {tray, 2}}, {{notch, 5}}, raised), Kept({tray}));
    EXPECT_EQ(raised, QSet<quint64>{panel});
    EXPECT_EQ(TopPanels::docksKeptBelow({{panel, 3}, {tray, 2}}, {{notch, 5}}, raised), Kept({tray}));
    // With a second notch, a dock above either one is above the notches.
    EXPECT_EQ(TopPanels::docksKeptBelow({{tray, 4}}, {{notch, 5}, {second, 3}}, raised),
              Kept(QSet<quint64>{}));
    EXPECT_EQ(raised, (QSet<quint64>{tray})) << "the panel that went is forgotten";
    // A panel started anew (a new window) is judged afresh; one with no place is not kept below.
    EXPECT_EQ(TopPanels::docksKeptBelow({{panel + 8, 1}, {panel + 9, -1}}, {{notch, 5}}, raised),
              Kept({panel + 8}));
    // No notch followed: every panel keeps its space.
    EXPECT_EQ(TopPanels::docksKeptBelow({{panel, 1}}, {}, raised), Kept(QSet<quint64>{}));
}
