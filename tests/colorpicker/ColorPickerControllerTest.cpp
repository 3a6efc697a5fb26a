#include "colorpicker/ColorPickerController.h"
#include "colorpicker/ColorHistory.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

class FakeSampler final : public ScreenColorSampler {
public:
    int starts = 0;
    int cancels = 0;
    Answer pending;
    void start(Answer answer) override
    {
        ++starts;
        pending = std::move(answer);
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

const QString kWill = ColorPickerController::willPickNotification();
const QString kDid = ColorPickerController::didReturnNotification();
const QColor kOrange(255, 128, 0);

class ColorPickerControllerTest : public ::testing::Test {
protected:
    ColorPickerControllerTest()
    {
        auto fake = std::make_unique<FakeSampler>();
        sampler = fake.get();
        controller.setSampler(std::move(fake));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    // Runs a pick through to the sampler, answers it and waits for the panels to come back.
    void pickAnswering(std::optional<QColor> color)
    {
        controller.pick();
        scheduler.advance(0.12);
        sampler->answer(std::move(color));
        scheduler.advance(0.25);
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    test::TempDefaults defaults;
    SettingsManager settings{*defaults, center};
    Qt::MouseButtons buttons = Qt::NoButton;
    ColorHistory colors;
    ColorPickerController controller{
        {&clock, &scheduler, &center, &settings, [this] { return buttons; }, &colors}};
    FakeSampler* sampler = nullptr;
    test::NotificationRecorder recorder{center};
};

} // namespace

TEST_F(ColorPickerControllerTest, APickHidesTheNotchSamplesCopiesShowsThePeekAndComesBack)
{
    std::vector<bool> pickingAtPost;
    for (const QString& name : {kWill, kDid})
        center.addObserver(name, nullptr,
                           [&](const Notification&) { pickingAtPost.push_back(controller.isPicking()); });

    controller.pick();
    EXPECT_TRUE(controller.isPicking());
    EXPECT_EQ(recorder.names(), QStringList{kWill});
    // The panels get a moment to leave the screen before its picture is taken.
    scheduler.advance(0.1);
    EXPECT_EQ(sampler->starts, 0);
    scheduler.advance(0.02);
    ASSERT_EQ(sampler->starts, 1);

    sampler->answer(kOrange);
    EXPECT_EQ(clipboardText(), QStringLiteral("#FF8000"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("org.nspasteboard.TransientType")));
    EXPECT_EQ(colors.lastColor(), PickedColor{kOrange});
    EXPECT_TRUE(controller.isPicking());
    EXPECT_EQ(recorder.names(), QStringList{kWill});

    scheduler.advance(0.25);
    EXPECT_FALSE(controller.isPicking());
    EXPECT_EQ(recorder.names(), (QStringList{kWill, kDid}));
    EXPECT_EQ(pickingAtPost, (std::vector<bool>{true, false}));
    EXPECT_EQ(controller.peek(), PickedColor{kOrange});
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

TEST(PickedColor, TextsInEveryFormat)
{
    struct Case {
        QColor color;
        const char* rgb;
        const char* hsl;
        const char* swift;
    };
    const Case cases[] = {
        {QColor(0, 0, 0), "rgb(0, 0, 0)", "hsl(0, 0%, 0%)", "Color(red: 0.0, green: 0.0, blue: 0.0)"},
        {QColor(51, 102, 153), "rgb(51, 102, 153)", "hsl(210, 50%, 40%)",
         "Color(red: 0.2, green: 0.4, blue: 0.6)"},
        {QColor(255, 0, 128), "rgb(255, 0, 128)", "hsl(330, 100%, 50%)",
         "Color(red: 1.0, green: 0.0, blue: 0.502)"},
        {QColor(200, 200, 200), "rgb(200, 200, 200)", "hsl(0, 0%, 78%)",
         "Color(red: 0.784, green: 0.784, blue: 0.784)"},
    };
    for (const Case& c : cases) {
        const PickedColor color{c.color};
        EXPECT_EQ(color.text(ColorCopyFormat::Hex), color.hexText());
        EXPECT_EQ(color.text(ColorCopyFormat::Rgb), QLatin1String(c.rgb));
        EXPECT_EQ(color.text(ColorCopyFormat::Hsl), QLatin1String(c.hsl));
        EXPECT_EQ(color.text(ColorCopyFormat::SwiftUI), QLatin1String(c.swift));
    }
}

TEST_F(ColorPickerControllerTest, RefusedWhileAButtonIsHeldDuringAPickAndDuringTheRest)
{
    buttons = Qt::LeftButton;
    controller.pick();
    EXPECT_FALSE(controller.isPicking());
    EXPECT_TRUE(recorder.names().isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(sampler->starts, 0);
    buttons = Qt::NoButton;

    controller.pick();
    scheduler.advance(0.12);
    controller.pick(); // while sampling
    sampler->answer(kOrange);
    controller.pick(); // while returning
    scheduler.advance(0.25);
    EXPECT_EQ(recorder.names(), (QStringList{kWill, kDid}));

    scheduler.advance(0.3);
    controller.pick(); // within the rest
    EXPECT_EQ(recorder.count(kWill), 1);
    scheduler.advance(0.3);
    controller.pick();
    EXPECT_EQ(recorder.count(kWill), 2);
    EXPECT_TRUE(controller.isPicking());
}

TEST_F(ColorPickerControllerTest, CancellingCopiesNothingButBringsThePanelsBack)
{
    pickAnswering(std::nullopt);
    EXPECT_EQ(clipboardText(), QStringLiteral("before"));
    EXPECT_FALSE(controller.isPicking());
    EXPECT_EQ(controller.peek(), std::nullopt);
    EXPECT_TRUE(colors.colors().isEmpty());
    EXPECT_EQ(recorder.names(), (QStringList{kWill, kDid}));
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
    EXPECT_EQ(recorder.count(kDid), 2);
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
