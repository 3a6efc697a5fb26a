#include "onboarding/ui/OnboardingWindow.h"
#include "common/LaunchAtLogin.h"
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
#include "onboarding/ui/PersonalizePage.h"
#include "onboarding/ui/PrivacyPage.h"
#include "onboarding/ui/TovelHero.h"
#include "platform/AutostartEntry.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "support/TestMarketLogos.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace lumrik {
namespace {

using Step = OnboardingStep;
using P = OnboardingPermission;
using State = PermissionState;

void click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    const QPoint centre = widget->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton,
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
        services.reduceMotion = [] { return false; };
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
    EXPECT_TRUE(f.window()->testAttribute(Qt::WA_ShowWithoutActivating));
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
    EXPECT_EQ(page->coinChips().at(0)->accessibleName(), QStringLiteral("Bitcoin, followed"));
    EXPECT_EQ(page->coinChips().at(2)->accessibleName(), QStringLiteral("Solana, not followed"));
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

// On every step, whatever a person clicks is reached with Tab and announced with a role and a name: the
// window's own buttons are push buttons, its choices check boxes that say whether they are on.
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
            EXPECT_TRUE(element->role() == QAccessible::Button || element->role() == QAccessible::CheckBox)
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
