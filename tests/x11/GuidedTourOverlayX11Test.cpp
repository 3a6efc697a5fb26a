// The tour's overlay on a real X server: a click in the spotlight's hole reaches the window beneath, a
// click on the dim is the overlay's; without a compositor the window is cut to the outlines and the card.
#include "common/ui/PaintedButton.h"
#include "onboarding/GuidedTourModel.h"
#include "onboarding/ui/GuidedTourCard.h"
#include "onboarding/ui/GuidedTourOverlay.h"
#include "platform/Clock.h"
#include "platform/CompositorWatch.h"
#include "platform/DesktopWindows.h"
#include "platform/InputShape.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace lumrik;

namespace {

bool waitFor(const std::function<bool()>& condition, int ms = 10000)
{
    QElapsedTimer guard;
    guard.start();
    while (!condition() && guard.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

void click(const QPoint& p)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                 QStringLiteral("click"), QStringLiteral("1")}),
              0);
}

// A plain window that counts the presses it gets.
class Recorder : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

bool isActive(const QWidget& widget)
{
    return DesktopWindows::shared().activeWindow() == widget.winId();
}

// A plain window titled title at place, shown and given the keyboard (asked again while waiting: the window
// manager may still be starting); false when it never gets it.
bool showWithKeyboard(QWidget& window, const QString& title, const QRect& place)
{
    window.setWindowTitle(title);
    window.setGeometry(place);
    window.show();
    return QTest::qWaitForWindowExposed(&window) && waitFor([&] {
               window.activateWindow();
               return isActive(window);
           });
}

// Counts the presses a widget gets.
class PressCounter final : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

// The tour's overlay over the primary display on the manual clock, with the spotlight on the row at
// (300, 60) and the card at (230, 300).
struct TourOverlayOnX {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    QScreen* screen = QGuiApplication::primaryScreen();
    GuidedTourModel model{GuidedTourStop::stops({}), layout(screen)};
    GuidedTourOverlay overlay{
        screen,
        &model,
        {clock, scheduler, InputShape::shared(), DesktopWindows::shared(), &CompositorWatch::shared()}};

    static GuidedTourLayout layout(const QScreen* screen)
    {
        GuidedTourLayout layout;
        layout.screenFrame = QRectF(QPointF(0, 0), screen->geometry().size());
        layout.visibleFrame = layout.screenFrame;
        return layout;
    }
    // Shows the overlay and places the spotlight and the card.
    bool show()
    {
        overlay.showOverlay();
        if (!QTest::qWaitForWindowExposed(&overlay))
            return false;
        GuidedTourPlacement placement;
        placement.notch = QRectF(860, 0, 200, 32);
        placement.notchShape = GuidedTourSpotlightShape::notch(6, 10);
        placement.spotlight = QRectF(300, 60, 200, 40);
        placement.shape = GuidedTourSpotlightShape::roundedRect(12);
        placement.card = QRectF(230, 300, 340, 196);
        overlay.apply(placement, GuidedTourTransition::none());
        scheduler.advance(3);
        return true;
    }
};

} // namespace

TEST(GuidedTourOverlayOnX, ClicksReachTheWindowBeneathThroughTheHolesWithAndWithoutACompositor)
{
    Recorder below;
    below.setWindowFlags(Qt::FramelessWindowHint);
    below.setGeometry(250, 40, 300, 100);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));

    TourOverlayOnX tour;
    GuidedTourOverlay& overlay = tour.overlay;
    PressCounter overlayPresses;
    PressCounter cardPresses;
    overlay.installEventFilter(&overlayPresses);
    overlay.card()->installEventFilter(&cardPresses);
    ASSERT_TRUE(tour.show());

    // No compositor: only the outlines and the card are part of the window; beside them the window
    // beneath gets the click, on the card the card does.
    ASSERT_TRUE(overlay.visibleRegion().has_value());
    click(QPoint(270, 125));
    ASSERT_TRUE(waitFor([&] { return below.presses == 1; }));
    click(QPoint(400, 330));
    ASSERT_TRUE(waitFor([&] { return cardPresses.presses == 1; }));
    EXPECT_EQ(below.presses, 1);

    // With a compositor the dim takes the clicks, and the spotlight's hole lets them through.
    QProcess compositor;
    compositor.start(QStringLiteral("xcompmgr"), QStringList());
    ASSERT_TRUE(compositor.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return !overlay.visibleRegion().has_value(); }));
    click(QPoint(270, 125));
    ASSERT_TRUE(waitFor([&] { return overlayPresses.presses == 1; }));
    EXPECT_EQ(below.presses, 1);
    click(QPoint(400, 80));
    EXPECT_TRUE(waitFor([&] { return below.presses == 2; }));
    EXPECT_EQ(overlayPresses.presses, 1);
    overlay.hideOverlay();
    EXPECT_EQ(tour.scheduler.pendingCount(), 0);
    compositor.terminate();
    compositor.waitForFinished(5000);
}

TEST(GuidedTourOverlayOnX, TheTourTakesTheKeyboardAndGivesItBackToTheWindowThatHadIt)
{
    // openbox gives the keyboard on click and tells who has it, as the desktops the tour meets do.
    QProcess wm;
    wm.start(QStringLiteral("openbox"), QStringList());
    ASSERT_TRUE(wm.waitForStarted());
    QWidget typing;
    ASSERT_TRUE(showWithKeyboard(typing, QStringLiteral("Typing"), QRect(100, 600, 300, 200)));
    const auto key = [](const char* name) {
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(name)}),
            0);
    };

    TourOverlayOnX tour;
    GuidedTourOverlay& overlay = tour.overlay;
    GuidedTourCard* card = overlay.card();
    int nexts = 0;
    int ends = 0;
    QObject::connect(&overlay, &GuidedTourOverlay::nextRequested, [&] { ++nexts; });
    QObject::connect(&overlay, &GuidedTourOverlay::closeRequested, [&] { ++ends; });
    const auto focusedIs = [](QWidget* button) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(button);
        return button->hasFocus() && read->state().focused && read->state().focusable;
    };
    // Shown, it takes the keyboard with Next focused (and read as focused).
    ASSERT_TRUE(tour.show());
    ASSERT_TRUE(waitFor([&] { return isActive(overlay); }));
    ASSERT_TRUE(waitFor([&] { return focusedIs(card->nextButton()); }));

    // Tab goes round the buttons shown (Skip and Next on the first stop); Return presses the one reached.
    key("Tab");
    ASSERT_TRUE(waitFor([&] { return focusedIs(card->skipButton()); }));
    key("shift+Tab");
    ASSERT_TRUE(waitFor([&] { return focusedIs(card->nextButton()); }));
    key("Return");
    ASSERT_TRUE(waitFor([&] { return nexts == 1; }));
    EXPECT_EQ(ends, 0);
    key("Tab");
    ASSERT_TRUE(waitFor([&] { return focusedIs(card->skipButton()); }));
    key("space");
    ASSERT_TRUE(waitFor([&] { return ends == 1; }));
    EXPECT_EQ(nexts, 1);
    // Escape ends it too, wherever the focus is.
    key("Escape");
    ASSERT_TRUE(waitFor([&] { return ends == 2; }));

    // The end gives it back to the window that had it.
    overlay.returnKeyboard();
    EXPECT_TRUE(waitFor([&] { return isActive(typing); }));
    EXPECT_FALSE(overlay.holdsKeyboard());
    overlay.hideOverlay();
    wm.terminate();
    wm.waitForFinished(5000);
}

TEST(GuidedTourOverlayOnX, TheTourTakesTheKeyboardWhileTheWindowThatHadItGoesAway)
{
    // As after the first-run window's last button: that window has the keyboard, the tour shows, and the
    // window goes away before the window manager has taken the tour's window in. The window manager hands
    // the keyboard to another program's window meanwhile; the tour takes it all the same, and keeps it.
    QProcess wm;
    wm.start(QStringLiteral("openbox"), QStringList());
    ASSERT_TRUE(wm.waitForStarted());
    QWidget firstRun;
    ASSERT_TRUE(showWithKeyboard(firstRun, QStringLiteral("First run"), QRect(100, 500, 300, 200)));
    // Another program's window, which the window manager gives the keyboard when it shows.
    QProcess terminal;
    terminal.start(QStringLiteral("xterm"), {QStringLiteral("-geometry"), QStringLiteral("40x8+600+600"),
                                             QStringLiteral("-e"), QStringLiteral("sleep 60")});
    ASSERT_TRUE(terminal.waitForStarted());
    ASSERT_TRUE(waitFor(
        [&] {
            const std::optional<DesktopWindows::WindowId> active = DesktopWindows::shared().activeWindow();
            return active && QWidget::find(static_cast<WId>(*active)) == nullptr;
        },
        20000));
    ASSERT_TRUE(showWithKeyboard(firstRun, QStringLiteral("First run"), QRect(100, 500, 300, 200)));

    TourOverlayOnX tour;
    GuidedTourOverlay& overlay = tour.overlay;
    overlay.showOverlay();
    firstRun.hide();
    ASSERT_TRUE(waitFor([&] { return isActive(overlay); }));
    EXPECT_TRUE(overlay.holdsKeyboard());
    // Held: the keys come to the tour once the window manager's and the program's changes are over.
    int ends = 0;
    QObject::connect(&overlay, &GuidedTourOverlay::closeRequested, [&] { ++ends; });
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}),
              0);
    EXPECT_TRUE(waitFor([&] { return ends == 1; }));
    EXPECT_TRUE(isActive(overlay));
    EXPECT_TRUE(overlay.holdsKeyboard());

    // Gone, it leaves the keyboard to what the window manager chooses.
    overlay.hideOverlay();
    EXPECT_TRUE(waitFor([&] { return !isActive(overlay); }));
    EXPECT_FALSE(overlay.holdsKeyboard());
    terminal.terminate();
    terminal.waitForFinished(5000);
    wm.terminate();
    wm.waitForFinished(5000);
}
