#include "colorpicker/ColorPickerController.h"
#include "clipboard/FakeClipboardMonitor.h"
#include "colorpicker/ColorHistory.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <QMimeData>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

class FakeSampler final : public ScreenColorSampler {
public:
    int starts = 0;
    int cancels = 0;
    // Another program holds pointer or keyboard: start refuses.
    bool refuse = false;
    Answer pending;
    bool start(Answer answer) override
    {
        ++starts;
        if (refuse)
            return false;
        pending = std::move(answer);
        return true;
    }
    void cancel() override
    {
        ++cancels;
        pending = nullptr;
    }
    void answer(std::optional<QColor> color)
    {
        ASSERT_TRUE(pending);
        Answer run = std::move(pending);
        pending = nullptr;
        run(std::move(color));
    }
};

// The controller's announcements, as recorded in order.
const QString kStarting = QStringLiteral("pickStarting");
const QString kReturned = QStringLiteral("pickReturned");
const QColor kOrange(255, 128, 0);
const PickedColor kOrangePicked{255, 128, 0};

class ColorPickerControllerTest : public ::testing::Test {
protected:
    ColorPickerControllerTest()
    {
        auto fake = std::make_unique<FakeSampler>();
        sampler = fake.get();
        controller.setSampler(std::move(fake));
        QObject::connect(&controller, &ColorPickerController::pickStarting,
                         [this] { announced.push_back(kStarting); });
        QObject::connect(&controller, &ColorPickerController::pickReturned,
                         [this] { announced.push_back(kReturned); });
    }

    // Runs a pick through to the sampler, answers it and waits for the panels to come back.
    void pickAnswering(std::optional<QColor> color)
    {
        controller.pick();
        scheduler.advance(0.12);
        sampler->answer(std::move(color));
        scheduler.advance(0.25);
    }
    // The latest copy, else what the clipboard held before the test.
    QString clipboardText() const
    {
        return clipboard.written ? clipboard.written->text() : QStringLiteral("before");
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    Qt::MouseButtons buttons = Qt::NoButton;
    test::TempDefaults colorDefaults;
    ColorHistory colors{*colorDefaults};
    test::ObservedValue<std::optional<QString>> away;
    // Any other change of the system's activity (audio, an open notch) runs the pick's away check too.
    test::ObservedValue<int> otherActivity;
    test::FakeClipboardMonitor clipboard;
    ColorPickerController controller{{clock,
                                      scheduler,
                                      settings,
                                      [this] { return buttons; },
                                      colors,
                                      clipboard,
                                      {},
                                      {},
                                      [this] {
                                          (void)otherActivity();
                                          return away();
                                      }}};
    FakeSampler* sampler = nullptr;
    QStringList announced;
};

} // namespace

TEST_F(ColorPickerControllerTest, APickHidesTheNotchSamplesCopiesShowsThePeekAndComesBack)
{
    std::vector<bool> pickingAtPost;
    for (auto signal : {&ColorPickerController::pickStarting, &ColorPickerController::pickReturned})
        QObject::connect(&controller, signal, [&] { pickingAtPost.push_back(controller.isPicking()); });

    controller.pick();
    EXPECT_TRUE(controller.isPicking());
    EXPECT_EQ(announced, QStringList{kStarting});
    // The panels get a moment to leave the screen before its picture is taken.
    scheduler.advance(0.1);
    EXPECT_EQ(sampler->starts, 0);
    scheduler.advance(0.02);
    ASSERT_EQ(sampler->starts, 1);

    sampler->answer(kOrange);
    EXPECT_EQ(clipboardText(), QStringLiteral("#FF8000"));
    const QMimeData* data = clipboard.written.get();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("org.nspasteboard.TransientType")));
    EXPECT_EQ(colors.latest(), kOrangePicked);
    EXPECT_TRUE(controller.isPicking());
    EXPECT_EQ(announced, QStringList{kStarting});

    scheduler.advance(0.25);
    EXPECT_FALSE(controller.isPicking());
    EXPECT_EQ(announced, (QStringList{kStarting, kReturned}));
    EXPECT_EQ(pickingAtPost, (std::vector<bool>{true, false}));
    EXPECT_EQ(controller.peek(), kOrangePicked);
    scheduler.advance(ColorPickerController::kPeekDuration);
    EXPECT_EQ(controller.peek(), std::nullopt);
}

TEST_F(ColorPickerControllerTest, CopiesTheTextOfTheChosenFormat)
{
    const std::pair<ColorCopyFormat, QString> cases[] = {
        {ColorCopyFormat::Hex, QStringLiteral("#FF8000")},
        {ColorCopyFormat::Rgb, QStringLiteral("rgb(255, 128, 0)")},
        {ColorCopyFormat::Hsl, QStringLiteral("hsl(30, 100%, 50%)")},
        {ColorCopyFormat::SwiftUI, QStringLiteral("Color(red: 1.0, green: 0.502, blue: 0.0)")},
    };
    for (const auto& [format, text] : cases) {
        settings.colorPickerFormat.set(format);
        pickAnswering(kOrange);
        EXPECT_EQ(clipboardText(), text);
        scheduler.advance(1);
    }
}

TEST_F(ColorPickerControllerTest, RefusedWhileAButtonIsHeldDuringAPickAndDuringTheRest)
{
    buttons = Qt::LeftButton;
    controller.pick();
    EXPECT_FALSE(controller.isPicking());
    EXPECT_TRUE(announced.isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(sampler->starts, 0);
    buttons = Qt::NoButton;

    controller.pick();
    scheduler.advance(0.12);
    controller.pick(); // while sampling
    sampler->answer(kOrange);
    controller.pick(); // while returning
    scheduler.advance(0.25);
    EXPECT_EQ(announced, (QStringList{kStarting, kReturned}));

    scheduler.advance(0.3);
    controller.pick(); // within the rest
    EXPECT_EQ(announced.count(kStarting), 1);
    scheduler.advance(0.3);
    controller.pick();
    EXPECT_EQ(announced.count(kStarting), 2);
    EXPECT_TRUE(controller.isPicking());
}

TEST_F(ColorPickerControllerTest, CancellingCopiesNothingButBringsThePanelsBack)
{
    pickAnswering(std::nullopt);
    EXPECT_EQ(clipboardText(), QStringLiteral("before"));
    EXPECT_FALSE(controller.isPicking());
    EXPECT_EQ(controller.peek(), std::nullopt);
    EXPECT_TRUE(colors.items().isEmpty());
    EXPECT_EQ(announced, (QStringList{kStarting, kReturned}));
    // A late answer changes nothing.
    ASSERT_FALSE(sampler->pending);
}

TEST_F(ColorPickerControllerTest, WaitsForTheButtonAroundTheSampler)
{
    controller.pick();
    // A button pressed before the sampler shows: it waits for a quiet moment, and gives up after 2 s.
    buttons = Qt::LeftButton;
    scheduler.advance(0.12 + 1.9);
    EXPECT_EQ(sampler->starts, 0);
    scheduler.advance(0.2);
    EXPECT_EQ(sampler->starts, 0);
    buttons = Qt::NoButton;
    scheduler.advance(0.3);
    EXPECT_FALSE(controller.isPicking());
    EXPECT_EQ(clipboardText(), QStringLiteral("before"));

    // The click that chose the colour still held: the panels come back 0.25 s after its release.
    scheduler.advance(1);
    controller.pick();
    scheduler.advance(0.12);
    buttons = Qt::LeftButton;
    sampler->answer(kOrange);
    scheduler.advance(1);
    EXPECT_TRUE(controller.isPicking());
    buttons = Qt::NoButton;
    scheduler.advance(0.2);
    EXPECT_TRUE(controller.isPicking());
    scheduler.advance(0.1);
    EXPECT_FALSE(controller.isPicking());
    EXPECT_EQ(announced.count(kReturned), 2);
}

TEST_F(ColorPickerControllerTest, ARefusedGrabIsNoQuietMomentAndIsTriedAgain)
{
    // Another program holds the pointer for a while: the sampler is tried on every poll until it shows.
    sampler->refuse = true;
    controller.pick();
    scheduler.advance(0.12 + 0.5);
    EXPECT_GT(sampler->starts, 10);
    EXPECT_FALSE(sampler->pending);
    EXPECT_TRUE(controller.isPicking());
    sampler->refuse = false;
    const int tries = sampler->starts;
    scheduler.advance(0.02);
    EXPECT_EQ(sampler->starts, tries + 1);
    ASSERT_TRUE(sampler->pending);
    scheduler.advance(1);
    EXPECT_EQ(sampler->starts, tries + 1);
    sampler->answer(kOrange);
    scheduler.advance(0.25);
    EXPECT_EQ(clipboardText(), QStringLiteral("#FF8000"));

    // Held past the 2 s: the pick ends without a loupe, nothing copied, the panels back.
    clipboard.written.reset();
    scheduler.advance(1);
    sampler->refuse = true;
    controller.pick();
    scheduler.advance(0.12 + 2.1);
    EXPECT_FALSE(sampler->pending);
    scheduler.advance(0.25);
    EXPECT_FALSE(controller.isPicking());
    EXPECT_EQ(clipboardText(), QStringLiteral("before"));
    EXPECT_EQ(controller.peek(), std::nullopt);
    EXPECT_EQ(announced.count(kReturned), 2);
    // Quitting after it takes nothing down: no sampler was left showing.
    controller.endPickOnQuit();
    EXPECT_EQ(sampler->cancels, 0);
}

TEST_F(ColorPickerControllerTest, QuitDuringAPickTakesTheSamplerDown)
{
    controller.endPickOnQuit();
    EXPECT_EQ(sampler->cancels, 0);
    controller.pick();
    scheduler.advance(0.12);
    controller.endPickOnQuit();
    EXPECT_EQ(sampler->cancels, 1);
    EXPECT_FALSE(controller.isPicking());
}

TEST_F(ColorPickerControllerTest, RefusedWhileNobodyCanPick)
{
    // A locked screen or a suspended session: no pick, no notification, nothing copied.
    away.set(QStringLiteral("the screen is locked"));
    controller.pick();
    scheduler.advance(1);
    EXPECT_FALSE(controller.isPicking());
    EXPECT_EQ(sampler->starts, 0);
    EXPECT_TRUE(announced.isEmpty());
    away.set(std::nullopt);
    controller.pick();
    EXPECT_TRUE(controller.isPicking());
}

TEST_F(ColorPickerControllerTest, ALockDuringAPickEndsItAsCancelled)
{
    // The lock comes while the panels leave (before the sampler), or while the sampler shows the frozen
    // desktop: either way no picture stays up, nothing is copied and the panels come back.
    controller.start();
    for (const double lockAfter : {0.05, 0.5}) {
        SCOPED_TRACE(lockAfter);
        const int starts = sampler->starts;
        const int cancels = sampler->cancels;
        announced.clear();
        controller.pick();
        scheduler.advance(lockAfter);
        const bool samplerShown = sampler->starts > starts;
        EXPECT_EQ(samplerShown, lockAfter > 0.12);
        away.set(QStringLiteral("the screen is locked"));
        EXPECT_EQ(sampler->cancels, cancels + (samplerShown ? 1 : 0));
        EXPECT_FALSE(sampler->pending);
        scheduler.advance(2.5);
        EXPECT_EQ(sampler->starts, starts + (samplerShown ? 1 : 0));
        EXPECT_FALSE(controller.isPicking());
        EXPECT_EQ(announced.count(kStarting), 1);
        EXPECT_EQ(announced.count(kReturned), 1);
        EXPECT_EQ(clipboardText(), QStringLiteral("before"));
        EXPECT_EQ(controller.peek(), std::nullopt);
        // A change while nothing is being picked changes nothing.
        otherActivity.set(otherActivity() + 1);
        EXPECT_EQ(announced.count(kReturned), 1);
        away.set(std::nullopt);
    }
}

TEST_F(ColorPickerControllerTest, TheShortcutFollowsItsSettingsAndStartsAPick)
{
    QList<std::optional<ShortcutSpec>> registered;
    bool refuse = false;
    bool recording = false;
    controller.setShortcutHooks(
        [&](const std::optional<ShortcutSpec>& spec) {
            registered.append(spec);
            return !spec || !refuse;
        },
        [&] { return recording; });
    controller.start();
    controller.start(); // once
    // Off by default: nothing registered.
    EXPECT_EQ(registered, (QList<std::optional<ShortcutSpec>>{std::nullopt}));
    EXPECT_FALSE(controller.shortcutRegistrationFailed());

    // A press while the shortcut is off starts nothing.
    controller.handleShortcut();
    EXPECT_FALSE(controller.isPicking());

    // Switched on with keys the desktop refuses: the flag is set; switched off, it clears.
    refuse = true;
    settings.colorPickerShortcutEnabled.set(true);
    EXPECT_EQ(registered.last(), SettingsManager::defaultColorPickerShortcut());
    EXPECT_TRUE(controller.shortcutRegistrationFailed());
    settings.colorPickerShortcutEnabled.set(false);
    EXPECT_EQ(registered.last(), std::nullopt);
    EXPECT_FALSE(controller.shortcutRegistrationFailed());

    refuse = false;
    settings.colorPickerShortcutEnabled.set(true);
    const ShortcutSpec other{9, ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand,
                             QStringLiteral("V")};
    settings.colorPickerShortcut.set(other);
    EXPECT_EQ(registered.last(), other);
    EXPECT_FALSE(controller.shortcutRegistrationFailed());
    const auto registrations = registered.size();
    settings.colorPickerShortcut.set(other);
    EXPECT_EQ(registered.size(), registrations + 1) << "the same keys assigned again are registered again";

    // Not while a recorder records a new shortcut.
    recording = true;
    controller.handleShortcut();
    EXPECT_FALSE(controller.isPicking());
    recording = false;
    controller.handleShortcut();
    EXPECT_TRUE(controller.isPicking());
    // A second press during the pick is refused.
    controller.handleShortcut();
    EXPECT_EQ(announced.count(kStarting), 1);
}

TEST_F(ColorPickerControllerTest, ANewerPeekShowsItsFullTime)
{
    const PickedColor first{1, 2, 3}, second{4, 5, 6};
    controller.showPeek(first);
    scheduler.advance(1.0);
    controller.showPeek(second);
    scheduler.advance(1.4);
    EXPECT_EQ(controller.peek(), second);
    scheduler.advance(0.1);
    EXPECT_EQ(controller.peek(), std::nullopt);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(ColorPickerControllerTest, WithoutASamplerEveryPickIsRefusedAndSaidOnce)
{
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtWarningMsg && QByteArray(context.category) == "com.quorvanta.app.ColorPicker")
                lines.append(text);
        });
    EXPECT_TRUE(controller.canPick());
    controller.setSampler(nullptr);
    EXPECT_FALSE(controller.canPick());
    for (int press = 0; press < 3; ++press) {
        controller.pick();
        scheduler.advance(1.0);
    }
    qInstallMessageHandler(previous);
    EXPECT_FALSE(controller.isPicking());
    EXPECT_EQ(announced.count(kStarting), 0) << "the panels never stood aside";
    EXPECT_EQ(lines, QStringList{QStringLiteral("Pick refused: no screen colour sampler on this desktop")});
}

namespace {

QImage filled(const QColor& color)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The screen where the notch draws, as the desktop paints it after the panels' hide: what a picture of it
// shows that many seconds after the hide (before the hide: the notch's black).
using ScreenAfterHide = std::function<QImage(double)>;

class ColorPickerDepartureTest : public ColorPickerControllerTest {
protected:
    ColorPickerDepartureTest()
    {
        QObject::connect(&controller, &ColorPickerController::pickStarting,
                         [this] { hiddenAt = clock.uptime(); });
        QObject::connect(&controller, &ColorPickerController::pickReturned, [this] { hiddenAt.reset(); });
        controller.setDeparture(std::make_unique<NotchDeparture>(NotchDeparture::Services{
            clock, scheduler, [this] { return hiddenAt ? std::vector<QRect>() : areas; },
            [this](const QRect&) {
                ++grabs;
                return hiddenAt ? screen(clock.uptime() - *hiddenAt) : filled(Qt::black);
            },
            [this] { return composited; }}));
    }
    // Picks and steps the clock by a millisecond until the sampler starts: how long after the pick it did,
    // or a negative number when it did not within a second.
    double samplerStartAfterPick()
    {
        const int starts = sampler->starts;
        const double start = clock.uptime();
        controller.pick();
        for (int step = 0; sampler->starts == starts && step < 1000; ++step)
            scheduler.advance(0.001);
        return sampler->starts > starts ? clock.uptime() - start : -1;
    }

    std::vector<QRect> areas;
    ScreenAfterHide screen;
    std::optional<double> hiddenAt;
    bool composited = false;
    int grabs = 0;
};

} // namespace

TEST_F(ColorPickerDepartureTest, TheLoupeShowsOnceTheScreenNoLongerShowsTheNotch)
{
    const std::vector<QRect> notch{QRect(560, 0, 800, 40)};
    const QImage red = filled(Qt::red);
    struct Case {
        const char* name;
        bool composited;
        std::vector<QRect> areas;
        ScreenAfterHide screen;
        double from, to; // when the sampler starts, seconds after the pick
    };
    const double bound = ColorPickerController::kFirstLook;
    const double steady = NotchDeparture::kSteadyComposited;
    const Case cases[] = {
        {"no notch on the screen: at once", false, {}, [&](double) { return red; }, 0, 0},
        {"the desktop repainted by the hide: two pictures agree", false, notch, [&](double) { return red; },
         0.003, 0.006},
        {"a notch on two displays: the slower one counts",
         false,
         {notch[0], QRect(2480, 0, 800, 40)},
         [&](double t) { return t < 0.05 ? filled(Qt::black) : red; },
         0.051,
         0.06},
        {"under the notch as black as the notch: at the bound", false, notch,
         [&](double) { return filled(Qt::black); }, bound, bound + 0.001},
        {"the desktop gives no pictures: at the bound", false, notch, [&](double) { return QImage(); }, bound,
         bound + 0.001},
        // With a compositor the pictures must agree over two frames.
        {"a compositor repaints 30 ms later", true, notch,
         [&](double t) { return t < 0.03 ? filled(Qt::black) : red; }, 0.03 + steady, 0.04 + steady},
        {"a compositor fades the notch out over 40 ms", true, notch,
         [&](double t) { return t < 0.04 ? filled(QColor::fromRgbF(t / 0.04, 0, 0)) : red; }, 0.04 + steady,
         0.05 + steady},
        // Pictures agreeing for a moment are not enough: the window's empty frame stood 15 ms.
        {"a compositor shows the notch's whole window dark for 15 ms, then the desktop", true, notch,
         [&](double t) { return t < 0.015 ? filled(Qt::darkGray) : red; }, 0.015 + steady, 0.025 + steady},
        {"a compositor that never repaints: at the bound", true, notch,
         [&](double) { return filled(Qt::black); }, bound, bound + 0.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        areas = c.areas;
        screen = c.screen;
        composited = c.composited;
        const double at = samplerStartAfterPick();
        EXPECT_GE(at, c.from - 1e-9);
        EXPECT_LE(at, c.to + 1e-9);
        // Nothing looks at the screen once the sampler shows.
        const int grabbed = grabs;
        scheduler.advance(0.05);
        EXPECT_EQ(grabs, grabbed);
        sampler->answer(std::nullopt);
        scheduler.advance(1);
        EXPECT_FALSE(controller.isPicking());
    }
}

TEST_F(ColorPickerDepartureTest, APickEndedWhileTheNotchLeavesStopsLookingAndShowsNoLoupe)
{
    controller.start();
    areas = {QRect(560, 0, 800, 40)};
    screen = [](double t) { return t < 0.05 ? filled(Qt::black) : filled(Qt::red); };
    controller.pick();
    scheduler.advance(0.02);
    away.set(QStringLiteral("the screen is locked"));
    const int grabbed = grabs;
    scheduler.advance(1);
    EXPECT_EQ(grabs, grabbed);
    EXPECT_EQ(sampler->starts, 0);
    EXPECT_FALSE(controller.isPicking());
    EXPECT_EQ(announced, (QStringList{kStarting, kReturned}));
}
