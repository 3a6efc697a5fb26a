#include "onboarding/ui/GuidedTourOverlay.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedButton.h"
#include "onboarding/GuidedTourModel.h"
#include "onboarding/GuidedTourMotion.h"
#include "onboarding/ui/GuidedTourCard.h"
#include "onboarding/ui/GuidedTourSpotlightView.h"
#include "platform/Clock.h"
#include "platform/CompositorWatch.h"
#include "platform/DesktopWindows.h"
#include "platform/InputShape.h"
#include "platform/Scheduler.h"
#include "support/FakeWindowing.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace lumrik;

namespace {

using test::FakeCompositor;
using test::FakeDesktop;
using test::RecordingShape;

GuidedTourLayout layoutFor(const QRectF& screen)
{
    GuidedTourLayout layout;
    layout.screenFrame = QRectF(QPointF(0, 0), screen.size());
    layout.visibleFrame = layout.screenFrame.adjusted(0, 24, 0, 0);
    layout.metrics.notchHeight = 32;
    return layout;
}

// A spotlight below the notch (the navigation row) and the notch at the top centre of an 800-wide display.
GuidedTourPlacement rowPlacement(double x = 300)
{
    GuidedTourPlacement placement;
    placement.notch = QRectF(300, 0, 200, 32);
    placement.notchShape = GuidedTourSpotlightShape::notch(6, 10);
    placement.spotlight = QRectF(x, 60, 200, 40);
    placement.shape = GuidedTourSpotlightShape::roundedRect(12);
    placement.card =
        GuidedTourPlacement::cardFrame(QRectF(0, 24, 800, 776), placement.notch, placement.spotlight);
    return placement;
}

struct OverlayFixture {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    RecordingShape shape;
    FakeDesktop desktop;
    FakeCompositor compositor;
    QScreen* screen = QGuiApplication::primaryScreen();
    GuidedTourModel model{GuidedTourStop::stops({}), layoutFor(screen->geometry())}; // 3 stops
    std::unique_ptr<GuidedTourOverlay> overlay;

    explicit OverlayFixture(bool tourDisplay = true)
    {
        overlay = std::make_unique<GuidedTourOverlay>(
            screen, tourDisplay ? &model : nullptr,
            GuidedTourOverlay::Services{clock, scheduler, shape, desktop, &compositor});
    }
    void settle() { scheduler.advance(3); }
};

int elementCount(const QPainterPath& path)
{
    return path.elementCount();
}

} // namespace

TEST(GuidedTourMotion, SettleDelaysFollowTheSpring)
{
    struct Case {
        Spring spring;
        bool moving;
        bool reduceMotion;
        int milliseconds;
    };
    const Case cases[] = {
        {GuidedTourMotion::springForAnimationSpeed(1), true, false, 586},
        {GuidedTourMotion::springForAnimationSpeed(0.5), true, false, 1153},
        {GuidedTourMotion::springForAnimationSpeed(0.25), true, false, 1153}, // clamped to half speed
        {GuidedTourMotion::springForAnimationSpeed(1), false, false, 150},
        {GuidedTourMotion::springForAnimationSpeed(1), true, true, 250},
        {Spring{0.42, 0.01}, true, false, 2024}, // the search stops at 2 s
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::lround(GuidedTourMotion::settleDelay(c.moving, c.spring, c.reduceMotion) * 1000),
                  c.milliseconds)
            << c.spring.response << " " << c.spring.dampingFraction;
    EXPECT_DOUBLE_EQ(GuidedTourMotion::springForAnimationSpeed(2).response, 0.21);
    // Critically damped and beyond use the envelope without oscillation: it settles, and later than 0.8's.
    const double critical = Spring{0.42, 1.0}.settleTime(260, 0.5);
    EXPECT_GT(critical, 0.3);
    EXPECT_LT(critical, 2);
    EXPECT_GT((Spring{0.42, 1.5}.settleTime(260, 0.5)), 0.0);
}

TEST(GuidedTourSpotlight, ANewOverlayDimsEverythingUntilTheFirstPlacementShowsAtOnce)
{
    OverlayFixture f;
    GuidedTourSpotlightView& view = *f.overlay->spotlightView();
    EXPECT_TRUE(view.holes().isEmpty());
    EXPECT_EQ(f.overlay->inputRegion(), QRegion(f.overlay->rect()) - QRegion()); // every click is taken
    EXPECT_TRUE(view.shownPaths().dimPath().contains(QPointF(400, 16)));

    f.overlay->apply(rowPlacement(), GuidedTourTransition::springing(GuidedTourMotion::kSpring));
    EXPECT_FALSE(view.isMoving());
    EXPECT_EQ(view.shownPaths(), view.targetPaths());
    EXPECT_FALSE(view.shownPaths().dimPath().contains(QPointF(400, 80))); // the spotlight is lit
    EXPECT_FALSE(view.shownPaths().dimPath().contains(QPointF(400, 16))); // and so is the notch
    EXPECT_TRUE(view.shownPaths().dimPath().contains(QPointF(100, 400)));
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}

TEST(GuidedTourSpotlight, ASpringMoveBlendsFromWhatIsOnScreenWithEqualElementCounts)
{
    OverlayFixture f;
    GuidedTourSpotlightView& view = *f.overlay->spotlightView();
    f.overlay->apply(rowPlacement(100), GuidedTourTransition::none());
    const int dimElements = elementCount(view.shownPaths().dimPath());
    const int notchElements = elementCount(view.shownPaths().notchDimPath());

    f.overlay->apply(rowPlacement(500), GuidedTourTransition::springing(GuidedTourMotion::kSpring));
    EXPECT_TRUE(view.isMoving());
    f.scheduler.advance(0.1);
    const auto midway = view.shownPaths();
    EXPECT_NE(midway, view.targetPaths());
    EXPECT_EQ(elementCount(midway.dimPath()), dimElements);
    EXPECT_EQ(elementCount(midway.notchDimPath()), notchElements);
    const double midX = midway.dim[1].front().start.x();
    EXPECT_GT(midX, 100);
    EXPECT_LT(midX, 500 + 50);

    // Interrupted: the next move starts where the spotlight is on screen, not where it was heading.
    f.overlay->apply(rowPlacement(300), GuidedTourTransition::springing(GuidedTourMotion::kSpring));
    EXPECT_DOUBLE_EQ(view.shownPaths().dim[1].front().start.x(), midX);
    f.settle();
    EXPECT_FALSE(view.isMoving());
    EXPECT_EQ(view.shownPaths(), view.targetPaths());
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}

TEST(GuidedTourSpotlight, AFadeDipsTheDimAndSwapsAtTheDipWhileTheCardFadesOutAndIn)
{
    OverlayFixture f;
    GuidedTourSpotlightView& view = *f.overlay->spotlightView();
    GuidedTourCard& card = *f.overlay->card();
    f.overlay->apply(rowPlacement(100), GuidedTourTransition::none());
    card.settle();
    const auto before = view.shownPaths();
    const QPointF cardBefore = card.shownTopLeft();
    GuidedTourPlacement next = rowPlacement(500);
    next.card.moveTopLeft(QPointF(40, 400));
    f.overlay->apply(next, GuidedTourTransition::fade());

    // Step through the fade: the dim dips to 0.4 at its middle, where the holes swap; the card is gone
    // around the middle and comes back at its new place.
    double lowestDim = 1;
    double lowestCard = 1;
    double swappedAt = -1;
    double cardMovedAt = -1;
    for (double t = 0; t < 0.25; t += 1.0 / 240) {
        f.scheduler.advance(1.0 / 240);
        lowestDim = std::min(lowestDim, view.dimOpacity());
        lowestCard = std::min(lowestCard, card.shownOpacity());
        if (swappedAt < 0 && view.shownPaths() != before) {
            swappedAt = t;
            EXPECT_EQ(view.shownPaths(), view.targetPaths());
        }
        if (cardMovedAt < 0 && card.shownTopLeft() != cardBefore) {
            cardMovedAt = t;
            EXPECT_EQ(card.shownTopLeft(), QPointF(40, 400));
            EXPECT_LT(card.shownOpacity(), 0.1);
        }
    }
    EXPECT_NEAR(lowestDim, 0.4, 0.05);
    EXPECT_LT(lowestCard, 0.05);
    EXPECT_NEAR(swappedAt, 0.1, 0.02);
    EXPECT_NEAR(cardMovedAt, 0.1, 0.02);
    f.settle();
    EXPECT_DOUBLE_EQ(view.dimOpacity(), 1);
    EXPECT_DOUBLE_EQ(card.shownOpacity(), 1);
}

TEST(GuidedTourOverlay, HolesLetClicksThroughWhileTheDimAndTheCardTakeThem)
{
    OverlayFixture f;
    f.overlay->showOverlay();
    const GuidedTourPlacement placement = rowPlacement();
    f.overlay->apply(placement, GuidedTourTransition::none());
    f.settle();
    const QRegion input = f.overlay->inputRegion();
    EXPECT_FALSE(input.contains(QPoint(400, 80)));     // inside the spotlight
    EXPECT_FALSE(input.contains(QPoint(400, 16)));     // inside the notch
    EXPECT_TRUE(input.contains(QPoint(100, 400)));     // the dim
    EXPECT_TRUE(input.contains(QPoint(300 - 12, 80))); // just beside the spotlight
    const QRectF cardFrame(placement.card.topLeft(), QSizeF(GuidedTourCard::kWidth, 100));
    EXPECT_TRUE(input.contains(cardFrame.center().toPoint()));
    ASSERT_FALSE(f.shape.inputs.isEmpty());
    EXPECT_EQ(f.shape.inputs.last(), std::optional<QRegion>(input));
    // With a compositor the whole window is drawn.
    EXPECT_FALSE(f.overlay->visibleRegion().has_value());
    // Fading out, it lets every click through.
    f.overlay->setIgnoresClicks(true);
    EXPECT_TRUE(f.overlay->inputRegion().isEmpty());
    EXPECT_EQ(f.shape.inputs.last(), std::optional<QRegion>(QRegion()));
}

// The card stands over the dim, which lets the pointer through: a screen reader asking what is at the card
// finds the card and its Next button, not the dim beneath.
TEST(GuidedTourOverlay, AScreenReaderFindsTheCardOverTheDim)
{
    OverlayFixture f;
    f.overlay->showOverlay();
    f.overlay->apply(rowPlacement(), GuidedTourTransition::none());
    f.settle();
    GuidedTourCard* card = f.overlay->card();
    ASSERT_NE(card, nullptr);
    const QPoint onCard = card->geometry().center();
    EXPECT_TRUE(test::readsAt(*f.overlay, card, onCard));
    QWidget* next = card->nextButton();
    EXPECT_TRUE(test::readsAt(*f.overlay, next, next->mapTo(f.overlay.get(), next->rect().center())));
}

// A window manager that keeps the overlay out of a top panel's space (xfwm4) moves the window down by the
// panel's height: the holes, the outlines and the card stay where they belong on the display.
TEST(GuidedTourOverlay, AWindowMovedBelowATopPanelKeepsTheSpotlightAndTheCardOnTheDisplay)
{
    OverlayFixture f;
    f.overlay->showOverlay();
    const GuidedTourPlacement placement = rowPlacement();
    f.overlay->apply(placement, GuidedTourTransition::none());
    f.settle();
    const QPoint display = f.screen->geometry().topLeft();
    f.overlay->move(display + QPoint(0, 27));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.overlay->pos() == display + QPoint(0, 27); }, 5000));
    EXPECT_EQ(f.overlay->displayOrigin(), QPoint(0, -27));
    EXPECT_EQ(f.overlay->card()->targetTopLeft(), placement.card.topLeft() - QPointF(0, 27));
    // In the window's coordinates: the spotlight's hole 27 higher, where the dim is below it.
    const QRegion input = f.overlay->inputRegion();
    EXPECT_FALSE(input.contains(QPoint(400, 80 - 27)));
    EXPECT_TRUE(input.contains(QPoint(400, 80 + 24))) << "the dim below the spotlight";
    f.compositor.set(false);
    ASSERT_TRUE(f.overlay->visibleRegion().has_value());
    EXPECT_TRUE(f.overlay->visibleRegion()->contains(QPoint(400, 60 - 27))) << "the spotlight's top edge";
    // A later placement lands where it belongs too, and the window back at the display's corner undoes it.
    const GuidedTourPlacement next = rowPlacement(200);
    f.overlay->apply(next, GuidedTourTransition::none());
    EXPECT_EQ(f.overlay->card()->targetTopLeft(), next.card.topLeft() - QPointF(0, 27));
    f.overlay->move(display);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.overlay->pos() == display; }, 5000));
    EXPECT_EQ(f.overlay->displayOrigin(), QPoint(0, 0));
    EXPECT_EQ(f.overlay->card()->targetTopLeft(), next.card.topLeft());
}

TEST(GuidedTourOverlay, WithoutACompositorOnlyTheOutlinesAndTheCardAreDrawn)
{
    OverlayFixture f;
    f.overlay->showOverlay();
    const GuidedTourPlacement placement = rowPlacement();
    f.overlay->apply(placement, GuidedTourTransition::none());
    f.compositor.set(false);
    f.settle();
    ASSERT_TRUE(f.overlay->visibleRegion().has_value());
    const QRegion visible = *f.overlay->visibleRegion();
    EXPECT_FALSE(f.overlay->spotlightView()->drawsDim());
    EXPECT_FALSE(visible.contains(QPoint(100, 400))); // no dim
    EXPECT_FALSE(visible.contains(QPoint(400, 80)));  // nor the lit middle
    EXPECT_TRUE(visible.contains(QPoint(400, 60)));   // the spotlight's top edge
    EXPECT_TRUE(visible.contains(placement.card.topLeft().toPoint() + QPoint(170, 40))); // the card
    EXPECT_EQ(f.shape.visibles.last(), f.overlay->visibleRegion());
    f.compositor.set(true);
    EXPECT_FALSE(f.overlay->visibleRegion().has_value());
    EXPECT_EQ(f.shape.visibles.last(), std::nullopt);
}

TEST(GuidedTourOverlay, WithoutACompositorTheOutlineMarksWhatTheCardSpeaksOf)
{
    // The pages stop: the navigation bar lit inside the open notch.
    GuidedTourPlacement pages;
    pages.notch = QRectF(130, 0, 540, 180);
    pages.notchShape = GuidedTourSpotlightShape::notch(10, 24);
    pages.spotlight = QRectF(150, 10, 500, 36);
    pages.shape = GuidedTourSpotlightShape::roundedRect(12);
    pages.card = GuidedTourPlacement::cardFrame(QRectF(0, 24, 800, 776), pages.notch, pages.spotlight);
    // A stop with nothing but the notch lit.
    GuidedTourPlacement notchOnly = pages;
    notchOnly.spotlight.reset();

    struct Case {
        const char* name;
        GuidedTourPlacement placement;
        QPoint marked;   // on the outline
        QPoint unmarked; // on an edge that is not lit by itself
    };
    const Case cases[] = {
        {"the bar inside the open notch", pages, QPoint(400, 10), QPoint(400, 179)},
        {"the notch alone", notchOnly, QPoint(400, 179), QPoint(400, 10)},
        {"the row below the notch", rowPlacement(), QPoint(400, 60), QPoint(400, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayFixture f;
        f.compositor.set(false);
        f.overlay->showOverlay();
        f.overlay->apply(c.placement, GuidedTourTransition::none());
        f.settle();
        ASSERT_TRUE(f.overlay->visibleRegion().has_value());
        const QRegion visible = *f.overlay->visibleRegion();
        EXPECT_TRUE(visible.contains(c.marked));
        EXPECT_FALSE(visible.contains(c.unmarked));
        const QImage image = f.overlay->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const qreal ratio = image.devicePixelRatio();
        const auto alphaNear = [&](QPoint point) {
            int alpha = 0;
            for (int dy = -2; dy <= 2; ++dy)
                alpha = std::max(
                    alpha, image.pixelColor((QPointF(point + QPoint(0, dy)) * ratio).toPoint()).alpha());
            return alpha;
        };
        EXPECT_GT(alphaNear(c.marked), 150);
        EXPECT_EQ(alphaNear(c.unmarked), 0);

        // The card keeps its rounded corners: the window leaves out what lies outside them.
        const QPoint corner = c.placement.card.topLeft().toPoint();
        EXPECT_FALSE(visible.contains(corner + QPoint(2, 2)));
        EXPECT_TRUE(visible.contains(corner + QPoint(24, 1)));
        EXPECT_TRUE(visible.contains(corner + QPoint(1, 24)));
    }
}

TEST(GuidedTourOverlay, KeysAskForTheNextStopTheLastOneOrTheEnd)
{
    struct Case {
        int index;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* signal; // nullptr: nothing asked
        bool accepted;
    };
    const Case cases[] = {
        {0, Qt::Key_Return, Qt::NoModifier, "next", true},
        {0, Qt::Key_Return, Qt::ShiftModifier, "next", true},
        {0, Qt::Key_Enter, Qt::KeypadModifier, "next", true},
        {1, Qt::Key_Right, Qt::NoModifier, "next", true},
        {2, Qt::Key_Return, Qt::NoModifier, "close", true}, // the last stop ends the tour
        {1, Qt::Key_Escape, Qt::NoModifier, "close", true},
        {0, Qt::Key_Left, Qt::NoModifier, nullptr, true}, // swallowed on the first stop
        {2, Qt::Key_Left, Qt::NoModifier, "back", true},
        {1, Qt::Key_A, Qt::NoModifier, nullptr, false},
    };
    for (const Case& c : cases) {
        OverlayFixture f;
        f.model.advance(c.index);
        QSignalSpy next(f.overlay.get(), &GuidedTourOverlay::nextRequested);
        QSignalSpy back(f.overlay.get(), &GuidedTourOverlay::backRequested);
        QSignalSpy close(f.overlay.get(), &GuidedTourOverlay::closeRequested);
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        press.setAccepted(false);
        QApplication::sendEvent(f.overlay.get(), &press);
        const std::string what = c.signal ? c.signal : "";
        EXPECT_EQ(next.count(), what == "next" ? 1 : 0) << c.index << " " << c.key;
        EXPECT_EQ(back.count(), what == "back" ? 1 : 0) << c.index << " " << c.key;
        EXPECT_EQ(close.count(), what == "close" ? 1 : 0) << c.index << " " << c.key;
        EXPECT_EQ(press.isAccepted(), c.accepted) << c.index << " " << c.key;
    }
}

TEST(GuidedTourOverlay, OnlyTheTourDisplayCarriesTheCardAndMayTakeTheKeyboard)
{
    OverlayFixture tour;
    OverlayFixture other(false);
    EXPECT_NE(tour.overlay->card(), nullptr);
    EXPECT_EQ(other.overlay->card(), nullptr);
    EXPECT_EQ(tour.overlay->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(other.overlay->focusPolicy(), Qt::NoFocus);
    for (OverlayFixture* f : {&tour, &other}) {
        // Neither accepts the keyboard before it asks for it.
        EXPECT_TRUE(f->overlay->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        const Qt::WindowFlags flags = f->overlay->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_TRUE(f->overlay->testAttribute(Qt::WA_ShowWithoutActivating));
        EXPECT_TRUE(f->overlay->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_EQ(f->overlay->geometry(), f->screen->geometry());
        f->overlay->showOverlay();
        EXPECT_EQ(f->desktop.keptOffTaskbars, 1);
    }
    // Shown, the tour's overlay takes the keyboard once on screen, its main button first; the others never
    // do.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tour.overlay.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other.overlay.get()));
    EXPECT_TRUE(tour.overlay->holdsKeyboard());
    EXPECT_FALSE(tour.overlay->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(tour.overlay->focusWidget(), tour.overlay->card()->nextButton());
    EXPECT_FALSE(other.overlay->holdsKeyboard());
    EXPECT_TRUE(other.overlay->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

TEST(GuidedTourOverlay, TheTourTakesTheKeyboardAndTheEndGivesItBackToWhoHadIt)
{
    const auto press = [](GuidedTourOverlay& overlay, QPoint at) {
        QTest::mousePress(overlay.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(overlay.windowHandle(), Qt::LeftButton, {}, at);
    };
    const auto acceptsFocus = [](GuidedTourOverlay& overlay) {
        return !overlay.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
    };
    OverlayFixture f;
    f.desktop.active = 0x4200007;
    f.desktop.now = 81'234'567;
    f.overlay->showOverlay();
    f.overlay->apply(rowPlacement(), GuidedTourTransition::none());
    // Shown, it takes the keyboard once on screen, noting who had it, with a request of the desktop's time
    // then (the user's press may have come through a screen reader); a click on the card changes nothing of
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.overlay.get()));
    EXPECT_TRUE(f.overlay->holdsKeyboard());
    EXPECT_EQ(f.desktop.ownActivations, QList<quint32>{81'234'567});
    EXPECT_TRUE(acceptsFocus(*f.overlay));
    f.desktop.active = f.overlay->windowHandle()->winId();
    press(*f.overlay, f.overlay->card()->geometry().center());
    EXPECT_TRUE(f.desktop.activated.isEmpty());
    f.overlay->returnKeyboard();
    EXPECT_EQ(f.desktop.activated, QList<DesktopWindows::WindowId>{0x4200007});
    EXPECT_FALSE(f.overlay->holdsKeyboard());
    EXPECT_FALSE(acceptsFocus(*f.overlay));

    // Given away (a click through a hole, say), a click on the dim takes it again, noting the window
    // active then.
    f.desktop.active = 0x3c00001;
    press(*f.overlay, QPoint(20, 700));
    EXPECT_TRUE(f.overlay->holdsKeyboard());
    f.overlay->returnKeyboard();
    EXPECT_EQ(f.desktop.activated, (QList<DesktopWindows::WindowId>{0x4200007, 0x3c00001}));
    // Given back once: hiding the overlay afterwards asks for nothing more.
    f.overlay->hideOverlay();
    EXPECT_EQ(f.desktop.activated.size(), 2);

    // Nobody had the keyboard (or the overlay itself): nothing to give back. Hidden while holding it: given
    // back on the way out.
    for (const std::optional<DesktopWindows::WindowId> before :
         {std::optional<DesktopWindows::WindowId>(), std::optional<DesktopWindows::WindowId>(0x1a00003)}) {
        OverlayFixture g;
        g.desktop.active = before;
        g.overlay->showOverlay();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(g.overlay.get()));
        EXPECT_TRUE(g.overlay->holdsKeyboard());
        g.overlay->hideOverlay();
        EXPECT_EQ(g.desktop.activated,
                  before ? QList<DesktopWindows::WindowId>{*before} : QList<DesktopWindows::WindowId>());
    }

    // Fading out, and on a display without the tour, clicks take nothing.
    OverlayFixture fading;
    fading.desktop.active = 0x4200007;
    fading.overlay->setIgnoresClicks(true);
    fading.overlay->showOverlay();
    press(*fading.overlay, QPoint(20, 700));
    OverlayFixture other(false);
    other.desktop.active = 0x4200007;
    other.overlay->showOverlay();
    press(*other.overlay, QPoint(20, 700));
    for (OverlayFixture* g : {&fading, &other}) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(g->overlay.get()));
        EXPECT_FALSE(g->overlay->holdsKeyboard());
        EXPECT_FALSE(acceptsFocus(*g->overlay));
    }
}

TEST(GuidedTourOverlay, NothingRunsForAHiddenOverlay)
{
    OverlayFixture f;
    f.overlay->showOverlay();
    f.overlay->apply(rowPlacement(100), GuidedTourTransition::none());
    f.overlay->apply(rowPlacement(500), GuidedTourTransition::springing(GuidedTourMotion::kSpring));
    f.scheduler.advance(0.05);
    EXPECT_GT(f.scheduler.pendingCount(), 0);
    f.overlay->hideOverlay();
    EXPECT_FALSE(f.overlay->isVisible());
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
    f.overlay.reset();
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<GuidedTourOverlay*>(widget), nullptr);
}

TEST(GuidedTourCard, ButtonsFollowThePlaceInTheTour)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    GuidedTourCard card(clock, scheduler);
    const auto stops = GuidedTourStop::stops({});
    ASSERT_EQ(stops.size(), 3U);
    struct Case {
        int index;
        bool skip, back, settings;
        QString main;
    };
    const Case cases[] = {{0, true, false, false, QStringLiteral("Next")},
                          {1, true, true, false, QStringLiteral("Next")},
                          {2, false, true, true, QStringLiteral("Done")}};
    for (const Case& c : cases) {
        card.setStop(stops[size_t(c.index)], c.index, 3);
        EXPECT_EQ(!card.skipButton()->isHidden(), c.skip) << c.index;
        EXPECT_EQ(!card.backButton()->isHidden(), c.back) << c.index;
        EXPECT_EQ(!card.settingsButton()->isHidden(), c.settings) << c.index;
        EXPECT_EQ(card.nextButton()->accessibleName(), c.main) << c.index;
        // The buttons that keep the keyboard from stop to stop tell the stop as it comes.
        const QString told =
            stops[size_t(c.index)].title + QStringLiteral(", Part %1 of 3. ").arg(c.index + 1);
        EXPECT_EQ(card.nextButton()->accessibleDescription(),
                  told + (c.main == QStringLiteral("Done") ? QStringLiteral("Ends the tour.")
                                                           : QStringLiteral("Shows the next step.")));
        EXPECT_EQ(card.backButton()->accessibleDescription(),
                  told + QStringLiteral("Shows the previous step."));
        // Every shown button lies inside the card, the main one at its bottom-right.
        const QRectF frame = card.cardRect();
        for (PaintedButton* button :
             {card.skipButton(), card.backButton(), card.settingsButton(), card.nextButton()}) {
            if (!button->isHidden()) {
                EXPECT_TRUE(frame.contains(QRectF(button->geometry()))) << c.index;
            }
        }
        EXPECT_NEAR(card.nextButton()->geometry().right() + 1, frame.right() - 18, 1) << c.index;
        EXPECT_NEAR(card.nextButton()->geometry().bottom() + 1, frame.bottom() - 18, 1) << c.index;
        if (c.back) {
            EXPECT_LT(card.backButton()->geometry().right(), card.nextButton()->geometry().left());
        }
    }
    EXPECT_EQ(card.progressText(), QStringLiteral("Part 3 of 3"));
    EXPECT_DOUBLE_EQ(card.cardRect().width(), 340);

    // A longer message makes a taller card, never wider than the box allows.
    GuidedTourStop wordy = stops[0];
    const double shortHeight = (card.setStop(wordy, 0, 3), card.cardRect().height());
    wordy.message = wordy.message.repeated(4);
    card.setStop(wordy, 0, 3);
    EXPECT_GT(card.cardRect().height(), shortHeight);
    EXPECT_LE(card.cardRect().bottom(), GuidedTourCard::kBoxSize.height() - GuidedTourCard::kMargin);
}

TEST(GuidedTourCard, ClicksOnTheButtonsAskForTheirStep)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    GuidedTourCard card(clock, scheduler);
    const auto stops = GuidedTourStop::stops({});
    QSignalSpy next(&card, &GuidedTourCard::nextRequested);
    QSignalSpy back(&card, &GuidedTourCard::backRequested);
    QSignalSpy close(&card, &GuidedTourCard::closeRequested);
    QSignalSpy settings(&card, &GuidedTourCard::settingsRequested);
    card.show();
    const auto click = [](QWidget* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };
    card.setStop(stops[1], 1, 3);
    click(card.nextButton());
    click(card.backButton());
    click(card.skipButton());
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(close.count(), 1);
    card.setStop(stops[2], 2, 3);
    click(card.nextButton()); // "Done"
    click(card.settingsButton());
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(close.count(), 2);
    EXPECT_EQ(settings.count(), 1);
    // Tab reaches each of them as the eye reads the card: Skip, then the row from the left.
    const QList<QWidget*> order{card.skipButton(), card.backButton(), card.settingsButton(),
                                card.nextButton()};
    QList<QWidget*> chain;
    for (QWidget* w = card.skipButton(); chain.size() < order.size(); w = w->nextInFocusChain())
        if (order.contains(w))
            chain << w;
    EXPECT_EQ(chain, order);
    for (QWidget* button : order)
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
}

// A screen reader reads the card's texts as drawn (the place in the tour, the title as a heading, the
// message) besides its buttons, and each stop's texts replace the last one's.
TEST(GuidedTourCard, AScreenReaderReadsTheTextsOfTheStop)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    GuidedTourCard card(clock, scheduler);
    const auto stops = GuidedTourStop::stops({});
    card.show();
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&card);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Lumrik tour"));
    const auto texts = [read] {
        QStringList texts;
        QStringList buttons;
        for (int i = 0; i < read->childCount(); ++i) {
            QAccessibleInterface* child = read->child(i);
            if (child->state().invisible)
                continue;
            if (child->role() == QAccessible::Button)
                buttons << child->text(QAccessible::Name);
            else
                texts << QStringLiteral("%1 %2").arg(child->role()).arg(child->text(QAccessible::Name));
        }
        return std::make_pair(texts, buttons);
    };
    for (int index : {0, 2}) {
        card.setStop(stops[static_cast<size_t>(index)], index, 3);
        const auto [shown, buttons] = texts();
        EXPECT_EQ(
            shown,
            (QStringList{QStringLiteral("%1 Part %2 of 3").arg(QAccessible::StaticText).arg(index + 1),
                         QStringLiteral("%1 %2").arg(QAccessible::Heading).arg(stops[index].title),
                         QStringLiteral("%1 %2").arg(QAccessible::StaticText).arg(stops[index].message)}));
        EXPECT_EQ(buttons, index == 0 ? QStringList({QStringLiteral("Next"), QStringLiteral("Skip tour")})
                                      : QStringList({QStringLiteral("Back"), QStringLiteral("Settings"),
                                                     QStringLiteral("Done")}));
    }
}

TEST(GuidedTourCard, TheEntranceGrowsAndFadesInOnTheSpring)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    GuidedTourCard card(clock, scheduler);
    card.enter();
    EXPECT_DOUBLE_EQ(card.shownOpacity(), 0);
    EXPECT_DOUBLE_EQ(card.shownScale(), 0.94);
    scheduler.advance(0.07); // still within the delay
    EXPECT_DOUBLE_EQ(card.shownOpacity(), 0);
    scheduler.advance(2);
    EXPECT_DOUBLE_EQ(card.shownOpacity(), 1);
    EXPECT_DOUBLE_EQ(card.shownScale(), 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    card.setReduceMotion(true);
    card.enter();
    EXPECT_DOUBLE_EQ(card.shownScale(), 1); // only fades under reduced motion
    scheduler.advance(0.1);
    EXPECT_GT(card.shownOpacity(), 0.5);
    scheduler.advance(0.2);
    EXPECT_DOUBLE_EQ(card.shownOpacity(), 1);
}

// Where nothing is see-through a half-faded card shows black: it appears at once, full size, and a fading
// move takes it to its new place without passing through black. The overlay tells it as the compositor comes
// and goes.
TEST(GuidedTourCard, WithoutACompositorTheCardAppearsAndMovesWithoutFading)
{
    OverlayFixture f;
    f.compositor.set(false);
    GuidedTourCard* card = f.overlay->card();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->showsTransparency());
    f.overlay->showOverlay();
    EXPECT_DOUBLE_EQ(card->shownOpacity(), 1);
    EXPECT_DOUBLE_EQ(card->shownScale(), 1);
    EXPECT_FALSE(card->isMoving());
    for (const bool reduceMotion : {false, true}) {
        card->setReduceMotion(reduceMotion);
        card->enter();
        EXPECT_DOUBLE_EQ(card->shownOpacity(), 1) << reduceMotion;
        EXPECT_FALSE(card->isMoving());
    }
    card->moveCard(QPointF(300, 200), GuidedTourTransition::fade());
    EXPECT_DOUBLE_EQ(card->shownOpacity(), 1);
    EXPECT_EQ(card->shownTopLeft(), QPointF(300, 200));
    EXPECT_FALSE(card->isMoving());

    f.compositor.set(true);
    EXPECT_TRUE(card->showsTransparency());
    card->enter();
    EXPECT_DOUBLE_EQ(card->shownOpacity(), 0) << "with a compositor the card fades in again";
}

TEST(GuidedTourOverlay, RendersTheDimTheLitHolesAndTheCard)
{
    OverlayFixture f;
    f.overlay->showOverlay();
    const GuidedTourPlacement placement = rowPlacement();
    f.overlay->apply(placement, GuidedTourTransition::none());
    f.settle();
    const QImage image = f.overlay->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (const QByteArray out = qgetenv("LUMRIK_TOUR_RENDER"); !out.isEmpty())
        image.save(QString::fromLocal8Bit(out));
    const qreal ratio = image.devicePixelRatio();
    const auto at = [&](QPointF point) { return image.pixelColor((point * ratio).toPoint()); };
    EXPECT_NEAR(at({100, 400}).alphaF(), 0.58, 0.02); // the dim
    EXPECT_EQ(at({100, 400}).black(), 255);
    EXPECT_EQ(at({400, 80}).alpha(), 0);        // the lit spotlight
    EXPECT_NEAR(at({400, 50}).alpha(), 148, 2); // the dim between notch and spotlight
    EXPECT_EQ(at(placement.card.topLeft() + QPointF(170, 60)).alpha(), 255); // the card is opaque
    // The current stop's dot is the program's light accent.
    const QColor dot = at(placement.card.topLeft() + QPointF(18 + 7, 18 + 10));
    EXPECT_EQ(dot.red(), 255);
    EXPECT_NEAR(dot.green(), 126, 6);
    EXPECT_NEAR(dot.blue(), 121, 6);
}

TEST(GuidedTourCard, EachStepShowsItsOwnDrawnSymbol)
{
    const std::pair<GuidedTourStep, const char*> cases[] = {
        {GuidedTourStep::OpenNotch, "cursorarrow.rays"},
        {GuidedTourStep::Pages, "square.grid.2x2"},
        {GuidedTourStep::WindowSwitcher, "macwindow.on.rectangle"},
        {GuidedTourStep::FaceUnlock, "faceid"},
        {GuidedTourStep::Finish, "gearshape"},
    };
    for (const auto& [step, name] : cases) {
        EXPECT_EQ(GuidedTourCard::symbolName(step), QLatin1String(name));
        // The program's own drawing, never the theme's stand-in or the dot.
        EXPECT_TRUE(NotchSymbol::isDrawn(GuidedTourCard::symbolName(step))) << name;
    }
}
