/*
 * Drives a shortcut recorder widget through clicks and key presses and checks the ShortcutSpec
 * values it reads and writes. The fixture owns the current spec and lends it to the widget through
 * two callbacks, so a test finds a recorded combination in the fixture. A session begins with a
 * click or start(); a refused key leaves it open, while an accepted key, Escape or hiding ends it.
 * Whether a recorder is recording is shared by the whole program, so a session left open would
 * disturb later checks.
 */
#include "settings/ui/ShortcutRecorder.h"
#include "common/ShortcutSpec.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

using namespace lumrik;

namespace {

// Shift is left out, so with this mask Shift+A counts as having no required modifier.
constexpr quint32 kPrimary = ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand;

// The callbacks capture this, so a Recorder has to stay in place once make() has run. view is
// declared last and so destroyed first, while spec still exists.
struct Recorder {
    ShortcutSpec spec{45, ShortcutSpec::kOption | ShortcutSpec::kCommand, QStringLiteral("N")};
    std::optional<ShortcutSpec> defaultSpec;
    std::unique_ptr<ShortcutRecorder> view;

    // Calling it again replaces the widget; a test that wants a default sets defaultSpec
    // beforehand, as it is passed here.
    void make(quint32 required = kPrimary)
    {
        view = std::make_unique<ShortcutRecorder>([this] { return spec; },
                                                  [this](const ShortcutSpec& s) { spec = s; }, defaultSpec,
                                                  required, QStringLiteral("Type shortcut…"));
    }
};

} // namespace

TEST(ShortcutSpec, GlyphsCaptionsAndQtKeys)
{
    // The mask starts with kControl, yet Meta leads: the names come out as Meta (kCommand), Ctrl
    // (kControl), Alt (kOption), then Shift.
    EXPECT_EQ((ShortcutSpec{45, kPrimary, QStringLiteral("N")}.displayString()),
              QStringLiteral("Meta+Ctrl+Alt+N"));
    EXPECT_EQ((ShortcutSpec{0, ShortcutSpec::kModifierMask, QStringLiteral("A")}.displayString()),
              QStringLiteral("Meta+Ctrl+Alt+Shift+A"));
    EXPECT_EQ(ShortcutSpec::keyLabel(49, QStringLiteral(" ")), QStringLiteral("Space"));
    EXPECT_EQ(ShortcutSpec::keyLabel(0, QStringLiteral("a")), QStringLiteral("A"));
    EXPECT_EQ(ShortcutSpec::keyLabel(0, QStringLiteral("\x01")), QString());
    EXPECT_EQ(ShortcutSpec::keyLabel(0), QString());
    EXPECT_EQ(ShortcutSpec::qtModifiers(ShortcutSpec::kOption | ShortcutSpec::kCommand),
              Qt::AltModifier | Qt::MetaModifier);
    EXPECT_EQ(ShortcutSpec::fromQtModifiers(Qt::ControlModifier | Qt::KeypadModifier),
              ShortcutSpec::kControl);
    EXPECT_EQ(ShortcutSpec::qtKeyForKeyCode(45), Qt::Key_N);
    EXPECT_EQ(ShortcutSpec::keyCodeForQtKey(Qt::Key_Exclam), 18u) << "a shifted symbol keeps its key's code";
    EXPECT_FALSE(ShortcutSpec::fromKey(Qt::Key_A, Qt::NoModifier));
    EXPECT_EQ(ShortcutSpec::fromKey(Qt::Key_F5, Qt::AltModifier),
              (ShortcutSpec{96, ShortcutSpec::kOption, QStringLiteral("F5")}));
}

TEST(ShortcutRecorder, RefusalHintNamesTheRequiredModifiers)
{
    // The hint puts Alt before Ctrl, unlike displayString(), and joins the last name with "or".
    EXPECT_EQ(ShortcutRecorder::refusalHint(kPrimary), QStringLiteral("Hold Meta, Alt or Ctrl"));
    EXPECT_EQ(ShortcutRecorder::refusalHint(ShortcutSpec::kModifierMask),
              QStringLiteral("Hold Meta, Alt, Ctrl or Shift"));
    EXPECT_EQ(ShortcutRecorder::refusalHint(ShortcutSpec::kCommand), QStringLiteral("Hold Meta"));
}

TEST(ShortcutRecorder, RecordsAcceptedCombinationsAndRefusesOthers)
{
    Recorder r;
    r.make();
    int recordingChanges = 0;
    Observer recording([] { ShortcutRecorder::trackAnyRecording(); }, [&] { ++recordingChanges; });
    EXPECT_EQ(r.view->text(), QStringLiteral("Meta+Alt+N"));
    r.view->click();
    EXPECT_TRUE(r.view->isRecording());
    EXPECT_TRUE(ShortcutRecorder::isAnyRecording());
    EXPECT_EQ(r.view->text(), QStringLiteral("Type shortcut…"));

    QTest::keyClick(r.view.get(), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_TRUE(r.view->isRecording());
    EXPECT_TRUE(r.view->rejectedNoModifier());
    EXPECT_EQ(r.view->text(), QStringLiteral("Hold Meta, Alt or Ctrl"));

    QTest::keyClick(r.view.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_FALSE(r.view->isRecording());
    EXPECT_EQ(r.spec, (ShortcutSpec{0, ShortcutSpec::kOption, QStringLiteral("A")}));
    EXPECT_EQ(r.view->text(), QStringLiteral("Alt+A"));
    EXPECT_FALSE(ShortcutRecorder::isAnyRecording());
    // One change for the start and one for the end; the refused Shift+A in between adds none.
    EXPECT_EQ(recordingChanges, 2);

    r.view->start();
    r.view->handleKey(Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(r.spec.label, QStringLiteral("Space"));
}

TEST(ShortcutRecorder, EscapeDeleteAndHidingStopRecording)
{
    Recorder r;
    r.make();
    const ShortcutSpec before = r.spec;
    r.view->start();
    // Ctrl satisfies kPrimary, yet Escape cancels instead of being recorded.
    r.view->handleKey(Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_FALSE(r.view->isRecording());
    EXPECT_EQ(r.spec, before);

    r.view->start();
    r.view->handleKey(Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_TRUE(r.view->rejectedNoModifier()) << "no default to restore";
    r.view->stop();

    r.defaultSpec = ShortcutSpec{12, kPrimary, QStringLiteral("Q")};
    r.make();
    r.spec = before;
    r.view->start();
    r.view->handleKey(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(r.spec, *r.defaultSpec);

    // Qt sends no hide event to a widget that was never visible, so it has to be shown first.
    r.view->show();
    r.view->start();
    r.view->hide();
    EXPECT_FALSE(r.view->isRecording());
    EXPECT_FALSE(ShortcutRecorder::isAnyRecording());
}
