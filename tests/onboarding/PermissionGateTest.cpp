/*
 * Checks how a permission-gated switch behaves, from the rules up to the widgets. A table pins
 * PermissionGate, the value that turns a wish and a permission state into switch position,
 * subtitle and prompt form. Owner then feeds observed values to a real PermissionGatedSwitch and
 * records its callbacks, so the tests follow a click to the wish, on to the gate and back to the
 * row and its card. The last tests cover the card's measurements and a settings prompt whose "not
 * now" answer is stored in defaults. The widget tests change a value or click, let events run,
 * then look.
 */
#include "common/PermissionGate.h"
#include "common/FrameTween.h"
#include "common/ui/PermissionPrePrompt.h"
#include "platform/Clock.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "settings/ui/PermissionGatedSwitch.h"
#include "settings/ui/SettingsMotion.h"
#include "settings/ui/SettingsPermissionPrePrompt.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using State = PermissionState;
using Form = PermissionGate::PromptForm;

TEST(PermissionGateTest, SwitchSubtitleAndPromptTable)
{
    // A wish without access waits with the switch off, while an unknown state counts as on, so no
    // warning shows before the state is known. The form depends on desktopAsks only for notAsked:
    // true gives ask, false gives settings. A denied state gives settings even where desktopAsks
    // is true.
    const struct {
        bool wanted;
        State state;
        bool desktopAsks;
        bool pendingOrAsking;
        bool on;
        bool waiting;
        Form form;
    } cases[] = {
        {false, State::granted, true, false, false, false, Form::none},
        {false, State::denied, false, true, false, false, Form::none},
        {true, State::granted, false, false, true, false, Form::none},
        {true, State::unknown, true, false, true, false, Form::none},
        {true, State::notAsked, true, false, false, true, Form::ask},
        {true, State::notAsked, false, false, false, true, Form::settings},
        {true, State::denied, true, false, false, true, Form::settings},
        {true, State::notAsked, true, true, false, true, Form::none},
        {true, State::denied, false, true, false, true, Form::none},
    };
    for (const auto& c : cases) {
        const PermissionGate gate{c.wanted, c.state, c.desktopAsks, false};
        EXPECT_EQ(gate.switchOn(), c.on);
        EXPECT_EQ(gate.showsWaitingSubtitle(), c.waiting);
        EXPECT_EQ(gate.prompt(c.pendingOrAsking), c.form);
        // The same flag now goes in as the gate's fourth field instead of the argument to
        // prompt(). Either route must hold the prompt back: a wanted, denied row with the flag set
        // gives Form::none both times.
        const PermissionGate pending{c.wanted, c.state, c.desktopAsks, c.pendingOrAsking};
        EXPECT_EQ(pending.prompt(false), c.form);
    }
    // After an ask: a grant or a refusal ends it, a refusal takes the wish back; no change keeps asking.
    const PermissionGate wanted{true, State::granted, true, false};
    EXPECT_TRUE(wanted.react(State::granted, true).stopsAsking);
    EXPECT_FALSE(wanted.react(State::granted, true).dropsWish);
    EXPECT_TRUE(PermissionGate({true, State::denied, true, false}).react(State::denied, true).dropsWish);
    // This gate was built with granted, yet the result follows the state passed to react(), not
    // the one it holds.
    EXPECT_FALSE(wanted.react(State::notAsked, true).stopsAsking);
    // The second argument says whether an ask is running. Without one, a denial leaves the wish
    // alone, which is what lets a permission revoked elsewhere keep the user's choice.
    EXPECT_FALSE(PermissionGate({true, State::denied, true, false}).react(State::denied, false).dropsWish);
}

// An owner of a gated switch: the wish and the state, observed.
struct Owner {
    // Must stay the first member: members are initialised in declaration order, and both Observed
    // fields below take the registrar in their initialisers.
    ObservationRegistrar registrar;
    Observed<bool> wanted{registrar, false};
    Observed<State> state{registrar, State::notAsked};
    bool desktopAsks = true;
    // Filled by the setWanted callback alone. A test that calls wanted.set() itself leaves no
    // entry, so the list shows just what the view asked for.
    QList<bool> wishes;
    int asked = 0;
    int openedSettings = 0;

    // The callbacks capture this, so the Owner has to stay in place and outlive the view. The
    // tests declare it first, which makes it the last to be destroyed.
    PermissionGatedSwitch::Content content()
    {
        PermissionGatedSwitch::Content c;
        c.icon = QStringLiteral("calendar");
        c.color = Qt::red;
        c.title = QStringLiteral("Calendar");
        c.subtitle = QStringLiteral("normal");
        c.waitingSubtitle = [] { return QStringLiteral("waiting"); };
        // Reads the values afresh on each call. The fourth field is fixed at false, so when the
        // card hides during an ask, that comes from the view's own asking state and not from the
        // owner.
        c.gate = [this] { return PermissionGate{wanted(), state(), desktopAsks, false}; };
        c.setWanted = [this](bool on) {
            wishes.append(on);
            wanted.set(on);
        };
        c.prompt = {QStringLiteral("calendar"),
                    Qt::red,
                    QStringLiteral("ask title"),
                    QStringLiteral("ask message"),
                    QStringLiteral("settings title"),
                    QStringLiteral("settings message"),
                    QStringLiteral("Nothing leaves this computer."),
                    QStringLiteral("Continue"),
                    QStringLiteral("Open Settings")};
        c.ask = [this] { ++asked; };
        c.openSettings = [this] { ++openedSettings; };
        return c;
    }
};

// Lets queued updates reach the widgets; the second pass picks up work left over from the first.
// Neither pass can be relied on to carry out deleteLater(), so tests that wait for a deletion send
// those events themselves.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST(PermissionGatedSwitchTest, AskGrantRefusalAndNotNow)
{
    Owner owner;
    PermissionGatedSwitch view(owner.content());
    view.resize(500, 300);
    view.show();
    EXPECT_FALSE(view.row()->isOn());
    EXPECT_EQ(view.row()->subtitle(), QStringLiteral("normal"));
    EXPECT_EQ(view.prePrompt(), nullptr);

    // Switched on without access: stays off, says why, and offers the ask form.
    view.row()->toggle()->click();
    settle();
    EXPECT_EQ(owner.wishes, QList<bool>{true});
    EXPECT_FALSE(view.row()->isOn());
    EXPECT_EQ(view.row()->subtitle(), QStringLiteral("waiting"));
    // An assertion that stops the test, because the lines below dereference the card.
    ASSERT_TRUE(view.prePrompt());
    EXPECT_EQ(view.promptForm(), Form::ask);
    EXPECT_EQ(view.prePrompt()->content().title, QStringLiteral("ask title"));
    EXPECT_EQ(view.continueButton()->text(), QStringLiteral("Continue"));

    // Continue asks and hides the card; a grant turns the switch on by itself.
    view.continueButton()->click();
    settle();
    EXPECT_EQ(owner.asked, 1);
    EXPECT_TRUE(view.isAsking());
    EXPECT_EQ(view.prePrompt(), nullptr);
    EXPECT_EQ(view.row()->subtitle(), QStringLiteral("waiting"));
    owner.state.set(State::granted);
    settle();
    EXPECT_FALSE(view.isAsking());
    EXPECT_TRUE(view.row()->isOn());
    EXPECT_EQ(view.row()->subtitle(), QStringLiteral("normal"));

    // Revoked elsewhere: the wish stays, the settings form opens; "Open Settings" runs its action only.
    owner.state.set(State::denied);
    settle();
    // No ask is running by now, so the denial adds no false to the list. The refusal in the next
    // test, which arrives during an ask, does.
    EXPECT_EQ(owner.wishes, QList<bool>{true});
    EXPECT_EQ(view.promptForm(), Form::settings);
    EXPECT_EQ(view.continueButton()->text(), QStringLiteral("Open Settings"));
    view.continueButton()->click();
    settle();
    EXPECT_EQ(owner.openedSettings, 1);
    EXPECT_EQ(view.promptForm(), Form::settings);

    // Not now takes the wish back once.
    view.notNowButton()->click();
    settle();
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(owner.wishes, (QList<bool>{true, false}));
    EXPECT_EQ(view.prePrompt(), nullptr);
    EXPECT_EQ(view.row()->subtitle(), QStringLiteral("normal"));
}

TEST(PermissionGatedSwitchTest, ARefusedAskTakesTheWishBackOnce)
{
    Owner owner;
    // Set before the view exists, so the card is there from the start and Continue can be clicked
    // without a settle(). The wish list stays empty.
    owner.wanted.set(true);
    PermissionGatedSwitch view(owner.content());
    view.show();
    view.continueButton()->click();
    // Follows the click with no settle() between, so the view must count as asking as soon as the
    // click returns.
    owner.state.set(State::denied);
    settle();
    EXPECT_EQ(owner.wishes, QList<bool>{false});
    EXPECT_FALSE(view.isAsking());
    EXPECT_EQ(view.prePrompt(), nullptr);
    EXPECT_FALSE(view.row()->isOn());

    // A click on the row while it waits takes the wish back too.
    owner.wishes.clear();
    owner.wanted.set(true);
    settle();
    ASSERT_EQ(view.promptForm(), Form::settings);
    // The switch shows off while the wish is true. A handler that just flipped the shown position
    // would record true here; the expected entry is false, because the click has to act on the
    // wish.
    view.row()->toggle()->click();
    settle();
    EXPECT_EQ(owner.wishes, QList<bool>{false});
    EXPECT_EQ(view.prePrompt(), nullptr);
}

TEST(PermissionGatedSwitchTest, ThePromptFadesInAndOutButGoesAtOnceOnContinue)
{
    Owner owner;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    PermissionGatedSwitch view(owner.content());
    // Comes before the first click so that the fade runs on manual time. Clock and scheduler are
    // declared ahead of the view and therefore outlive it.
    SettingsMotion::provide(view, clock, scheduler);
    view.show();
    view.row()->toggle()->click();
    settle();
    // A QPointer turns null when its widget is deleted, so the checks for isNull() further down
    // can watch the block go without touching freed memory.
    QPointer<QWidget> block = view.promptBlock();
    ASSERT_TRUE(block);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(block->graphicsEffect());
    ASSERT_TRUE(effect);
    EXPECT_LT(effect->opacity(), 1.0);
    // One frame beyond the fade's length, so a frame falls after its end. The check then asks the
    // block, since the effect pointer may no longer be valid once the effect is removed.
    scheduler.advance(PermissionGatedSwitch::kFadeSeconds + FrameTween::kFrameInterval);
    EXPECT_EQ(block->graphicsEffect(), nullptr);

    // Not now: the card is gone for the switch at once, and fades out before it goes, taking no click.
    view.notNowButton()->click();
    settle();
    EXPECT_EQ(view.prePrompt(), nullptr);
    EXPECT_EQ(view.fadingBlock(), block.data());
    EXPECT_FALSE(block->isEnabled());
    scheduler.advance(PermissionGatedSwitch::kFadeSeconds + FrameTween::kFrameInterval);
    EXPECT_TRUE(block->isHidden());
    // processEvents() called outside a running event loop does not deliver deferred deletes, so
    // they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(block.isNull());
    // A fade that is over must leave no callback waiting in the scheduler.
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Continue hands over to the desktop: no fade.
    view.row()->toggle()->click();
    settle();
    block = view.promptBlock();
    ASSERT_TRUE(block);
    view.continueButton()->click();
    // The scheduler is not advanced here, so a block that faded out would still be alive at this
    // point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(block.isNull());
    EXPECT_EQ(view.fadingBlock(), nullptr);
}

// With the keyboard alone: Space on Not now or Continue takes the card away, and the keyboard stays on the
// switch rather than leaving for the next control down the window (or the window's first one).
TEST(PermissionGatedSwitchTest, TheKeyboardStaysOnTheSwitchAsTheCardGoes)
{
    Owner owner;
    PermissionGatedSwitch view(owner.content());
    view.resize(500, 300);
    view.show();
    view.activateWindow();
    // QApplication::focusWidget() reports a widget only while its window is active, so the test
    // cannot go on without activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    for (const bool continues : {false, true}) {
        SCOPED_TRACE(continues ? "Continue" : "Not now");
        // Both passes start from an unwanted switch. With a wish already waiting, Space on the
        // toggle would take it back instead of bringing up the card.
        owner.wanted.set(false);
        owner.state.set(State::notAsked);
        settle();
        view.row()->toggle()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(view.row()->toggle(), Qt::Key_Space);
        settle();
        // Looked up inside the loop, after settle(), because the card and its buttons come and go
        // with the wish.
        QPushButton* button = continues ? view.continueButton() : view.notNowButton();
        ASSERT_NE(button, nullptr);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        settle();
        EXPECT_EQ(view.prePrompt(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), view.row()->toggle());
    }
}

TEST(PermissionPrePromptTest, MeasuresPromiseAndWrapping)
{
    PermissionPrePrompt::Content content{QStringLiteral("calendar"),
                                         Qt::red,
                                         QStringLiteral("Title"),
                                         QStringLiteral("Short."),
                                         std::nullopt,
                                         QStringLiteral("Continue"),
                                         QStringLiteral("Not now"),
                                         PermissionPrePrompt::Size::Compact,
                                         {},
                                         {}};
    PermissionPrePrompt compact(content);
    // The height depends on the width, so it is worked out for 300 first; the rectangles checked
    // below belong to that size.
    compact.resize(300, compact.heightForWidth(300));
    EXPECT_EQ(compact.badge(), QRect(8, 8, 22, 22));
    EXPECT_TRUE(compact.promiseLine().isEmpty());
    // QRect::bottom() is the last row inside the rectangle, so 1 leads to the row just below it
    // and 4 is the gap.
    EXPECT_EQ(compact.continueButton().top(), compact.messageRect().bottom() + 1 + 4);
    EXPECT_LT(compact.notNowButton().right(), compact.continueButton().left());
    // right() is likewise the last column inside: a width of 300 less a margin of 8 ends at column
    // 291.
    EXPECT_EQ(compact.continueButton().right(), 300 - 8 - 1);

    content.size = PermissionPrePrompt::Size::Regular;
    content.promise = QStringLiteral("Nothing leaves this computer.");
    PermissionPrePrompt regular(content);
    regular.resize(300, regular.heightForWidth(300));
    EXPECT_EQ(regular.badge(), QRect(16, 12, 30, 30));
    EXPECT_FALSE(regular.promiseLine().isEmpty());
    // Twelve copies of 27 characters make 324, far too much for one line at this width. The card
    // must grow by more than 40 pixels and push the buttons down with it.
    content.message = QString(QStringLiteral("A long message that wraps. ")).repeated(12);
    PermissionPrePrompt longer(content);
    longer.resize(300, longer.heightForWidth(300));
    EXPECT_GT(longer.heightForWidth(300), regular.heightForWidth(300) + 40);
    EXPECT_GT(longer.continueButton().top(), longer.messageRect().bottom());

    // Without promise the buttons follow the message directly; both presses run their action once.
    int continued = 0;
    int declined = 0;
    content.promise.reset();
    content.onContinue = [&] { ++continued; };
    content.onNotNow = [&] { ++declined; };
    PermissionPrePrompt pills(content);
    pills.resize(300, pills.heightForWidth(300));
    // This class gives its buttons as rectangles, not widgets, so the click goes to the prompt
    // itself at the rectangle's centre, and the resize has to come first.
    QTest::mouseClick(&pills, Qt::LeftButton, {}, pills.continueButton().center());
    QTest::mouseClick(&pills, Qt::LeftButton, {}, pills.notNowButton().center());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(declined, 1);
}

TEST(SettingsPermissionPrePromptTest, NotNowCollapsesToAllowAndSurvivesARestart)
{
    test::TempDefaults defaults;
    int continued = 0;
    const SettingsPermissionPrePrompt::Content content{
        PrePromptContext::priceAlertNotifications,
        QStringLiteral("bell.badge.fill"),
        Qt::red,
        QStringLiteral("Allow notifications"),
        QStringLiteral("Price alerts as desktop notifications."),
        std::nullopt,
        [&] { ++continued; }};
    {
        SettingsPermissionPrePrompt prompt(content, *defaults);
        ASSERT_TRUE(prompt.card());
        prompt.continueButton()->click();
        EXPECT_EQ(continued, 1);
        // Still possible after Continue, which runs its action but leaves the card in place.
        prompt.notNowButton()->click();
        settle();
        EXPECT_EQ(prompt.card(), nullptr);
        ASSERT_TRUE(prompt.collapsedRow());
        EXPECT_EQ(prompt.allowButton()->text(), QStringLiteral("Allow…"));
        // Allow runs the same action as Continue, hence the count of 2, and does not undo the
        // stored "not now".
        prompt.allowButton()->click();
        EXPECT_EQ(continued, 2);
        EXPECT_TRUE(prompt.saidNotNow());
    }
    // The inner scope has destroyed the first prompt, so the new one can learn of the answer only
    // from the reopened defaults.
    auto reopened = defaults.reopen();
    // The key is written out in full, so a change to its spelling, which would lose answers
    // already stored, fails here.
    EXPECT_EQ(reopened->boolValue(QStringLiteral("privacy.notNow.priceAlertNotifications")), true);
    SettingsPermissionPrePrompt later(content, *reopened);
    EXPECT_EQ(later.card(), nullptr);
    EXPECT_TRUE(later.collapsedRow());
}

} // namespace
} // namespace lumrik
