// The switcher's section of the Extras page: its clash warnings, the rows it shows for each state and
// trigger, and the texts built from the shortcut.
#include "switcher/ui/AltTabSettingsSection.h"

#include "settings/SettingsManager.h"
#include "settings/ui/PermissionStateBadge.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"
#include "settings/ui/ShortcutKeysRow.h"
#include "settings/ui/ShortcutRecorder.h"
#include "switcher/AltTabSettings.h"
#include "switcher/AltTabShortcutConflict.h"

#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>

using namespace lumrik;

namespace {

// These are the modifier bits a ShortcutSpec holds. The recorder's handleKey takes Qt's own
// modifiers instead, so the two sets must not be mixed in one call.
constexpr quint32 kShift = ShortcutSpec::kShift;
constexpr quint32 kCtrl = ShortcutSpec::kControl;
constexpr quint32 kAlt = ShortcutSpec::kOption;
constexpr quint32 kSuper = ShortcutSpec::kCommand;
constexpr quint32 kTab = ShortcutSpec::kTabKey;
// Key codes as ShortcutSpec stores them, not Qt::Key values: recording Qt::Key_S further down is
// expected to store 1.
constexpr quint32 kKeyS = 1;
constexpr quint32 kKeyL = 37;

// The third field is the same for every spec built here, so two of them differ by key code and
// modifiers alone.
ShortcutSpec spec(quint32 key, quint32 modifiers)
{
    return ShortcutSpec{key, modifiers, QStringLiteral("K")};
}

// The order of the members matters. The manager, the settings and the view are built on what
// stands above them, and destruction runs the other way, so the view goes before anything it
// refers to.
struct Section {
    test::TempDefaults defaults;
    SettingsManager manager{*defaults};
    AltTabSettings settings{*defaults};
    // The view's callback reads this through the captured pointer at each call, so a test can
    // change the session after the view is built.
    bool x11 = true;
    struct DeferredDeletes {
        // Declared before the view, so this runs after the view is destroyed and while the
        // settings and the manager still exist. Widgets that were handed to deleteLater are
        // deleted here, and do not linger into the next test.
        ~DeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    } deferredDeletes;
    AltTabSettingsSection view{settings, manager, nullptr, {[this] { return x11; }}};

    // The titles of the rows shown, after the rows followed the last change.
    QStringList titles()
    {
        // Two steps, in this order: pending changes to the rows run first, then the rows they gave
        // up are deleted. Called outside a running event loop, processEvents leaves deferred
        // deletes pending, and without the second call a dropped row could still be found as a
        // child.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList shown;
        // Visibility is not looked at: a titled row that was merely hidden would still be listed.
        // The titles come in the order of the child objects, and the comparisons below depend on
        // that order.
        for (SettingsRow* row : view.group()->findChildren<SettingsRow*>())
            if (!row->title().isEmpty())
                shown << row->title();
        return shown;
    }
};

} // namespace

TEST(AltTabShortcutConflict, FirstClashWins)
{
    const ShortcutSpec superTab = AltTabSettings::commandShortcut();
    struct Case {
        const char* what;
        ShortcutSpec effective;
        AltTabShortcutConflict inputs;
        std::optional<QString> message;
    };
    AltTabShortcutConflict none;
    AltTabShortcutConflict notchBack = none;
    // The clash is with the step back, which is the shortcut plus Shift: Super+Tab gives
    // Super+Shift+Tab.
    notchBack.notch = {true, spec(kTab, kSuper | kShift)};
    AltTabShortcutConflict notchOff = notchBack;
    // The same keys as in notchBack, so only the enabled flag can make the difference.
    notchOff.notch.enabled = false;
    AltTabShortcutConflict twoOthers = none;
    // Both equal the shortcut under test, so the order of the checks alone decides which one the
    // message names. Quit-all is expected, although keep-awake is filled in first.
    twoOthers.keepAwake = {true, spec(kKeyS, kCtrl | kAlt)};
    twoOthers.quitAll = {true, spec(kKeyS, kCtrl | kAlt)};
    AltTabShortcutConflict shiftedPicker = none;
    shiftedPicker.colorPicker = {true, spec(kKeyS, kCtrl | kAlt | kShift)};
    AltTabShortcutConflict refused = none;
    // Used with two shortcuts. Alt+Tab must still get the message about switching windows, so the
    // desktop's known shortcuts come before the refusal; Ctrl+Alt+S matches none of them and gets
    // the general text.
    refused.registrationFailed = true;
    const std::vector<Case> cases{
        {"the notch takes Super+Shift+Tab, the step back", superTab, notchBack,
         QStringLiteral("This is also the shortcut that opens the notch. Pick another one.")},
        {"a disabled shortcut clashes with nothing", superTab, notchOff, std::nullopt},
        {"quit-all before keep-awake", spec(kKeyS, kCtrl | kAlt), twoOthers,
         QStringLiteral("This is also the Quit All & Sleep shortcut. Pick another one.")},
        {"another shortcut equal to the step back", spec(kKeyS, kCtrl | kAlt), shiftedPicker,
         QStringLiteral("This is also the Color Picker shortcut. Pick another one.")},
        {"the desktop's own Alt+Tab", AltTabSettings::defaultShortcut(), refused,
         QStringLiteral("Your desktop uses this for switching windows. Pick another one.")},
        {"the desktop's Super+L", spec(kKeyL, kSuper), none,
         QStringLiteral("Your desktop uses this for Lock Screen. Pick another one.")},
        {"a refused grab", spec(kKeyS, kCtrl | kAlt), refused,
         QStringLiteral("Your desktop did not accept this combination. It may be used by another app.")},
        {"Super+Tab is taken on purpose", superTab, none, std::nullopt},
    };
    // EXPECT rather than ASSERT, so one failing case does not hide the others, and its description
    // tells which it was.
    for (const Case& c : cases)
        EXPECT_EQ(c.inputs.message(c.effective), c.message) << c.what;
}

// One long walk over a single section: each step starts from the state the previous one left, so
// steps cannot be moved or removed on their own.
TEST(AltTabSettingsSection, RowsFollowTheSwitchAndTheTrigger)
{
    Section s;
    EXPECT_EQ(s.view.status(), AltTabSettingsSection::Status::Off);
    EXPECT_EQ(s.titles(), QStringList{QStringLiteral("Window switcher")}) << "off: the first row alone";
    EXPECT_EQ(s.view.group()->title(), QStringLiteral("Window switcher"));

    // Clicking the toggle takes the user's path, from the widget to the stored setting and back to
    // the rows, where calling the setter would test only the second half.
    s.view.switchRow()->toggle()->click();
    EXPECT_TRUE(s.settings.isEnabled());
    EXPECT_EQ(s.view.status(), AltTabSettingsSection::Status::On);
    EXPECT_TRUE(s.view.switchRow()->isOn());
    EXPECT_EQ(s.titles(), (QStringList{QStringLiteral("Window switcher"), QStringLiteral("Shortcut"),
                                       QStringLiteral("Accessibility"), QStringLiteral("Window previews")}));
    EXPECT_EQ(s.view.switchRow()->subtitle(),
              QStringLiteral("Every window in place of the desktop’s Super+Tab, previews included. Let go of "
                             "Super to switch"));
    EXPECT_EQ(s.view.shortcutRow()->subtitle(),
              QStringLiteral("In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back"));
    // The cast gives null for any other kind of control, and the ASSERT then stops the test before
    // the badge is used.
    auto* badge = qobject_cast<PermissionStateBadge*>(s.view.desktopRow()->control());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text(), QStringLiteral("Not needed"));

    // The notch's shortcut on the step back warns on the "Shortcut" row, and goes with it.
    s.manager.globalShortcut.set(spec(kTab, kSuper | kShift));
    // The texts are read straight after the change with no events processed, so a subtitle has to
    // be updated within the call that changes the setting.
    s.manager.globalShortcutEnabled.set(true);
    EXPECT_EQ(s.view.shortcutRow()->subtitle(),
              QStringLiteral("This is also the shortcut that opens the notch. Pick another one."));
    s.manager.globalShortcutEnabled.set(false);
    EXPECT_EQ(s.view.shortcutRow()->subtitle(),
              QStringLiteral("In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back"));

    // Custom: the Keys row with the recorder, Alt+Tab until another is recorded.
    s.settings.setTrigger(AltTabTrigger::Custom);
    EXPECT_EQ(s.titles(), (QStringList{QStringLiteral("Window switcher"), QStringLiteral("Shortcut"),
                                       QStringLiteral("Keys"), QStringLiteral("Accessibility"),
                                       QStringLiteral("Window previews")}));
    // The cast is unchecked and relies on keysRow() being of this type. The pointer is used until
    // Super+Tab is recorded, so the row must survive the changes of shortcut in between.
    auto* keys = static_cast<ShortcutKeysRow*>(s.view.keysRow());
    // The default for own keys is itself a desktop shortcut, so the row opens with a warning.
    EXPECT_EQ(keys->subtitle(),
              QStringLiteral("Your desktop uses this for switching windows. Pick another one."));
    EXPECT_FALSE(keys->resetButton()->isEnabled()) << "Alt+Tab is the default";
    keys->recorder()->start();
    keys->recorder()->handleKey(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(s.settings.customShortcut().keyCode, kKeyS);
    EXPECT_EQ(s.settings.customShortcut().modifiers, kCtrl | kAlt);
    EXPECT_EQ(s.settings.trigger(), AltTabTrigger::Custom);
    EXPECT_TRUE(keys->resetButton()->isEnabled());
    // With the clash gone the hint returns, built from the recorded keys: Ctrl+Alt is held, S is
    // pressed again.
    EXPECT_EQ(keys->subtitle(),
              QStringLiteral("Any key with Ctrl, Alt or Super. Hold Ctrl+Alt and press S again to "
                             "move on, with Shift to go back"));
    EXPECT_EQ(s.view.switchRow()->subtitle(),
              QStringLiteral("Press Ctrl+Alt+S to see every window, then let go of Ctrl+Alt to switch"));
    EXPECT_TRUE(s.view.group()->footer().startsWith(QStringLiteral("Lumrik takes Ctrl+Alt+S only while")));

    // A clash found later shows at once; the warning stores nothing and blocks nothing.
    s.manager.keepAwakeShortcut.set(spec(kKeyS, kCtrl | kAlt | kShift));
    s.manager.keepAwakeShortcutEnabled.set(true);
    EXPECT_EQ(keys->subtitle(), QStringLiteral("This is also the Keep Awake shortcut. Pick another one."));

    keys->resetButton()->click();
    EXPECT_EQ(s.settings.customShortcut(), AltTabSettings::defaultShortcut());

    // Super+Tab recorded chooses the fixed trigger, and the Keys row goes.
    keys->recorder()->start();
    keys->recorder()->handleKey(Qt::Key_Tab, Qt::MetaModifier);
    EXPECT_EQ(s.settings.trigger(), AltTabTrigger::Command);
    // titles() also carries out pending deletes, so the keys pointer must not be used from here
    // on.
    EXPECT_FALSE(s.titles().contains(QStringLiteral("Keys")));

    s.view.switchRow()->toggle()->click();
    EXPECT_FALSE(s.settings.isEnabled());
    EXPECT_EQ(s.titles(), QStringList{QStringLiteral("Window switcher")});
}

TEST(AltTabSettingsSection, WithoutX11ItWaitsAndCanBeTurnedOff)
{
    Section s;
    s.x11 = false;
    s.view.switchRow()->toggle()->click();
    EXPECT_TRUE(s.settings.isEnabled()) << "the wish is kept for an X11 session";
    EXPECT_EQ(s.view.status(), AltTabSettingsSection::Status::Waiting);
    // The switch shows whether the switcher works, not what is stored, so here it is off while
    // isEnabled() is true.
    EXPECT_FALSE(s.view.switchRow()->isOn());
    EXPECT_EQ(s.view.switchRow()->subtitle(),
              QStringLiteral("Waiting for an X11 session. On Wayland the switcher cannot take its keys"));
    EXPECT_EQ(s.titles(), (QStringList{QStringLiteral("Window switcher"), QStringLiteral("Shortcut"),
                                       QStringLiteral("Needs an X11 session")}));
    // The click has to be judged by the stored setting. Going by the switch, which shows off, it
    // would turn the switcher on again.
    s.view.switchRow()->toggle()->click();
    EXPECT_FALSE(s.settings.isEnabled()) << "a click while waiting turns it off";

    s.x11 = true;
    // Changing the flag notifies nobody; this call tells the section that the session may have
    // changed.
    s.view.refreshPermissions();
    s.view.switchRow()->toggle()->click();
    EXPECT_EQ(s.view.status(), AltTabSettingsSection::Status::On);
}

// The section goes with its rows, the recorder of the user's own keys among them, which reads nothing of the
// section as it goes (the program quitting with the Extras page open).
TEST(AltTabSettingsSection, GoesWithItsKeysRecorderReadingNothingOfIt)
{
    test::TempDefaults defaults;
    SettingsManager manager{*defaults};
    AltTabSettings settings{*defaults};
    // Both are set before the section is built, so that it has a Keys row without any click.
    settings.setEnabled(true);
    settings.setTrigger(AltTabTrigger::Custom);
    auto* view = new AltTabSettingsSection(settings, manager, nullptr,
                                           {[] { return true; }, DesktopSession::Desktop::X11});
    QCoreApplication::processEvents();
    // Without the recorder's row the delete below would prove nothing.
    ASSERT_NE(view->keysRow(), nullptr);
    // No expectation follows: the test passes if the destruction itself does not crash. The
    // settings and the manager are still alive here.
    delete view;
}

// The desktop row says what the switcher can do in the session, not "Not needed on X11" in a Wayland one.
TEST(AltTabSettingsSection, TheDesktopRowSaysWhatWorksInTheSession)
{
    using Desktop = DesktopSession::Desktop;
    for (const bool custom : {false, true}) {
        EXPECT_TRUE(AltTabSettingsSection::sessionText(Desktop::X11, custom)
                        .startsWith(QStringLiteral("Not needed on X11")));
        const QString gnome = AltTabSettingsSection::sessionText(Desktop::Gnome, custom);
        EXPECT_TRUE(gnome.contains(QStringLiteral("only the windows of X11 programs")));
        // Only the fixed trigger collides with GNOME's own Super+Tab, so the sentence must appear
        // for false and be absent for true.
        EXPECT_EQ(gnome.contains(QStringLiteral("own switcher holds Super+Tab")), !custom)
            << gnome.toStdString();
        for (const Desktop other : {Desktop::Plasma, Desktop::Sway, Desktop::OtherWayland}) {
            const QString text = AltTabSettingsSection::sessionText(other, custom);
            EXPECT_TRUE(text.contains(QStringLiteral("only while an X11 window has the keyboard")) &&
                        text.contains(QStringLiteral("only the windows of X11 programs")))
                << text.toStdString();
        }
    }
    // A Wayland session's section shows its own words.
    test::TempDefaults defaults;
    SettingsManager manager{*defaults};
    AltTabSettings settings{*defaults};
    settings.setEnabled(true);
    AltTabSettingsSection view{settings, manager, nullptr, {[] { return true; }, Desktop::Gnome}};
    QCoreApplication::processEvents();
    ASSERT_NE(view.desktopRow(), nullptr);
    // The trigger was left at its default, which is why the expected text is the one for custom =
    // false.
    EXPECT_EQ(view.desktopRow()->subtitle(), AltTabSettingsSection::sessionText(Desktop::Gnome, false));
    // The rows around it agree: on GNOME none promises Super+Tab, which GNOME's own switcher keeps.
    const QStringList around{view.statusText(), view.footerText(), view.shortcutRow()->subtitle()};
    for (const QString& text : around) {
        // Case is ignored because the phrase can open a sentence, as in "In place of the desktop’s
        // own Super+Tab", or stand inside one.
        EXPECT_FALSE(text.contains(QStringLiteral("in place of"), Qt::CaseInsensitive) ||
                     text.contains(QStringLiteral("Lumrik takes Super+Tab")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("GNOME"))) << text.toStdString();
    }
    // Elsewhere, and with keys of one's own, as before.
    AltTabSettingsSection onPlasma{settings, manager, nullptr, {[] { return true; }, Desktop::Plasma}};
    EXPECT_TRUE(
        onPlasma.statusText().startsWith(QStringLiteral("Every window in place of the desktop’s Super+Tab")));
    // Both views share these settings. The GNOME one is read next, and its text must change at
    // once, without events being processed.
    settings.setTrigger(AltTabTrigger::Custom);
    EXPECT_TRUE(view.statusText().startsWith(QStringLiteral("Press "))) << view.statusText().toStdString();
}
