/*
 * Drives the feedback and support widgets against a transport in memory and a clock that moves
 * when a test advances it, and checks their texts, enabled states, animation values and heights. A
 * shared fixture holds the transport, clock, scheduler and the environment the controllers are
 * built from. State flows both ways: a phase or field set on the controller shows up in the
 * widgets, and a click or typed text goes through the controller to the transport. Motion checks
 * follow one order: read the value at the change, advance part-way, advance past the end, then
 * compare the scheduler's pending count with the idle one. Heights also depend on posted layout
 * requests, which have to be handled before measuring.
 */
#include "common/SystemGlassAppearance.h"
#include "common/ui/GlassStyle.h"
#include "platform/Clock.h"
#include "platform/DesktopSettingsMonitor.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsLinkRows.h"
#include "settings/ui/SettingsMotion.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/CrashReporter.h"
#include "support/FakeSupportTransport.h"
#include "support/FeedbackController.h"
#include "support/FeedbackSubmission.h"
#include "support/TestSupport.h"
#include "support/ui/FeedbackDiagnosticsCard.h"
#include "support/ui/FeedbackSentView.h"
#include "support/ui/FeedbackSheet.h"
#include "support/ui/FrameFade.h"
#include "support/ui/SupportContactLine.h"
#include "support/ui/SupportSettingsGroup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace lumrik {
namespace {

using Display = FeedbackDiagnostics::Display;

// The card's formatters are static, so they are checked on literal values without a controller or
// a widget.
TEST(FeedbackDiagnosticsCard, Texts)
{
    // A whole scale is written without decimals: 2 becomes "@2x". The notch is given as width by
    // height, here from the last two values, 185 and 32.
    EXPECT_EQ(FeedbackDiagnosticsCard::screenText({3024, 1964, 2, true, true, true, 185, 32}),
              QStringLiteral("3024×1964 @2x, notch 185×32, built-in"));
    EXPECT_EQ(FeedbackDiagnosticsCard::screenText({2560, 1440, 1, false, false, false, {}, {}}),
              QStringLiteral("2560×1440 @1x"));
    // The locale affects the scale's decimal sign, so 1.5 becomes "1,5" in German, while the pixel
    // counts get no grouping. This screen has a 185 but no second measurement, and its text has no
    // notch part.
    EXPECT_EQ(FeedbackDiagnosticsCard::screenText({1920, 1080, 1.5, false, false, false, 185, {}},
                                                  QLocale(QLocale::German)),
              QStringLiteral("1920×1080 @1,5x"));
    // An empty list gives a dash, so the row never has a blank value.
    EXPECT_EQ(FeedbackDiagnosticsCard::modulesText({}), QStringLiteral("—"));
    // Modules that are off are dropped and the rest are sorted by name: music, crypto and a
    // disabled calendar become "crypto, music".
    EXPECT_EQ(FeedbackDiagnosticsCard::modulesText({{QStringLiteral("music"), true},
                                                    {QStringLiteral("crypto"), true},
                                                    {QStringLiteral("calendar"), false}}),
              QStringLiteral("crypto, music"));
    // The flag picks the suffix, and the status word before it is passed through unchanged.
    EXPECT_EQ(FeedbackDiagnosticsCard::permissionText({QStringLiteral("notAsked"), false}),
              QStringLiteral("notAsked, never asked"));
    EXPECT_EQ(FeedbackDiagnosticsCard::permissionText({QStringLiteral("denied"), true}),
              QStringLiteral("denied, asked"));
    // Sixteen characters are cut to the first six and the last four around an ellipsis. Only the
    // start is compared, so the text may go on after the shortened ID.
    EXPECT_TRUE(FeedbackDiagnosticsCard::deviceIdText(QStringLiteral("0123456789abcdef"))
                    .startsWith(QStringLiteral("012345…cdef")));
}

// The views over a controller with a transport in memory and diagnostics answered at once.
class SupportViewsTest : public ::testing::Test {
protected:
    // Runs after all members are constructed, so the addresses of the clock and the scheduler can
    // be stored here. A test that needs other answers changes the fixture before it builds its
    // controller.
    SupportViewsTest()
    {
        env.baseURL = QStringLiteral("https://maker.test");
        env.system = {QStringLiteral("2.1 (340)"), QStringLiteral("Debian 12 (6.1)"), QStringLiteral("PC")};
        // The hash is the full sixteen characters. The submission is searched for this whole
        // string, although the card's own formatter shortens it.
        env.deviceHash = [] { return std::optional<QString>(QStringLiteral("0123456789abcdef")); };
        env.clock = &clock;
        env.scheduler = &scheduler;
        // The flag is read at the time of the call, so a test can flip it between two loads. While
        // it is false the callback is dropped and that load is never answered. The lambda keeps a
        // pointer to the fixture, which outlives the controllers because they are locals of the
        // test bodies.
        env.gatherBackground = [this](std::function<void(FeedbackDiagnostics::Background)> done) {
            if (answerAtOnce)
                done({{QStringLiteral("2026-05-01T12:00:00Z [App] started")},
                      {QStringLiteral("unknown"), false}});
        };
        // Only the logs are taken over from the background answer; the other values are fixed. The
        // tests look for these same strings both in the card's rows and in the submission's JSON.
        env.collect = [](const FeedbackDiagnostics::Background& background) {
            FeedbackDiagnostics diagnostics;
            diagnostics.system = {QStringLiteral("Debian"), QStringLiteral("PC"), QStringLiteral("x86_64"),
                                  16};
            // One display without notch measurements, which gives the card a single screen row.
            diagnostics.displays = {{2560, 1440, 1, false, true, false, {}, {}}};
            diagnostics.modules = {{QStringLiteral("crypto"), true}};
            diagnostics.appleIntelligence = QStringLiteral("deviceNotEligible");
            diagnostics.logs = background.logs;
            return diagnostics;
        };
    }

    test::FakeSupportTransport transport;
    ManualClock clock;
    // Takes its time from the clock above, so it has to be declared after it: members are
    // constructed in the order of their declaration.
    ManualScheduler scheduler{clock};
    FeedbackController::Environment env;
    // The sheet's glass on the manual clock, a tint of its own settings and the desktop's switches.
    test::TempDefaults glassDefaults;
    // Reads its settings from the temporary defaults above, which must therefore be constructed
    // first and destroyed later.
    SystemGlassAppearance appearance{*glassDefaults};
    DesktopSettingsMonitor desktop;
    // Built from the clock, the appearance and the desktop monitor, so it stays below all three.
    GlassServices glass{clock, appearance, desktop};
    // Turn this off to keep a controller waiting for its diagnostics.
    bool answerAtOnce = true;
};

TEST_F(SupportViewsTest, TheCardListsEverythingThatIsSentAndNothingElse)
{
    // Set before the card opens, so the card can be seen in the state where the diagnostics have
    // not arrived.
    answerAtOnce = false;
    FeedbackController controller(transport, env);
    FeedbackDiagnosticsCard card(controller, desktop);
    EXPECT_FALSE(card.isExpanded());
    EXPECT_TRUE(card.list()->isHidden());
    // The card gets a real size before it is shown; the click below aims at the centre of the
    // disclosure's rectangle, which depends on it.
    card.resize(412, card.sizeHint().height());
    card.show();
    QTest::mouseClick(card.disclosure(), Qt::LeftButton, {}, card.disclosure()->rect().center());
    EXPECT_TRUE(card.isExpanded());
    EXPECT_EQ(card.rows().size(), 4); // the always-sent rows; the rest is being read
    // This call gets no answer either. The next one does, so the list fills only if the controller
    // asks again while earlier requests are still open.
    controller.loadDiagnostics();
    answerAtOnce = true;
    controller.loadDiagnostics();
    QStringList labels;
    for (const auto& [label, value] : card.rows())
        labels << label;
    // Both the set of rows and their order are compared, so a new row in the card fails here until
    // it is added to the list. The first four are the ones that were there before the diagnostics
    // came.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Message"), QStringLiteral("App"), QStringLiteral("System"),
                                   QStringLiteral("Computer model"), QStringLiteral("Computer"),
                                   QStringLiteral("Screen"), QStringLiteral("Modules on"),
                                   QStringLiteral("On-device model"), QStringLiteral("Accessibility"),
                                   QStringLiteral("Camera"), QStringLiteral("Device ID"),
                                   QStringLiteral("Lumrik log")}));
    // Index 4 is the first row that came with the diagnostics. It joins the architecture and the
    // memory of the fixture's system, "x86_64" and 16.
    EXPECT_EQ(card.rows()[4].second, QStringLiteral("x86_64 · 16 GB"));
    EXPECT_EQ(card.diagnosticsTitle(), QStringLiteral("ADDED BY DIAGNOSTICS"));
    EXPECT_EQ(card.diagnosticsOpacity(), 1.0);
    // Stops the test here if the button is missing, as the lines below dereference it.
    ASSERT_TRUE(card.logButton());
    EXPECT_EQ(card.logButton()->text(), QStringLiteral("Show"));
    card.logButton()->click();
    EXPECT_EQ(card.logButton()->text(), QStringLiteral("Hide"));
    EXPECT_EQ(card.logText(), QStringLiteral("2026-05-01T12:00:00Z [App] started"));

    // Every value listed is in what the submission sends.
    const QByteArray sent = controller.makeSubmission().json();
    // The raw values are searched for, not the card's wording: the row says "x86_64 · 16 GB", but
    // the JSON has to contain "x86_64".
    for (const char* value :
         {"2.1 (340)", "Debian 12 (6.1)", "x86_64", "crypto", "deviceNotEligible", "0123456789abcdef"})
        EXPECT_TRUE(sent.contains(value)) << value;

    // Changing the controller's field is enough: the card relabels and dims itself without being
    // rebuilt.
    controller.includeDiagnostics.set(false);
    EXPECT_EQ(card.diagnosticsTitle(), QStringLiteral("DIAGNOSTICS (OFF, NOT SENT)"));
    EXPECT_EQ(card.diagnosticsOpacity(), 0.45);
    // Dimmed by its colours (an effect would nest under the list's fade): the title at 45 % of its 45 %.
    const auto texts = card.list()->widget()->findChildren<QLabel*>();
    // The title is found by its text among the list's labels, so the new wording must already be
    // in place before this search.
    const auto title = std::find_if(texts.begin(), texts.end(), [](const QLabel* label) {
        return label->text() == QStringLiteral("DIAGNOSTICS (OFF, NOT SENT)");
    });
    // Must stop the test on a miss, because the end iterator is dereferenced next.
    ASSERT_NE(title, texts.end());
    // The two factors multiply to 0.2025. The tolerance of 0.01 leaves room for the rounding of a
    // stored alpha value.
    EXPECT_NEAR((*title)->palette().color(QPalette::WindowText).alphaF(), 0.45 * 0.45, 0.01);
    // The same string was found in the JSON above while diagnostics were on, so its absence shows
    // that the switch took it out.
    EXPECT_FALSE(controller.makeSubmission().json().contains("x86_64"));
}

TEST_F(SupportViewsTest, TheSheetFollowsTheController)
{
    FeedbackController controller(transport, env);
    FeedbackSheet sheet(controller, glass);
    sheet.show();
    // The click below is sent to the native window, which must exist and be exposed before it can
    // take one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    EXPECT_EQ(sheet.width(), FeedbackSheet::kWidth);
    // A click where the window shows What's included opens the list (the press goes through the window).
    QPushButton* disclosure = sheet.card()->disclosure();
    // A click on the window takes window coordinates, so the button's centre is mapped from the
    // button to the sheet.
    const QPoint where = disclosure->mapTo(&sheet, disclosure->rect().center());
    QTest::mouseClick(sheet.windowHandle(), Qt::LeftButton, {}, where);
    EXPECT_TRUE(sheet.card()->isExpanded());
    EXPECT_TRUE(sheet.isPlaceholderShown());
    EXPECT_EQ(sheet.placeholderText(), QStringLiteral("What happened, and what did you expect?"));
    controller.kind.set(FeedbackKind::idea);
    EXPECT_EQ(sheet.placeholderText(), QStringLiteral("What would make Lumrik better for you?"));
    // A single space separates two rules: the placeholder goes as soon as the editor holds any
    // character, while sending needs more than blanks. The controller receives the text untrimmed.
    sheet.messageEditor()->setPlainText(QStringLiteral(" "));
    EXPECT_EQ(controller.message(), QStringLiteral(" "));
    EXPECT_FALSE(sheet.isPlaceholderShown());
    EXPECT_FALSE(sheet.sendButton()->isEnabled());

    // The counter: white up to 1900, orange from 1901 to 2000, red beyond; the spoken count never below 0.
    const struct {
        // Each row sits on one side of a limit. The spoken count is 2000 minus the length: 1901
        // leaves 99, and 2001 would leave -1 but is spoken as 0.
        int characters;
        QColor color;
        const char* spoken;
    } counts[] = {{1900, QColor(255, 255, 255, 102), "100 characters left"},
                  {1901, QColor(255, 159, 10), "99 characters left"},
                  {2000, QColor(255, 159, 10), "0 characters left"},
                  {2001, QColor(255, 69, 58), "0 characters left"}};
    // The editor accepts more than the limit: at 2001 characters the text stays and the counter
    // reads "2001/2000", but the send button is off.
    for (const auto& c : counts) {
        sheet.messageEditor()->setPlainText(QString(c.characters, QLatin1Char('x')));
        EXPECT_EQ(sheet.counter()->text(), QStringLiteral("%1/2000").arg(c.characters));
        // Compared as packed 8-bit values, so two colours that differ only in how QColor stores
        // them count as equal.
        EXPECT_EQ(FeedbackSheet::counterColor(c.characters).rgba(), c.color.rgba()) << c.characters;
        EXPECT_EQ(FeedbackSheet::counterAccessibleText(c.characters), QString::fromUtf8(c.spoken));
        EXPECT_EQ(sheet.sendButton()->isEnabled(), c.characters <= 2000);
    }

    // Brings the message back to a valid length, so the email address alone decides about the send
    // button in the next checks.
    sheet.messageEditor()->setPlainText(QStringLiteral("The notch flickers"));
    // An address whose domain has no dot brings the warning and blocks sending. The full domain
    // further down clears both.
    controller.email.set(QStringLiteral("jane@example"));
    EXPECT_FALSE(sheet.emailWarning()->isHidden());
    EXPECT_FALSE(sheet.sendButton()->isEnabled());
    controller.email.set(QStringLiteral("jane@example.org"));
    EXPECT_TRUE(sheet.emailWarning()->isHidden());
    EXPECT_TRUE(sheet.sendButton()->isEnabled());

    // A failure: the controller's text and "Retry"; then a success: the thank-you view over an invisible
    // form.
    transport.script = {test::FakeSupportTransport::offline()};
    sheet.sendButton()->click();
    // The banner's text sits in a container, and it is the container that is shown and hidden.
    EXPECT_FALSE(sheet.errorBanner()->parentWidget()->isHidden());
    EXPECT_EQ(
        sheet.errorBanner()->text(),
        QStringLiteral("You seem to be offline. Your message is kept; try again when you’re connected."));
    EXPECT_EQ(sheet.sendButton()->text(), QStringLiteral("Retry"));
    // Holds the second answer back so that the sending state lasts long enough to be checked. It
    // has to be set before the click.
    transport.holdAnswers = true;
    sheet.sendButton()->click();
    EXPECT_EQ(sheet.sendButton()->text(), QStringLiteral("Sending…"));
    EXPECT_FALSE(sheet.spinner()->isHidden());
    // The text is locked while it is being sent, but the user can still cancel.
    EXPECT_FALSE(sheet.messageEditor()->isEnabled());
    EXPECT_TRUE(sheet.cancelButton()->isEnabled());
    transport.release();
    // Both flags switch as soon as the answer arrives, before the clock has moved; only the fade
    // that follows takes time.
    EXPECT_FALSE(sheet.sentView()->isHidden());
    EXPECT_TRUE(sheet.form()->isHidden());
    // In the form's place at its size, which the sheet keeps while the form fades out.
    const int heightSent = sheet.height();
    EXPECT_EQ(sheet.sentView()->geometry(), sheet.form()->geometry());
    // One frame more than the fade lasts, so that a frame falls at or after its end and the final
    // value is reached.
    scheduler.advance(FadeMotion::spring(FeedbackSheet::kPhaseSpring).duration + FrameTween::kFrameInterval);
    EXPECT_EQ(sheet.formFade().opacity(), 0.0);
    EXPECT_EQ(sheet.height(), heightSent);
    EXPECT_TRUE(sheet.spinner()->isHidden());
}

// The glass backdrop fills the sheet beneath the form and lets the pointer through: a screen reader asking
// what is at the message box or at What's included finds them, not the backdrop.
TEST_F(SupportViewsTest, AScreenReaderFindsTheFormOverTheBackdrop)
{
    FeedbackController controller(transport, env);
    FeedbackSheet sheet(controller, glass);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    // The element type is spelled out because the editor and the button are pointers to different
    // classes, from which no common list type could be deduced.
    for (QWidget* control :
         std::initializer_list<QWidget*>{sheet.messageEditor(), sheet.card()->disclosure()})
        EXPECT_TRUE(test::readsAt(sheet, control, control->mapTo(&sheet, control->rect().center())))
            << control->metaObject()->className();
}

TEST_F(SupportViewsTest, TheSpringsRunOnTheFrameSchedulerOnlyWhileTheyMoveAndJumpWithReducedMotion)
{
    constexpr double kFrame = 1.0 / 60;
    // The thank-you check mark springs from 60 % past full size and back, then stops asking for frames.
    FeedbackSentView sent(clock, scheduler);
    // Set by hand so that the result does not rest on the view's default.
    sent.setReduceMotion(false);
    sent.resize(412, 300);
    sent.setPresent(true);
    EXPECT_FALSE(sent.isHidden());
    // No time has passed since the view was made present, so these are exact starting values: the
    // check mark at 0.6, the entrance transparent and at 0.9.
    EXPECT_EQ(sent.checkScale(), 0.6);
    EXPECT_EQ(sent.entranceOpacity(), 0);
    EXPECT_DOUBLE_EQ(sent.entranceScale(), 0.9);
    EXPECT_TRUE(sent.isMoving());
    // The peak lies between the start and the rest, so it is sampled frame by frame. A spring with
    // a damping fraction of 0.55 overshoots a step by about 12.6 %: going from 0.6 to 1 it peaks
    // near 1.05, well above the 1.01 asked for below.
    double highest = 0;
    for (double t = 0; t < 0.3; t += kFrame) {
        scheduler.advance(kFrame);
        highest = std::max(highest, sent.checkScale());
    }
    EXPECT_GT(highest, 1.01); // the overshoot of a damping fraction of 0.55
    EXPECT_GT(sent.presence(), 0.9);
    // After the settle time plus a frame the values are compared exactly: the spring has to end on
    // its target, not merely close to it.
    scheduler.advance(FeedbackSentView::kCheckSpring.settleTime() + kFrame);
    EXPECT_EQ(sent.checkScale(), 1.0);
    EXPECT_EQ(sent.entranceOpacity(), 1.0);
    EXPECT_EQ(sent.entranceScale(), 1.0);
    EXPECT_FALSE(sent.isMoving());
    // Zero pending entries means that the view has stopped scheduling frames; only this view has
    // used the scheduler so far.
    EXPECT_EQ(scheduler.pendingCount(), 0);
    // Gone, then back: it leaves on the spring and is hidden at the end; back in, everything starts over.
    sent.setPresent(false);
    EXPECT_FALSE(sent.isHidden());
    // Leaving runs on the sheet's phase spring, not on the check mark's, so that is the settle
    // time to wait for.
    scheduler.advance(FeedbackSheet::kPhaseSpring.settleTime() + kFrame);
    EXPECT_TRUE(sent.isHidden());
    EXPECT_EQ(sent.presence(), 0);
    sent.setPresent(true);
    // Without a reset the check mark would come back at full size and would not spring a second
    // time.
    EXPECT_EQ(sent.checkScale(), 0.6);
    scheduler.advance(0.05);
    EXPECT_GT(sent.checkScale(), 0.6);
    // Hidden half-way, everything stops at once, the entrance at its end.
    sent.hide();
    // Presence ends at 1, not 0: hiding the widget finishes the running entrance, it does not
    // reverse it.
    EXPECT_EQ(sent.presence(), 1.0);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    // Reduced motion: the check mark at full size at once and a short fade without growing.
    FeedbackSentView still(clock, scheduler);
    still.setReduceMotion(true);
    still.setPresent(true);
    EXPECT_EQ(still.checkScale(), 1.0);
    // Halfway through the fade a linear curve would be at exactly 0.5. An ease-out is already
    // beyond that, which the next check relies on.
    scheduler.advance(FeedbackSheet::kReducedFade / 2);
    EXPECT_GT(still.entranceOpacity(), 0.5); // eased out
    EXPECT_LT(still.entranceOpacity(), 1.0);
    EXPECT_EQ(still.entranceScale(), 1.0);
    // With the half above this makes one and a half fade lengths, safely past the end.
    scheduler.advance(FeedbackSheet::kReducedFade);
    EXPECT_EQ(still.entranceOpacity(), 1.0);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // The disclosure's chevron turns a quarter on its spring; a turn back starts where it is.
    FeedbackController controller(transport, env);
    FeedbackDiagnosticsCard card(controller, desktop);
    card.setReduceMotion(false);
    card.resize(412, card.sizeHint().height());
    card.show();
    // The controller and the card share the scheduler, so idleness is measured against this count
    // and not against zero.
    const int pendingBefore = scheduler.pendingCount();
    card.setExpanded(true);
    // Opening only sets the target; the angle changes with the first frame after the clock moves.
    EXPECT_EQ(card.chevronAngle(), 0);
    EXPECT_TRUE(card.isChevronTurning());
    // Short enough to catch the chevron strictly between closed and open.
    scheduler.advance(0.06);
    const double partWay = card.chevronAngle();
    EXPECT_GT(partWay, 0);
    EXPECT_LT(partWay, FeedbackDiagnosticsCard::kOpenAngle);
    card.setExpanded(false);
    // Reversing keeps the current angle. Starting over from the open angle would show as a jump.
    EXPECT_EQ(card.chevronAngle(), partWay);
    scheduler.advance(FeedbackDiagnosticsCard::kDisclosureSpring.settleTime() + kFrame);
    EXPECT_EQ(card.chevronAngle(), 0);
    card.setExpanded(true);
    scheduler.advance(FeedbackDiagnosticsCard::kDisclosureSpring.settleTime() + kFrame);
    EXPECT_EQ(card.chevronAngle(), FeedbackDiagnosticsCard::kOpenAngle);
    EXPECT_FALSE(card.isChevronTurning());
    EXPECT_EQ(scheduler.pendingCount(), pendingBefore);
    // Hidden half-way: at its end at once. Reduced motion: no turn at all.
    card.setExpanded(false);
    // The chevron is on its way from open to closed when the card is hidden, so it must end at 0,
    // the target of the running turn.
    scheduler.advance(0.03);
    card.hide();
    EXPECT_EQ(card.chevronAngle(), 0);
    EXPECT_EQ(scheduler.pendingCount(), pendingBefore);
    card.show();
    card.setReduceMotion(true);
    card.setExpanded(true);
    EXPECT_EQ(card.chevronAngle(), FeedbackDiagnosticsCard::kOpenAngle);
    EXPECT_FALSE(card.isChevronTurning());
}

// The list under What's included, the form and the error banner fade on the frame scheduler, only while
// they move: on the disclosure's spring, and on the sheet's spring (a short ease-out with reduced motion)
// for what follows the phase. Unseen they are at their end at once.
TEST_F(SupportViewsTest, TheListTheFormAndTheBannerFadeOnTheFrameScheduler)
{
    using Phase = FeedbackController::Phase;
    // Picks which fade and which widget a case looks at; the steps are the same for all three.
    enum class Part { list, banner, form };
    // A default-constructed phase is the editing one.
    const Phase editing;
    const Phase failed = Phase::failedWith(QStringLiteral("You seem to be offline."));
    const Phase sent{Phase::Kind::sent, {}};
    const double springs = FadeMotion::spring(FeedbackDiagnosticsCard::kDisclosureSpring).duration;
    const double sheetSpring = FadeMotion::spring(FeedbackSheet::kPhaseSpring).duration;
    // Each case names the state before the sheet shows, the state after it, and how long the
    // motion between them lasts. Only one of phase and expansion changes in a case, so a single
    // motion is under test.
    const struct {
        const char* what;
        Part part;
        bool reduceMotion;
        Phase phaseBefore, phaseAfter;
        bool expandedBefore, expandedAfter;
        double length;
    } cases[] = {
        {"the list opens", Part::list, false, editing, editing, false, true, springs},
        {"the list closes", Part::list, false, editing, editing, true, false, springs},
        {"the list fades with reduced motion too", Part::list, true, editing, editing, false, true, springs},
        {"a failure brings the banner", Part::banner, false, editing, failed, false, false, sheetSpring},
        {"a retry takes it away", Part::banner, false, failed, editing, false, false, sheetSpring},
        {"the banner with reduced motion", Part::banner, true, editing, failed, false, false,
         FeedbackSheet::kReducedFade},
        {"the form goes once sent", Part::form, false, editing, sent, false, false, sheetSpring},
        {"the form with reduced motion", Part::form, true, editing, sent, false, false,
         FeedbackSheet::kReducedFade},
        {"the form comes back", Part::form, false, sent, editing, false, false, sheetSpring},
    };
    // The controller and the sheet are new for each case, but the scheduler is the fixture's and
    // its time runs on. That is why the idle count is taken again in each round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FeedbackController controller(transport, env);
        FeedbackSheet sheet(controller, glass);
        sheet.setReduceMotion(c.reduceMotion);
        const FrameFade& fade = c.part == Part::list     ? sheet.card()->listFade()
                                : c.part == Part::banner ? sheet.errorFade()
                                                         : sheet.formFade();
        // The cast gives the branches a common pointer type. For the banner it is the label's
        // container that is hidden and shown.
        QWidget* widget = c.part == Part::list     ? static_cast<QWidget*>(sheet.card()->list())
                          : c.part == Part::banner ? sheet.errorBanner()->parentWidget()
                                                   : sheet.form();
        const int idle = scheduler.pendingCount();
        // Before the sheet shows: at the end at once, without a frame.
        controller.phase.set(c.phaseBefore);
        sheet.card()->setExpanded(c.expandedBefore);
        // Whether the part ends up visible. As each case flips that state, the part must start in
        // the opposite one, which the next checks use.
        const bool shownAfter = c.part == Part::list     ? c.expandedAfter
                                : c.part == Part::banner ? c.phaseAfter == failed
                                                         : c.phaseAfter != sent;
        EXPECT_EQ(fade.opacity(), shownAfter ? 0.0 : 1.0);
        // isHidden tells whether the widget itself was hidden, so it gives an answer even though
        // the sheet is not on screen yet.
        EXPECT_EQ(widget->isHidden(), shownAfter);
        EXPECT_EQ(scheduler.pendingCount(), idle);

        sheet.show();
        // From here on the sheet is visible, so the same kind of change that was instant above now
        // has to start a fade.
        controller.phase.set(c.phaseAfter);
        sheet.card()->setExpanded(c.expandedAfter);
        EXPECT_TRUE(fade.isFading());
        // A fading widget is on screen, but the form fades as a picture and takes no clicks all the while.
        EXPECT_EQ(widget->isHidden(), c.part == Part::form);
        // Cases with an ease-out are stopped at half their length. The others run on springs and
        // are caught early, after 0.05 s. The list keeps its spring with reduced motion, hence the
        // exception for it.
        scheduler.advance(c.reduceMotion && c.part != Part::list ? c.length / 2 : 0.05);
        // Turns the opacity into progress from 0 to 1 in either direction: a part that is leaving
        // and stands at 0.7 has come 0.3 of its way.
        const double come = shownAfter ? fade.opacity() : 1.0 - fade.opacity();
        EXPECT_GT(come, c.reduceMotion && c.part != Part::list ? 0.5 : 0.0); // an ease-out is past half
        EXPECT_LT(come, 1.0);
        EXPECT_GT(scheduler.pendingCount(), idle);
        // A full length on top of the part already run, so the end is passed.
        scheduler.advance(c.length);
        EXPECT_FALSE(fade.isFading());
        EXPECT_EQ(fade.opacity(), shownAfter ? 1.0 : 0.0);
        EXPECT_EQ(widget->isHidden(), !shownAfter);
        EXPECT_EQ(widget->graphicsEffect(), nullptr); // at rest, nothing nests with the effects inside
        // The thank-you view's spring is the longest; then nothing asks for frames.
        scheduler.advance(FeedbackSentView::kCheckSpring.settleTime());
        EXPECT_EQ(scheduler.pendingCount(), idle);
    }

    // Hidden half-way, a fade is at its end at once and stops asking for frames.
    FeedbackController controller(transport, env);
    FeedbackSheet sheet(controller, glass);
    sheet.setReduceMotion(false);
    sheet.show();
    // Counted after the sheet is shown, so that the frames of the two motions started next are not
    // part of it.
    const int idle = scheduler.pendingCount();
    // Starts the banner's fade while the list opens as well, so hiding the sheet has to finish two
    // motions at once.
    controller.phase.set(failed);
    sheet.card()->setExpanded(true);
    scheduler.advance(0.05);
    ASSERT_TRUE(sheet.errorFade().isFading());
    sheet.hide();
    // Both parts were coming in, so their end is full opacity.
    EXPECT_EQ(sheet.errorFade().opacity(), 1.0);
    EXPECT_EQ(sheet.card()->listFade().opacity(), 1.0);
    EXPECT_FALSE(sheet.card()->listFade().isFading());
    // Their rooms too: their layouts decide again.
    EXPECT_EQ(sheet.errorFade().heldHeight(), -1);
    EXPECT_EQ(sheet.card()->listFade().heldHeight(), -1);
    EXPECT_EQ(scheduler.pendingCount(), idle);
}

// Handles the layout requests a change posted, one level a pass, up to the window.
void settleLayouts()
{
    // A null receiver covers all objects of this thread, and the type filter leaves other posted
    // events in the queue. Ten passes is a fixed bound; a pass with nothing posted does nothing.
    for (int level = 0; level < 10; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The sheet's and the card's heights follow the list and the error banner on their motions: part-way
// strictly between the two rest heights, exactly at the rest height in the end, without frames at rest.
TEST_F(SupportViewsTest, TheSheetsHeightFollowsTheListAndTheBanner)
{
    using Phase = FeedbackController::Phase;
    const Phase editing;
    const Phase failed = Phase::failedWith(QStringLiteral("You seem to be offline. Your message is kept; try "
                                                          "again when you’re connected."));
    const Phase sending{Phase::Kind::sending, {}};
    constexpr double kFrame = FrameTween::kFrameInterval;
    const double listSpring = FadeMotion::spring(FeedbackDiagnosticsCard::kDisclosureSpring).duration;
    const double sheetSpring = FadeMotion::spring(FeedbackSheet::kPhaseSpring).duration;
    struct Heights {
        int sheet, card;
    };
    // A sheet put in a state before it shows, so nothing moves: its rest heights there.
    const auto atRest = [this](const Phase& phase, bool expanded) {
        FeedbackController controller(transport, env);
        FeedbackSheet sheet(controller, glass);
        controller.phase.set(phase);
        sheet.card()->setExpanded(expanded);
        sheet.show();
        settleLayouts();
        return Heights{sheet.height(), sheet.card()->height()};
    };
    // The banner is tried with the list open as well as closed. The retry goes to the sending
    // phase, not to editing, so both ways of losing the banner are covered.
    const struct {
        const char* what;
        bool reduceMotion;
        Phase phaseBefore, phaseAfter;
        bool expandedBefore, expandedAfter;
        double length;
    } cases[] = {
        {"the list opens", false, editing, editing, false, true, listSpring},
        {"the list closes", false, editing, editing, true, false, listSpring},
        {"the list opens on its spring with reduced motion too", true, editing, editing, false, true,
         listSpring},
        {"a failure brings the banner", false, editing, failed, true, true, sheetSpring},
        {"a retry takes it away", false, failed, sending, false, false, sheetSpring},
        {"the banner comes with reduced motion", true, editing, failed, false, false,
         FeedbackSheet::kReducedFade},
        {"and goes", true, failed, editing, false, false, FeedbackSheet::kReducedFade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Heights before = atRest(c.phaseBefore, c.expandedBefore);
        const Heights after = atRest(c.phaseAfter, c.expandedAfter);
        const bool listMoves = c.expandedBefore != c.expandedAfter;
        // With equal rest heights nothing could lie strictly between them, so the case ends here
        // instead of failing further down for a misleading reason.
        ASSERT_NE(before.sheet, after.sheet);
        // The card changes its height only when the list opens or closes; the banner belongs to
        // the rest of the sheet.
        EXPECT_EQ(before.card != after.card, listMoves);

        FeedbackController controller(transport, env);
        FeedbackSheet sheet(controller, glass);
        sheet.setReduceMotion(c.reduceMotion);
        controller.phase.set(c.phaseBefore);
        sheet.card()->setExpanded(c.expandedBefore);
        sheet.show();
        settleLayouts();
        EXPECT_EQ(sheet.height(), before.sheet);
        // The window's top must stay where it is through the whole motion: the sheet grows and
        // shrinks at its bottom edge.
        const int top = sheet.y();
        const int idle = scheduler.pendingCount();

        controller.phase.set(c.phaseAfter);
        sheet.card()->setExpanded(c.expandedAfter);
        // The change has only posted its layout requests so far. They are handled before the clock
        // moves, and again after each advance, because the window's height follows from them.
        settleLayouts();
        // True only for the banner with reduced motion, since the list runs on its spring either
        // way.
        const bool eased = c.reduceMotion && !listMoves;
        scheduler.advance(eased ? c.length / 2 : 0.06);
        settleLayouts();
        // Strict on both ends and independent of direction, so it serves growing and shrinking
        // alike. A height that jumped to its target or has not moved yet fails.
        const auto between = [](int value, int a, int b) {
            return value > std::min(a, b) && value < std::max(a, b);
        };
        EXPECT_TRUE(between(sheet.height(), before.sheet, after.sheet))
            << sheet.height() << " between " << before.sheet << " and " << after.sheet;
        if (listMoves) {
            EXPECT_TRUE(between(sheet.card()->height(), before.card, after.card))
                << sheet.card()->height() << " between " << before.card << " and " << after.card;
        }
        if (eased) { // an ease-out is past half-way at half its length
            // The halves are whole pixels, rounded down: a change of 41 gives a bound of 20, and
            // at least 21 pixels must have been covered.
            EXPECT_GT(std::abs(sheet.height() - before.sheet), std::abs(after.sheet - before.sheet) / 2);
        }
        EXPECT_EQ(sheet.y(), top);

        scheduler.advance(c.length + kFrame);
        settleLayouts();
        EXPECT_EQ(sheet.height(), after.sheet);
        EXPECT_EQ(sheet.card()->height(), after.card);
        // -1 means that the fade no longer holds a height and the layout decides alone. A height
        // still held would keep the sheet from following later changes of its content.
        EXPECT_EQ(sheet.errorFade().heldHeight(), -1);
        EXPECT_EQ(sheet.card()->listFade().heldHeight(), -1);
        EXPECT_EQ(sheet.y(), top);
        EXPECT_EQ(scheduler.pendingCount(), idle);
    }

    // A failure and a retry: once the banner has gone the sheet is as tall as it was before it came.
    FeedbackController controller(transport, env);
    FeedbackSheet sheet(controller, glass);
    sheet.setReduceMotion(false);
    sheet.show();
    // The send button needs a message to be enabled. It is set before the first height is read, so
    // that it cannot account for a difference later.
    sheet.messageEditor()->setPlainText(QStringLiteral("The notch flickers"));
    settleLayouts();
    const int first = sheet.height();
    transport.script = {test::FakeSupportTransport::offline()};
    sheet.sendButton()->click();
    scheduler.advance(sheetSpring + kFrame);
    settleLayouts();
    EXPECT_GT(sheet.height(), first);
    // Keeps the retry in its sending phase, so the height is compared with the form still in place
    // and not with the thank-you view.
    transport.holdAnswers = true;
    sheet.sendButton()->click();
    ASSERT_EQ(controller.phase().kind, Phase::Kind::sending);
    scheduler.advance(sheetSpring + kFrame);
    settleLayouts();
    EXPECT_EQ(sheet.height(), first);
    // The held answer is delivered while the controller and the sheet still exist.
    transport.release();
}

TEST_F(SupportViewsTest, TheSupportGroupAsksAboutWaitingCrashReports)
{
    test::TempDefaults defaults;
    SettingsManager settings(*defaults);
    FeedbackController feedback(transport, env);
    QTemporaryDir dir;
    CrashReporter::Environment crashEnv;
    // Reads the setting at each call, so switching it on further down takes effect without
    // building the reporter again.
    crashEnv.isSharingOn = [&settings] { return settings.shareCrashReports.get(); };
    // The queue and the log folder lie in a temporary directory that is removed at the end of the
    // test.
    crashEnv.dataRoot = dir.path();
    crashEnv.queueFolder = dir.filePath(QStringLiteral("CrashReports"));
    crashEnv.crashLogFolder = dir.filePath(QStringLiteral("CrashLogs"));
    crashEnv.baseURL = QStringLiteral("https://maker.test");
    crashEnv.clock = &clock;
    crashEnv.scheduler = &scheduler;
    crashEnv.deviceHash = [] { return std::nullopt; };
    // Reports success without installing anything, so the test process keeps its own crash
    // handling.
    crashEnv.installHandler = [](const QString&) { return true; };
    crashEnv.uninstallHandler = [] {};
    // Does the work and hands over its result within the call, so the effects can be checked on
    // the next line without an event loop.
    crashEnv.runInBackground = [](auto work, auto done) { done(work()); };
    crashEnv.offer = [] {};
    CrashReporter crashes(transport, crashEnv);
    SupportSettingsGroup group(settings, feedback, crashes);
    // Puts the group's animations on the manual clock, which is what lets the test step through
    // the row's fade below.
    SettingsMotion::provide(group, clock, scheduler);
    EXPECT_FALSE(group.isConsentRowShown());
    EXPECT_FALSE(group.crashRow()->isOn());
    EXPECT_TRUE(group.usageRow()->isOn());

    QueuedCrashReport report;
    report.id = QUuid::createUuid();
    report.queuedAt = clock.now();
    report.source = QStringLiteral("ips");
    report.kind = QStringLiteral("crash");
    // This flag makes the report one the user has to be asked about.
    report.awaitingConsent = true;
    report.body = "{}";
    // Written through a queue object of its own on the reporter's folder. It has to be there
    // before start, which is when the reporter is expected to find it.
    CrashReportQueue(crashEnv.queueFolder).update(report);
    // Sharing is switched on before the start, and the group still asks: the waiting report needs
    // its own consent.
    settings.shareCrashReports.set(true);
    crashes.start();
    EXPECT_TRUE(group.isConsentRowShown());
    group.sendButton()->click();
    // The row's logical state changes with the click, while its widget stays visible until the
    // fade has run.
    EXPECT_FALSE(group.isConsentRowShown());
    EXPECT_FALSE(group.consentRow()->isHidden()) << "it fades out first";
    scheduler.advance(0.2 + FrameTween::kFrameInterval);
    EXPECT_TRUE(group.consentRow()->isHidden()) << "and then leaves no gap";
    // Exactly one post: the single queued report was sent once, and nothing else went out.
    EXPECT_EQ(transport.posts.size(), 1);
}

TEST(SupportContactLine, TheTrustLinkMovesToASecondLineWhenNarrow)
{
    int opened = 0;
    SupportContactLine line(
        {}, [&opened] { ++opened; }, QStringLiteral("help@maker.test"),
        QUrl(QStringLiteral("https://maker.test/trust")));
    // Far wider than the content, so that one line is enough whatever the font.
    line.resize(2000, 40);
    line.show();
    EXPECT_TRUE(line.isOnOneLine());
    EXPECT_EQ(line.emailText()->text(), QStringLiteral("help@maker.test"));
    EXPECT_EQ(line.emailText()->accessibleName(), QStringLiteral("Support email: help@maker.test"));
    EXPECT_TRUE(line.emailText()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    // The minimum width is that of the wrapped arrangement, so at this width the line has to
    // break.
    line.resize(line.minimumSizeHint().width(), 60);
    EXPECT_FALSE(line.isOnOneLine());
    // Applies the new geometry now; otherwise the positions compared next could still be those of
    // the wide layout.
    line.layout()->activate();
    // Both positions are mapped to the line, so the comparison holds even if the two items have
    // different parents.
    EXPECT_GT(line.trustLink()->mapTo(&line, QPoint(0, 0)).y(),
              line.feedbackButton()->mapTo(&line, QPoint(0, 0)).y());
    line.feedbackButton()->click();
    EXPECT_EQ(opened, 1);
    // A build without an address leaves its item out.
    SupportContactLine bare(
        {}, [] {}, QString(), QUrl());
    // The accessors return null for an item that was left out, so a caller has to check before
    // using them.
    EXPECT_EQ(bare.emailText(), nullptr);
    EXPECT_EQ(bare.trustLink(), nullptr);
}

// The strip draws in the tone it is given, and its middle dots are no text a screen reader reads out.
TEST(SupportContactLine, TheToneIsUsedAndTheDotsAreNotRead)
{
    // Three different values, so mixing them up shows: the first is expected as the resting
    // opacity of the links and the second as their opacity under the pointer.
    const SupportContactLine::Tone tone{0.4, 0.9, 0.2};
    SupportContactLine line(
        tone, [] {}, QStringLiteral("help@maker.test"), QUrl(QStringLiteral("https://maker.test/trust")));
    for (auto* link : line.findChildren<SettingsFooterLink*>()) {
        EXPECT_DOUBLE_EQ(link->restOpacity(), 0.4) << link->text().toStdString();
        EXPECT_DOUBLE_EQ(link->hoverOpacity(), 0.9);
    }
    // Searches all labels below the line, so a separator made as a QLabel would be found wherever
    // it is nested.
    for (const QLabel* label : line.findChildren<QLabel*>())
        EXPECT_NE(label->text(), QStringLiteral("\u00b7")) << "a dot is a label that is read out";
}

} // namespace
} // namespace lumrik
