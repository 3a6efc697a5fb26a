#include "FakeClipboardMonitor.h"

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardScreenShare.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/ui/ClipboardNotchView.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QMimeData>
#include <QTest>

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
    ClipboardHistory history{{monitor, scheduler, clock, &guard, [] { return false; }, nullptr, {}}};
    ClipboardSuggestions suggestions;
    std::unique_ptr<ClipboardNotchView> page;

    void SetUp() override
    {
        history.setEnabled(true);
        page = std::make_unique<ClipboardNotchView>(history, guard, suggestions, clock);
        page->resize(560, 186);
    }
    void copy(const QString& text)
    {
        monitor.copyText(text);
        scheduler.advance(ClipboardHistory::kTickDelay);
        clock.advance(1);
    }
    QImage render() { return page->grab().toImage(); }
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
