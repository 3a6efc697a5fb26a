/*
 * Drives the clipboard settings page through one continuous scenario, using temporary defaults, a
 * fake monitor and a hand-driven clock. Steps act on the page's widgets or on the history, then
 * check the settings, history and router behind them or the text and enabled state in front. The
 * steps share state, so their order matters: the router, for instance, must still hold no
 * Intelligence request when the last block starts.
 */
#include "FakeClipboardMonitor.h"
#include "clipboard/ClipboardHistory.h"
#include "clipboard/ui/ClipboardSettingsPage.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsLinkRows.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

TEST(ClipboardSettingsContentTest, SizesClearAndDimming)
{
    // Declaration order carries lifetimes: locals are destroyed in reverse, so the page goes
    // before the router, history and settings it was handed.
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    test::FakeClipboardMonitor monitor;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    ClipboardHistory history{{monitor, scheduler, clock, nullptr, [] { return false; }, {}, {}}};
    SettingsRouter router;
    ClipboardSettingsContent page(settings, history, router);
    page.show();

    // Off by default: the History group is dimmed and out of use, the switch and the way on are not.
    EXPECT_FALSE(page.historyGroup()->isEnabled());
    EXPECT_DOUBLE_EQ(DimmedUnless::of(page.historyGroup())->targetOpacity(), 0.45);
    EXPECT_TRUE(page.moduleRow()->isEnabled());
    EXPECT_TRUE(page.intelligenceRow()->isEnabled());
    page.moduleRow()->toggle()->click();
    EXPECT_TRUE(settings.clipboardEnabled());
    EXPECT_TRUE(page.historyGroup()->isEnabled());

    // The Keep menu: 10, 20, 30 items, in that order, writing the size.
    ASSERT_EQ(page.keepMenu()->count(), 3);
    EXPECT_EQ(page.keepMenu()->itemText(0), QStringLiteral("10 items"));
    EXPECT_EQ(page.keepMenu()->itemData(2).toInt(), 30);
    // Emitting the signal directly stands in for a user's pick; index 1 is the second entry, hence
    // 20.
    Q_EMIT page.keepMenu()->activated(1);
    EXPECT_EQ(settings.clipboardHistorySize(), 20);

    // Clear follows the count, pinned items included, and empties the history in memory.
    EXPECT_EQ(page.clearRow()->subtitle(), QStringLiteral("Nothing in the history"));
    EXPECT_FALSE(page.clearButton()->isEnabled());
    // The history is not given the settings object at construction, so the test enables it
    // directly before filling it.
    history.setEnabled(true);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    history.setItems({ClipboardItem::forText(QStringLiteral("one"), now),
                      ClipboardItem::forText(QStringLiteral("two"), now)});
    // With one of the two items pinned, a subtitle of 2 proves pinned items are counted, and the
    // empty list after the click proves they are cleared too.
    history.togglePin(history.items().first().id);
    EXPECT_EQ(page.clearRow()->subtitle(), QStringLiteral("2 items, pinned ones included"));
    EXPECT_TRUE(page.clearButton()->isEnabled());
    page.clearButton()->click();
    EXPECT_TRUE(history.items().isEmpty());
    EXPECT_EQ(page.clearRow()->subtitle(), QStringLiteral("Nothing in the history"));
    EXPECT_EQ(defaults->contains(QStringLiteral("clipboardHistory")), false);

    // The suggestions row writes the pending section only when it differs.
    int changes = 0;
    // Reading the pending section inside the callback is what subscribes it to later changes.
    Observer watch([&] {
        (void)router.pendingSection();
        ++changes;
    });
    QTest::mouseClick(page.intelligenceRow(), Qt::LeftButton);
    EXPECT_EQ(router.pendingSection(), SettingsSection::Intelligence);
    QTest::mouseClick(page.intelligenceRow(), Qt::LeftButton);
    // One run comes from creating the observer and one from the first click; the second click
    // requests the same section and adds none.
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace lumrik
