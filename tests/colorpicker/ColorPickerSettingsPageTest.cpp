/*
 * Drives the colour picker's settings page with real settings, history and controller objects, a
 * hand-moved clock, and fakes for the clipboard and the desktop. The tests change a setting or the
 * history, then read the page's rows, buttons and notes. open() starts the controller and builds
 * the page, so it comes before any use of page. Subtitles and button states are checked straight
 * after a change, but the Keys row comes and goes on the event loop, so rebuilt() has to run
 * first. The last test needs no page and checks the usage note alone.
 */
#include "colorpicker/ui/ColorPickerSettingsPage.h"
#include "clipboard/FakeClipboardMonitor.h"
#include "colorpicker/ColorHistory.h"
#include "colorpicker/ColorPickerController.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsRow.h"
#include "support/FakeDesktopShortcut.h"
#include "support/TestSupport.h"
#include "switcher/AltTabSettings.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

class ColorPickerSettingsPageTest : public ::testing::Test {
protected:
    ~ColorPickerSettingsPageTest() override
    {
        // Rows the page let go of are deleted later; they follow the settings until then.
        page.reset();
        // The destructor's body runs before the members are destroyed, so the settings still exist
        // while the last rows go. A null receiver delivers the pending deletions of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ManualClock clock;
    // The order of these members matters: each is built from ones above it, and they are destroyed
    // in reverse.
    ManualScheduler scheduler{clock};
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    AltTabSettings switcher{*defaults};
    ColorHistory history{*defaults};
    bool refuse = false;
    test::FakeClipboardMonitor clipboard;
    // The registration callback accepts "no shortcut" even while refuse is set, so only actual
    // keys can be turned down. It reads refuse at each call, which lets a test flip the flag
    // midway.
    ColorPickerController controller{
        {clock,
         scheduler,
         settings,
         {},
         history,
         clipboard,
         [this](const std::optional<ShortcutSpec>& spec) { return !spec || !refuse; },
         {},
         {}}};
    std::unique_ptr<ColorPickerSettingsContent> page;

    // The page gets the desktop as a plain pointer, so a test that passes one has to drop the page
    // before that object goes. Null stands for no desktop shortcut service.
    void open(DesktopShortcut* desktop = nullptr)
    {
        controller.start();
        page = std::make_unique<ColorPickerSettingsContent>(settings, controller, history,
                                                            switcher.conflictReader(), desktop);
    }
    // The shortcut's rows are rebuilt on the next turn of the event loop.
    static void rebuilt() { QCoreApplication::processEvents(); }
};

} // namespace

TEST_F(ColorPickerSettingsPageTest, TheExampleAndTheRecentColoursFollowTheHistory)
{
    open();
    // No colour yet: the sample colour, in the format chosen.
    EXPECT_EQ(page->formatRow()->subtitle(), QStringLiteral("#3A7BFF"));
    // The sample colour stays the same and only its wording changes: 3A, 7B and FF in hex are 58,
    // 123 and 255.
    settings.colorPickerFormat.set(ColorCopyFormat::Rgb);
    EXPECT_EQ(page->formatRow()->subtitle(), QStringLiteral("rgb(58, 123, 255)"));
    EXPECT_EQ(page->swatchCount(), 0);
    EXPECT_FALSE(page->clearButton()->isEnabled());

    for (int level = 1; level <= 7; ++level)
        history.add(PickedColor{level, level, level});
    EXPECT_EQ(page->formatRow()->subtitle(), QStringLiteral("rgb(7, 7, 7)"));
    // Seven colours were added but five swatches show; none of the seven is pinned.
    EXPECT_EQ(page->swatchCount(), 5);
    ASSERT_TRUE(page->clearButton()->isEnabled());

    page->clearButton()->click();
    EXPECT_TRUE(history.items().isEmpty());
    // The latest colour goes with the list, which is why the example falls back to the sample,
    // still in the RGB format set earlier.
    EXPECT_EQ(history.latest(), std::nullopt);
    EXPECT_EQ(page->swatchCount(), 0);
    EXPECT_FALSE(page->clearButton()->isEnabled());
    EXPECT_EQ(page->formatRow()->subtitle(), QStringLiteral("rgb(58, 123, 255)"));
}

TEST_F(ColorPickerSettingsPageTest, TheKeysRowShowsWithTheShortcutAndWarnsOfClashes)
{
    open();
    // Off: no Keys row, whatever keys are stored.
    settings.globalShortcutEnabled.set(true);
    // Both shortcuts now have the same keys, so the clash is already stored when the Keys row
    // first appears.
    settings.globalShortcut.set(settings.colorPickerShortcut());
    EXPECT_EQ(page->keysRow(), nullptr);

    settings.colorPickerShortcutEnabled.set(true);
    rebuilt();
    ASSERT_NE(page->keysRow(), nullptr);
    EXPECT_EQ(page->keysRow()->subtitle(),
              QStringLiteral("This is also the shortcut that opens the notch. Pick another one."));
    // Equal keys clash only while the other shortcut is on. The existing row drops its warning at
    // once, without a rebuild.
    settings.globalShortcutEnabled.set(false);
    EXPECT_EQ(page->keysRow()->subtitle(), QString());
    // Reset is off at the default keys, with their label; on for the same keys under another label.
    EXPECT_FALSE(page->resetButton()->isEnabled());
    // Only the label differs from the default here, so this shows that the label counts when the
    // page decides whether there is anything to reset.
    ShortcutSpec relabelled = SettingsManager::defaultColorPickerShortcut();
    relabelled.label = QStringLiteral("c");
    settings.colorPickerShortcut.set(relabelled);
    EXPECT_TRUE(page->resetButton()->isEnabled());
    page->resetButton()->click();
    EXPECT_EQ(settings.colorPickerShortcut(), SettingsManager::defaultColorPickerShortcut());

    // Keys the desktop refuses.
    refuse = true;
    const ShortcutSpec other{9, ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand,
                             QStringLiteral("V")};
    settings.colorPickerShortcut.set(other);
    EXPECT_EQ(page->keysRow()->subtitle(),
              QStringLiteral("Your desktop did not accept this combination. It may be used by another app."));
    settings.colorPickerShortcutEnabled.set(false);
    rebuilt();
    EXPECT_EQ(page->keysRow(), nullptr);
    // Turning the shortcut off also clears the failure, although refuse is still true.
    EXPECT_FALSE(controller.shortcutRegistrationFailed());
}

// In a Wayland session the Keys row says how the desktop holds the keys, as it answers; a clash still comes
// first.
TEST_F(ColorPickerSettingsPageTest, TheKeysRowSaysHowTheDesktopHoldsThem)
{
    test::FakeDesktopShortcut plasma(DesktopShortcut::Way::Plasma);
    open(&plasma);
    settings.colorPickerShortcutEnabled.set(true);
    rebuilt();
    ASSERT_NE(page->keysRow(), nullptr);
    EXPECT_EQ(page->keysRow()->subtitle(),
              QStringLiteral("Plasma did not take it: it works only while an X11 window has the keyboard"));
    // The answer reaches the row that is already there, so no rebuilt() is needed before reading
    // it.
    plasma.answer(DesktopShortcut::Status::Held);
    EXPECT_EQ(page->keysRow()->subtitle(),
              QStringLiteral("Plasma holds it as one of its global shortcuts, in every window"));
    // The desktop still holds the keys at this point, so the clash text is seen to replace a good
    // status and not just a failed one.
    settings.globalShortcutEnabled.set(true);
    settings.globalShortcut.set(settings.colorPickerShortcut());
    EXPECT_EQ(page->keysRow()->subtitle(),
              QStringLiteral("This is also the shortcut that opens the notch. Pick another one."));
    // plasma is a local and is destroyed before the fixture's destructor runs. The page and its
    // rows therefore have to go here, and the destructor's own reset then finds no page.
    page.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ColorPickerSettingsPageTest, TheFirstGroupSaysWhyPickingIsOffUntilTheDesktopOffersAPicker)
{
    // The least a sampler can be: it says it started and never answers. Having one set is what
    // this test needs, not a picked colour.
    struct AnySampler final : ScreenColorSampler {
        bool start(Answer) override { return true; }
        void cancel() override {}
    };
    open();
    auto* group = page->findChild<SettingsGroup*>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->footer(),
              QStringLiteral("Picking is off: this Wayland desktop offers no color picker portal."));
    // The controller takes ownership of the sampler. The group found earlier is read again below,
    // so its footer has to change in place.
    controller.setSampler(std::make_unique<AnySampler>());
    EXPECT_TRUE(group->footer().startsWith(QLatin1String("Click the eyedropper")));
}

// On sway and the other wlroots desktops the note names what the desktop's picker needs.
TEST(ColorPickerSettingsNote, NamesWhatAWlrootsDesktopNeeds)
{
    using Desktop = DesktopSession::Desktop;
    for (const Desktop session : {Desktop::Sway, Desktop::OtherWayland}) {
        // The first argument says whether picking is available. The text is streamed into the
        // check so that a failure prints the whole note.
        const QString off = ColorPickerSettingsContent::usageNote(false, session);
        EXPECT_TRUE(off.contains(QStringLiteral("xdg-desktop-portal-wlr")) &&
                    off.contains(QStringLiteral("slurp")) && off.contains(QStringLiteral("PipeWire")))
            << off.toStdString();
        const QString on = ColorPickerSettingsContent::usageNote(true, session);
        EXPECT_TRUE(on.startsWith(QStringLiteral("Click the eyedropper")) &&
                    on.contains(QStringLiteral("slurp")));
    }
    // Elsewhere the note never mentions slurp, and with picking off it is the same sentence the
    // page shows in the test before.
    for (const Desktop session : {Desktop::X11, Desktop::Gnome, Desktop::Plasma}) {
        EXPECT_FALSE(ColorPickerSettingsContent::usageNote(true, session).contains(QStringLiteral("slurp")));
        EXPECT_EQ(ColorPickerSettingsContent::usageNote(false, session),
                  QStringLiteral("Picking is off: this Wayland desktop offers no color picker portal."));
    }
}
