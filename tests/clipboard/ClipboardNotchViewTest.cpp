#include "FakeClipboardMonitor.h"
#include "app/NotchSampleSlots.h"

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardScreenShare.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/ui/ClipboardChipPulse.h"
#include "clipboard/ui/ClipboardNotchView.h"
#include "clipboard/ui/ClipboardResultText.h"
#include "colorpicker/ui/RecentColorsStrip.h"
#include "common/ui/NotchSymbol.h"
#include "notch/NotchNotification.h"
#include "notch/NotchTourSamples.h"
#include "notch/ui/NotchKeyboardFocus.h"
#include "onboarding/GuidedTourSamples.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace lumrik;
using lumrik::test::FakeClipboardMonitor;

namespace {

struct PageFixture : ::testing::Test {
    FakeClipboardMonitor monitor;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    bool watcher = false;
    ClipboardScreenShare guard{[this] { return watcher; }, [] { return true; }};
    ClipboardHistory history{{monitor, scheduler, clock, &guard, [] { return false; }, {}, {}}};
    NotchTourSamples tourSamples;
    GuidedTourSamples tour{&tourSamples, &NotchSampleSlots::tour};
    ClipboardSuggestions suggestions{tourSamples};
    std::unique_ptr<ClipboardNotchView> page;

    void SetUp() override
    {
        // Each test starts with the pointer off the page: a test's first move to where the last test left
        // the pointer would otherwise move nothing.
        QCursor::setPos(QPoint(760, 560));
        history.setEnabled(true);
        page = std::make_unique<ClipboardNotchView>(history, guard, suggestions, tourSamples, clock);
        page->resize(560, 186);
    }
    void copy(const QString& text)
    {
        monitor.copyText(text);
        scheduler.advance(ClipboardHistory::kTickDelay);
        clock.advance(1);
    }
    QImage render() { return page->grab().toImage(); }
    // An empty history on a shown page that moves on the manual scheduler.
    void showMoving(bool reduceMotion)
    {
        history.clear();
        page->setMotion(clock, scheduler, reduceMotion);
        page->show();
    }
};

} // namespace

TEST_F(PageFixture, ShowsEmptyItemsAndHiddenStates)
{
    EXPECT_EQ(page->state(), ClipboardNotchView::State::Empty);
    page->show();
    EXPECT_EQ(suggestions.visiblePages(), 1);
    EXPECT_TRUE(page->isAgeRefreshRunning());
    copy(QStringLiteral("alpha"));
    copy(QStringLiteral("beta"));
    copy(QStringLiteral("gamma"));
    EXPECT_EQ(page->state(), ClipboardNotchView::State::Items);
    EXPECT_EQ(page->selectedItem()->text, QStringLiteral("gamma"));
    EXPECT_TRUE(page->showsClearButton());
    EXPECT_FALSE(render().isNull());

    // Sharing the screen hides everything at once, whatever the history holds; it is shown again after.
    watcher = true;
    guard.poll(clock.now());
    EXPECT_EQ(page->state(), ClipboardNotchView::State::Hidden);
    EXPECT_FALSE(page->showsClearButton());
    EXPECT_FALSE(page->rowAt(page->rowRect(0).center()));
    watcher = false;
    guard.poll(clock.now());
    guard.poll(clock.now().addSecs(3));
    EXPECT_EQ(page->state(), ClipboardNotchView::State::Items);

    page->hide();
    EXPECT_EQ(suggestions.visiblePages(), 0);
    EXPECT_FALSE(page->isAgeRefreshRunning());
}

TEST_F(PageFixture, RowsAndStatesMoveOnTheFrameSchedulerOnlyWhileChanging)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "springs");
        showMoving(reduceMotion);
        copy(QStringLiteral("alpha"));
        // The first copy switches the page from empty to items: a fade unless motion is reduced.
        EXPECT_EQ(page->stateOpacity() < 1, !reduceMotion);
        scheduler.advance(2);
        EXPECT_FALSE(page->isMoving());
        EXPECT_EQ(scheduler.pendingCount(), 0) << "no frame runs while nothing moves";
        EXPECT_DOUBLE_EQ(page->stateOpacity(), 1);

        // A new copy: the old row slides down from its place, the new one fades in at the top.
        const QUuid alpha = history.items()[0].id;
        const qreal alphaTop = page->rowPlace(alpha)->top;
        monitor.copyText(QStringLiteral("beta"));
        scheduler.advance(ClipboardHistory::kTickDelay);
        const QUuid beta = history.items()[0].id;
        ASSERT_TRUE(page->isMoving());
        scheduler.advance(0.05);
        EXPECT_GT(page->rowPlace(alpha)->top, alphaTop);
        EXPECT_LT(page->rowPlace(alpha)->top, alphaTop + ClipboardNotchView::kRowHeight);
        EXPECT_GT(page->rowPlace(beta)->opacity, 0);
        EXPECT_LT(page->rowPlace(beta)->opacity, 1);
        scheduler.advance(2);
        EXPECT_FALSE(page->isMoving());
        EXPECT_DOUBLE_EQ(page->rowPlace(alpha)->top, page->rowRect(1).top());
        EXPECT_DOUBLE_EQ(page->rowPlace(beta)->opacity, 1);

        // The pointer on another row fades the card in with that item (at once with reduced motion).
        QTest::mouseMove(page.get(), page->cardRect().center().toPoint());
        QTest::mouseMove(page.get(), page->rowRect(1).center().toPoint());
        EXPECT_EQ(page->selectedItem()->id, alpha);
        EXPECT_EQ(page->cardOpacity() < 1, !reduceMotion);
        scheduler.advance(1);
        EXPECT_DOUBLE_EQ(page->cardOpacity(), 1);
        EXPECT_FALSE(page->isMoving());

        // Sharing the screen hides at once; the page returns with a fade.
        watcher = true;
        guard.poll(clock.now());
        EXPECT_DOUBLE_EQ(page->stateOpacity(), 1);
        EXPECT_FALSE(page->isMoving());
        watcher = false;
        guard.poll(clock.now());
        guard.poll(clock.now().addSecs(3));
        ASSERT_EQ(page->state(), ClipboardNotchView::State::Items);
        EXPECT_EQ(page->isMoving(), !reduceMotion);
        // Hidden mid-way, the page finishes its motion and leaves no frame behind.
        page->hide();
        EXPECT_FALSE(page->isMoving());
        EXPECT_EQ(scheduler.pendingCount(), 0);
        guard.reset();
    }
}

TEST_F(PageFixture, HoverFocusesClickCopiesPinAndClear)
{
    copy(QStringLiteral("alpha"));
    copy(QStringLiteral("beta"));
    copy(QStringLiteral("gamma"));
    page->show();
    // The pointer on the third row shows its item in the card.
    QTest::mouseMove(page.get(), page->rowRect(2).center().toPoint());
    EXPECT_EQ(page->selectedItem()->text, QStringLiteral("alpha"));
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->rowRect(2).center().toPoint());
    ASSERT_TRUE(monitor.written);
    EXPECT_EQ(monitor.written->text(), QStringLiteral("alpha"));
    EXPECT_EQ(history.items()[0].text, QStringLiteral("alpha"));
    EXPECT_EQ(history.confirmedItemID(), history.items()[0].id);
    EXPECT_EQ(history.items().size(), 3);

    // The pin of the hovered row pins without copying.
    const int writes = monitor.writes;
    QTest::mouseMove(page.get(), page->rowRect(1).center().toPoint());
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->pinRect(1).center().toPoint());
    EXPECT_EQ(monitor.writes, writes);
    EXPECT_TRUE(history.items()[0].isPinned);
    EXPECT_EQ(history.items()[0].text, QStringLiteral("gamma"));

    QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->clearButtonRect().center().toPoint());
    ASSERT_EQ(history.items().size(), 1);
    EXPECT_EQ(history.items()[0].text, QStringLiteral("gamma"));
    EXPECT_FALSE(page->showsClearButton());
    EXPECT_FALSE(page->hasFocus());
}

// While the guided tour shows its samples, an empty history lists them, inert: no click copies, pins or
// clears one, and a sample's card never shows a result. The first real copy takes their place.
TEST_F(PageFixture, TheToursSamplesStandInForAnEmptyHistoryAndNothingActsOnThem)
{
    ClipboardSuggestions::BannerServices services;
    services.scheduler = &scheduler;
    services.clock = &clock;
    suggestions.setBannerServices(services);
    suggestions.attach(history);
    tour.activate(clock.now());
    const QList<ClipboardItem> samples = tour.content()->clipboardItems;
    page->show();
    ASSERT_EQ(page->state(), ClipboardNotchView::State::Items);
    EXPECT_EQ(page->visibleItems(), samples);
    EXPECT_EQ(page->selectedItem()->id, samples[0].id);
    EXPECT_TRUE(page->isSample(samples[0].id));
    EXPECT_FALSE(page->showsClearButton()) << "Clear is for the history only";
    EXPECT_FALSE(render().isNull());

    // A click on a row, on the pinned row's pin or on the card does nothing.
    QTest::mouseMove(page.get(), page->rowRect(1).center().toPoint());
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->rowRect(1).center().toPoint());
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->cardRect().center().toPoint());
    QTest::mouseMove(page.get(), page->rowRect(0).center().toPoint());
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->pinRect(0).center().toPoint());
    EXPECT_EQ(monitor.writes, 0);
    EXPECT_TRUE(history.items().isEmpty());
    EXPECT_FALSE(history.confirmedItemID());
    EXPECT_EQ(page->visibleItems(), samples) << "the pinned sample stays pinned";

    // Resting on the link reads it though it is in no history; a result for it never shows in its card.
    QTest::mouseMove(page.get(), page->rowRect(2).center().toPoint());
    scheduler.advance(ClipboardSuggestions::kFocusSeconds);
    const size_t link = samples[2].fingerprint;
    ASSERT_TRUE(suggestions.suggestion(link));
    ClipboardSuggestion withResult = *suggestions.suggestion(link);
    withResult.result = ClipboardActionResult{ClipboardActionResult::Summary{QStringLiteral("A plan")}};
    suggestions.setSuggestion(link, withResult);
    EXPECT_FALSE(page->resultPanel());

    // A real copy takes the samples' place and acts again; the samples' readings stay while the tour runs.
    copy(QStringLiteral("alpha"));
    ASSERT_EQ(page->visibleItems().size(), 1);
    EXPECT_FALSE(page->isSample(history.items()[0].id));
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->cardRect().center().toPoint());
    ASSERT_TRUE(monitor.written);
    EXPECT_EQ(monitor.written->text(), QStringLiteral("alpha"));
    EXPECT_TRUE(suggestions.suggestion(link));
    tour.deactivate();
    history.clear();
    EXPECT_FALSE(suggestions.suggestion(link));
    EXPECT_EQ(page->state(), ClipboardNotchView::State::Empty);
}

TEST_F(PageFixture, FocusRequestFindsItsItemOrWaits)
{
    copy(QStringLiteral("alpha"));
    copy(QStringLiteral("beta"));
    const size_t alpha = history.items()[1].fingerprint;
    suggestions.setFocusRequest(alpha + 1);
    page->show();
    EXPECT_TRUE(suggestions.focusRequest());
    suggestions.setFocusRequest(alpha);
    EXPECT_FALSE(suggestions.focusRequest());
    EXPECT_EQ(page->selectedItem()->text, QStringLiteral("alpha"));
}

TEST_F(PageFixture, LongListsScrollWithinTheirRows)
{
    for (int i = 0; i < 12; ++i)
        copy(QStringLiteral("item %1").arg(i));
    page->show();
    QWheelEvent wheel(page->listRect().center(), page->mapToGlobal(page->listRect().center()), {},
                      QPoint(0, -120 * 20), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(page.get(), &wheel);
    const qreal bottom = 12 * ClipboardNotchView::kRowHeight - page->listRect().height();
    EXPECT_DOUBLE_EQ(page->scrollOffset(), bottom);
    history.clearUnpinned();
    EXPECT_DOUBLE_EQ(page->scrollOffset(), 0);
}

// The list's edges fade while rows lie beyond them; scrolled, a fade comes and goes over a 0.15 s ease-out
// (a list that only now shows has its fades at once).
TEST_F(PageFixture, TheListsEdgeFadesEaseInAndOut)
{
    showMoving(false);
    for (int i = 0; i < 12; ++i)
        copy(QStringLiteral("item %1").arg(i));
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(page->topFade(), 0);
    EXPECT_DOUBLE_EQ(page->bottomFade(), 1);
    const auto scroll = [this](int rows) {
        QWheelEvent wheel(page->listRect().center(), page->mapToGlobal(page->listRect().center()), {},
                          QPoint(0, -120 * rows), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(page.get(), &wheel);
    };
    scroll(1);
    scheduler.advance(0.06);
    EXPECT_GT(page->topFade(), 0.1);
    EXPECT_LT(page->topFade(), 0.95);
    scheduler.advance(0.12);
    EXPECT_DOUBLE_EQ(page->topFade(), 1);
    EXPECT_DOUBLE_EQ(page->bottomFade(), 1);
    scroll(20); // to the end: the bottom fade goes
    scheduler.advance(0.06);
    EXPECT_GT(page->bottomFade(), 0.05);
    EXPECT_LT(page->bottomFade(), 0.9);
    scheduler.advance(0.12);
    EXPECT_DOUBLE_EQ(page->bottomFade(), 0);
}

// The header's count rolls up to each new number on its spring and is heard as "N items" under the "Recent"
// heading.
TEST_F(PageFixture, TheHeadersCountRollsAndIsHeard)
{
    showMoving(false);
    copy(QStringLiteral("alpha"));
    scheduler.advance(1);
    EXPECT_EQ(page->shownCount(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(page->countProgress(), 1);
    monitor.copyText(QStringLiteral("beta"));
    for (int i = 0; i < 200 && page->shownCount() != QStringLiteral("2"); ++i)
        scheduler.advance(FrameTween::kFrameInterval);
    EXPECT_EQ(page->shownCount(), QStringLiteral("2"));
    EXPECT_LT(page->countProgress(), 1) << "rolling up from 1";
    scheduler.advance(0.08);
    EXPECT_GT(page->countProgress(), 0.1);
    EXPECT_LT(page->countProgress(), 1);
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(page->countProgress(), 1);

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.get());
    ASSERT_TRUE(list);
    QStringList heading;
    QStringList texts;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* child = list->child(i);
        ASSERT_TRUE(child);
        EXPECT_EQ(list->indexOfChild(child), i);
        if (child->role() == QAccessible::Heading)
            heading.append(child->text(QAccessible::Name));
        if (child->role() == QAccessible::StaticText)
            texts.append(child->text(QAccessible::Name));
    }
    EXPECT_EQ(heading, QStringList{QStringLiteral("Recent")});
    EXPECT_EQ(texts, QStringList{QStringLiteral("2 items")});
}

TEST_F(PageFixture, RecentColoursFillTheStripAndTheEmptyPage)
{
    test::TempDefaults colorDefaults;
    ColorHistory colors(*colorDefaults);
    bool shownInNotch = true;
    QStringList written;
    QList<PickedColor> peeked;
    ClipboardNotchView::RecentColors source;
    source.history = &colors;
    source.isShownInNotch = [&] { return shownInNotch; };
    source.text = [](const PickedColor& color) { return color.hexText(); };
    source.writeTransient = [&](const QString& text) { written.append(text); };
    source.showPeek = [&](const PickedColor& color) { peeked.append(color); };
    page->setRecentColors(std::move(source));
    EXPECT_EQ(page->state(), ClipboardNotchView::State::Empty) << "no colours yet";

    const PickedColor red{255, 0, 0}, green{0, 128, 0};
    colors.add(green);
    colors.add(red);
    page->show();
    ASSERT_EQ(page->state(), ClipboardNotchView::State::Colors);
    ASSERT_EQ(page->swatchRects().size(), 2);
    EXPECT_EQ(page->selectedColor()->color, red);
    EXPECT_FALSE(render().isNull());

    // The pointer over a swatch previews its colour in the card; leaving the strip shows the first again.
    QTest::mouseMove(page.get(), page->swatchRects()[1].center().toPoint());
    EXPECT_EQ(page->selectedColor()->color, green);
    QTest::mouseMove(page.get(), page->cardRect().center().toPoint());
    EXPECT_EQ(page->selectedColor()->color, red);
    // A colour keeps one item while cached, drawn as a colour text.
    EXPECT_EQ(ClipboardNotchView::colorItem(green).id, ClipboardNotchView::colorItem(green).id);
    EXPECT_EQ(ClipboardNotchView::colorItem(red).text, QStringLiteral("#FF0000"));

    // A click on the card copies the colour, marked transient: no history item, no monitor write.
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->cardRect().center().toPoint());
    EXPECT_EQ(written, QStringList{QStringLiteral("#FF0000")});
    EXPECT_EQ(peeked, QList<PickedColor>{red});
    EXPECT_EQ(page->confirmedColor(), red);
    EXPECT_TRUE(history.items().isEmpty());
    EXPECT_EQ(monitor.writes, 0);
    // "Copied" holds 1.2 s on the scheduler; copying the same colour again keeps the first one's end.
    scheduler.advance(1.0);
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->cardRect().center().toPoint());
    scheduler.advance(0.19);
    EXPECT_EQ(page->confirmedColor(), red);
    scheduler.advance(0.01);
    EXPECT_FALSE(page->confirmedColor());
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // With items the strip stays in the header beside Clear, left of it.
    copy(QStringLiteral("alpha"));
    EXPECT_EQ(page->state(), ClipboardNotchView::State::Items);
    ASSERT_EQ(page->swatchRects().size(), 2);
    EXPECT_LT(page->swatchRects().last().right(), page->clearButtonRect().left());
    // The dots are the strip's (QTest hands a click to the widget it names).
    const QPoint second = page->swatchRects()[1].center().toPoint();
    ASSERT_EQ(page->childAt(second), static_cast<QWidget*>(page->strip()));
    QTest::mouseClick(page->strip(), Qt::LeftButton, {}, page->strip()->mapFrom(page.get(), second));
    EXPECT_EQ(written.last(), QStringLiteral("#008000"));
    EXPECT_EQ(colors.items().first().color, green);
    // The strip confirms the copy as a row does: "Copied" beside it and a check mark on the dot.
    EXPECT_EQ(page->stripNote(), QStringLiteral("Copied"));
    const QRect dot = page->swatchRects().first().adjusted(3, 3, -3, -3).toRect();
    const auto brightest = [&](const QImage& image) {
        float most = 0;
        for (int y = dot.top(); y <= dot.bottom(); ++y)
            for (int x = dot.left(); x <= dot.right(); ++x)
                most = std::max(most, image.pixelColor(x, y).lightnessF());
        return most;
    };
    EXPECT_GT(brightest(render()), 0.7) << "a white check on the green dot";
    scheduler.advance(RecentColorsStrip::kConfirmationSeconds);
    EXPECT_TRUE(page->stripNote().isEmpty());
    EXPECT_LT(brightest(render()), 0.5);

    // Switched off in the notch: no strip, and an empty history shows the empty state.
    shownInNotch = false;
    EXPECT_TRUE(page->swatchRects().isEmpty());
    history.clear();
    EXPECT_EQ(page->state(), ClipboardNotchView::State::Empty);
}

TEST_F(PageFixture, AResultTakesTheCardAndItsButtonsAct)
{
    ClipboardSuggestions::BannerServices services;
    services.isEnabled = [] { return false; }; // no reading: the suggestion below is the test's own
    suggestions.setBannerServices(services);
    suggestions.attach(history);
    copy(QStringLiteral("Hola, ¿cómo estás?"));
    page->show();
    const size_t fingerprint = history.items()[0].fingerprint;
    EXPECT_FALSE(page->resultPanel());

    ClipboardSuggestion suggestion;
    suggestion.result = ClipboardActionResult{ClipboardActionResult::Translation{
        QStringLiteral("Hello, how are you?"), QStringLiteral("es"), QStringLiteral("en")}};
    suggestions.setSuggestion(fingerprint, suggestion);
    const auto panel = page->resultPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->buttons, QList<ClipboardResultPanel::Button>{ClipboardResultPanel::Button::Copy});
    EXPECT_TRUE(page->cardRect().contains(page->resultPanelRect()));
    EXPECT_FALSE(render().isNull());

    // A click beside the buttons does not copy the item back; Copy copies the translation.
    const QRectF rect = page->resultPanelRect();
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, rect.center().toPoint());
    EXPECT_EQ(monitor.writes, 0);
    const QRectF copyButton = ClipboardResultPanel::buttonRects(rect, *panel).first();
    QTest::mouseMove(page.get(), copyButton.center().toPoint());
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, copyButton.center().toPoint());
    ASSERT_TRUE(monitor.written);
    EXPECT_EQ(monitor.written->text(), QStringLiteral("Hello, how are you?"));

    // The card of the item (now second) still holds it; Close gives the preview back.
    QTest::mouseMove(page.get(), page->rowRect(1).center().toPoint());
    ASSERT_EQ(page->selectedItem()->fingerprint, fingerprint);
    ASSERT_TRUE(page->resultPanel());
    QTest::mouseClick(page.get(), Qt::LeftButton, {},
                      ClipboardResultPanel::closeRect(rect).center().toPoint());
    EXPECT_FALSE(page->resultPanel());
    EXPECT_FALSE(suggestions.suggestion(fingerprint)->result);
    EXPECT_FALSE(page->hasFocus());
}

// The banner's Add proposes the event in the card of the page it opens; nothing is written until the card's
// Add. The proposal waits while the pointer visits other rows and while the notch closes (its page goes) and
// opens again (a new page): that Add then writes the event once; Cancel drops a proposal without writing.
TEST_F(PageFixture, AProposalWaitsInTheCardUntilItsAddOrCancel)
{
    QList<ClipboardEventDraft> added;
    QList<size_t> reveals;
    ClipboardSuggestions::BannerServices services;
    services.isEnabled = [] { return false; }; // no reading: the suggestion below is the test's own
    services.addEvent = [&added](const ClipboardEventDraft& draft) {
        added << draft;
        return ClipboardActions::AddEventOutcome::Added;
    };
    services.reveal = [&reveals](size_t fingerprint) { reveals << fingerprint; };
    suggestions.setBannerServices(services);
    suggestions.attach(history);
    copy(QStringLiteral("an older copy"));
    copy(QStringLiteral("Lunch with Sam tomorrow at 1pm"));
    const ClipboardItem item = history.items()[0];
    const QDateTime start(QDate(2026, 12, 17), QTime(13, 0));
    ClipboardEventDraft draft;
    draft.title = QStringLiteral("Lunch with Sam");
    draft.start = start;
    draft.end = start.addSecs(3600);
    suggestions.setSuggestion(item.fingerprint, ClipboardSuggestion{false, {}, draft, false, {}, {}});

    const auto proposal = [&] {
        const ClipboardSuggestion* suggestion = suggestions.suggestion(item.fingerprint);
        return suggestion && suggestion->result &&
               std::holds_alternative<ClipboardActionResult::Event>(suggestion->result->value);
    };
    const auto pressAdd = [&] {
        const auto panel = page->resultPanel();
        ASSERT_TRUE(panel);
        const qsizetype add = panel->buttons.indexOf(ClipboardResultPanel::Button::Add);
        ASSERT_GE(add, 0);
        const QPoint at =
            ClipboardResultPanel::buttonRects(page->resultPanelRect(), *panel).at(add).center().toPoint();
        QTest::mouseMove(page.get(), at);
        QTest::mouseClick(page.get(), Qt::LeftButton, {}, at);
    };

    // Proposed with a reveal (as the chip does with the page asked to open): no event yet.
    suggestions.perform(item, ClipboardAction::AddToCalendar, true);
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(reveals, QList<size_t>{item.fingerprint});
    ASSERT_TRUE(proposal());
    page->show();
    ASSERT_EQ(page->selectedItem()->fingerprint, item.fingerprint);
    ASSERT_TRUE(page->resultPanel() && page->resultPanel()->event);

    // The pointer crosses the older copy's row: its card shows; back on the dated copy, the proposal again.
    QTest::mouseMove(page.get(), page->rowRect(1).center().toPoint());
    EXPECT_FALSE(page->resultPanel());
    QTest::mouseMove(page.get(), page->rowRect(0).center().toPoint());
    ASSERT_TRUE(page->resultPanel());

    // The pointer leaves, the notch closes: the page goes, the proposal stays; a new page shows it.
    QTest::mouseMove(page.get(), QPoint(page->width() + 50, page->height() + 50));
    page->hide();
    page.reset();
    EXPECT_TRUE(proposal());
    EXPECT_TRUE(added.isEmpty());
    page = std::make_unique<ClipboardNotchView>(history, guard, suggestions, tourSamples, clock);
    page->resize(560, 186);
    page->show();
    pressAdd();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first(), draft);
    ASSERT_TRUE(suggestions.suggestion(item.fingerprint)->result);
    EXPECT_TRUE(std::holds_alternative<ClipboardActionResult::EventAdded>(
        suggestions.suggestion(item.fingerprint)->result->value));
    EXPECT_FALSE(page->hasFocus());

    // Proposed again (the chip first closes the added event) and cancelled: nothing more is written.
    suggestions.perform(item, ClipboardAction::AddToCalendar);
    suggestions.perform(item, ClipboardAction::AddToCalendar);
    ASSERT_TRUE(proposal());
    const auto panel = page->resultPanel();
    ASSERT_TRUE(panel);
    const qsizetype cancel = panel->buttons.indexOf(ClipboardResultPanel::Button::Cancel);
    ASSERT_GE(cancel, 0);
    QTest::mouseClick(
        page.get(), Qt::LeftButton, {},
        ClipboardResultPanel::buttonRects(page->resultPanelRect(), *panel).at(cancel).center().toPoint());
    EXPECT_FALSE(proposal());
    EXPECT_EQ(added.size(), 1);
}

TEST(ClipboardResultPanelTest, EachResultHasItsTitleNoteAndButtons)
{
    using R = ClipboardActionResult;
    using B = ClipboardResultPanel::Button;
    ClipboardEventDraft draft;
    draft.title = QStringLiteral("Dentist");
    struct Case {
        R result;
        QString title;
        QString note;
        QList<B> buttons;
    };
    const QList<Case> cases = {
        {R{R::RecognizedText{QStringLiteral("x")}},
         QStringLiteral("TEXT IN IMAGE"),
         QStringLiteral("Copied"),
         {B::Copy}},
        {R{R::Event{draft}}, QStringLiteral("NEW EVENT"), QString(), {B::Cancel, B::Add}},
        {R{R::EventAdded{draft}}, QStringLiteral("EVENT"), QStringLiteral("Added to Calendar"), {}},
        {R{R::Message{QStringLiteral("m"), {}}}, QStringLiteral("SUGGESTION"), QString(), {}},
        {R{R::Message{QStringLiteral("m"), QUrl(QStringLiteral("settings:"))}},
         QStringLiteral("SUGGESTION"),
         QString(),
         {B::OpenSettings}},
    };
    const QRectF panel(0, 0, 156, 110);
    for (const Case& c : cases) {
        const ClipboardResultPanel::Content content = ClipboardResultPanel::content(c.result);
        EXPECT_EQ(content.title, c.title);
        EXPECT_EQ(content.footerNote, c.note) << c.title.toStdString();
        EXPECT_EQ(content.buttons, c.buttons) << c.title.toStdString();
        // Buttons fit the panel side by side, apart from the close button, and are found where drawn.
        const QList<QRectF> rects = ClipboardResultPanel::buttonRects(panel, content);
        for (qsizetype i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(panel.contains(rects.at(i))) << c.title.toStdString();
            EXPECT_FALSE(rects.at(i).intersects(ClipboardResultPanel::closeRect(panel)));
            EXPECT_EQ(ClipboardResultPanel::buttonAt(panel, content, rects.at(i).center()), c.buttons.at(i));
        }
    }
}

// A note longer than the room beside the buttons (as "コピーしました" is at that size) goes on a line above
// them, whole: the buttons look the same with and without it, and the text above makes room.
TEST(ClipboardResultPanelTest, TheFooterNoteStaysClearOfTheButtons)
{
    ClipboardResultPanel::Content content =
        ClipboardResultPanel::content(ClipboardActionResult{ClipboardActionResult::RecognizedText{}});
    const QRectF panel(0, 0, 156, 110);
    const auto drawn = [&](const QString& note) {
        content.footerNote = note;
        QImage image(panel.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        ClipboardResultPanel::paint(painter, panel, content, std::nullopt, false);
        painter.end();
        return image;
    };
    const QRect button = ClipboardResultPanel::buttonRects(panel, content).first().toAlignedRect();
    const QImage bare = drawn(QString());
    const QImage noted = drawn(QStringLiteral("Copied, every word"));
    EXPECT_EQ(noted.copy(button), bare.copy(button)) << "nothing of the note under the Copy button";
    EXPECT_NE(noted.copy(ClipboardResultPanel::noteRect(panel, content).toAlignedRect()),
              bare.copy(ClipboardResultPanel::noteRect(panel, content).toAlignedRect()))
        << "the note is drawn beside it";
    const QRectF note = ClipboardResultPanel::noteRect(panel, content);
    EXPECT_FALSE(note.intersects(QRectF(button))) << "clear of the button";
    EXPECT_GE(note.width(),
              QFontMetricsF(notchBannerFont(11, QFont::DemiBold)).horizontalAdvance(content.footerNote))
        << "the note is not cut";
    EXPECT_LE(ClipboardResultPanel::bodyRect(panel, content).bottom(), note.top());
    // A short one stays beside the button, and the text keeps its lines.
    content.footerNote = QStringLiteral("Copied");
    const QRectF beside = ClipboardResultPanel::noteRect(panel, content);
    EXPECT_EQ(beside.bottom(), panel.bottom());
    EXPECT_LE(beside.right(), button.left());
    EXPECT_EQ(ClipboardResultPanel::bodyRect(panel, content).bottom(), panel.bottom() - 20 - 6);
}

namespace {

// A page whose suggestions are the test's own (nothing is read), with a translation it can run.
struct ResultPageFixture : PageFixture {
    std::function<void(ClipboardTranslator::Outcome)> translated;
    size_t fingerprint = 0;

    void SetUp() override
    {
        PageFixture::SetUp();
        ClipboardSuggestions::BannerServices services;
        services.isEnabled = [] { return true; };
        services.scheduler = &scheduler;
        services.clock = &clock;
        services.translate = [this](const QString&, const QString&, const QString&,
                                    std::function<void(ClipboardTranslator::Outcome)> done) {
            translated = std::move(done);
        };
        suggestions.setBannerServices(services);
        suggestions.attach(history);
        copy(QStringLiteral("Hola, \u00bfc\u00f3mo est\u00e1s?"));
        fingerprint = history.items()[0].fingerprint;
        ClipboardTextAnalysis analysis;
        analysis.language = QStringLiteral("es");
        analysis.isForeignLanguage = true;
        suggestions.setSuggestion(fingerprint, ClipboardSuggestion{false, analysis, {}, true, {}, {}});
    }
    void showResult(decltype(ClipboardActionResult::value) value)
    {
        ClipboardSuggestion suggestion = *suggestions.suggestion(fingerprint);
        suggestion.result = ClipboardActionResult{std::move(value)};
        suggestions.setSuggestion(fingerprint, suggestion);
    }
};

} // namespace

TEST_F(ResultPageFixture, TheBusyChipPulsesOnlyWhileItsActionRunsOnAShownPage)
{
    page->setMotion(clock, scheduler, false);
    page->show();
    ASSERT_EQ(page->chipActions(), QList<ClipboardAction>{ClipboardAction::Translate});
    EXPECT_FALSE(page->isChipPulsing());
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->chipRects().first().center().toPoint());
    ASSERT_TRUE(translated);
    EXPECT_TRUE(page->isChipPulsing());
    page->hide();
    EXPECT_FALSE(page->isChipPulsing());
    page->show();
    EXPECT_TRUE(page->isChipPulsing());
    page->setMotion(clock, scheduler, true);
    EXPECT_FALSE(page->isChipPulsing());
    page->setMotion(clock, scheduler, false);
    EXPECT_TRUE(page->isChipPulsing());
    translated({ClipboardTranslator::Kind::Translated, QStringLiteral("Hello, how are you?")});
    EXPECT_FALSE(page->isChipPulsing());
}

TEST_F(ResultPageFixture, ChipsAndPanelButtonsTellWhatTheyDoAndWhetherTheyCanActNow)
{
    // A foreign text, read as a picture's too: two chips.
    ClipboardSuggestion offered = *suggestions.suggestion(fingerprint);
    offered.isImage = true;
    suggestions.setSuggestion(fingerprint, offered);
    page->show();
    ASSERT_EQ(page->chipActions(),
              (QList<ClipboardAction>{ClipboardAction::Translate, ClipboardAction::TextFromImage}));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.get());
    ASSERT_TRUE(list);
    const auto named = [list](const QString& name) -> QAccessibleInterface* {
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface* child = list->child(i);
                child && !child->object() && child->text(QAccessible::Name) == name)
                return child;
        return nullptr;
    };
    const auto toolTipAt = [this](const QRectF& rect) {
        const QPoint point = rect.center().toPoint();
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, point, page->mapToGlobal(point));
        QApplication::sendEvent(page.get(), &help);
        return QToolTip::text();
    };
    // A picture to look at: the two chips' symbols, the caption naming the one under the pointer.
    QTest::mouseMove(page.get(), page->chipRects().at(0).center().toPoint());
    page->grab().save(QStringLiteral("clipboard_two_chips.png"));
    QAccessibleInterface* translate = named(QStringLiteral("Translate"));
    QAccessibleInterface* read = named(QStringLiteral("Copy Text"));
    ASSERT_TRUE(translate && read);
    const QString reads = QStringLiteral("Reads the text in this image on this computer and copies it");
    EXPECT_EQ(read->text(QAccessible::Help), reads);
    EXPECT_TRUE(translate->text(QAccessible::Help).isEmpty());
    EXPECT_EQ(toolTipAt(page->chipRects().at(1)), reads);
    EXPECT_EQ(toolTipAt(page->chipRects().at(0)), QStringLiteral("Translate"));
    for (QAccessibleInterface* chip : {translate, read}) {
        SCOPED_TRACE(chip->text(QAccessible::Name).toStdString());
        EXPECT_TRUE(chip->state().selectable);
        EXPECT_FALSE(chip->state().selected);
        EXPECT_FALSE(chip->state().disabled);
        EXPECT_TRUE(chip->text(QAccessible::Value).isEmpty());
    }

    // Translating: the chip says so and the others wait.
    translate->actionInterface()->doAction(translate->actionInterface()->actionNames().first());
    ASSERT_TRUE(translated);
    EXPECT_EQ(translate->text(QAccessible::Value), QStringLiteral("In progress"));
    EXPECT_FALSE(translate->state().disabled);
    EXPECT_TRUE(read->state().disabled);

    // Translated: the chip is the chosen one while the card shows its result, and every chip acts again.
    translated({ClipboardTranslator::Kind::Translated, QStringLiteral("Hello, how are you?")});
    EXPECT_TRUE(translate->text(QAccessible::Value).isEmpty());
    EXPECT_TRUE(translate->state().selected);
    EXPECT_FALSE(read->state().selected);
    EXPECT_FALSE(read->state().disabled);
    QAccessibleInterface* copyButton = named(QStringLiteral("Copy"));
    ASSERT_TRUE(copyButton);
    EXPECT_EQ(copyButton->text(QAccessible::Help),
              QStringLiteral("Copies it to the clipboard as a new item"));
    EXPECT_FALSE(copyButton->state().selectable) << "a button, not one of a row of choices";
    EXPECT_EQ(toolTipAt(ClipboardResultPanel::closeRect(page->resultPanelRect())), QStringLiteral("Close"));

    // A proposed event's Add says where the event goes.
    ClipboardEventDraft draft;
    draft.title = QStringLiteral("Lunch");
    draft.start = QDateTime(QDate(2026, 1, 2), QTime(12, 0), Qt::UTC);
    draft.end = draft.start.addSecs(3600);
    showResult(ClipboardActionResult::Event{draft});
    QAccessibleInterface* add = named(QStringLiteral("Add"));
    ASSERT_TRUE(add);
    EXPECT_EQ(add->text(QAccessible::Help), QStringLiteral("Adds the event to your default calendar"));
}

TEST_F(ResultPageFixture, AChipLightsUpUnderThePointerOnAShortEase)
{
    page->setMotion(clock, scheduler, false);
    page->show();
    ASSERT_EQ(page->chipRects().size(), 1);
    const QPoint onChip = page->chipRects().first().center().toPoint();
    QTest::mouseMove(page.get(), onChip);
    EXPECT_EQ(page->chipHover(0), 0) << "eases in from where it was";
    scheduler.advance(0.05);
    const qreal early = page->chipHover(0);
    EXPECT_GT(early, 0.3);
    EXPECT_LT(early, 0.95);
    scheduler.advance(0.15);
    EXPECT_EQ(page->chipHover(0), 1);
    EXPECT_FALSE(page->isMoving()) << "nothing runs once it is lit";
    // Off the chip (still on the card) it dims back the same way.
    QTest::mouseMove(page.get(), page->cardRect().topLeft().toPoint() + QPoint(20, 20));
    scheduler.advance(0.05);
    EXPECT_GT(page->chipHover(0), 0.05);
    EXPECT_LT(page->chipHover(0), 0.7);
    scheduler.advance(0.15);
    EXPECT_EQ(page->chipHover(0), 0);
}

TEST_F(ResultPageFixture, APanelButtonLightsUpUnderThePointerOnAShorterEase)
{
    page->setMotion(clock, scheduler, false);
    page->show();
    showResult(ClipboardActionResult::Translation{QStringLiteral("Hello"), QStringLiteral("es"),
                                                  QStringLiteral("en")});
    using Button = ClipboardResultPanel::Button;
    const auto panel = page->resultPanel();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->buttons, QList<Button>{Button::Copy});
    const QRectF copy = ClipboardResultPanel::buttonRects(page->resultPanelRect(), *panel).first();
    QTest::mouseMove(page.get(), copy.center().toPoint());
    EXPECT_EQ(page->panelButtonHover(Button::Copy), 0);
    scheduler.advance(0.04);
    EXPECT_GT(page->panelButtonHover(Button::Copy), 0.3);
    EXPECT_LT(page->panelButtonHover(Button::Copy), 0.95);
    scheduler.advance(0.1);
    EXPECT_EQ(page->panelButtonHover(Button::Copy), 1);
    EXPECT_EQ(page->panelButtonHover(Button::Close), 0);
    EXPECT_FALSE(page->isMoving());
    // Onto the close button: Copy dims as Close lights.
    QTest::mouseMove(page.get(), ClipboardResultPanel::closeRect(page->resultPanelRect()).center().toPoint());
    scheduler.advance(0.04);
    EXPECT_LT(page->panelButtonHover(Button::Copy), 0.7);
    EXPECT_GT(page->panelButtonHover(Button::Close), 0.3);
    scheduler.advance(0.1);
    EXPECT_EQ(page->panelButtonHover(Button::Copy), 0);
    EXPECT_EQ(page->panelButtonHover(Button::Close), 1);
}

TEST(ClipboardChipPulseTest, BreathesFromRestOnTheFrameSchedulerAndStopsWhenIdle)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    int frames = 0;
    ClipboardChipPulse pulse(clock, [&] { ++frames; });
    pulse.setActive(true);
    EXPECT_FALSE(pulse.isRunning()); // no scheduler yet
    pulse.setScheduler(&scheduler);
    ASSERT_TRUE(pulse.isRunning());
    EXPECT_DOUBLE_EQ(pulse.opacity(), ClipboardChipPulse::kRestingOpacity);
    scheduler.advance(ClipboardChipPulse::kPeriodSeconds / 4);
    EXPECT_NEAR(pulse.opacity(), ClipboardChipPulse::kRestingOpacity - ClipboardChipPulse::kSwing, 0.02);
    EXPECT_GE(frames, 15);
    scheduler.advance(ClipboardChipPulse::kPeriodSeconds / 2);
    EXPECT_NEAR(pulse.opacity(), ClipboardChipPulse::kRestingOpacity + ClipboardChipPulse::kSwing, 0.02);

    pulse.setReduceMotion(true);
    EXPECT_FALSE(pulse.isRunning());
    EXPECT_DOUBLE_EQ(pulse.opacity(), ClipboardChipPulse::kRestingOpacity);
    pulse.setReduceMotion(false);
    pulse.setActive(false);
    EXPECT_FALSE(pulse.isRunning());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(ResultPageFixture, ALongResultScrollsAndIsSelectedWithTheMouseAsPlainText)
{
    page->show();
    page->activateWindow();
    ClipboardResultText* text = page->resultText();
    EXPECT_FALSE(text->isVisible());

    QString longText;
    for (int i = 0; i < 40; ++i)
        longText +=
            QStringLiteral("Line %1 <b>not bold</b> &amp; <a href=\"https://x.test\">no link</a>\n").arg(i);
    showResult(ClipboardActionResult::Translation{longText, QStringLiteral("es"), QStringLiteral("en")});
    ASSERT_TRUE(text->isVisible());
    EXPECT_TRUE(page->resultPanelRect().contains(QRectF(text->geometry())));
    EXPECT_EQ(text->toPlainText(), longText);
    EXPECT_TRUE(text->isScrollable());
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum() / 2);

    // A drag selects; nothing takes the keyboard.
    QWidget* viewport = text->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(2, 4));
    QMouseEvent drag(QEvent::MouseMove, QPointF(120, 30), viewport->mapToGlobal(QPointF(120, 30)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(120, 30));
    EXPECT_TRUE(text->textCursor().hasSelection());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);

    // Another change of the suggestion keeps the selection and the scroll; a short message fits; an event
    // has no text.
    const int scrolled = text->verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0);
    ClipboardSuggestion changed = *suggestions.suggestion(fingerprint);
    changed.canTranslate = false;
    suggestions.setSuggestion(fingerprint, changed);
    EXPECT_TRUE(text->textCursor().hasSelection());
    EXPECT_EQ(text->verticalScrollBar()->value(), scrolled);
    showResult(ClipboardActionResult::Message{QStringLiteral("Couldn\u2019t translate this text."), {}});
    EXPECT_TRUE(text->isVisible());
    EXPECT_FALSE(text->isScrollable());
    ClipboardEventDraft draft;
    draft.title = QStringLiteral("Lunch");
    draft.start = clock.now();
    draft.end = clock.now().addSecs(3600);
    showResult(ClipboardActionResult::Event{draft});
    EXPECT_FALSE(text->isVisible());
    showResult(ClipboardActionResult::Summary{QStringLiteral("Short.")});
    page->hide();
    EXPECT_FALSE(text->isVisible());
}
TEST_F(PageFixture, RowLooksEaseOnTheFrameSchedulerAndRestWhenStill)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "springs");
        showMoving(reduceMotion);
        copy(QStringLiteral("alpha"));
        copy(QStringLiteral("beta"));
        scheduler.advance(2);
        const QUuid beta = history.items()[0].id;
        const QUuid alpha = history.items()[1].id;
        EXPECT_EQ(page->rowLook(alpha).pin, 0) << "an unpinned row shows no pin until hovered";

        // A new row grows from 0.96 at its top edge as it fades in; with reduced motion it only fades.
        monitor.copyText(QStringLiteral("gamma"));
        scheduler.advance(ClipboardHistory::kTickDelay);
        const QUuid gamma = history.items()[0].id;
        scheduler.advance(0.05);
        const auto arriving = page->rowPlace(gamma);
        EXPECT_GT(arriving->opacity, 0);
        EXPECT_LT(arriving->opacity, 1);
        if (reduceMotion) {
            EXPECT_DOUBLE_EQ(arriving->scale, 1);
        } else {
            EXPECT_GT(arriving->scale, 0.96);
            EXPECT_LT(arriving->scale, 1);
        }
        scheduler.advance(2);
        EXPECT_DOUBLE_EQ(page->rowPlace(gamma)->scale, 1);

        // The pointer over a row eases its background and pin in over 0.15 s; moving on eases them out.
        QTest::mouseMove(page.get(), page->rowRect(2).center().toPoint());
        scheduler.advance(0.05);
        for (const qreal value : {page->rowLook(alpha).hover, page->rowLook(alpha).pin}) {
            EXPECT_GT(value, 0);
            EXPECT_LT(value, 1);
        }
        scheduler.advance(0.2);
        EXPECT_DOUBLE_EQ(page->rowLook(alpha).hover, 1);
        EXPECT_DOUBLE_EQ(page->rowLook(alpha).pin, 1);
        QTest::mouseMove(page.get(), page->rowRect(1).center().toPoint());
        scheduler.advance(0.2);
        EXPECT_DOUBLE_EQ(page->rowLook(alpha).hover, 0);
        EXPECT_DOUBLE_EQ(page->rowLook(alpha).pin, 0);
        EXPECT_DOUBLE_EQ(page->rowLook(beta).hover, 1);

        // A copy back turns the row's glyph into the check mark and its age into "Copied", and back once
        // the confirmation ends; a pinned row keeps its pin without the pointer.
        QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->rowRect(1).center().toPoint());
        ASSERT_EQ(history.confirmedItemID(), beta);
        scheduler.advance(0.05);
        EXPECT_GT(page->rowLook(beta).confirm, 0);
        EXPECT_LT(page->rowLook(beta).confirm, 1);
        scheduler.advance(0.5);
        EXPECT_NEAR(page->rowLook(beta).confirm, 1, 0.01);
        scheduler.advance(ClipboardHistory::kConfirmationSeconds);
        EXPECT_FALSE(history.confirmedItemID());
        scheduler.advance(1);
        EXPECT_NEAR(page->rowLook(beta).confirm, 0, 0.01);
        history.togglePin(alpha);
        QTest::mouseMove(page.get(), page->cardRect().center().toPoint());
        scheduler.advance(1);
        EXPECT_DOUBLE_EQ(page->rowLook(alpha).pin, 1);
        EXPECT_FALSE(page->isMoving());
        EXPECT_EQ(scheduler.pendingCount(), 0) << "no frame runs while the rows are still";

        // The quiet "Clear" eases its hover in, and fades away once nothing unpinned is left.
        QTest::mouseMove(page.get(), page->clearButtonRect().center().toPoint());
        scheduler.advance(0.05);
        EXPECT_GT(page->clearButtonAlpha(), 0.5);
        EXPECT_LT(page->clearButtonAlpha(), 0.85);
        scheduler.advance(0.2);
        EXPECT_DOUBLE_EQ(page->clearButtonAlpha(), 0.85);
        QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->clearButtonRect().center().toPoint());
        ASSERT_EQ(history.items().size(), 1);
        scheduler.advance(0.05);
        EXPECT_GT(page->clearButtonAlpha(), 0);
        EXPECT_LT(page->clearButtonAlpha(), 0.85);
        scheduler.advance(1);
        EXPECT_DOUBLE_EQ(page->clearButtonAlpha(), 0);
        EXPECT_EQ(scheduler.pendingCount(), 0);
        page->hide();
    }
}

TEST_F(PageFixture, PressedButtonsShrinkAndDimUnlessMotionIsReduced)
{
    struct Case {
        bool reduceMotion;
        qreal scale;
    };
    for (const Case& c : {Case{false, ClipboardPressStyle::kPressedScale}, Case{true, 1.0}}) {
        SCOPED_TRACE(c.reduceMotion ? "reduced motion" : "springs");
        ClipboardPressStyle style([] {});
        style.setMotion(clock, scheduler, c.reduceMotion);
        EXPECT_EQ(scheduler.pendingCount(), 0);
        style.setPressed(true);
        // The spring moves over frames; reduced motion dims at once without a frame.
        EXPECT_EQ(style.isMoving(), !c.reduceMotion);
        scheduler.advance(1);
        EXPECT_NEAR(style.scale(), c.scale, 1e-6);
        EXPECT_NEAR(style.opacity(), ClipboardPressStyle::kPressedOpacity, 1e-6);
        style.setPressed(false);
        scheduler.advance(1);
        EXPECT_NEAR(style.scale(), 1, 1e-6);
        EXPECT_NEAR(style.opacity(), 1, 1e-6);
        EXPECT_EQ(scheduler.pendingCount(), 0) << "no frame while still";
    }

    // On the page: a pressed row shrinks about its centre; the release copies and the row eases back.
    copy(QStringLiteral("alpha"));
    copy(QStringLiteral("beta"));
    page->setMotion(clock, scheduler, false);
    page->show();
    const QUuid alpha = history.items()[1].id;
    QTest::mousePress(page.get(), Qt::LeftButton, {}, page->rowRect(1).center().toPoint());
    scheduler.advance(1);
    EXPECT_NEAR(page->rowPlace(alpha)->scale, ClipboardPressStyle::kPressedScale, 1e-6);
    EXPECT_EQ(monitor.writes, 0) << "a press alone copies nothing";
    QTest::mouseRelease(page.get(), Qt::LeftButton, {}, page->rowRect(1).center().toPoint());
    EXPECT_EQ(monitor.writes, 1);
    scheduler.advance(2);
    EXPECT_NEAR(page->rowPlace(alpha)->scale, 1, 1e-6);
    // A press dragged off its row lets the row go, and the release copies nothing, not even the row it
    // ends on; back on the row it is pressed again.
    QTest::mousePress(page.get(), Qt::LeftButton, {}, page->rowRect(1).center().toPoint());
    EXPECT_TRUE(page->pressStyle().isPressed());
    QTest::mouseMove(page.get(), page->rowRect(0).center().toPoint());
    EXPECT_FALSE(page->pressStyle().isPressed());
    QTest::mouseMove(page.get(), page->rowRect(1).center().toPoint());
    EXPECT_TRUE(page->pressStyle().isPressed());
    QTest::mouseMove(page.get(), page->rowRect(0).center().toPoint());
    QTest::mouseRelease(page.get(), Qt::LeftButton, {}, page->rowRect(0).center().toPoint());
    EXPECT_EQ(monitor.writes, 1);
    scheduler.advance(2);
    // A press on a chip-free spot of the header presses nothing.
    QTest::mousePress(page.get(), Qt::LeftButton, {}, QPoint(page->width() - 2, 2));
    EXPECT_FALSE(page->pressStyle().isPressed());
    QTest::mouseRelease(page.get(), Qt::LeftButton, {}, QPoint(page->width() - 2, 2));
    EXPECT_FALSE(page->isMoving());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// On screen the colour card's "Copied" comes on a quick spring and goes the same way 1.2 s after the copy.
TEST_F(PageFixture, TheColourCardsConfirmationComesAndGoesOnASpring)
{
    test::TempDefaults colorDefaults;
    ColorHistory colors(*colorDefaults);
    ClipboardNotchView::RecentColors source;
    source.history = &colors;
    source.isShownInNotch = [] { return true; };
    source.text = [](const PickedColor& color) { return color.hexText(); };
    source.writeTransient = [](const QString&) {};
    page->setRecentColors(std::move(source));
    colors.add(PickedColor{255, 0, 0});
    showMoving(false);
    ASSERT_EQ(page->state(), ClipboardNotchView::State::Colors);
    EXPECT_EQ(page->colorConfirmation(), 0);

    QTest::mouseClick(page.get(), Qt::LeftButton, {}, page->cardRect().center().toPoint());
    scheduler.advance(0.03);
    EXPECT_GT(page->colorConfirmation(), 0);
    EXPECT_LT(page->colorConfirmation(), 1);
    const QImage coming = render();
    scheduler.advance(0.6);
    EXPECT_NEAR(page->colorConfirmation(), 1, 1e-9);
    EXPECT_NE(render(), coming);
    scheduler.advance(0.6);
    EXPECT_FALSE(page->confirmedColor());
    EXPECT_GT(page->colorConfirmation(), 0) << "it goes on the spring, not at once";
    scheduler.advance(1);
    EXPECT_EQ(page->colorConfirmation(), 0);
    EXPECT_FALSE(page->isMoving());
}

// An unpinned row's pin is drawn only under the pointer, yet it is the keyboard's only way to pin a copy:
// while the keyboard's ring is on a row or on its pin, that row shows its pin as under the pointer, and the
// pin goes again once the ring moves on.
TEST_F(PageFixture, TheKeyboardRingOnARowOrItsPinShowsThePin)
{
    showMoving(false);
    copy(QStringLiteral("alpha"));
    copy(QStringLiteral("beta"));
    scheduler.advance(2);
    const QUuid beta = history.items()[0].id;
    const QUuid alpha = history.items()[1].id;
    NotchKeyboardFocus ring([this] { return QList<QWidget*>{page.get()}; });
    const auto focusedIs = [&ring](QAccessible::Role role, const QString& name) {
        const auto stop = ring.focused();
        QAccessibleInterface* control = stop ? NotchKeyboardFocus::accessible(*stop) : nullptr;
        return control && control->role() == role && control->text(QAccessible::Name) == name;
    };
    const auto stepTo = [&](QAccessible::Role role, const QString& name) {
        for (int i = 0; i < 40 && !focusedIs(role, name); ++i)
            ring.step(true);
        return focusedIs(role, name);
    };
    // Lit pixels inside a row's pin, clear of where a ring round the row or the pin runs, on the notch's
    // black.
    const auto pinPixels = [this](int row) {
        QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        page->render(&image, {}, {}, QWidget::DrawChildren);
        const QRect inside = page->pinRect(row).toAlignedRect().adjusted(4, 4, -4, -4);
        int lit = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                lit += qGray(image.pixel(x, y)) > 40;
        return lit;
    };
    ASSERT_EQ(pinPixels(1), 0) << "no pin before the ring comes";

    for (const auto& [role, name] : {std::pair{QAccessible::ListItem, QStringLiteral("Text, alpha, now")},
                                     std::pair{QAccessible::CheckBox, QStringLiteral("Pin “alpha”")}}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(stepTo(role, name));
        EXPECT_EQ(page->keyboardRow(), 1);
        scheduler.advance(0.3);
        EXPECT_DOUBLE_EQ(page->rowLook(alpha).pin, 1);
        EXPECT_DOUBLE_EQ(page->rowLook(beta).pin, 0) << "only the ring's row";
        EXPECT_GT(pinPixels(1), 0);
        EXPECT_EQ(pinPixels(0), 0);
    }
    // Space on the pin pins the copy, which moves to the top and keeps its pin. The ring goes with it: the
    // same control, renamed "Unpin", still focused and now checked.
    QAccessibleInterface* pressed = NotchKeyboardFocus::accessible(*ring.focused());
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    ASSERT_TRUE(ring.handleKey(space));
    ASSERT_TRUE(history.items()[0].isPinned);
    EXPECT_EQ(history.items()[0].id, alpha);
    QCoreApplication::processEvents();
    EXPECT_TRUE(focusedIs(QAccessible::CheckBox, QStringLiteral("Unpin “alpha”")));
    EXPECT_EQ(NotchKeyboardFocus::accessible(*ring.focused()), pressed) << "the same element, not a new one";
    EXPECT_TRUE(pressed->state().focused);
    EXPECT_TRUE(pressed->state().checked);
    EXPECT_EQ(page->keyboardRow(), 0) << "the ring's row is the pinned copy's, now at the top";

    // The ring on beta's row, then gone: the unpinned row's pin fades out again.
    ASSERT_TRUE(stepTo(QAccessible::ListItem, QStringLiteral("Text, beta, now")));
    scheduler.advance(0.3);
    EXPECT_DOUBLE_EQ(page->rowLook(beta).pin, 1);
    ring.clear();
    EXPECT_FALSE(page->keyboardRow());
    scheduler.advance(0.3);
    EXPECT_DOUBLE_EQ(page->rowLook(beta).pin, 0);
    EXPECT_EQ(pinPixels(1), 0);
    EXPECT_GT(pinPixels(0), 0) << "the pinned row keeps its pin";
}

// What a screen reader finds on the page: every painted control, each with a role and a name, and pressing
// one does what a click on it does (rows copy, a pin is a check box that pins, "Clear" clears, a result's
// buttons act).
// A screen reader hears a row whole (its kind, title and age, ", pinned" when pinned), is told what pressing
// a row or the card does, and can pin a row by name; the pointer finds a tooltip on the rows, the card, a pin
// and Clear.
TEST_F(PageFixture, RowsAreHeardWholeAndTheControlsExplainThemselves)
{
    copy(QStringLiteral("alpha"));
    copy(QStringLiteral("beta"));
    page->show();
    scheduler.advance(150);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.get());
    ASSERT_TRUE(list);
    const auto named = [list](const QString& name) -> QAccessibleInterface* {
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface* child = list->child(i); child && child->text(QAccessible::Name) == name)
                return child;
        return nullptr;
    };
    QAccessibleInterface* alpha = named(QStringLiteral("Text, alpha, 2m"));
    ASSERT_TRUE(alpha) << "the age is part of what is heard";
    EXPECT_EQ(alpha->role(), QAccessible::ListItem);
    EXPECT_EQ(alpha->text(QAccessible::Help), QStringLiteral("Copies it to the clipboard"));
    QAccessibleInterface* card = named(QStringLiteral("Text, beta"));
    ASSERT_TRUE(card) << "the card names the copy it shows";
    EXPECT_EQ(card->text(QAccessible::Help), QStringLiteral("Copies it to the clipboard"));

    QAccessibleActionInterface* actions = alpha->actionInterface();
    ASSERT_TRUE(actions);
    ASSERT_TRUE(actions->actionNames().contains(QStringLiteral("Pin")));
    actions->doAction(QStringLiteral("Pin"));
    ASSERT_TRUE(history.items()[0].isPinned);
    EXPECT_EQ(history.items()[0].text, QStringLiteral("alpha"));
    EXPECT_EQ(alpha->text(QAccessible::Name), QStringLiteral("Text, alpha, 2m, pinned"));
    EXPECT_TRUE(alpha->actionInterface()->actionNames().contains(QStringLiteral("Unpin")));

    const auto tipAt = [this](const QPointF& point) {
        QToolTip::hideText();
        const QPoint at = point.toPoint();
        QHelpEvent help(QEvent::ToolTip, at, page->mapToGlobal(at));
        QCoreApplication::sendEvent(page.get(), &help);
        return QToolTip::text();
    };
    EXPECT_EQ(tipAt(page->rowRect(1).center()), QStringLiteral("Copy"));
    EXPECT_EQ(tipAt(page->cardRect().center()), QStringLiteral("Copy"));
    EXPECT_EQ(tipAt(page->pinRect(0).center()), QStringLiteral("Unpin")) << "the pinned row shows its pin";
    EXPECT_EQ(tipAt(page->clearButtonRect().center()), QStringLiteral("Clear everything but pinned items"));
}

// The empty and the hidden page are read as one text each (their title and what follows it); a page that
// lists copies has no such text.
TEST_F(PageFixture, TheEmptyAndHiddenStatesAreReadAsOneText)
{
    page->show();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.get());
    ASSERT_TRUE(list);
    const auto texts = [list] {
        QStringList found;
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface* child = list->child(i);
                child && child->role() == QAccessible::StaticText)
                found.append(child->text(QAccessible::Name));
        return found;
    };
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts().first().startsWith(QStringLiteral("Nothing copied yet\nText, links")));
    EXPECT_EQ(list->indexOfChild(list->child(list->childCount() - 1)), list->childCount() - 1);

    copy(QStringLiteral("alpha"));
    EXPECT_FALSE(texts().join(QLatin1Char('|')).contains(QStringLiteral("Nothing copied yet")));
    watcher = true;
    guard.poll(clock.now());
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts().first().startsWith(QStringLiteral("Hidden while your screen is shared\n")));
    EXPECT_FALSE(texts().first().contains(QStringLiteral("alpha"))) << "nothing of the hidden copies";
}

TEST_F(PageFixture, EveryPaintedControlIsAnnouncedAndPressable)
{
    ClipboardSuggestions::BannerServices services;
    services.isEnabled = [] { return false; };
    suggestions.setBannerServices(services);
    suggestions.attach(history);
    copy(QStringLiteral("alpha"));
    copy(QStringLiteral("beta"));
    page->show();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.get());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::List);
    const auto children = [list] {
        QList<QAccessibleInterface*> found;
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface* child = list->child(i); child && !child->object())
                found.append(child);
        return found;
    };
    const auto named = [&](const QString& name, QAccessible::Role role) -> QAccessibleInterface* {
        for (QAccessibleInterface* child : children())
            if (child->text(QAccessible::Name) == name && child->role() == role)
                return child;
        return nullptr;
    };
    const auto press = [](QAccessibleInterface* child) {
        ASSERT_TRUE(child && child->actionInterface());
        child->actionInterface()->doAction(child->actionInterface()->actionNames().first());
    };
    // Clear, the card, its chips, two rows and their pins.
    ASSERT_GE(children().size(), 6);
    for (QAccessibleInterface* child : children()) {
        SCOPED_TRACE(child->text(QAccessible::Name).toStdString());
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty());
        EXPECT_NE(child->role(), QAccessible::NoRole);
        EXPECT_NE(child->role(), QAccessible::Client);
        // The header's texts are read, not pressed.
        if (child->role() != QAccessible::Heading && child->role() != QAccessible::StaticText) {
            EXPECT_TRUE(child->actionInterface());
        }
        EXPECT_TRUE(page->rect().intersects(child->rect().translated(-page->mapToGlobal(QPoint()))))
            << "on the page";
    }

    press(named(QStringLiteral("Text, alpha, now"), QAccessible::ListItem));
    ASSERT_TRUE(monitor.written);
    EXPECT_EQ(monitor.written->text(), QStringLiteral("alpha"));
    EXPECT_EQ(history.items()[0].text, QStringLiteral("alpha"));

    // The first row's pin (rows list newest first, each followed by its pin).
    QAccessibleInterface* pin = nullptr;
    for (QAccessibleInterface* child : children())
        if (child->role() == QAccessible::CheckBox) {
            pin = child;
            break;
        }
    ASSERT_TRUE(pin);
    EXPECT_TRUE(pin->state().checkable);
    EXPECT_FALSE(pin->state().checked);
    // Each pin is named with its row's title, so that the pins of a list read apart.
    EXPECT_EQ(pin->text(QAccessible::Name), QStringLiteral("Pin “alpha”"));
    EXPECT_TRUE(named(QStringLiteral("Pin “beta”"), QAccessible::CheckBox));
    press(pin);
    EXPECT_TRUE(history.items()[0].isPinned);
    EXPECT_TRUE(pin->state().checked);
    EXPECT_EQ(pin->text(QAccessible::Name), QStringLiteral("Unpin “alpha”"));

    press(named(QStringLiteral("Clear"), QAccessible::Button));
    ASSERT_EQ(history.items().size(), 1);
    EXPECT_EQ(history.items()[0].text, QStringLiteral("alpha"));
    EXPECT_FALSE(named(QStringLiteral("Clear"), QAccessible::Button)) << "gone with the unpinned items";
    // What stands at each place now reads with its own role: the row as a list item, its pin as a check box
    // (not with the roles of what stood there before Clear).
    EXPECT_TRUE(named(QStringLiteral("Text, alpha, now, pinned"), QAccessible::ListItem));
    QAccessibleInterface* kept = named(QStringLiteral("Unpin “alpha”"), QAccessible::CheckBox);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->state().checked);
    for (QAccessibleInterface* child : children())
        EXPECT_FALSE(child->role() == QAccessible::ListItem &&
                     child->text(QAccessible::Name).startsWith(QStringLiteral("Unpin")))
            << "a pin read as a row";

    // A result's buttons in place of the card.
    ClipboardSuggestion suggestion;
    suggestion.result = ClipboardActionResult{ClipboardActionResult::Translation{
        QStringLiteral("Hallo"), QStringLiteral("es"), QStringLiteral("de")}};
    suggestions.setSuggestion(history.items()[0].fingerprint, suggestion);
    ASSERT_TRUE(page->resultPanel());
    press(named(ClipboardResultPanel::buttonTitle(ClipboardResultPanel::Button::Copy), QAccessible::Button));
    EXPECT_EQ(monitor.written->text(), QStringLiteral("Hallo"));
    press(named(ClipboardResultPanel::buttonTitle(ClipboardResultPanel::Button::Close), QAccessible::Button));
    EXPECT_FALSE(page->resultPanel());
    EXPECT_FALSE(page->hasFocus());
}
