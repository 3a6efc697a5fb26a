#include "notch/ui/TopNavigationBar.h"
#include "common/ui/NavigationSymbol.h"
#include "common/ui/PaintedButton.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/ui/NavigationIcon.h"
#include "platform/Clock.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QEnterEvent>
#include <QTest>

using namespace lumrik;
using Item = NotchNavigationItem;

namespace {

class TopNavigationBarTest : public ::testing::Test {
protected:
    TopNavigationBar::Model model()
    {
        TopNavigationBar::Model m;
        m.modules = [this] { return modules.get(); };
        m.arrangement = [this] { return arrangement.get(); };
        m.storeArrangement = [this](const NotchIconArrangement& value) {
            ++stores;
            arrangement.set(value);
        };
        m.currentMode = [this] { return current.get(); };
        m.separateCryptoAndStocks = [] { return false; };
        m.showPage = [this](NotchMode page) {
            shown.push_back(page);
            current.set(page);
        };
        m.collapse = [this] { ++collapses; };
        m.openSettingsWindow = [this] { ++settingsOpened; };
        m.pickColor = [this] { ++picks; };
        return m;
    }

    std::unique_ptr<TopNavigationBar> makeBar()
    {
        auto bar = std::make_unique<TopNavigationBar>(model(), 180, false, clock, scheduler, tourAnchors);
        bar->resize(556, 60);
        return bar;
    }

    QPoint centreOf(TopNavigationBar& bar, const Item& item) { return bar.iconCentre(item)->toPoint(); }

    ObservationRegistrar registrar;
    Observed<NotchModules> modules{registrar, NotchModules{true, true, false, false, false, true, false}};
    Observed<NotchIconArrangement> arrangement{registrar, NotchIconArrangement::defaultArrangement()};
    Observed<NotchMode> current{registrar, NotchMode::Crypto};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    GuidedTourAnchors tourAnchors{scheduler};
    QList<NotchMode> shown;
    int stores = 0;
    int collapses = 0;
    int settingsOpened = 0;
    int picks = 0;
};

} // namespace

TEST_F(TopNavigationBarTest, ShowsTheEnabledItemsSplitEvenly)
{
    auto bar = makeBar();
    const auto layout = bar->layout();
    EXPECT_EQ(layout.leading,
              (QList<Item>{Item::section(NotchMode::Crypto), Item::section(NotchMode::Music)}));
    EXPECT_EQ(layout.trailing, (QList<Item>{Item::colorPicker(), Item::settings()}));
    ASSERT_NE(bar->iconFor(Item::section(NotchMode::Crypto)), nullptr);
    EXPECT_TRUE(bar->iconFor(Item::section(NotchMode::Crypto))->isSelected());
    EXPECT_EQ(bar->iconFor(Item::settings())->icon(), QStringLiteral("gearshape.fill"));
    // Switching the colour picker off removes its icon without touching the arrangement.
    modules.set(NotchModules{true, true, false, false, false, false, false});
    EXPECT_EQ(bar->iconFor(Item::colorPicker()), nullptr);
    EXPECT_EQ(arrangement.get(), NotchIconArrangement::defaultArrangement());
    EXPECT_EQ(stores, 0);
}

TEST_F(TopNavigationBarTest, TheGearStillOpensTheSettingsWhenCollapsingTakesTheBarDown)
{
    auto bar = makeBar();
    TopNavigationBar::Model m = model();
    // As in the notch: collapsing rebuilds the page stack, which deletes the bar.
    m.collapse = [this, &bar] {
        ++collapses;
        bar.reset();
    };
    bar = std::make_unique<TopNavigationBar>(m, 180, false, clock, scheduler, tourAnchors);
    bar->resize(556, 60);
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, centreOf(*bar, Item::settings()));
    scheduler.advance(0.3);
    EXPECT_EQ(bar, nullptr);
    EXPECT_EQ(collapses, 1);
    EXPECT_EQ(settingsOpened, 1);
}

TEST_F(TopNavigationBarTest, ClicksActivateTheirItems)
{
    auto bar = makeBar();
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, centreOf(*bar, Item::section(NotchMode::Music)));
    EXPECT_EQ(shown, QList<NotchMode>{NotchMode::Music});
    EXPECT_TRUE(bar->iconFor(Item::section(NotchMode::Music))->isSelected());
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, centreOf(*bar, Item::colorPicker()));
    EXPECT_EQ(picks, 1);
    // The gear collapses the notch once the click is over and asks for the settings 0.3 s later.
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, centreOf(*bar, Item::settings()));
    EXPECT_EQ(collapses, 0);
    scheduler.runDue();
    EXPECT_EQ(collapses, 1);
    EXPECT_EQ(settingsOpened, 0);
    scheduler.advance(0.3);
    EXPECT_EQ(settingsOpened, 1);
    // Between icons, or pressing one icon and releasing on another: nothing.
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, QPoint(bar->width() / 2, 19));
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, centreOf(*bar, Item::section(NotchMode::Crypto)));
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, centreOf(*bar, Item::section(NotchMode::Music)));
    EXPECT_EQ(shown.size(), 1);
    // A control-click is left to the context menu.
    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::ControlModifier, centreOf(*bar, Item::colorPicker()));
    EXPECT_EQ(picks, 1);
}

TEST_F(TopNavigationBarTest, LongPressDragStoresAndEscapeEnds)
{
    auto bar = makeBar();
    bar->show();
    const QPoint crypto = centreOf(*bar, Item::section(NotchMode::Crypto));
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, crypto);
    QTest::mouseMove(bar.get(), crypto + QPoint(3, 0));
    scheduler.advance(0.5);
    ASSERT_TRUE(bar->isEditing());
    EXPECT_EQ(bar->draggedItem(), Item::section(NotchMode::Crypto));
    EXPECT_TRUE(bar->iconFor(Item::section(NotchMode::Music))->isJiggling());
    // Dragged to the far right: crypto ends the trailing side, stored while the pointer is down.
    QTest::mouseMove(bar.get(), QPoint(bar->width() - 20, 19));
    EXPECT_GE(stores, 1);
    EXPECT_EQ(bar->layout().trailing.back(), Item::section(NotchMode::Crypto));
    // The hidden pages keep their places around the visible ones.
    EXPECT_EQ(arrangement.get().leading.size() + arrangement.get().trailing.size(), 9);
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, QPoint(bar->width() - 20, 19));
    EXPECT_FALSE(bar->draggedItem());
    EXPECT_TRUE(bar->isEditing());
    // The dropped icon springs home on the bar's clock, and stays there.
    NavigationIcon* dropped = bar->iconFor(Item::section(NotchMode::Crypto));
    ASSERT_NE(dropped, nullptr);
    const QPointF home = *bar->iconCentre(Item::section(NotchMode::Crypto));
    const auto offHome = [&] {
        const QPointF centre =
            QPointF(dropped->pos()) + QPointF(NavigationIcon::kSize, NavigationIcon::kSize) / 2;
        return (centre - home).manhattanLength();
    };
    scheduler.advance(0.7);
    EXPECT_LE(offHome(), 1);
    scheduler.advance(1);
    EXPECT_LE(offHome(), 1);
    // A click in the row keeps the mode and activates nothing; Escape ends the mode.
    QTest::mouseMove(bar.get(), centreOf(*bar, Item::section(NotchMode::Music)));
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, centreOf(*bar, Item::section(NotchMode::Music)));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(bar->isEditing());
    QTest::keyClick(bar.get(), Qt::Key_Escape);
    EXPECT_FALSE(bar->isEditing());
    EXPECT_FALSE(bar->iconFor(Item::section(NotchMode::Music))->isJiggling());
}

TEST_F(TopNavigationBarTest, MovingBeforeTheHalfSecondPreventsTheMode)
{
    auto bar = makeBar();
    const QPoint crypto = centreOf(*bar, Item::section(NotchMode::Crypto));
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, crypto);
    QTest::mouseMove(bar.get(), crypto + QPoint(5, 0));
    scheduler.advance(0.5);
    EXPECT_FALSE(bar->isEditing());
    // Released over the icon it began on: still activates.
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, crypto + QPoint(5, 0));
    EXPECT_EQ(shown, QList<NotchMode>{NotchMode::Crypto});
    // Collapsing the notch ends the mode.
    bar->beginRearranging();
    bar->notchCollapsed();
    EXPECT_FALSE(bar->isEditing());
}

TEST_F(TopNavigationBarTest, RendersTheIconsAtTheirOffsets)
{
    auto bar = makeBar();
    const QImage image = bar->grab().toImage();
    // The selected crypto icon shows its disc; the centre space stays empty.
    const QPoint crypto = centreOf(*bar, Item::section(NotchMode::Crypto));
    EXPECT_GT(qAlpha(image.pixel(crypto + QPoint(0, 11))), 20);
    EXPECT_EQ(qAlpha(image.pixel(bar->width() / 2, 19)), 0);
    // Four icons: the bar counts as 540 wide, so the first icon sits 223 - 13 left of the centre.
    EXPECT_EQ(centreOf(*bar, Item::section(NotchMode::Crypto)).x(), 556 / 2 - 210);
}

TEST_F(TopNavigationBarTest, TheSelectionDiscGlidesToTheNewPage)
{
    auto bar = makeBar();
    bar->show();
    const QPoint crypto = centreOf(*bar, Item::section(NotchMode::Crypto));
    const QPoint music = centreOf(*bar, Item::section(NotchMode::Music));
    // The gap between the two icons, which only a disc on its way covers.
    const QPoint gap((crypto.x() + music.x()) / 2, crypto.y());
    const auto alphaAt = [&](QPoint point) { return qAlpha(bar->grab().toImage().pixel(point)); };
    ASSERT_EQ(alphaAt(gap), 0);
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, music);
    ASSERT_EQ(shown, QList<NotchMode>{NotchMode::Music});
    bool crossed = false;
    for (int frame = 0; frame < 120 && !crossed; ++frame) {
        scheduler.advance(1.0 / 60);
        crossed = alphaAt(gap) > 20;
    }
    EXPECT_TRUE(crossed) << "the disc jumped to the new icon";
    // At rest it is the new icon's own disc, and the old one has none.
    scheduler.advance(2);
    EXPECT_EQ(bar->glidingDiscCentre(), std::nullopt);
    EXPECT_EQ(alphaAt(gap), 0);
    EXPECT_GT(alphaAt(music + QPoint(0, 11)), 20);
    EXPECT_EQ(alphaAt(crypto + QPoint(0, 11)), 0);
}

TEST_F(TopNavigationBarTest, ALiftedIconRisesWithItsShadowAndSettlesOverItsNeighbours)
{
    auto bar = makeBar();
    bar->show();
    const Item crypto = Item::section(NotchMode::Crypto);
    const QPoint start = centreOf(*bar, crypto);
    const QPoint music = centreOf(*bar, Item::section(NotchMode::Music));
    bar->beginRearranging();
    QTest::mouseMove(bar.get(), start);
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, start);
    NavigationIcon* lifted = bar->liftedIcon();
    ASSERT_NE(lifted, nullptr);
    // It rises from the row's look on the lift spring: to 110 % with its shadow.
    EXPECT_DOUBLE_EQ(lifted->liftScale(), 1.0);
    EXPECT_EQ(lifted->liftShadow(), 0);
    scheduler.advance(0.06);
    EXPECT_GT(lifted->liftScale(), 1.01);
    EXPECT_LT(lifted->liftScale(), 1.09);
    scheduler.advance(1);
    EXPECT_NEAR(lifted->liftScale(), 1.1, 0.002);
    EXPECT_NEAR(lifted->liftShadow(), 1, 0.02);
    // The shadow shows below the lifted disc, dark and translucent.
    const QRgb shade = bar->grab().toImage().pixel(start + QPoint(0, 17));
    EXPECT_GT(qAlpha(shade), 2);
    EXPECT_LT(qRed(shade), 60);

    // To screen readers and the keyboard the copy is no extra page tab: the bar holds its two pages' tabs.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar.get());
    int tabs = 0;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_NE(child->object(), lifted);
        tabs += child->role() == QAccessible::PageTab;
    }
    EXPECT_EQ(tabs, 2);

    // Dropped short of its neighbour's slot: it springs home drawn over the neighbour it overlaps, shrinking.
    const QPoint drop(start.x() + (music.x() - start.x()) * 2 / 5, start.y());
    QTest::mouseMove(bar.get(), drop);
    ASSERT_EQ(bar->layout().leading.front(), crypto) << "the drop stays in its own slot";
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, drop);
    NavigationIcon* settling = bar->iconFor(crypto);
    const QPoint overlap(music.x() - NavigationIcon::kSize / 2 + 1, music.y());
    ASSERT_TRUE(settling->geometry().contains(overlap));
    NavigationIcon* neighbour = bar->iconFor(Item::section(NotchMode::Music));
    ASSERT_TRUE(neighbour->geometry().contains(overlap));
    // Stacked over it (the later of two siblings is drawn on top).
    EXPECT_GT(bar->children().indexOf(settling), bar->children().indexOf(neighbour));
    EXPECT_NEAR(settling->liftScale(), 1.1, 0.002);
    scheduler.advance(2);
    EXPECT_DOUBLE_EQ(settling->liftScale(), 1.0);
    EXPECT_EQ(settling->pos() + QPoint(NavigationIcon::kSize, NavigationIcon::kSize) / 2, start);
}

TEST_F(TopNavigationBarTest, TheDoneButtonComesWithTheModeAndEndsIt)
{
    auto bar = makeBar();
    bar->show();
    PaintedButton* done = bar->doneButton();
    EXPECT_FALSE(done->isVisible());
    bar->beginRearranging();
    EXPECT_TRUE(done->isVisible());
    scheduler.advance(0.05);
    EXPECT_GT(bar->donePresence(), 0);
    EXPECT_LT(bar->donePresence(), 1);
    scheduler.advance(2);
    EXPECT_NEAR(bar->donePresence(), 1, 0.01);
    EXPECT_TRUE(bar->iconFor(Item::section(NotchMode::Music))->isJiggling()) << "the wobble goes on";
    // Hung below the row, and a button a screen reader presses.
    EXPECT_GE(done->geometry().bottom(), TopNavigationBar::kHeight + 10);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(done);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Done"));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(bar->isEditing());
    scheduler.advance(2);
    EXPECT_FALSE(done->isVisible());

    // With reduced motion the icons stand still inside their outline rings.
    bar->setReduceMotion(true);
    bar->beginRearranging();
    NavigationIcon* music = bar->iconFor(Item::section(NotchMode::Music));
    EXPECT_FALSE(music->isJiggling());
    scheduler.advance(0.075);
    EXPECT_GT(music->outlineAmount(), 0.3);
    EXPECT_LT(music->outlineAmount(), 1);
    scheduler.advance(0.1);
    EXPECT_DOUBLE_EQ(music->outlineAmount(), 1);
    bar->endRearranging(false);
    scheduler.advance(0.2);
    EXPECT_DOUBLE_EQ(music->outlineAmount(), 0);
}

TEST(NavigationIconTest, DrawsItsSymbolAtItsWeight)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    // How much of a picture the symbol covers (its alpha summed, in whole pixels), over a disc of the given
    // alpha drawn beneath it.
    const auto coverage = [](const QImage& image, double symbolAlpha, double discAlpha) {
        double sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const double alpha = qAlpha(image.pixel(x, y)) / 255.0;
                if (alpha > discAlpha)
                    sum += (alpha - discAlpha) / (symbolAlpha * (1 - discAlpha));
            }
        return sum;
    };
    struct Case {
        const char* name;
        bool selected;
        bool accessory;
        double least; // of the drawn symbol's coverage against the symbol's regular cut
        double most;
    };
    for (const Case& c : {Case{"music.note", true, false, 1.12, 1.4},        // semibold
                          Case{"doc.on.clipboard", false, false, 1.08, 1.3}, // medium
                          Case{"gearshape.fill", false, true, 1.03, 1.3},    // medium
                          Case{"music.note", false, false, 0.97, 1.03}}) {   // regular
        const QString name = QString::fromLatin1(c.name);
        NavigationIcon icon(name, c.selected, c.accessory, clock, scheduler);
        const NavigationIcon::Look look = NavigationIcon::look(name, c.selected, c.accessory);
        const double drawn = coverage(icon.grab().toImage(), look.opacity, c.selected ? 0.15 : 0);
        const double regular =
            coverage(NavigationSymbol::pixmap(name, look.pointSize, Qt::white).toImage(), 1, 0) *
            std::pow(look.pointSize / std::ceil(look.pointSize), 2);
        EXPECT_GE(drawn / regular, c.least) << c.name << (c.selected ? " selected" : "");
        EXPECT_LE(drawn / regular, c.most) << c.name << (c.selected ? " selected" : "");
    }
}

TEST(NavigationIconTest, HoverDiscAndGrowthEaseInAndOut)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NavigationIcon icon(QStringLiteral("music.note"), false, false, clock, scheduler);
    // A point of the disc beside the symbol: white at 0.08 once hovered.
    const auto disc = [&] { return qAlpha(icon.grab().toImage().pixel(3, 13)); };
    ASSERT_EQ(disc(), 0);
    QEnterEvent enter(QPointF(13, 13), QPointF(13, 13), QPointF(13, 13));
    QCoreApplication::sendEvent(&icon, &enter);
    scheduler.advance(0.075);
    EXPECT_NEAR(disc(), 10, 4) << "half way";
    EXPECT_NEAR(icon.hoverScale(), 1.04, 0.01);
    scheduler.advance(0.1);
    EXPECT_NEAR(disc(), 20, 2);
    EXPECT_DOUBLE_EQ(icon.hoverScale(), 1.08);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&icon, &leave);
    scheduler.advance(0.075);
    EXPECT_NEAR(disc(), 10, 4);
    scheduler.advance(0.1);
    EXPECT_EQ(disc(), 0);
    EXPECT_DOUBLE_EQ(icon.hoverScale(), 1.0);
    // Selected, it shows its own disc and no hover disc, under the pointer too.
    icon.setSelected(true);
    QCoreApplication::sendEvent(&icon, &enter);
    scheduler.advance(0.2);
    EXPECT_EQ(icon.hoverDiscOpacity(), 0);
    EXPECT_NEAR(disc(), 38, 2);
}

TEST(NavigationIconTest, LookAndSymbols)
{
    using Look = NavigationIcon::Look;
    EXPECT_EQ(NavigationIcon::look(QStringLiteral("doc.on.clipboard"), true, false),
              (Look{11.5, NavigationIcon::Weight::Semibold, 1.0}));
    EXPECT_EQ(NavigationIcon::look(QStringLiteral("doc.on.clipboard"), false, false),
              (Look{11.5, NavigationIcon::Weight::Medium, 0.5}));
    EXPECT_EQ(NavigationIcon::look(QStringLiteral("gearshape.fill"), false, true),
              (Look{12, NavigationIcon::Weight::Medium, 0.4}));
    EXPECT_EQ(NavigationIcon::look(QStringLiteral("music.note"), false, false),
              (Look{13, NavigationIcon::Weight::Regular, 0.5}));
    for (const char* name :
         {"bitcoinsign.circle.fill", "chart.line.uptrend.xyaxis", "music.note", "calendar", "tray.full.fill",
          "doc.on.clipboard", "arrow.left.arrow.right", "gearshape.fill", "eyedropper"}) {
        const QPixmap symbol = NavigationSymbol::pixmap(QString::fromLatin1(name), 24, Qt::white);
        ASSERT_FALSE(symbol.isNull()) << name;
        const QImage image = symbol.toImage();
        int covered = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                covered += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(covered, 20) << name;
    }
    EXPECT_TRUE(NavigationSymbol::pixmap(QStringLiteral("no.such.symbol"), 24, Qt::white).isNull());
}

TEST(JiggleMotionTest, RandomisedWithinItsRanges)
{
    const auto motions = JiggleMotion::randomized(QList<int>{1, 2, 3});
    EXPECT_EQ(motions.size(), 3);
    for (const JiggleMotion& motion : motions) {
        EXPECT_GE(motion.period, 0.26);
        EXPECT_LE(motion.period, 0.30);
        EXPECT_GE(motion.bobPeriod, 0.24);
        EXPECT_LE(motion.bobPeriod, 0.32);
        EXPECT_TRUE(motion.direction == 1 || motion.direction == -1);
        EXPECT_LE(std::abs(motion.angle(12.3)), 1.7);
    }
    EXPECT_TRUE(JiggleMotion::randomized(QList<int>{}).isEmpty());
}
