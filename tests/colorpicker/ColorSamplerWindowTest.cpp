#include "colorpicker/ui/ColorSamplerWindow.h"
#include "colorpicker/ui/ScreenshotColorSampler.h"
#include "platform/Clock.h"
#include "platform/InputGrab.h"
#include "platform/Scheduler.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A screen picture at twice the window's scale: device pixel (x, y) has the colour (x, y, 7),
// x and y taken modulo 256.
QImage gradient(QSize logical)
{
    QImage image(logical * 2, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x % 256, y % 256, 7));
    image.setDevicePixelRatio(2);
    return image;
}

class FakeInputGrab final : public InputGrab {
public:
    bool refuse = false;
    int holds = 0;
    int releases = 0;
    bool hold(QWindow*) override
    {
        if (refuse)
            return false;
        ++holds;
        return true;
    }
    void release(QWindow*) override { ++releases; }
};

void moveTo(QWidget& widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(point), widget.mapToGlobal(QPointF(point)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// The keyboard handed to the window again, as the window manager does when it activates it.
void focusBack(QWidget& window)
{
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&window, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&window, &in);
}

} // namespace

TEST(ColorSamplerWindow, AClickChoosesTheDevicePixelUnderThePointerAndTheLoupeShowsIt)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ColorSamplerWindow window(gradient({240, 200}), clock, scheduler);
    window.setGeometry(0, 0, 240, 200);
    window.show();
    QSignalSpy picked(&window, &ColorSamplerWindow::picked);
    QSignalSpy cancelled(&window, &ColorSamplerWindow::cancelled);

    const QPoint point(30, 45);
    moveTo(window, point);
    const QImage drawn = window.grab().toImage();
    const QRect loupe = window.loupeRect(point);
    ASSERT_TRUE(window.rect().contains(loupe));
    const int middle = ColorSamplerWindow::kLoupePixels / 2 * ColorSamplerWindow::kLoupeZoom +
                       ColorSamplerWindow::kLoupeZoom / 2;
    EXPECT_EQ(drawn.pixelColor(loupe.topLeft() + QPoint(middle, middle)), QColor(60, 90, 7));

    QTest::mouseClick(&window, Qt::LeftButton, {}, point);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<QColor>(), QColor(60, 90, 7));
    EXPECT_EQ(cancelled.size(), 0);

    QTest::mouseClick(&window, Qt::RightButton, {}, point);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(cancelled.size(), 2);
    EXPECT_EQ(picked.size(), 1);
}

// With the keyboard alone: the arrows move the loupe a pixel (ten with Shift), kept inside the window;
// Return and Space choose the pixel under it, as a click does.
TEST(ColorSamplerWindow, TheArrowsMoveTheLoupeAndReturnOrSpaceChooses)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ColorSamplerWindow window(gradient({240, 200}), clock, scheduler);
    window.setGeometry(0, 0, 240, 200);
    window.show();
    QSignalSpy picked(&window, &ColorSamplerWindow::picked);
    moveTo(window, QPoint(30, 45));
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(window.pointer(), QPoint(31, 55));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<QColor>(), QColor(62, 110, 7));
    QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(window.pointer(), QPoint(0, 55)) << "kept inside the window";
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked.at(1).at(0).value<QColor>(), QColor(0, 110, 7));
}

TEST(ScreenshotColorSampler, ShowsAWindowPerScreenAndAnswersOnceWhenItGoes)
{
    FakeInputGrab input;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ScreenshotColorSampler sampler(input, clock, scheduler, [](QScreen* screen) {
        QImage image(screen->geometry().size(), QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        return image;
    });
    auto samplerWindows = [] {
        QList<ColorSamplerWindow*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<ColorSamplerWindow*>(widget); window && window->isVisible())
                found << window;
        return found;
    };
    std::vector<std::optional<QColor>> answers;
    ASSERT_TRUE(sampler.start([&](std::optional<QColor> color) { answers.push_back(color); }));
    QList<ColorSamplerWindow*> windows = samplerWindows();
    ASSERT_EQ(windows.size(), QGuiApplication::screens().size());
    EXPECT_EQ(windows.first()->geometry(), QGuiApplication::primaryScreen()->geometry());

    QTest::mouseClick(windows.first(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front(), QColor(10, 20, 30));
    EXPECT_TRUE(samplerWindows().isEmpty());

    ASSERT_TRUE(sampler.start([&](std::optional<QColor> color) { answers.push_back(color); }));
    QTest::keyClick(samplerWindows().first(), Qt::Key_Escape);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers.back(), std::nullopt);
    EXPECT_TRUE(samplerWindows().isEmpty());

    // Taken down without an answer.
    ASSERT_TRUE(sampler.start([&](std::optional<QColor> color) { answers.push_back(color); }));
    ASSERT_FALSE(samplerWindows().isEmpty());
    sampler.cancel();
    EXPECT_TRUE(samplerWindows().isEmpty());
    EXPECT_EQ(answers.size(), 2u);

    // Pointer or keyboard held elsewhere: nothing shows, the pictures are gone at once, no answer comes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(input.holds, 3);
    EXPECT_EQ(input.releases, 3);
    input.refuse = true;
    EXPECT_FALSE(sampler.start([&](std::optional<QColor> color) { answers.push_back(color); }));
    EXPECT_TRUE(samplerWindows().isEmpty());
    int left = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        left += qobject_cast<ColorSamplerWindow*>(widget) ? 1 : 0;
    EXPECT_EQ(left, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.size(), 2u);
    // Nothing held, nothing to give back.
    EXPECT_EQ(input.releases, 3);
}

TEST(ColorSamplerWindow, ThePointerOverAnotherScreenIsHandedOn)
{
    // The window holding the pointer hears of moves and clicks beyond its own screen.
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ColorSamplerWindow window(gradient({240, 200}), clock, scheduler);
    window.setGeometry(0, 0, 240, 200);
    window.show();
    QSignalSpy moved(&window, &ColorSamplerWindow::pointerMoved);
    QSignalSpy elsewhere(&window, &ColorSamplerWindow::clickedElsewhere);
    QSignalSpy picked(&window, &ColorSamplerWindow::picked);
    const QImage before = window.grab().toImage();

    moveTo(window, QPoint(30, 45));
    ASSERT_NE(window.grab().toImage(), before);
    const QPoint beyond(300, 45);
    moveTo(window, beyond);
    // Its own loupe goes.
    EXPECT_EQ(window.grab().toImage(), before);
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(moved.at(1).at(0).toPointF(), window.mapToGlobal(QPointF(beyond)));

    QTest::mouseClick(&window, Qt::LeftButton, {}, beyond);
    EXPECT_EQ(picked.size(), 0);
    ASSERT_EQ(elsewhere.size(), 1);
    EXPECT_EQ(elsewhere.at(0).at(0).toPointF(), window.mapToGlobal(QPointF(beyond)));
}

// A screen reader over the sampler: the window is a frame holding the loupe, which has the keyboard and is
// named by the colour under it; a pointer that keeps moving is told at most every kColorTellSeconds, and the
// colour it rests on last is told once that time is up.
TEST(ColorSamplerWindow, TheLoupeIsReadAsItsColourAndToldWithoutFlooding)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ColorSamplerWindow window(gradient({240, 200}), clock, scheduler);
    QSignalSpy told(&window, &ColorSamplerWindow::loupeColorTold);
    window.setGeometry(0, 0, 240, 200);
    window.show();
    window.activateWindow();
    window.setFocus(Qt::ActiveWindowFocusReason);
    window.showPointer(QPoint(10, 20));

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::Window);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Pick a Color"));
    ASSERT_EQ(read->childCount(), 1);
    QAccessibleInterface* loupe = read->child(0);
    EXPECT_EQ(loupe->role(), QAccessible::ColorChooser);
    // Device pixel (20, 40): the colour (20, 40, 7).
    EXPECT_EQ(loupe->text(QAccessible::Name), QStringLiteral("#142807"));
    EXPECT_EQ(loupe->text(QAccessible::Description), QStringLiteral("Red 20, green 40, blue 7"));
    EXPECT_TRUE(loupe->state().focusable);
    EXPECT_EQ(loupe->state().focused, window.hasFocus());
    EXPECT_EQ(read->focusChild(), window.hasFocus() ? loupe : nullptr);

    // The arrows step the loupe pixel by pixel: the first step is told at once, the next ones wait.
    scheduler.advance(1);
    told.clear();
    QTest::keyClick(&window, Qt::Key_Right);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), QStringLiteral("#162807"));
    for (int step = 0; step < 5; ++step) {
        clock.advance(0.05);
        QTest::keyClick(&window, Qt::Key_Right);
    }
    EXPECT_EQ(told.size(), 1) << "steps within the interval wait";
    scheduler.advance(ColorSamplerWindow::kColorTellSeconds);
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told.at(1).at(0).toString(), QStringLiteral("#202807")) << "the colour it rests on";

    // Off and back on the colour told last within the interval (told 0.3 s in, 0.25 s ago): a screen reader
    // that came late to the last telling may have read the colour passed, so the colour rested on is told
    // once more when the wait is up, and only once.
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(told.size(), 2) << "within the interval";
    scheduler.advance(1);
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told.at(2).at(0).toString(), QStringLiteral("#202807"));
    scheduler.advance(1);
    EXPECT_EQ(told.size(), 3);

    // The keyboard handed back to the loupe (a window manager may do so while the arrows go) with a colour
    // not told yet: the new colour is told with the focus, not left for a wait that the focus cancels, so a
    // screen reader never ends on the colour told before.
    QTest::keyClick(&window, Qt::Key_Right);
    ASSERT_EQ(told.size(), 4);
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(told.size(), 4) << "within the interval";
    focusBack(window);
    ASSERT_EQ(told.size(), 5);
    EXPECT_EQ(told.at(4).at(0).toString(), loupe->text(QAccessible::Name));
    scheduler.advance(1);
    EXPECT_EQ(told.size(), 5) << "told once";
    // Back with the colour told last: only the focus.
    focusBack(window);
    EXPECT_EQ(told.size(), 5);

    // Off this screen (the pointer on another): the loupe says so.
    window.showPointer(std::nullopt);
    EXPECT_EQ(loupe->text(QAccessible::Name), QStringLiteral("No color under the pointer"));
    EXPECT_TRUE(loupe->text(QAccessible::Description).isEmpty());
}
