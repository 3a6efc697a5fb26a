#include "onboarding/ui/OnboardingWindow.h"
#include "common/LaunchAtLogin.h"
#include "common/Spring.h"
#include "lockscreen/ui/FaceUnlockAllowStep.h"
#include "onboarding/FakeOnboardingFaceSetup.h"
#include "onboarding/TovelMotions.h"
#include "onboarding/ui/FaceUnlockPage.h"
#include "onboarding/ui/FinishPage.h"
#include "onboarding/ui/OnboardingButton.h"
#include "onboarding/ui/OnboardingController.h"
#include "onboarding/ui/OnboardingFooter.h"
#include "onboarding/ui/OnboardingPageParts.h"
#include "onboarding/ui/OnboardingView.h"
#include "onboarding/ui/PersonalizeChoice.h"
#include "onboarding/ui/PersonalizePage.h"
#include "onboarding/ui/PrivacyPage.h"
#include "onboarding/ui/TovelHero.h"
#include "platform/AutostartEntry.h"
#include "platform/Clock.h"
#include "platform/CompositorWatch.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "support/TestMarketLogos.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <map>
#include <optional>
#include <utility>

namespace lumrik {
namespace {

using Step = OnboardingStep;
using P = OnboardingPermission;
using State = PermissionState;

// A click at a point of the widget (its centre when none is given).
void click(QWidget* widget, std::optional<QPointF> at = std::nullopt)
{
    ASSERT_NE(widget, nullptr);
    const QPointF point = at.value_or(QPointF(widget->rect().center()));
    QMouseEvent press(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, widget->mapToGlobal(point), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// The first-run window with its services in memory, on a manual clock.
struct WindowFixture {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    AutostartEntry entry{LaunchAtLogin::desktopId(), QStringLiteral("/usr/bin/lumrik")};
    LaunchAtLogin launchAtLogin{entry, false};
    std::map<P, State> states{{P::bluetooth, State::notAsked}, {P::downloads, State::granted}};
    std::map<P, bool> notNow;
    QList<P> asked;
    QStringList steps;
    int tourStarts = 0, beeps = 0;
    test::TestMarketLogos logos;
    std::unique_ptr<OnboardingController> controller;

    test::FakeOnboardingFaceSetup* face = nullptr;
    bool reduceMotion = false; // read as the window opens

    explicit WindowFixture(bool offersFace = false)
    {
        OnboardingController::Services services{settings,
                                                clock,
                                                scheduler,
                                                launchAtLogin,
                                                [this]() -> const MarketLogos& { return logos; },
                                                {},
                                                {},
                                                {},
                                                {},
                                                {},
                                                {},
                                                {},
                                                {},
                                                {}};
        services.permissions = [this] {
            OnboardingPermissions::Callbacks c;
            c.context = [] { return OnboardingPermissionContext{true, true, true}; };
            c.readState = [this](P p) { return states[p]; };
            c.isAnswerPending = [](P) { return false; };
            c.ask = [this](P p) { asked.push_back(p); };
            c.saidNotNow = [this](P p) { return notNow[p]; };
            c.rememberNotNow = [this](P p) { notNow[p] = true; };
            return c;
        };
        services.recordStep = [this](Step step) { steps << OnboardingSteps::counterName(step); };
        services.startTour = [this] { ++tourStarts; };
        services.reduceMotion = [this] { return reduceMotion; };
        services.beep = [this] { ++beeps; };
        if (offersFace) {
            services.faceOffer = [] { return OnboardingModel::FaceOffer{true, true, false, false}; };
            services.makeFaceSetup = [this] {
                auto setup = std::make_unique<test::FakeOnboardingFaceSetup>();
                face = setup.get();
                return std::unique_ptr<OnboardingFaceSetup>(std::move(setup));
            };
        }
        controller = std::make_unique<OnboardingController>(services);
    }
    OnboardingWindow* window() const { return controller->onboardingWindow(); }
    OnboardingView* view() const { return window()->view(); }
    // Lets queued work and every motion run out.
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            scheduler.advance(2);
        }
        QCoreApplication::processEvents();
    }
    // The window manager's close, or Ctrl+W: whether the window started closing.
    bool requestClose()
    {
        window()->requestClose();
        return controller->window() == nullptr;
    }
};

TEST(OnboardingWindowTest, OpensOnceCentredAndReportsTheFirstStep)
{
    WindowFixture f;
    f.controller->show();
    ASSERT_NE(f.window(), nullptr);
    EXPECT_EQ(f.window()->size(), QSize(760, 640));
    // The user's start: the window takes the keyboard, on its button that goes on (named, not the view).
    EXPECT_FALSE(f.window()->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(f.window()->focusWidget(), f.view()->footer()->pageButton());
    EXPECT_EQ(f.steps, QStringList{QStringLiteral("welcome")});
    EXPECT_DOUBLE_EQ(f.window()->windowOpacity(), 0);
    f.settle();
    EXPECT_DOUBLE_EQ(f.window()->windowOpacity(), 1);
    OnboardingWindow* first = f.window();
    f.controller->show(); // brings it forward: no second window, no second report
    EXPECT_EQ(f.window(), first);
    EXPECT_EQ(f.steps, QStringList{QStringLiteral("welcome")});
    EXPECT_EQ(f.scheduler.pendingCount(), 0); // nothing ticks at rest
}

// Started by the desktop at login, the window shows behind the one in use; whenever it gets the keyboard
// (Alt+Tab), the keyboard is on its named button all the same.
TEST(OnboardingWindowTest, AtLoginItLeavesTheKeyboardYetRestsItOnItsButton)
{
    WindowFixture f;
    f.controller->show(false);
    ASSERT_NE(f.window(), nullptr);
    EXPECT_TRUE(f.window()->testAttribute(Qt::WA_ShowWithoutActivating));
    QWidget* resting = f.window()->focusWidget();
    ASSERT_EQ(resting, f.view()->footer()->pageButton());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(resting)->text(QAccessible::Name),
              QStringLiteral("Get Started"));
    // A click on an empty part of the page leaves it there.
    click(f.view(), QPointF(380, 300));
    EXPECT_EQ(f.window()->focusWidget(), resting);
}

// The buttons that keep the keyboard from step to step tell each step's title and place, and no ring shows
// round the one the keyboard rests on until a key is pressed in the window.
TEST(OnboardingWindowTest, EachStepIsToldOnTheFooterAndRingsWaitForAKey)
{
    WindowFixture f;
    f.controller->show();
    f.settle();
    OnboardingButton* next = f.view()->footer()->pageButton();
    EXPECT_EQ(next->accessibleDescription(), QStringLiteral("Welcome to Lumrik, Step 1 of 4"));
    f.window()->activateWindow();
    QApplication::setActiveWindow(f.window());
    ASSERT_TRUE(next->hasFocus());
    const QImage unringed = next->grab().toImage();
    QTest::keyClick(next, Qt::Key_Shift);
    EXPECT_NE(next->grab().toImage(), unringed) << "a key was pressed: the ring shows";

    const struct {
        int index;
        const char* told;
    } steps[] = {{1, "Make it yours, Step 2 of 4"},
                 {2, "A few permissions, Step 3 of 4"},
                 {3, "You’re all set, Step 4 of 4"},
                 {1, "Make it yours, Step 2 of 4"}};
    for (const auto& step : steps) {
        f.controller->model()->setIndex(step.index);
        f.settle();
        EXPECT_EQ(next->accessibleDescription(), QString::fromUtf8(step.told));
        EXPECT_EQ(f.view()->footer()->backButton()->accessibleDescription(), QString::fromUtf8(step.told));
    }
    EXPECT_EQ(f.view()->closeButton()->accessibleName(), QStringLiteral("Close the tour"));
}

// The permissions step as Tab goes: the rows' buttons in their order on the page, the sharing switch, then
// the footer. An answer that takes the pressed button away keeps the keyboard in its row, which reads it.
TEST(OnboardingWindowTest, PermissionsGoInTheScreensOrderAndAnAnswerIsReadWhereTheKeyboardWas)
{
    WindowFixture f;
    f.states[P::downloads] = State::notAsked;
    f.controller->show();
    f.controller->model()->setIndex(2);
    f.settle();
    f.window()->activateWindow();
    QApplication::setActiveWindow(f.window());
    auto* page = qobject_cast<PrivacyPage*>(f.view()->page());
    ASSERT_NE(page, nullptr);
    const auto named = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QStringList stops;
    QWidget* first = page->row(P::bluetooth)->findChildren<OnboardingButton*>().value(0);
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 8; ++i) {
        stops << named(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QString bluetooth = PrivacyPage::rowTitle(P::bluetooth);
    const QString downloads = PrivacyPage::rowTitle(P::downloads);
    EXPECT_EQ(stops.mid(0, 7),
              (QStringList{QStringLiteral("Not now, ") + bluetooth, QStringLiteral("Allow, ") + bluetooth,
                           QStringLiteral("Not now, ") + downloads, QStringLiteral("Allow, ") + downloads,
                           QStringLiteral("Share anonymous usage counts"), QStringLiteral("Back"),
                           QStringLiteral("Continue")}));

    // Allow on Bluetooth, with Space: the answer comes, the keyboard stays in the row, which reads it.
    OnboardingButton* allow = nullptr;
    for (auto* button : page->row(P::bluetooth)->findChildren<OnboardingButton*>())
        if (button->text() == QStringLiteral("Allow"))
            allow = button;
    ASSERT_NE(allow, nullptr);
    allow->setFocus(Qt::TabFocusReason);
    QTest::keyClick(allow, Qt::Key_Space);
    f.settle();
    EXPECT_EQ(f.asked, QList<P>{P::bluetooth});
    f.states[P::bluetooth] = State::granted;
    f.view()->permissionAnswersChanged();
    f.settle();
    QWidget* holder = QApplication::focusWidget();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(page->row(P::bluetooth)->isAncestorOf(holder)) << holder->metaObject()->className();
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(holder);
    EXPECT_EQ(read->role(), QAccessible::StaticText);
    EXPECT_EQ(read->text(QAccessible::Name), bluetooth + QStringLiteral(": Allowed"));
    EXPECT_TRUE(read->state().focused);
    // Tab goes on from there to the next row.
    QTest::keyClick(holder, Qt::Key_Tab);
    EXPECT_EQ(named(QApplication::focusWidget()), QStringLiteral("Not now, ") + downloads);
}

TEST(OnboardingWindowTest, CloseBeepsUntilPastPrivacyThenFinishes)
{
    WindowFixture f;
    f.controller->show();
    f.settle();
    auto* footer = f.view()->footer();
    for (int page = 0; page < 3; ++page) {
        EXPECT_FALSE(f.requestClose());
        EXPECT_EQ(f.beeps, page + 1);
        EXPECT_TRUE(f.view()->closeButton()->isHidden());
        click(footer->trailingButton());
        f.settle();
    }
    EXPECT_EQ(f.view()->pageStep(), Step::finish);
    EXPECT_FALSE(f.view()->closeButton()->isHidden());
    EXPECT_EQ(f.steps, (QStringList{QStringLiteral("welcome"), QStringLiteral("personalize"),
                                    QStringLiteral("privacy"), QStringLiteral("finish")}));
    QPointer<OnboardingWindow> window = f.window();
    EXPECT_TRUE(f.requestClose()); // past privacy: the tour finishes, the window fades at once
    EXPECT_EQ(f.beeps, 3);
    EXPECT_EQ(f.controller->window(), nullptr);
    EXPECT_TRUE(f.settings.onboardingCompleted.get());
    EXPECT_EQ(f.tourStarts, 1);
    f.scheduler.advance(0.3); // 0.25 s of fade
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(OnboardingWindowTest, QuittingClosesARequiredTourWithoutCompletingIt)
{
    WindowFixture f;
    f.controller->show();
    f.settle();
    QCloseEvent quit; // the program closing its windows as it quits
    QCoreApplication::sendEvent(f.window(), &quit);
    EXPECT_TRUE(quit.isAccepted());
    EXPECT_EQ(f.beeps, 0);
    EXPECT_FALSE(f.settings.onboardingCompleted.get());
    EXPECT_EQ(f.tourStarts, 0);
}

TEST(OnboardingWindowTest, StartUsingLumrikWaitsForTheDepartureAndASecondShowIsNotRequired)
{
    WindowFixture f;
    f.controller->show();
    f.settle();
    auto* footer = f.view()->footer();
    EXPECT_EQ(footer->pageButton()->text(), QStringLiteral("Get Started"));
    EXPECT_TRUE(footer->backButton()->isHidden());
    for (int page = 0; page < 3; ++page) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(f.window(), &enter);
        f.settle();
    }
    EXPECT_EQ(footer->pageButton()->text(), QStringLiteral("Start Using Lumrik"));
    EXPECT_EQ(footer->indicatorRect().width(), 22 + 3 * 7 + 3 * 7);
    EXPECT_EQ(footer->indicatorText(), QStringLiteral("Step 4 of 4"));
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(f.window(), &left);
    f.settle();
    EXPECT_EQ(f.view()->pageStep(), Step::privacy);
    QCoreApplication::sendEvent(f.window(), &left);
    f.settle();
    click(footer->pageButton());
    f.settle();
    click(footer->pageButton());
    f.settle();
    QPointer<OnboardingWindow> window = f.window();
    click(footer->pageButton());
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.settings.onboardingCompleted.get());
    EXPECT_EQ(f.tourStarts, 1);
    EXPECT_TRUE(window->testAttribute(Qt::WA_TransparentForMouseEvents)); // waits for the bird to leave
    f.scheduler.advance(0.29);
    EXPECT_DOUBLE_EQ(window->windowOpacity(), 1);
    f.scheduler.advance(0.3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // Opened again: not required, closes at once, reports nothing.
    f.steps.clear();
    f.controller->show();
    f.settle();
    EXPECT_FALSE(f.view()->closeButton()->isHidden());
    EXPECT_TRUE(f.requestClose());
    EXPECT_TRUE(f.steps.isEmpty());
    EXPECT_EQ(f.beeps, 0);
}

TEST(OnboardingWindowTest, PersonalizeChipsFollowTheStoredWatchlist)
{
    WindowFixture f;
    f.settings.trackedCryptoIds.set({QStringLiteral("ETH"), QStringLiteral("LTC"), QStringLiteral("ETH"),
                                     QStringLiteral("nonsense"), QStringLiteral("BTC")});
    f.controller->show();
    f.controller->model()->setIndex(1);
    f.settle();
    auto* page = qobject_cast<PersonalizePage*>(f.view()->page());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->coinChips().size(), 12);
    EXPECT_TRUE(page->coinChips().at(0)->isOn());
    EXPECT_FALSE(page->coinChips().at(2)->isOn());
    click(page->coinChips().at(1)); // ETH: the first of two goes
    EXPECT_EQ(f.settings.trackedCryptoIds.get(),
              (QStringList{QStringLiteral("LTC"), QStringLiteral("ETH"), QStringLiteral("nonsense"),
                           QStringLiteral("BTC")}));
    click(page->coinChips().at(1));
    click(page->coinChips().at(2)); // SOL joins at the end
    EXPECT_EQ(f.settings.trackedCryptoIds.get(),
              (QStringList{QStringLiteral("LTC"), QStringLiteral("nonsense"), QStringLiteral("BTC"),
                           QStringLiteral("SOL")}));
    click(page->currencySegments().at(1));
    EXPECT_EQ(f.settings.cryptoCurrency.get(), QStringLiteral("EUR"));
    const bool music = f.settings.musicEnabled.get();
    click(page->moduleToggles().at(0));
    EXPECT_EQ(f.settings.musicEnabled.get(), !music);
}

// Without a compositing manager the window is cut to its rounded shape (its transparent corners would show
// black); a compositor starting shows it whole, and one ending cuts it again.
TEST(OnboardingWindowTest, WithoutACompositorTheWindowIsCutToItsRoundedShape)
{
    struct Watch : CompositorWatch {
        bool composited = false;
        bool isComposited() const override { return composited; }
    } watch;
    OnboardingWindow window;
    window.followCompositor(watch);
    ASSERT_FALSE(window.mask().isEmpty());
    EXPECT_FALSE(window.mask().contains(QPoint(1, 1))) << "a corner is cut away";
    EXPECT_TRUE(window.mask().contains(QPoint(window.width() / 2, 1))) << "the top edge stays";
    EXPECT_TRUE(window.mask().contains(QPoint(window.width() / 2, window.height() / 2)));
    watch.composited = true;
    Q_EMIT watch.compositedChanged(true);
    EXPECT_TRUE(window.mask().isEmpty());
    watch.composited = false;
    Q_EMIT watch.compositedChanged(false);
    EXPECT_FALSE(window.mask().contains(QPoint(window.width() - 2, window.height() - 2)));
}

// A coin chip pressed with 30 coins followed adds nothing and says why; the note goes once a coin leaves.
TEST(OnboardingWindowTest, ACoinChipOnAFullWatchlistSaysItIsFull)
{
    WindowFixture f;
    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty.append(QStringLiteral("COIN%1").arg(i));
    f.settings.trackedCryptoIds.set(thirty);
    f.controller->show();
    f.controller->model()->setIndex(1);
    f.settle();
    auto* page = qobject_cast<PersonalizePage*>(f.view()->page());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->watchlistFullNote()->isHidden());
    click(page->coinChips().at(0)); // Bitcoin, not among the thirty
    EXPECT_EQ(f.settings.trackedCryptoIds.get(), thirty);
    EXPECT_FALSE(page->watchlistFullNote()->isHidden());
    EXPECT_TRUE(page->watchlistFullNote()->text().contains(QStringLiteral("full")));

    f.settings.trackedCryptoIds.set(thirty.mid(1));
    click(page->coinChips().at(0));
    EXPECT_TRUE(f.settings.trackedCryptoIds.get().contains(QStringLiteral("BTC")));
    EXPECT_TRUE(page->watchlistFullNote()->isHidden());
}

// Opens the window on the Personalize page.
PersonalizePage* openPersonalize(WindowFixture& f)
{
    f.controller->show();
    f.controller->model()->setIndex(1);
    f.settle();
    return qobject_cast<PersonalizePage*>(f.view()->page());
}

// Where the check mark of a chip is drawn (its light red pixels), and how opaque it is at most.
struct CheckMark {
    QRect bounds;
    int alpha = 0;
};
// What a widget draws itself (with its children), on a transparent image zoom times as large.
QImage drawnImage(QWidget* widget, int zoom = 1)
{
    QImage image(widget->size() * zoom, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(zoom, zoom);
        widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

CheckMark checkMark(PersonalizeChoice* chip)
{
    // Four times as large, so that a change of scale shows in whole pixels.
    constexpr int zoom = 4;
    const QImage image = drawnImage(chip, zoom);
    // The chip's fill beside the mark.
    const int fill = image.pixelColor((chip->width() - 16) * zoom, 9 * zoom).alpha();
    CheckMark mark;
    // The mark's 10-unit column at the trailing end, 11 in from the edge, clear of the rim.
    for (int y = 8 * zoom; y < (chip->height() - 8) * zoom; ++y) {
        for (int x = (chip->width() - 24) * zoom; x < (chip->width() - 8) * zoom; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Light red over the fill.
            if (c.alpha() > fill + 15 && c.red() > 150 && c.red() - c.green() > 50 && c.green() > 60) {
                mark.bounds |= QRect(x, y, 1, 1);
                mark.alpha = std::max(mark.alpha, c.alpha());
            }
        }
    }
    return mark;
}

TEST(OnboardingWindowTest, PersonalizeChoicesSpringOnTheirOwnClickAndJumpOtherwise)
{
    WindowFixture f;
    f.settings.trackedCryptoIds.set({QStringLiteral("BTC")});
    PersonalizePage* page = openPersonalize(f);
    ASSERT_NE(page, nullptr);
    PersonalizeChoice* bitcoin = page->coinChips().at(0);
    PersonalizeChoice* solana = page->coinChips().at(2);
    EXPECT_DOUBLE_EQ(bitcoin->onAmount(), 1);
    EXPECT_DOUBLE_EQ(solana->onAmount(), 0);
    const CheckMark full = checkMark(bitcoin);
    ASSERT_FALSE(full.bounds.isEmpty());
    EXPECT_TRUE(checkMark(solana).bounds.isEmpty()); // no mark while off

    // A click: the look springs from off to on (0.25 s, 0.85), the check mark fading in as it grows
    // from half its size about its centre.
    click(solana);
    EXPECT_TRUE(solana->isMoving());
    f.scheduler.advance(0.05);
    EXPECT_NEAR(solana->onAmount(), (Spring{0.25, 0.85}.progress(0.05)), 0.12);
    ASSERT_GT(solana->onAmount(), 0.2);
    ASSERT_LT(solana->onAmount(), 0.8);
    const CheckMark growing = checkMark(solana);
    ASSERT_FALSE(growing.bounds.isEmpty());
    const double scale = 0.5 + 0.5 * solana->onAmount();
    EXPECT_NEAR(growing.bounds.width(), full.bounds.width() * scale, 4);
    EXPECT_NEAR(growing.bounds.center().x(), full.bounds.center().x(), 3);
    EXPECT_NEAR(growing.bounds.center().y(), full.bounds.center().y(), 3);
    EXPECT_LT(growing.alpha, full.alpha);
    f.scheduler.advance(1);
    EXPECT_FALSE(solana->isMoving());
    EXPECT_DOUBLE_EQ(solana->onAmount(), 1);
    EXPECT_EQ(checkMark(solana).bounds, full.bounds);

    // A module switch springs the same way; a currency segment, part of a picker, does not.
    click(page->moduleToggles().at(1));
    EXPECT_TRUE(page->moduleToggles().at(1)->isMoving());
    click(page->currencySegments().at(2));
    EXPECT_FALSE(page->currencySegments().at(2)->isMoving());
    EXPECT_DOUBLE_EQ(page->currencySegments().at(2)->onAmount(), 1);
    f.scheduler.advance(1);

    // Changed elsewhere (the settings window): the chips follow at once.
    f.settings.trackedCryptoIds.set({QStringLiteral("SOL")});
    EXPECT_FALSE(bitcoin->isMoving());
    EXPECT_DOUBLE_EQ(bitcoin->onAmount(), 0);
    EXPECT_DOUBLE_EQ(solana->onAmount(), 1);
    EXPECT_EQ(f.scheduler.pendingCount(), 0); // nothing ticks at rest

    // Under reduced motion a click jumps.
    WindowFixture reduced;
    reduced.reduceMotion = true;
    PersonalizePage* still = openPersonalize(reduced);
    ASSERT_NE(still, nullptr);
    PersonalizeChoice* ripple = still->coinChips().at(3);
    const bool was = ripple->isOn();
    click(ripple);
    EXPECT_NE(ripple->isOn(), was);
    EXPECT_FALSE(ripple->isMoving());
    EXPECT_DOUBLE_EQ(ripple->onAmount(), was ? 0 : 1);
}

TEST(OnboardingWindowTest, PersonalizeChoicesAreCheckBoxesOrRadioButtonsTheKeyboardReaches)
{
    WindowFixture f;
    f.settings.trackedCryptoIds.set({QStringLiteral("BTC")});
    f.settings.musicEnabled.set(true);
    f.settings.cryptoCurrency.set(QStringLiteral("EUR"));
    PersonalizePage* page = openPersonalize(f);
    ASSERT_NE(page, nullptr);
    const auto read = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); };
    // As Qt reads its own check boxes and radio buttons: the state in the checked state, never in the name.
    const struct {
        PersonalizeChoice* choice;
        QAccessible::Role role;
        const char* name;
        bool checked;
    } rows[] = {
        {page->coinChips().at(0), QAccessible::CheckBox, "Bitcoin", true},
        {page->coinChips().at(1), QAccessible::CheckBox, "Ethereum", false},
        {page->moduleToggles().at(0), QAccessible::CheckBox, "Music", true},
        {page->currencySegments().at(0), QAccessible::RadioButton, "USD", false},
        {page->currencySegments().at(1), QAccessible::RadioButton, "EUR", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* element = read(row.choice);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->role(), row.role);
        EXPECT_EQ(element->text(QAccessible::Name), QLatin1String(row.name));
        EXPECT_TRUE(element->text(QAccessible::Value).isEmpty());
        EXPECT_TRUE(element->state().checkable);
        EXPECT_EQ(element->state().checked, row.checked);
        EXPECT_FALSE(element->state().selected);
        EXPECT_TRUE(element->state().focusable);
        ASSERT_NE(element->actionInterface(), nullptr);
        EXPECT_EQ(element->actionInterface()->actionNames().value(0),
                  QAccessibleActionInterface::toggleAction());
    }
    // Toggled by an assistive technology, a switch turns off and its checked state follows; a currency
    // toggled stays the one chosen, as a click leaves it.
    QAccessibleInterface* music = read(page->moduleToggles().at(0));
    music->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(f.settings.musicEnabled.get());
    EXPECT_FALSE(music->state().checked);
    QAccessibleInterface* dollar = read(page->currencySegments().at(0));
    dollar->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    dollar->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(f.settings.cryptoCurrency.get(), QStringLiteral("USD"));
    EXPECT_TRUE(dollar->state().checked);
    EXPECT_FALSE(read(page->currencySegments().at(1))->state().checked);

    // A click leaves the keyboard where it was; once Tab has reached a chip, Space toggles it and Return
    // still reaches the footer.
    PersonalizeChoice* ether2 = page->coinChips().at(1);
    click(ether2);
    EXPECT_FALSE(ether2->hasFocus());
    EXPECT_EQ(f.settings.trackedCryptoIds.get(), (QStringList{QStringLiteral("BTC"), QStringLiteral("ETH")}));
    f.window()->activateWindow();
    ether2->setFocus(Qt::TabFocusReason);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(ether2, &space);
    EXPECT_EQ(f.settings.trackedCryptoIds.get(), QStringList{QStringLiteral("BTC")});
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(ether2, &enter);
    f.settle();
    EXPECT_EQ(f.controller->model()->index(), 2);
}

// On every step, whatever a person clicks is reached with Tab and announced with a role and a name: the
// window's own buttons are push buttons, its choices check boxes or radio buttons, checked while on.
TEST(OnboardingWindowTest, EveryStepsControlsAreReachedWithTabAndAnnounced)
{
    WindowFixture f(true);
    f.controller->show();
    f.settle();
    const int steps = static_cast<int>(f.controller->model()->steps().size());
    ASSERT_GE(steps, 4);
    for (int step = 0; step < steps; ++step) {
        f.controller->model()->setIndex(step);
        f.settle();
        int buttons = 0;
        for (QWidget* widget : f.window()->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(f.window()))
                continue;
            QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
            ASSERT_TRUE(element);
            const bool clicked =
                qobject_cast<OnboardingButton*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                (element->actionInterface() && (element->actionInterface()->actionNames().contains(
                                                    QAccessibleActionInterface::pressAction()) ||
                                                element->actionInterface()->actionNames().contains(
                                                    QAccessibleActionInterface::toggleAction())));
            if (!clicked)
                continue;
            SCOPED_TRACE("step " + std::to_string(step) + ": " + widget->metaObject()->className() + " " +
                         element->text(QAccessible::Name).toStdString());
            ++buttons;
            EXPECT_FALSE(element->text(QAccessible::Name).isEmpty());
            EXPECT_TRUE(element->role() == QAccessible::Button || element->role() == QAccessible::CheckBox ||
                        element->role() == QAccessible::RadioButton)
                << element->role();
            EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus) << "Tab passes it by";
        }
        EXPECT_GT(buttons, 0) << "step " << step;
    }

    // A choice of the personalize page, with the keyboard: Space turns it on and off, and it says so.
    f.controller->model()->setIndex(1);
    f.settle();
    auto* page = qobject_cast<PersonalizePage*>(f.view()->page());
    ASSERT_NE(page, nullptr);
    QWidget* solana = page->coinChips().at(2);
    QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(solana);
    EXPECT_EQ(chip->role(), QAccessible::CheckBox);
    const auto followed = [&f] { return f.settings.trackedCryptoIds.get().contains(QStringLiteral("SOL")); };
    const bool before = followed();
    EXPECT_EQ(chip->state().checked, before);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(solana, &space);
    EXPECT_EQ(followed(), !before);
    EXPECT_EQ(chip->state().checked, !before);
    chip->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(followed(), before);
    // A click leaves the keyboard where it was.
    click(solana);
    EXPECT_FALSE(solana->hasFocus());
}

// With the keyboard alone, from the greeting to the end: Tab reaches the button that goes on, Return presses
// it, and on each new page the keyboard waits on that button again (not on Back), so Return after Return
// walks through every step.
TEST(OnboardingWindowTest, TabAndReturnAloneWalkFromTheGreetingToTheEnd)
{
    WindowFixture f;
    f.controller->show();
    f.settle();
    f.window()->activateWindow();
    QApplication::setActiveWindow(f.window());
    const auto key = [&f](int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : f.window();
        QTest::keyClick(target, static_cast<Qt::Key>(code), modifiers);
        f.settle();
    };
    const int steps = static_cast<int>(f.controller->model()->steps().size());
    ASSERT_EQ(steps, 4);
    OnboardingButton* pageButton = f.view()->footer()->pageButton();
    key(Qt::Key_Tab);
    for (int i = 0; i < 30 && QApplication::focusWidget() != pageButton; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), pageButton) << "Tab reaches the button that goes on";
    const auto focusedName = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName().toStdString()
                                           : std::string("nothing");
    };
    for (int step = 1; step < steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        key(Qt::Key_Return);
        ASSERT_EQ(f.controller->model()->index(), step);
        EXPECT_EQ(QApplication::focusWidget(), pageButton) << focusedName();
        if (step == 1) {
            // A choice of the page, reached with Tab and switched with Space: Return from it goes on too,
            // and the keyboard does not fall onto Back as the page it was on goes.
            auto* page = qobject_cast<PersonalizePage*>(f.view()->page());
            ASSERT_NE(page, nullptr);
            for (int i = 0; i < 30 && QApplication::focusWidget() != page->coinChips().at(2); ++i)
                key(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), page->coinChips().at(2));
            const bool followed = page->coinChips().at(2)->isOn();
            key(Qt::Key_Space);
            EXPECT_NE(page->coinChips().at(2)->isOn(), followed);
            key(Qt::Key_Return);
            ASSERT_EQ(f.controller->model()->index(), 2);
            EXPECT_EQ(QApplication::focusWidget(), pageButton) << focusedName();
            // Back, pressed with Space, keeps the keyboard: Space again goes back again.
            OnboardingButton* back = f.view()->footer()->backButton();
            back->setFocus(Qt::TabFocusReason);
            key(Qt::Key_Space);
            ASSERT_EQ(f.controller->model()->index(), 1);
            EXPECT_EQ(QApplication::focusWidget(), back) << focusedName();
            pageButton->setFocus(Qt::TabFocusReason);
        }
    }
    // The last page's button ends the tour.
    EXPECT_EQ(pageButton->text(), QStringLiteral("Start Using Lumrik"));
    key(Qt::Key_Return);
    f.scheduler.advance(5);
    f.settle();
    EXPECT_EQ(f.tourStarts, 1);
}

TEST(OnboardingWindowTest, PrivacyRowsShowTheStatesAndRememberNotNow)
{
    const struct {
        State state;
        bool requested;
        bool pending;
        PrivacyPage::Control control;
    } cases[] = {
        {State::granted, false, false, PrivacyPage::Control::allowed},
        {State::denied, true, false, PrivacyPage::Control::notAllowed},
        {State::notAsked, true, true, PrivacyPage::Control::waiting},
        {State::unknown, true, false, PrivacyPage::Control::notFound},
        {State::unknown, false, false, PrivacyPage::Control::allow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrivacyPage::controlFor(c.state, c.requested, c.pending), c.control);

    WindowFixture f;
    f.controller->show();
    f.controller->model()->setIndex(2);
    f.settle();
    EXPECT_TRUE(f.settings.shareUsageCountsOffered.get());
    auto* page = qobject_cast<PrivacyPage*>(f.view()->page());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->row(P::bluetooth), nullptr);
    ASSERT_NE(page->row(P::downloads), nullptr);
    const auto buttons = [&](P p) {
        QStringList texts;
        for (auto* button : page->row(p)->findChildren<OnboardingButton*>())
            if (button->isVisibleTo(page))
                texts << button->text();
        return texts;
    };
    EXPECT_EQ(buttons(P::bluetooth), (QStringList{QStringLiteral("Not now"), QStringLiteral("Allow")}));
    EXPECT_TRUE(buttons(P::downloads).isEmpty());
    // Rows share their buttons' texts: a screen reader hears which permission each one is for.
    QStringList spoken;
    for (auto* button : page->row(P::bluetooth)->findChildren<OnboardingButton*>())
        spoken << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    const QString bluetooth = PrivacyPage::rowTitle(P::bluetooth);
    EXPECT_EQ(spoken,
              (QStringList{QStringLiteral("Not now, ") + bluetooth, QStringLiteral("Allow, ") + bluetooth}));
    for (auto* button : page->row(P::bluetooth)->findChildren<OnboardingButton*>())
        if (button->text() == QStringLiteral("Not now"))
            click(button);
    f.settle();
    EXPECT_TRUE(f.notNow[P::bluetooth]);
    EXPECT_EQ(buttons(P::bluetooth), QStringList{QStringLiteral("Allow")});
    // The sharing switch writes the setting.
    click(page->sharingSwitch());
    EXPECT_FALSE(f.settings.shareUsageCounts.get());
    f.settings.shareUsageCounts.set(true); // the settings window, meanwhile
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(page->sharingSwitch())->isChecked());
}

TEST(OnboardingWindowTest, PrivacyStatusIconsSitBesideTheirLabelsInEveryLanguage)
{
    const QStringList languages = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("lumrik_*.qm")});
    ASSERT_TRUE(languages.contains(QStringLiteral("lumrik_de.qm")));
    for (const QString& file : languages) {
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/") + file));
        QCoreApplication::installTranslator(&translator);
        {
            // "Not allowed" and "Allowed", each an icon and a label.
            WindowFixture f;
            f.states = {{P::bluetooth, State::denied}, {P::downloads, State::granted}};
            f.controller->show();
            f.controller->model()->setIndex(2);
            f.settle();
            auto* page = qobject_cast<PrivacyPage*>(f.view()->page());
            ASSERT_NE(page, nullptr);
            const QImage shown = f.window()->grab().toImage();
            for (P permission : {P::bluetooth, P::downloads}) {
                PermissionRow* row = page->row(permission);
                ASSERT_NE(row, nullptr);
                int states = 0;
                for (auto* disc : row->findChildren<SymbolDisc*>()) {
                    if (disc->parentWidget() == row)
                        continue; // the row's own symbol
                    auto* label = disc->parentWidget()->findChild<QLabel*>();
                    ASSERT_NE(label, nullptr);
                    ++states;
                    const QRect icon(disc->mapTo(row, QPoint()), disc->size());
                    const QRect text(label->mapTo(row, QPoint()), label->size());
                    EXPECT_LE(icon.right(), text.left()) << label->text().toStdString() << ": icon beside it";
                    // What is drawn of each (the symbol's lines, the letters) shares one middle.
                    const auto inkMiddle = [&](QWidget* widget) {
                        const QRect area(widget->mapTo(f.window(), QPoint()), widget->size());
                        int top = -1, bottom = -1;
                        for (int y = area.top(); y <= area.bottom(); ++y)
                            for (int x = area.left(); x <= area.right(); ++x)
                                if (qMax(qMax(qRed(shown.pixel(x, y)), qGreen(shown.pixel(x, y))),
                                         qBlue(shown.pixel(x, y))) > 100) {
                                    top = top < 0 ? y : top;
                                    bottom = y;
                                }
                        return (top + bottom) / 2.0;
                    };
                    EXPECT_LE(std::abs(inkMiddle(disc) - inkMiddle(label)), 2.5)
                        << label->text().toStdString() << ": on one line";
                    EXPECT_GE(label->width(), label->sizeHint().width())
                        << label->text().toStdString() << ": the whole label shows";
                    EXPECT_TRUE(row->rect().contains(icon.united(text)));
                }
                EXPECT_EQ(states, 1);
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST(OnboardingWindowTest, FacePageWalksThroughItsPhasesWithTheFooter)
{
    // The face area's live scan and tips, as it hands them in.
    FaceUnlockPage::FaceViews views;
    views.scan = [](OnboardingFaceSetup&, QWidget* parent) -> QWidget* {
        auto* live = new QLabel(parent);
        live->setObjectName(QStringLiteral("live scan"));
        return live;
    };
    views.tips = [](QWidget* parent) -> QWidget* {
        // Lines that wrap, as the tips' details do.
        auto* tips = new QLabel(
            QStringLiteral("At the lock screen, press Control twice quickly, on its own. ").repeated(6),
            parent);
        tips->setWordWrap(true);
        tips->setObjectName(QStringLiteral("start tips"));
        return tips;
    };
    // The face area's own allow step, reading what the test hands it.
    std::function<void(const FaceUnlockSetup&)> answerSetup;
    views.allow = [&answerSetup](std::function<void()> onReady, QWidget* parent) -> QWidget* {
        return new FaceUnlockAllowStep(
            false,
            [&answerSetup](QObject*, std::function<void(const FaceUnlockSetup&)> done) {
                answerSetup = std::move(done);
            },
            {}, std::move(onReady), parent);
    };
    FaceUnlockPage::setFaceViews(views);
    WindowFixture f(true);
    f.controller->show();
    ASSERT_EQ(f.controller->model()->steps().size(), 5);
    f.controller->model()->setIndex(3);
    f.settle();
    auto* page = qobject_cast<FaceUnlockPage*>(f.view()->page());
    ASSERT_NE(page, nullptr);
    auto* footer = f.view()->footer();
    EXPECT_EQ(footer->trailingButton(), footer->notNowButton());
    click(page->button(QStringLiteral("Set Up Face Unlock")));
    ASSERT_TRUE(f.face->cameraAnswer);
    f.face->cameraAnswer(true);
    f.settle();
    ASSERT_EQ(page->shownPhase(), OnboardingModel::FaceUnlockPhase::password);
    QLineEdit* field = page->passwordField();
    ASSERT_NE(field, nullptr);
    auto* save = page->button(QStringLiteral("Save"));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled()); // an empty field
    QTest::keyClicks(field, QStringLiteral("wrong"));
    EXPECT_TRUE(save->isEnabled());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(field->text().isEmpty());
    // Nothing of the password stays in the field's undo history, even were the field shown in the clear.
    EXPECT_FALSE(field->isUndoAvailable());
    field->setEchoMode(QLineEdit::Normal);
    field->undo();
    EXPECT_TRUE(field->text().isEmpty());
    field->setEchoMode(QLineEdit::Password);
    EXPECT_EQ(save->text(), QStringLiteral("Checking…"));
    EXPECT_FALSE(save->isEnabled());
    f.face->ownerAnswer(QStringLiteral("That is not the login password of this account."));
    f.settle();
    EXPECT_EQ(save->text(), QStringLiteral("Save"));
    EXPECT_EQ(f.face->checkedPassword, QStringLiteral("wrong"));
    EXPECT_TRUE(page->findChild<QLabel*>() != nullptr);

    QTest::keyClicks(field, QStringLiteral("right"));
    click(save);
    f.face->ownerAnswer(std::nullopt);
    f.settle();
    EXPECT_EQ(page->shownPhase(), OnboardingModel::FaceUnlockPhase::scanning);
    EXPECT_NE(page->findChild<QLabel*>(QStringLiteral("live scan")), nullptr);
    EXPECT_EQ(page->button(QStringLiteral("Continue")), nullptr); // until the scan is complete
    EXPECT_NE(page->button(QStringLiteral("Cancel")), nullptr);
    f.face->waiting = true;
    f.controller->model()->faceScanCompleted();
    f.settle();
    EXPECT_EQ(page->shownPhase(), OnboardingModel::FaceUnlockPhase::allow);
    EXPECT_EQ(footer->trailingButton(), footer->skipButton());
    auto* allow = page->findChild<FaceUnlockAllowStep*>();
    ASSERT_NE(allow, nullptr);
    EXPECT_EQ(allow->skipButton(), nullptr) << "the footer's Skip Face Unlock is the way out";
    EXPECT_EQ(page->button(QStringLiteral("Check Again")), nullptr);
    ASSERT_TRUE(answerSetup);
    FaceUnlockSetup setup;
    setup.camera = CameraProbe::Result::Refused;
    setup.hasFace = true;
    answerSetup(setup);
    f.settle();
    EXPECT_EQ(page->shownPhase(), OnboardingModel::FaceUnlockPhase::allow) << "the camera is still missing";
    EXPECT_EQ(allow->rowStates(), (QStringList{QStringLiteral("Needed"), QStringLiteral("Allowed")}));
    setup.camera = CameraProbe::Result::Opens;
    answerSetup(setup);
    f.settle();
    EXPECT_EQ(page->shownPhase(), OnboardingModel::FaceUnlockPhase::done);
    auto* tips = page->findChild<QLabel*>(QStringLiteral("start tips"));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->width(), 520);
    EXPECT_GE(tips->height(), tips->heightForWidth(tips->width())) << "a wrapped line cut off";
    EXPECT_NEAR(tips->geometry().center().x(), page->width() / 2, 1);
    EXPECT_TRUE(f.settings.faceUnlockEnabled.get());
    EXPECT_EQ(footer->trailingButton(), footer->pageButton());
    FaceUnlockPage::setFaceViews({});
}

// The window's drag area lies under the whole view and lets the pointer through: a screen reader asking what
// is at the footer's button or the hero finds them, not the drag area.
TEST(OnboardingWindowTest, AScreenReaderFindsTheControlsOverTheDragArea)
{
    WindowFixture f;
    f.controller->show();
    f.settle();
    QWidget* next = f.view()->footer()->pageButton();
    EXPECT_TRUE(test::readsAt(*f.window(), next, next->mapTo(f.window(), next->rect().center())));

    // Sliding to the next step, the new page is found where it passes over the one going.
    f.controller->model()->setIndex(1);
    QCoreApplication::processEvents();
    f.scheduler.advance(0.1);
    QWidget* page = f.view()->page();
    int going = 0;
    for (QWidget* child : page->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != page && child->isVisible()) {
            ++going;
            const QRect both = child->geometry() & page->geometry();
            ASSERT_FALSE(both.isEmpty());
            EXPECT_TRUE(
                test::readsAt(*f.window(), page, page->parentWidget()->mapTo(f.window(), both.center())));
        }
    EXPECT_EQ(going, 1) << "the page before, sliding out";
}

// The next phase's content fades in over the one before, which fades out and goes.
TEST(OnboardingWindowTest, FacePagePhasesCrossFade)
{
    FaceUnlockPage::setFaceViews({});
    WindowFixture f(true);
    f.controller->show();
    f.controller->model()->setIndex(3);
    f.settle();
    auto* page = qobject_cast<FaceUnlockPage*>(f.view()->page());
    ASSERT_NE(page, nullptr);
    click(page->button(QStringLiteral("Set Up Face Unlock")));
    ASSERT_TRUE(f.face->cameraAnswer);
    f.face->cameraAnswer(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(page->shownPhase(), OnboardingModel::FaceUnlockPhase::password);
    EXPECT_EQ(page->phaseFade(), 0);
    EXPECT_NE(page->button(QStringLiteral("Save")), nullptr) << "the new content takes clicks at once";
    f.scheduler.advance(0.1);
    EXPECT_GT(page->phaseFade(), 0.2);
    EXPECT_LT(page->phaseFade(), 0.9) << "halfway";
    // Halfway, a screen reader asking what is where both lie finds the new content, not the one going.
    QWidget* shown = page->button(QStringLiteral("Save"));
    while (shown && shown->parentWidget() != page)
        shown = shown->parentWidget();
    ASSERT_NE(shown, nullptr);
    int going = 0;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != shown && child->isVisibleTo(page)) {
            ++going;
            const QRect both = child->geometry() & shown->geometry();
            ASSERT_FALSE(both.isEmpty());
            EXPECT_TRUE(test::readsAt(*page, shown, both.center()));
        }
    EXPECT_EQ(going, 1) << "the content before, fading";
    f.scheduler.advance(1);
    EXPECT_EQ(page->phaseFade(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int contents = 0;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        contents += child->isVisibleTo(page) ? 1 : 0;
    EXPECT_EQ(contents, 1) << "the content before has gone";
}

TEST(OnboardingWindowTest, FacePageAllowPhaseWithoutTheFaceAreaChecksAgainOnRequest)
{
    FaceUnlockPage::setFaceViews({});
    WindowFixture f(true);
    f.controller->show();
    OnboardingModel& model = *f.controller->model();
    model.setIndex(3);
    f.settle();
    model.startFaceSetup();
    ASSERT_TRUE(f.face->cameraAnswer);
    f.face->cameraAnswer(true);
    QString typed = QStringLiteral("right");
    model.checkFaceUnlockPassword(typed);
    ASSERT_TRUE(f.face->ownerAnswer);
    f.face->ownerAnswer(std::nullopt);
    f.face->waiting = true;
    model.faceScanCompleted();
    f.settle();
    auto* page = qobject_cast<FaceUnlockPage*>(f.view()->page());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shownPhase(), OnboardingModel::FaceUnlockPhase::allow);
    EXPECT_EQ(page->findChild<FaceUnlockAllowStep*>(), nullptr);
    click(page->button(QStringLiteral("Check Again")));
    f.settle();
    EXPECT_EQ(page->shownPhase(), OnboardingModel::FaceUnlockPhase::allow) << "still waiting";
    f.face->waiting = false;
    click(page->button(QStringLiteral("Check Again")));
    f.settle();
    EXPECT_EQ(page->shownPhase(), OnboardingModel::FaceUnlockPhase::done);
}

TEST(OnboardingWindowTest, FinishTipsFollowTheSettings)
{
    WindowFixture f;
    f.settings.globalShortcutEnabled.set(false);
    f.settings.menuBarIconEnabled.set(false);
    FinishPage page(f.settings, f.launchAtLogin);
    EXPECT_EQ(page.tipTexts(),
              (QStringList{QStringLiteral("Hover the notch to open it. Move away to close."),
                           QStringLiteral("Click the bell on a coin or stock to set a price alert.")}));
    f.settings.globalShortcutEnabled.set(true);
    f.settings.menuBarIconEnabled.set(true);
    ASSERT_EQ(page.tipTexts().size(), 4);
    EXPECT_EQ(page.tipTexts().at(1), QStringLiteral("Press %1 anywhere to open or close it.")
                                         .arg(f.settings.globalShortcut.get().displayString()));

    // Features whose permission was not given go off with the tour: the page says which, and where to
    // turn them on.
    FinishPage leftOff(f.settings, f.launchAtLogin, [] {
        return QStringList{PrivacyPage::rowTitle(OnboardingPermission::bluetooth),
                           PrivacyPage::rowTitle(OnboardingPermission::downloads)};
    });
    EXPECT_EQ(leftOff.tipTexts().constLast(),
              QStringLiteral("Left off: Headphones & Bluetooth, Download banners. Turn them on any time in "
                             "Settings \u203a Privacy."));
}

TEST(OnboardingWindowTest, FinishTipsFitThePageWithAWiderFont)
{
    // The desktop's sans font may set text wider and taller than the one the page was drawn with (Noto
    // Sans): every tip still shows all its lines, the page making room by closing its gaps and then by
    // a smaller text. With the usual font the page keeps its own size.
    const QFont usual = QGuiApplication::font();
    const auto restore = qScopeGuard([&usual] { QGuiApplication::setFont(usual); });
    for (const int spacing : {100, 160}) {
        SCOPED_TRACE("letter spacing " + std::to_string(spacing) + " %");
        QFont font = usual;
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        QGuiApplication::setFont(font);
        WindowFixture f;
        f.states[P::downloads] = State::notAsked;
        f.settings.globalShortcutEnabled.set(true);
        f.settings.menuBarIconEnabled.set(true);
        f.controller->show();
        // Past the privacy page, where nothing was allowed.
        for (int step = 1; step < static_cast<int>(f.controller->model()->steps().size()); ++step) {
            f.controller->model()->setIndex(step);
            f.settle();
        }
        auto* page = qobject_cast<FinishPage*>(f.view()->page());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->tipTexts().size(), 5) << page->tipTexts().join(QLatin1Char('|')).toStdString();
        if (spacing == 100)
            EXPECT_EQ(page->tipTextSize(), 13) << "room enough: the page as drawn";
        for (OnboardingCard* card : page->findChildren<OnboardingCard*>()) {
            auto* label = card->findChild<QLabel*>();
            ASSERT_NE(label, nullptr);
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "a line of the tip is cut";
            EXPECT_LE(card->geometry().bottom(), page->height()) << "the tip runs off the page";
            EXPECT_LE(card->mapTo(page, QPoint(0, card->height())).y(), page->height());
        }
    }
}

// The rows of a widget's image that hold drawn pixels (the first and last), or none.
std::optional<std::pair<int, int>> drawnRows(const QImage& image)
{
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 60) {
                rows = rows ? std::pair{rows->first, y} : std::pair{y, y};
                break;
            }
    return rows;
}

TEST(OnboardingWindowTest, FinishTipsCentreTheirTextBesideTheBadge)
{
    WindowFixture f;
    // A tip of one line, and one that wraps (what was left off).
    FinishPage page(f.settings, f.launchAtLogin, [] {
        return QStringList{PrivacyPage::rowTitle(OnboardingPermission::bluetooth),
                           PrivacyPage::rowTitle(OnboardingPermission::downloads)};
    });
    page.resize(672, 460);
    page.show();
    QCoreApplication::processEvents();
    const auto cards = page.findChildren<OnboardingCard*>();
    ASSERT_GE(cards.size(), 3);
    int wrapped = 0;
    for (OnboardingCard* card : cards) {
        SCOPED_TRACE(card->accessibleName().toStdString());
        auto* badge = card->findChild<SymbolDisc*>();
        auto* label = card->findChild<QLabel*>();
        ASSERT_NE(badge, nullptr);
        ASSERT_NE(label, nullptr);
        const QImage text = drawnImage(label);
        const auto rows = drawnRows(text);
        ASSERT_TRUE(rows.has_value());
        const double ratio = 1;
        const double textCentre = label->y() + (rows->first + rows->second + 1) / 2.0 / ratio;
        const double badgeCentre = badge->geometry().center().y() + 0.5;
        EXPECT_NEAR(textCentre, badgeCentre, 2.5);
        // The badge keeps its size and sits at the leading edge.
        EXPECT_EQ(badge->size(), QSize(30, 30));
        EXPECT_EQ(badge->x(), 14);
        if ((rows->second - rows->first) / ratio > 24)
            ++wrapped;
    }
    EXPECT_EQ(wrapped, 1);
}

TEST(OnboardingWindowTest, PrimaryButtonGlowsBelowItsCapsuleAndEasesItsEnabledState)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    int clicks = 0;
    QWidget host;
    host.resize(400, 200);
    auto* button = new OnboardingButton(
        OnboardingButton::Kind::primary, QStringLiteral("Continue"), [&] { ++clicks; }, clock, scheduler,
        &host);
    button->move(100, 60);
    button->resize(button->sizeHint());
    host.show();
    QCoreApplication::processEvents();
    const QRectF face = button->faceRect();
    EXPECT_EQ(face.height(), 38);
    EXPECT_EQ(button->height(), 38 + 2 * OnboardingButton::kGlowMargin);

    const auto render = [&] { return drawnImage(button); };
    const auto at = [](const QImage& image, QPointF point) { return image.pixelColor(point.toPoint()); };
    const QImage lit = render();
    const double x = face.center().x();
    // The glow is the accent, 4 down and blurred by 12: stronger below the capsule than above it, still
    // there 10 below, gone at the widget's edge.
    const QColor below = at(lit, {x, face.bottom() + 3});
    const QColor above = at(lit, {x, face.top() - 3});
    EXPECT_GT(below.alpha(), above.alpha() + 15);
    EXPECT_NEAR(below.alphaF(), 0.45 * 0.75, 0.15);
    EXPECT_GT(at(lit, {x, face.bottom() + 10}).alpha(), 8);
    EXPECT_LT(at(lit, {x, button->height() - 1.0}).alpha(), 12);
    EXPECT_NEAR(below.red(), 200, 12);
    EXPECT_NEAR(below.green(), 36, 12);
    EXPECT_NEAR(below.blue(), 47, 12);
    EXPECT_EQ(at(lit, face.center() + QPointF(-30, 8)), QColor(200, 36, 47)); // the red capsule

    // The room left for the glow takes no clicks; the capsule does.
    click(button, QPointF(x, face.bottom() + 6));
    EXPECT_EQ(clicks, 0);
    click(button, face.center());
    EXPECT_EQ(clicks, 1);
    scheduler.advance(1);

    // Disabled, it eases out over 0.2 s to a grey capsule without glow, its text at 0.45.
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->enabledAmount(), 1);
    scheduler.advance(0.1);
    EXPECT_GT(button->enabledAmount(), 0.05);
    EXPECT_LT(button->enabledAmount(), 0.45); // ease-out: more than half the way at half the time
    scheduler.advance(0.15);
    EXPECT_DOUBLE_EQ(button->enabledAmount(), 0);
    const QImage grey = render();
    EXPECT_EQ(at(grey, {x, face.bottom() + 3}).alpha(), 0);
    EXPECT_EQ(at(grey, {x, face.top() - 3}).alpha(), 0);
    const QColor capsule = at(grey, face.center() + QPointF(-30, 8));
    EXPECT_NEAR(capsule.alphaF(), 0.14, 0.02);
    EXPECT_EQ(capsule.red(), 255);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Under reduced motion the enabled state changes at once.
    button->setReduceMotion(true);
    button->setEnabled(true);
    EXPECT_DOUBLE_EQ(button->enabledAmount(), 1);
}

TEST(OnboardingWindowTest, BirdArrivesHopsAndRestsWithoutATimer)
{
    WindowFixture f;
    const QList<Step> five{Step::welcome, Step::personalize, Step::privacy, Step::faceUnlock, Step::finish};
    TovelHero hero(five, 0, f.clock, f.scheduler);
    hero.resize(760, 116);
    hero.show();
    ASSERT_TRUE(hero.motion().has_value());
    EXPECT_TRUE(hero.isRedrawing());
    f.scheduler.advance(0.2); // waiting above the wire
    EXPECT_NEAR(hero.currentPose().lift, 78, 1e-9);
    f.scheduler.advance(0.4 + 1.23);
    EXPECT_FALSE(hero.motion().has_value());
    EXPECT_FALSE(hero.isRedrawing());
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
    EXPECT_EQ(hero.currentPose(), TovelMotions::restPose(38));

    hero.setIndex(1);
    f.scheduler.advance(0.1);
    hero.setIndex(2); // the first hop's end can no longer clear the second
    const quint64 second = hero.motion()->id;
    f.scheduler.advance(0.5);
    ASSERT_TRUE(hero.motion().has_value());
    EXPECT_EQ(hero.motion()->id, second);
    f.scheduler.advance(2);
    EXPECT_FALSE(hero.isRedrawing());
    EXPECT_EQ(hero.currentPose(), TovelMotions::restPose(160));

    hero.setLeaving(true);
    f.scheduler.advance(0.82 + 0.1);
    EXPECT_DOUBLE_EQ(hero.currentPose().opacity, 0);
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}

TEST(OnboardingWindowTest, UnderReducedMotionTheBirdNeitherArrivesNorHopsButCrossFades)
{
    WindowFixture f;
    const QList<Step> four{Step::welcome, Step::personalize, Step::privacy, Step::finish};
    TovelHero hero(four, 0, f.clock, f.scheduler);
    hero.setReduceMotion(true);
    hero.resize(760, 116);
    hero.show();
    EXPECT_FALSE(hero.motion().has_value());
    hero.setIndex(1);
    EXPECT_FALSE(hero.motion().has_value());
    EXPECT_TRUE(hero.isCrossFading());
    EXPECT_EQ(hero.currentPose(), TovelMotions::restPose(TovelMotions::place(1, 4)));
    f.scheduler.advance(TovelHero::kCrossFade + 0.05);
    EXPECT_FALSE(hero.isCrossFading());
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
    hero.setLeaving(true); // no departure: the bird stays on the wire
    EXPECT_FALSE(hero.motion().has_value());
    EXPECT_DOUBLE_EQ(hero.currentPose().opacity, 1);
}

} // namespace
} // namespace lumrik
