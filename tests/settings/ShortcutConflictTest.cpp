/*
 * Checks which key combinations the desktop keeps for itself and which message a user gets when a
 * chosen shortcut is already taken. The conflict check receives the feature that asks, its keys
 * and a snapshot of the other shortcuts, and returns one message or nullopt. The tests cover the
 * order in which its rules apply, as well as the cases that must stay free. Key codes and
 * modifiers decide a match; the label is for display and is ignored.
 */
#include "settings/ShortcutConflict.h"
#include "common/ReservedShortcuts.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {
constexpr quint32 kAlt = ShortcutSpec::kOption;
constexpr quint32 kCtrl = ShortcutSpec::kControl;
constexpr quint32 kSuper = ShortcutSpec::kCommand;
constexpr quint32 kShift = ShortcutSpec::kShift;

// The label can be varied on its own, which lets a test show that two shortcuts with the same keys
// clash whatever they are called.
ShortcutSpec keys(quint32 keyCode, quint32 modifiers, const char* label = "X")
{
    return {keyCode, modifiers, QString::fromLatin1(label)};
}
} // namespace

TEST(ReservedShortcuts, ExactMatchesOnly)
{
    // Modifiers are compared as a whole mask, not as a subset. Key 37 is reserved with Super and
    // with Ctrl+Alt, yet all three together are free, and adding Shift to a reserved combination
    // frees it as well.
    const struct {
        quint32 keyCode;
        quint32 modifiers;
        std::optional<QString> name;
    } cases[] = {
        {48, kAlt, QStringLiteral("switching windows")},
        {48, kAlt | kShift, std::nullopt},
        {37, kSuper, QStringLiteral("Lock Screen")},
        {37, kCtrl | kAlt, QStringLiteral("Lock Screen")},
        {37, kCtrl | kAlt | kSuper, std::nullopt},
        {117, kCtrl | kAlt, QStringLiteral("Log Out")},
        {105, 0, QStringLiteral("taking screenshots")},
        {105, kShift, std::nullopt},
        {118, kAlt, QStringLiteral("closing windows")},
        {120, kAlt, QStringLiteral("running a command")},
        {17, kCtrl | kAlt, QStringLiteral("opening a terminal")},
        {12, kCtrl | kAlt | kSuper, std::nullopt},
        {99, kAlt, std::nullopt},
    };
    // Prints the code and the modifiers, because the rows have no names to tell a failure by.
    for (const auto& c : cases)
        EXPECT_EQ(reservedShortcutName(c.keyCode, c.modifiers), c.name) << c.keyCode << " " << c.modifiers;
    // Print Screen is a key of the stored shortcuts.
    EXPECT_EQ(ShortcutSpec::keyCodeForQtKey(Qt::Key_Print), 105u);
    // Both directions are checked, since a shortcut is stored by its key code but pressed as a Qt
    // key.
    EXPECT_EQ(ShortcutSpec::qtKeyForKeyCode(105), Qt::Key_Print);
    EXPECT_EQ(ShortcutSpec::keyLabel(105), QStringLiteral("Print"));
}

// One set of inputs is changed step by step, so the order of the blocks matters: a shortcut left
// on by an earlier step would still be there for later ones.
TEST(ShortcutConflict, FirstRuleThatAppliesWins)
{
    const ShortcutSpec lockKeys = keys(37, kCtrl | kAlt);
    ShortcutConflictInputs inputs;
    // Switched on with other keys, to show that an enabled shortcut alone is no conflict.
    inputs.switcher = {true, keys(48, kAlt)};
    // Nothing else takes it: the desktop's own.
    EXPECT_EQ(shortcutConflict(ShortcutOwner::QuitAll, lockKeys, inputs),
              QStringLiteral("Your desktop uses this for Lock Screen. Pick another one."));
    // The notch shortcut outranks the desktop's.
    inputs.notch = {true, keys(37, kCtrl | kAlt, "other label")};
    // The notch and the desktop now both claim these keys, and the answer names only the notch.
    EXPECT_EQ(shortcutConflict(ShortcutOwner::QuitAll, lockKeys, inputs),
              QStringLiteral("This is also the shortcut that opens the notch. Pick another one."));
    inputs.notch.enabled = false;

    // Each feature checks the other one, only while it is on.
    const ShortcutSpec q = keys(12, kCtrl | kAlt | kSuper);
    // Both features hold the same keys, but only Quit All is on. Quit All therefore sees no
    // conflict, as its own entry is skipped and Keep Awake is off, while Keep Awake is told about
    // Quit All.
    inputs.keepAwake = {false, q};
    inputs.quitAll = {true, q};
    EXPECT_EQ(shortcutConflict(ShortcutOwner::QuitAll, q, inputs), std::nullopt);
    EXPECT_EQ(shortcutConflict(ShortcutOwner::KeepAwake, q, inputs),
              QStringLiteral("This is also the Quit All & Sleep shortcut. Pick another one."));
    // With both on, the conflict is reported from the other side too.
    inputs.keepAwake.enabled = true;
    EXPECT_EQ(shortcutConflict(ShortcutOwner::QuitAll, q, inputs),
              QStringLiteral("This is also the Keep Awake shortcut. Pick another one."));
    inputs.keepAwake.enabled = false;
    inputs.quitAll.enabled = false;
    // Keep Awake and Quit All are off by now, so the Color Picker is the only one left that can
    // claim the keys.
    inputs.colorPicker = {true, q};
    EXPECT_EQ(shortcutConflict(ShortcutOwner::KeepAwake, q, inputs),
              QStringLiteral("This is also the Color Picker shortcut. Pick another one."));
    inputs.colorPicker.enabled = false;

    // The switcher's shortcut and its backward step with shift.
    const QString switcher = QStringLiteral("This is also the window switcher shortcut. Pick another one.");
    inputs.switcher = {true, keys(48, kSuper)};
    EXPECT_EQ(shortcutConflict(ShortcutOwner::KeepAwake, keys(48, kSuper), inputs), switcher);
    // Shift added to the switcher's keys steps backward, so that combination counts as taken
    // although it isn't stored anywhere.
    EXPECT_EQ(shortcutConflict(ShortcutOwner::KeepAwake, keys(48, kSuper | kShift), inputs), switcher);
    inputs.switcher.enabled = false;
    // Turning the switcher off frees the backward step along with the shortcut itself.
    EXPECT_EQ(shortcutConflict(ShortcutOwner::KeepAwake, keys(48, kSuper | kShift), inputs), std::nullopt);

    // No enabled shortcut or desktop rule matches these keys any more, so the refusal is the only
    // thing left to report.
    inputs.registrationFailed = true;
    EXPECT_EQ(shortcutConflict(ShortcutOwner::KeepAwake, q, inputs),
              QStringLiteral("Your desktop did not accept this combination. It may be used by another app."));
}

// Unlike the step-by-step test above, each row here starts from fresh inputs, so rows can be added
// or moved without affecting one another.
TEST(ShortcutConflict, TheColorPickersKeysAgainstEveryOtherShortcut)
{
    const ShortcutSpec c = keys(8, kCtrl | kAlt | kSuper, "C");
    const ShortcutSpec tab = keys(48, kSuper);
    const auto on = [](const ShortcutSpec& spec) { return ShortcutConflictInputs::Other{true, spec}; };
    const auto off = [](const ShortcutSpec& spec) { return ShortcutConflictInputs::Other{false, spec}; };
    const QString notch = QStringLiteral("This is also the shortcut that opens the notch. Pick another one.");
    const QString keepAwake = QStringLiteral("This is also the Keep Awake shortcut. Pick another one.");
    const QString quitAll = QStringLiteral("This is also the Quit All & Sleep shortcut. Pick another one.");
    const QString switcher = QStringLiteral("This is also the window switcher shortcut. Pick another one.");
    const QString refused =
        QStringLiteral("Your desktop did not accept this combination. It may be used by another app.");
    struct Case {
        const char* name;
        ShortcutSpec keys;
        ShortcutConflictInputs inputs;
        // Nullopt means that the keys are free and no message is shown.
        std::optional<QString> message;
    };
    // Starts from default inputs and applies one change, so a row spells out only what differs
    // from having no other shortcut set.
    const auto with = [](auto change) {
        ShortcutConflictInputs inputs;
        change(inputs);
        return inputs;
    };
    // The rows pair a clash with its near miss: the same keys with the owner switched off, or Ctrl
    // in place of Shift on the switcher's keys. The two rows with competing causes fix the order:
    // the notch comes before Keep Awake, and a known clash before a refusal.
    const Case cases[] = {
        {"nothing else", c, {}, std::nullopt},
        {"its own keys are no clash", c, with([&](auto& i) { i.colorPicker = on(c); }), std::nullopt},
        {"the notch's, labels aside", c, with([&](auto& i) { i.notch = on(keys(8, c.modifiers, "other")); }),
         notch},
        {"the notch's while it is off", c, with([&](auto& i) { i.notch = off(c); }), std::nullopt},
        {"keep awake's", c, with([&](auto& i) { i.keepAwake = on(c); }), keepAwake},
        {"keep awake's while it is off", c, with([&](auto& i) { i.keepAwake = off(c); }), std::nullopt},
        {"quit all's", c, with([&](auto& i) { i.quitAll = on(c); }), quitAll},
        {"the notch's before keep awake's", c, with([&](auto& i) {
             // Both are on with identical keys, so only the order of the rules decides which
             // message appears.
             i.notch = on(c);
             i.keepAwake = on(c);
         }),
         notch},
        {"the switcher's", tab, with([&](auto& i) { i.switcher = on(tab); }), switcher},
        {"the switcher's backward step", keys(48, kSuper | kShift),
         with([&](auto& i) { i.switcher = on(tab); }), switcher},
        {"control is no backward step", keys(48, kSuper | kCtrl),
         with([&](auto& i) { i.switcher = on(tab); }), std::nullopt},
        {"the desktop's own",
         keys(37, kCtrl | kAlt),
         {},
         QStringLiteral("Your desktop uses this for Lock Screen. Pick another one.")},
        {"a refusal", c, with([](auto& i) { i.registrationFailed = true; }), refused},
        {"a clash wins over a refusal", c, with([&](auto& i) {
             i.quitAll = on(c);
             // The refusal text can only guess at another app, so the message that names the
             // actual owner has to win.
             i.registrationFailed = true;
         }),
         quitAll},
    };
    // The asking feature is the Color Picker throughout, which is why a row giving it its own keys
    // must come back free.
    for (const Case& k : cases)
        EXPECT_EQ(shortcutConflict(ShortcutOwner::ColorPicker, k.keys, k.inputs), k.message) << k.name;
}
