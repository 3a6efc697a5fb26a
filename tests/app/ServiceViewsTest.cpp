/*
 * Drives the settings and first-run widgets for browser automation access, launch at login and
 * language choice, and checks that what they show follows the model behind them. Each test builds
 * a model on controlled inputs, puts a widget on it, then changes the model or clicks the widget
 * and reads back text, colour, visibility or files. Browser listings and permission answers come
 * from lambdas, autostart files go to a temporary directory, and the restart row's fade runs on a
 * manual clock. Nothing here waits for real time, so each check holds right after the call before
 * it.
 */
#include "app/BrowserAutomationAccess.h"
#include "app/ui/AutomationAccessViews.h"
#include "common/AppLanguage.h"
#include "common/FrameTween.h"
#include "common/LaunchAtLogin.h"
#include "music/MusicSiteFilter.h"
#include "platform/AutostartEntry.h"
#include "platform/Clock.h"
#include "platform/JsonFile.h"
#include "settings/ui/LanguageSettingsGroup.h"
#include "settings/ui/LaunchAtLoginViews.h"
#include "settings/ui/ServiceRow.h"
#include "settings/ui/SettingsMotion.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSwitch.h"

#include "support/ScopedEnvironment.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <functional>

using namespace lumrik;

namespace {

using Status = AutomationPermission::Status;
using Content = AutomationAccessControl::Content;

class AccessViews : public ::testing::Test {
protected:
    // The expected texts are English, so the default locale is pinned here and not left to the
    // machine that runs the tests.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // This leaves the C locale as the default for later tests in the same program, not the one
    // that was set before SetUp.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The lambdas given to access read and write these fields through this. They are declared
    // before access so that they are built first and destroyed last; keep that order when adding a
    // field.
    int listings = 0;
    QList<BrowserAutomationAccess::RunningBrowser> running;
    QMap<QString, Status> statuses;
    std::function<void()> heldAnswer;
    ManualClock clock;
    MusicSiteFilter filter{clock, [](const QString&) { return std::optional<QString>(); }};
    BrowserAutomationAccess access{
        filter,
        [this](std::function<void(QList<BrowserAutomationAccess::RunningBrowser>)> completion) {
            // The completion is called before the lambda returns, so a test can check a widget
            // straight after refresh() without running the event loop.
            ++listings;
            completion(running);
        },
        [this](const QString& bundleID, bool askUser, AutomationPermission::Completion completion) {
            if (askUser) {
                // A question to the user stays open until the test calls heldAnswer, which makes
                // the state during a request observable. The completion is captured by copy
                // because the parameter is gone once the lambda returns.
                heldAnswer = [completion] { completion(Status::granted()); };
                // The stored status changes together with the held answer; otherwise a later
                // refresh would read the old status back and undo the grant.
                statuses[bundleID] = Status::granted();
                return;
            }
            // A browser with no entry in statuses reads as not running, so a test sets only the
            // ones it cares about.
            completion(statuses.value(bundleID, Status::notRunning()));
        }};
};

} // namespace

TEST_F(AccessViews, RowFollowsTheSummary)
{
    BrowserAutomationRow row(access);
    row.resize(520, 60);
    row.show();
    // Exactly one listing for construction, resize and show together: a second refresh on any of
    // these steps would fail here.
    EXPECT_EQ(listings, 1) << "refreshed when it comes on screen";
    EXPECT_EQ(row.row()->symbolName(), QStringLiteral("lock.shield"));
    EXPECT_EQ(row.row()->color(), QColor(142, 142, 147));
    EXPECT_EQ(row.row()->subtitle(), QStringLiteral("Open Chrome, Chromium or Brave to see their status"));
    EXPECT_EQ(row.control()->content(), Content::nothing);

    const QString chrome = QStringLiteral("com.google.chrome");
    running = {{chrome, QStringLiteral("Chrome")}};
    statuses[chrome] = Status::denied();
    access.refresh();
    EXPECT_EQ(row.row()->symbolName(), QStringLiteral("exclamationmark.lock.fill"));
    EXPECT_EQ(row.row()->color(), QColor(255, 59, 48));
    EXPECT_EQ(row.control()->content(), Content::openSettingsButton);

    statuses[chrome] = Status::notDetermined();
    access.refresh();
    EXPECT_EQ(row.control()->content(), Content::grantButton);
    // The click goes through access with askUser set, so it lands in the held branch and the
    // request is still open on the next line.
    QTest::mouseClick(row.control()->grantButton(), Qt::LeftButton);
    EXPECT_TRUE(access.isRequesting());
    EXPECT_FALSE(row.control()->isGrantEnabled()) << "no second press while a request runs";
    heldAnswer();
    EXPECT_TRUE(row.control()->isGrantEnabled());
    EXPECT_EQ(row.control()->content(), Content::allowed);
    EXPECT_EQ(row.row()->color(), QColor(52, 199, 89));

    // The stored status is still granted at this point, so the grey can only come from the empty
    // list of running browsers.
    running.clear();
    access.refresh();
    EXPECT_EQ(row.row()->color(), QColor(142, 142, 147)) << "quitting the only browser turns the row grey";
    EXPECT_FALSE(row.grab().isNull());
}

TEST_F(AccessViews, ControlOffersSettingsWithoutBrowserWhenAsked)
{
    // No browser is running, the case in which the row above shows no control at all; the true
    // passed here makes the control offer the settings button instead.
    AutomationAccessControl control(QStringLiteral("Allow"), true, QFont(), access);
    EXPECT_EQ(control.content(), Content::openSettingsButton);
}

namespace {

// The order of the members matters. The directory must exist before its path goes into
// XDG_CONFIG_HOME, and the entry comes after that, so its file lands under the temporary directory
// and not in the autostart folder of whoever runs the tests.
class StartupViews : public ::testing::Test {
protected:
    QTemporaryDir m_home;
    test::ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", m_home.path().toUtf8()};
    AutostartEntry entry{LaunchAtLogin::desktopId(), QStringLiteral("/usr/bin/lumrik")};
};

} // namespace

TEST_F(StartupViews, SettingsGroupSwitchesTheEntry)
{
    LaunchAtLogin model(entry, true);
    LaunchAtLoginSettingsGroup group(model);
    group.show();
    ASSERT_NE(group.toggle(), nullptr);
    EXPECT_FALSE(group.toggle()->isChecked());
    EXPECT_FALSE(group.showsApprovalRow());
    EXPECT_EQ(group.row()->subtitle(), LaunchAtLogin::subtitleNormal());

    group.toggle()->click();
    EXPECT_TRUE(QFile::exists(entry.userFilePath()));
    EXPECT_TRUE(group.toggle()->isChecked());

    // Refused: a file stands where the entry goes.
    group.toggle()->click();
    ASSERT_FALSE(QFile::exists(entry.userFilePath()));
    // rmdir removes only an empty directory, so this step relies on the second click having
    // deleted the entry. The plain file then written under the same name keeps the directory from
    // being made again, and the third click cannot store its entry.
    ASSERT_TRUE(QDir(m_home.path()).rmdir(QStringLiteral("autostart")));
    ASSERT_TRUE(writeFileAtomically(m_home.filePath(QStringLiteral("autostart")), "blocked"));
    group.toggle()->click();
    EXPECT_FALSE(group.toggle()->isChecked()) << "the switch snaps back";
    EXPECT_TRUE(group.showsApprovalRow());
    EXPECT_EQ(group.row()->subtitle(), *model.errorMessage());
}

TEST_F(StartupViews, UnavailableCopiesShowANote)
{
    // With false the group builds no switch at all, hence the null toggle, while the onboarding
    // control below keeps its switch and hides it.
    LaunchAtLogin model(entry, false);
    LaunchAtLoginSettingsGroup group(model);
    EXPECT_EQ(group.toggle(), nullptr);
    EXPECT_TRUE(group.showsUnavailableNote());
    EXPECT_FALSE(group.showsApprovalRow());

    LaunchAtLoginOnboardingToggle toggle(model);
    // isVisible() is false for any child of a window not yet shown, so without this call the next
    // check would pass whatever the control did.
    toggle.show();
    EXPECT_FALSE(toggle.toggle()->isVisible());

    LaunchAtLogin available(entry, true);
    LaunchAtLoginOnboardingToggle shown(available);
    shown.show();
    EXPECT_TRUE(shown.toggle()->isVisible());
    shown.toggle()->click();
    EXPECT_TRUE(available.isOn());
}

// The first-run window is dark whatever the desktop's colours: its launch-at-login control is the settings'
// switch, a grey track while off and a crimson one while on, after its label, never the desktop's light
// check box.
TEST_F(StartupViews, TheOnboardingSwitchIsDrawnForTheDarkWindow)
{
    LaunchAtLogin model(entry, true);
    LaunchAtLoginOnboardingToggle onboarding(model);
    onboarding.show();
    const QColor backdrop(24, 22, 28);
    // Read after show(), once the layout has placed the switch. The rectangle is in the parent's
    // coordinates and is used below as image coordinates, which holds while the switch is a direct
    // child of the onboarding widget.
    const QRect control = onboarding.toggle()->geometry();
    // How many of the control's pixels are close to a colour, drawn on the window's backdrop.
    const auto share = [&](const std::function<bool(QColor)>& near) {
        QImage image(onboarding.size(), QImage::Format_RGB32);
        image.fill(backdrop);
        // DrawChildren without DrawWindowBackground keeps the widget from painting its own
        // background over the backdrop filled in above.
        onboarding.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int count = 0;
        // Both loops include their end, since QRect's bottom() and right() are the last row and
        // column inside the rectangle.
        for (int y = control.top(); y <= control.bottom(); ++y) {
            for (int x = control.left(); x <= control.right(); ++x)
                count += near(image.pixelColor(x, y)) ? 1 : 0;
        }
        // The result is a fraction of the whole rectangle, corners included: in a switch of 40 by
        // 20 pixels, 320 matches of 800 give 0.4. The cast keeps the division from being done in
        // integers.
        return double(count) / (control.width() * control.height());
    };
    // The three tests leave the backdrop out: its red of 24 is below both red limits, and its
    // lightness is (28 + 22) / 2 = 25. Crimson and track cannot both match, as one needs red above
    // 150 and the other below 110.
    const auto crimson = [](QColor c) { return c.red() > 150 && c.green() < 80 && c.blue() < 90; };
    const auto track = [](QColor c) {
        return c.red() > 50 && c.red() < 110 && std::abs(c.red() - c.blue()) < 20;
    };
    const auto light = [](QColor c) { return c.lightness() > 200; };
    EXPECT_EQ(share(crimson), 0);
    EXPECT_GT(share(track), 0.3) << "off: a grey track";
    EXPECT_LT(share(light), 0.45) << "off: only the knob is light";
    onboarding.toggle()->click();
    ASSERT_TRUE(model.isOn());
    EXPECT_GT(share(crimson), 0.4) << "on: a crimson track";
    EXPECT_GT(control.left(), 40) << "after its label";
}

// A screen reader's Toggle on either control does what a click does: it writes the entry, and removes it.
TEST_F(StartupViews, AScreenReadersToggleSwitchesTheEntryAsAClickDoes)
{
    // Both controls share one model and one entry, so each pass of the loop has to end switched
    // off for the next to start unchecked.
    LaunchAtLogin model(entry, true);
    LaunchAtLoginSettingsGroup group(model);
    LaunchAtLoginOnboardingToggle onboarding(model);
    group.show();
    onboarding.show();
    for (QAbstractButton* control : {static_cast<QAbstractButton*>(group.toggle()),
                                     static_cast<QAbstractButton*>(onboarding.toggle())}) {
        SCOPED_TRACE(control->metaObject()->className());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
        ASSERT_TRUE(read && read->actionInterface());
        EXPECT_EQ(read->role(), QAccessible::CheckBox);
        EXPECT_FALSE(read->text(QAccessible::Name).isEmpty());
        ASSERT_TRUE(
            read->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        EXPECT_FALSE(read->state().checked);
        read->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(QFile::exists(entry.userFilePath()));
        EXPECT_TRUE(model.isOn());
        EXPECT_TRUE(read->state().checked);
        read->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_FALSE(QFile::exists(entry.userFilePath()));
        EXPECT_FALSE(read->state().checked);
    }
    // Disabled, a press does nothing, as a click would not.
    group.toggle()->setEnabled(false);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(group.toggle());
    // The action disappears from the list, but a client may still ask for it by name, so it is
    // also called directly.
    EXPECT_FALSE(read->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    read->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The loop left the entry removed, so a press that got through would show up as a new file.
    EXPECT_FALSE(QFile::exists(entry.userFilePath()));
}

TEST(LanguageViews, PickerAndRestartRow)
{
    test::TempDefaults defaults;
    AppLanguageSettings language(*defaults,
                                 {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")},
                                 QStringLiteral("en"), {QStringLiteral("en-US")});
    int relaunches = 0;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    LanguageSettingsGroup group(language, [&relaunches] { ++relaunches; });
    // Done before the group is shown and before any choice changes, so that the fades below move
    // only when the test advances the scheduler.
    SettingsMotion::provide(group, clock, scheduler);
    group.show();
    QComboBox* picker = group.picker();
    // The divider takes an index of its own: 0 is System Default, 1 the divider, 2 English, 3
    // Deutsch and 4 French. That is why choosing "de" below selects index 3.
    ASSERT_EQ(picker->count(), 5) << "System Default, a divider and three languages";
    EXPECT_EQ(picker->itemText(0), QStringLiteral("System Default"));
    EXPECT_EQ(picker->itemText(2), QStringLiteral("English"));
    EXPECT_EQ(picker->itemText(3), QStringLiteral("Deutsch"));
    EXPECT_FALSE(group.showsRestartRow());
    EXPECT_TRUE(group.restartRow()->isHidden());

    // The restart row comes in with a 0.2 s ease-out fade of its opacity.
    const auto opacity = [&] {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(group.restartRow()->graphicsEffect());
        // A row without an effect is painted at full strength, so it counts as 1.0.
        return effect ? effect->opacity() : 1.0;
    };
    language.setChoice(QStringLiteral("de"));
    EXPECT_EQ(picker->currentIndex(), 3);
    EXPECT_TRUE(group.showsRestartRow());
    EXPECT_FALSE(group.restartRow()->isHidden());
    EXPECT_EQ(group.restartRow()->title(), QStringLiteral("Restart Lumrik to use Deutsch."));
    // The row is already shown but still fully transparent, because no time has passed on the
    // manual clock.
    EXPECT_DOUBLE_EQ(opacity(), 0.0);
    scheduler.advance(0.1);
    EXPECT_GT(opacity(), 0.5) << "an ease-out is past half its way at half its time";
    EXPECT_LT(opacity(), 1.0);
    // The two steps add up to 0.2 s plus one frame, so the last tick falls past the end of the
    // fade even if rounding leaves the sum a little short.
    scheduler.advance(0.1 + FrameTween::kFrameInterval);
    EXPECT_DOUBLE_EQ(opacity(), 1.0);
    group.restartButton()->click();
    EXPECT_EQ(relaunches, 1);

    // It fades out when the running language is chosen again, then leaves no gap.
    language.setChoice(QStringLiteral("en"));
    // showsRestartRow() follows the choice at once, while the widget itself stays until the fade
    // has ended; the two differ during those 0.2 s.
    EXPECT_FALSE(group.showsRestartRow());
    EXPECT_FALSE(group.restartRow()->isHidden()) << "it fades out first";
    scheduler.advance(0.2 + FrameTween::kFrameInterval);
    EXPECT_TRUE(group.restartRow()->isHidden());
    EXPECT_FALSE(group.grab().isNull());
}
