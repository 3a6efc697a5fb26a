#include "power/ui/ExtrasSettingsPage.h"
#include "common/ui/NotchSymbol.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "settings/ui/SettingsMotion.h"

#include "power/KeepAwakeController.h"
#include "power/QuitAllService.h"
#include "power/ui/KeepAwakeMenu.h"
#include "power/ui/KeepAwakeSettingsGroup.h"
#include "power/ui/QuitAllSettingsGroup.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsRow.h"
#include "switcher/AltTabSettings.h"
#include "switcher/ui/AltTabSettingsSection.h"

#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/FakeDesktopShortcut.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace lumrik;

namespace {

struct Page {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    KeepAwakeController keepAwake;
    QuitAllService quitAll;
    AltTabSettings switcher{*defaults};
    // Rows the page lets go of are deleted later and follow the settings until then: once the page is
    // gone, they go before the settings do.
    struct DeferredDeletes {
        ~DeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    } deferredDeletes;
    ExtrasSettingsContent content{
        settings,
        keepAwake,
        quitAll,
        switcher.conflictReader(),
        new AltTabSettingsSection(switcher, settings, nullptr, AltTabSettingsSection::Desktop::current()),
        nullptr};

    QStringList rowTitles(SettingsGroup* group)
    {
        QCoreApplication::processEvents();
        QStringList titles;
        for (SettingsRow* row : group->findChildren<SettingsRow*>())
            titles << row->title();
        return titles;
    }
};

} // namespace

TEST(ExtrasSettingsPage, ThreeBlocksInOrder)
{
    Page page;
    auto* layout = qobject_cast<QVBoxLayout*>(page.content.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->spacing(), 22);
    EXPECT_EQ(layout->itemAt(0)->widget(), page.content.keepAwakeGroup());
    EXPECT_EQ(layout->itemAt(1)->widget(), page.content.quitAllGroup());
    EXPECT_EQ(layout->itemAt(2)->widget(), page.content.switcherSection());
    EXPECT_EQ(page.content.keepAwakeGroup()->group()->title(), QStringLiteral("Keep Awake"));
    EXPECT_EQ(page.content.quitAllGroup()->group()->title(), QStringLiteral("Quit All & Sleep"));
}

TEST(ExtrasSettingsPage, RowsFollowTheirSwitches)
{
    Page page;
    QuitAllSettingsGroup* quitAll = page.content.quitAllGroup();
    EXPECT_EQ(page.rowTitles(quitAll->group()), QStringList{QStringLiteral("Quit All & Sleep")});
    page.settings.quitAllEnabled.set(true);
    EXPECT_EQ(page.rowTitles(quitAll->group()),
              (QStringList{QStringLiteral("Quit All & Sleep"), QStringLiteral("Shortcut"),
                           QStringLiteral("After quitting"), QStringLiteral("Keep open")}));
    quitAll->addToKeepOpen(QStringLiteral("xterm"));
    quitAll->addToKeepOpen(QStringLiteral("xterm"));
    EXPECT_EQ(page.settings.quitAllKeepOpen(), QStringList{QStringLiteral("xterm")});
    EXPECT_TRUE(page.rowTitles(quitAll->group()).contains(QStringLiteral("xterm")));
    EXPECT_EQ(quitAll->keptRowOpacity(QStringLiteral("xterm")), 1) << "not on screen: simply there";
    // The feature's moon with its z's and the filled remove button are the program's own symbols.
    EXPECT_TRUE(NotchSymbol::isDrawn(QStringLiteral("moon.zzz.fill")));
    EXPECT_TRUE(NotchSymbol::isDrawn(QStringLiteral("minus.circle.fill")));
    quitAll->removeFromKeepOpen(QStringLiteral("xterm"));
    EXPECT_TRUE(page.settings.quitAllKeepOpen().isEmpty());

    // The quit-all shortcut warns when it is the keep-awake one, only while that is on.
    page.settings.keepAwakeShortcut.set(page.settings.quitAllShortcut());
    EXPECT_EQ(quitAll->shortcutConflict(), std::nullopt);
    page.settings.keepAwakeShortcutEnabled.set(true);
    EXPECT_EQ(quitAll->shortcutConflict(),
              QStringLiteral("This is also the Keep Awake shortcut. Pick another one."));

    KeepAwakeSettingsGroup* keepAwake = page.content.keepAwakeGroup();
    EXPECT_TRUE(page.rowTitles(keepAwake->group()).contains(QStringLiteral("Keys")));
    EXPECT_FALSE(page.rowTitles(keepAwake->group()).contains(QStringLiteral("Until")));
    page.settings.keepAwakeDuration.set(KeepAwakeDuration::UntilTime);
    EXPECT_TRUE(page.rowTitles(keepAwake->group()).contains(QStringLiteral("Until")));
    auto* until = keepAwake->findChild<QTimeEdit*>();
    ASSERT_NE(until, nullptr);
    until->setTime(QTime(23, 59));
    EXPECT_EQ(page.settings.keepAwakeUntilMinute(), 1439);
    until->setTime(QTime(0, 0));
    EXPECT_EQ(page.settings.keepAwakeUntilMinute(), 0);
    EXPECT_FALSE(page.keepAwake.isActive()) << "picking a time starts nothing";
}

// An app added to the kept-open list fades in while the rows below make room on the list's spring, while
// the group is on screen.
TEST(ExtrasSettingsPage, AnAppKeptOpenComesInOnASpring)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    Page page;
    SettingsMotion::provide(page.content, clock, scheduler);
    page.content.resize(700, 1200);
    page.content.show();
    page.settings.quitAllEnabled.set(true);
    page.settings.quitAllKeepOpen.set({QStringLiteral("xclock")});
    QuitAllSettingsGroup* quitAll = page.content.quitAllGroup();
    const QWidget* below = page.content.switcherSection();
    // The rows are made again on the next turn of the event loop, then shown and laid out, a block of the
    // page at each turn: until the blocks below have stood still for some turns.
    const auto settle = [&] {
        for (int turn = 0, still = 0; turn < 200 && still < 10; ++turn) {
            const int was = below->y();
            QCoreApplication::processEvents();
            still = below->y() == was ? still + 1 : 0;
        }
    };
    settle();
    const int before = below->y();
    quitAll->addToKeepOpen(QStringLiteral("xterm"));
    settle();
    ASSERT_TRUE(quitAll->keptRowOpacity(QStringLiteral("xterm")));
    EXPECT_LT(*quitAll->keptRowOpacity(QStringLiteral("xterm")), 0.05);
    EXPECT_LT(below->y(), before + 4) << "the rows below start where they were";
    scheduler.advance(0.06);
    settle();
    EXPECT_GT(*quitAll->keptRowOpacity(QStringLiteral("xterm")), 0.1);
    EXPECT_LT(*quitAll->keptRowOpacity(QStringLiteral("xterm")), 1);
    const int moving = below->y();
    scheduler.advance(1);
    settle();
    EXPECT_EQ(quitAll->keptRowOpacity(QStringLiteral("xterm")), 1);
    const int step = below->y() - before;
    EXPECT_GT(step, 20) << "room for the row and its divider";
    EXPECT_GT(moving, before + 4) << "making room, not at once";
    EXPECT_LT(moving, before + step - 4);
    // The row comes at its full height below the one before it.
    const auto* arrived = quitAll->findChild<SettingsRow*>(QStringLiteral("quitAllKept:xterm"));
    ASSERT_NE(arrived, nullptr);
    EXPECT_GT(arrived->height(), 20);
    EXPECT_GT(arrived->mapTo(&page.content, QPoint()).y(),
              quitAll->findChild<SettingsRow*>(QStringLiteral("quitAllKept:xclock"))
                  ->mapTo(&page.content, QPoint())
                  .y());
    // Taken off again as it has just come, it goes with its divider as any row does.
    arrived->findChild<QToolButton*>()->click();
    settle();
    ASSERT_TRUE(quitAll->leavingRowOpacity(QStringLiteral("xterm")));
    EXPECT_EQ(below->y(), before + step);
    scheduler.advance(1);
    settle();
    EXPECT_EQ(below->y(), before);
    // Other changes of the rows bring an app in no more.
    quitAll->addToKeepOpen(QStringLiteral("xterm"));
    settle();
    scheduler.advance(1);
    page.settings.quitAllAfterAction.set(QuitAllAfterAction::Lock);
    settle();
    EXPECT_EQ(quitAll->keptRowOpacity(QStringLiteral("xterm")), 1);
    EXPECT_EQ(below->y(), before + step);
}

// The page on screen with its motion on a manual clock, Quit All on and three apps kept open, laid out.
struct KeptOpenList {
    KeptOpenList()
    {
        SettingsMotion::provide(page.content, clock, scheduler);
        page.content.resize(700, 1200);
        page.content.show();
        page.settings.quitAllEnabled.set(true);
        page.settings.quitAllKeepOpen.set(
            {QStringLiteral("xterm"), QStringLiteral("xclock"), QStringLiteral("xeyes")});
        settle();
    }
    // The rows are made again on the next turn of the event loop, then shown and laid out.
    static void settle()
    {
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }
    SettingsRow* row(const QString& id) const
    {
        return quitAll->findChild<SettingsRow*>(QStringLiteral("quitAllKept:") + id);
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    Page page;
    QuitAllSettingsGroup* quitAll = page.content.quitAllGroup();
};

// A removed app's row fades out where it was while the rows below close up on the list's spring; the
// setting changes at once, and off screen the row simply goes.
TEST(ExtrasSettingsPage, AnAppNoLongerKeptOpenGoesOnASpring)
{
    KeptOpenList list;
    ASSERT_NE(list.row(QStringLiteral("xclock")), nullptr);
    const int below = list.row(QStringLiteral("xeyes"))->y();
    const int step = below - list.row(QStringLiteral("xclock"))->y();
    auto* remove = list.row(QStringLiteral("xclock"))->findChild<QToolButton*>();
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_EQ(list.page.settings.quitAllKeepOpen(),
              (QStringList{QStringLiteral("xterm"), QStringLiteral("xeyes")}));
    list.settle();
    EXPECT_EQ(list.quitAll->keptRowOpacity(QStringLiteral("xclock")), std::nullopt);
    ASSERT_TRUE(list.quitAll->leavingRowOpacity(QStringLiteral("xclock")))
        << "it fades out, it does not drop";
    EXPECT_GT(*list.quitAll->leavingRowOpacity(QStringLiteral("xclock")), 0.95);
    EXPECT_EQ(list.row(QStringLiteral("xeyes"))->y(), below) << "the rows below start where they were";

    list.scheduler.advance(0.06);
    list.settle();
    EXPECT_GT(*list.quitAll->leavingRowOpacity(QStringLiteral("xclock")), 0.05);
    EXPECT_LT(*list.quitAll->leavingRowOpacity(QStringLiteral("xclock")), 0.95);
    EXPECT_LT(list.row(QStringLiteral("xeyes"))->y(), below);
    EXPECT_GT(list.row(QStringLiteral("xeyes"))->y(), below - step) << "closing up, not at once";
    list.scheduler.advance(1);
    list.settle();
    EXPECT_EQ(list.quitAll->leavingRowOpacity(QStringLiteral("xclock")), std::nullopt);
    EXPECT_EQ(list.row(QStringLiteral("xeyes"))->y(), below - step);

    list.page.content.hide();
    list.quitAll->removeFromKeepOpen(QStringLiteral("xterm"));
    list.settle();
    EXPECT_EQ(list.quitAll->leavingRowOpacity(QStringLiteral("xterm")), std::nullopt)
        << "off screen: simply gone";
    EXPECT_EQ(list.page.settings.quitAllKeepOpen(), QStringList{QStringLiteral("xeyes")});
}

// The rows are made again while rows fade (another app taken off or added in the meantime): the rows on
// their way keep going from where they are, in their places, and nothing below jumps.
TEST(ExtrasSettingsPage, TheKeptOpenListKeepsItsMotionWhenMadeAgain)
{
    KeptOpenList list;
    const QString xterm = QStringLiteral("xterm"), xclock = QStringLiteral("xclock"),
                  xeyes = QStringLiteral("xeyes");
    ASSERT_NE(list.row(xterm), nullptr);
    // Where a row stands in the block of rows made again (a row coming in stands in a block of its own).
    const QWidget* block = list.row(xterm)->parentWidget();
    const auto y = [&](const QString& name) {
        const auto* widget = list.quitAll->findChild<QWidget*>(name);
        return widget ? widget->mapTo(block, QPoint()).y() : -1;
    };
    const int top = y(QStringLiteral("quitAllKept:xterm"));
    ASSERT_NE(list.row(xclock), nullptr);
    list.row(xclock)->findChild<QToolButton*>()->click();
    list.settle();
    list.scheduler.advance(0.06);
    list.settle();
    const std::optional<double> fading = list.quitAll->leavingRowOpacity(xclock);
    ASSERT_TRUE(fading);
    ASSERT_LT(*fading, 0.95);
    const int below = y(QStringLiteral("quitAllKept:xeyes"));

    // The app above it is taken off as it fades: the rows are made again.
    list.row(xterm)->findChild<QToolButton*>()->click();
    list.settle();
    EXPECT_EQ(list.quitAll->leavingRowOpacity(xclock), fading) << "it goes on fading from where it was";
    ASSERT_TRUE(list.quitAll->leavingRowOpacity(xterm));
    EXPECT_GT(*list.quitAll->leavingRowOpacity(xterm), 0.95);
    EXPECT_NEAR(y(QStringLiteral("quitAllLeaving:xterm")), top, 1) << "each where it was (with its divider)";
    EXPECT_LT(y(QStringLiteral("quitAllLeaving:xterm")), y(QStringLiteral("quitAllLeaving:xclock")));
    EXPECT_EQ(y(QStringLiteral("quitAllKept:xeyes")), below) << "nothing below jumps";

    // An app added while both fade comes in below the rest; the rows are made again once more.
    list.scheduler.advance(0.03);
    list.settle();
    const std::optional<double> fadingTerm = list.quitAll->leavingRowOpacity(xterm);
    const std::optional<double> fadingClock = list.quitAll->leavingRowOpacity(xclock);
    ASSERT_TRUE(fadingTerm && fadingClock);
    EXPECT_LT(*fadingClock, *fading);
    list.quitAll->addToKeepOpen(QStringLiteral("xcalc"));
    list.settle();
    EXPECT_EQ(list.quitAll->leavingRowOpacity(xterm), fadingTerm);
    EXPECT_EQ(list.quitAll->leavingRowOpacity(xclock), fadingClock);
    ASSERT_TRUE(list.quitAll->keptRowOpacity(QStringLiteral("xcalc")));
    EXPECT_LT(*list.quitAll->keptRowOpacity(QStringLiteral("xcalc")), 0.05);
    EXPECT_GT(y(QStringLiteral("quitAllKept:xcalc")), y(QStringLiteral("quitAllKept:xeyes")));

    // Taking another app off as it comes in: it goes on coming in, from where it was.
    list.scheduler.advance(0.06);
    list.settle();
    const std::optional<double> coming = list.quitAll->keptRowOpacity(QStringLiteral("xcalc"));
    ASSERT_TRUE(coming);
    EXPECT_GT(*coming, 0.05);
    EXPECT_LT(*coming, 0.95);
    list.row(xeyes)->findChild<QToolButton*>()->click();
    list.settle();
    EXPECT_EQ(list.quitAll->keptRowOpacity(QStringLiteral("xcalc")), coming);

    list.scheduler.advance(1);
    list.settle();
    for (const QString& gone : {xterm, xclock, xeyes})
        EXPECT_EQ(list.quitAll->leavingRowOpacity(gone), std::nullopt) << gone.toStdString();
    EXPECT_EQ(list.quitAll->keptRowOpacity(QStringLiteral("xcalc")), 1);
    EXPECT_EQ(y(QStringLiteral("quitAllKept:xcalc")), top) << "closed up";
    EXPECT_EQ(list.page.settings.quitAllKeepOpen(), QStringList{QStringLiteral("xcalc")});
}

// The Until time reads as the language's times do, as in the tray menu's "Until 6:00 PM".
TEST(ExtrasSettingsPage, TheUntilTimeReadsAsTheLanguageWritesTimes)
{
    struct Case {
        const char* locale;
        const char* shown;
    };
    for (const Case& c : {Case{"en_US", "6:00 PM"}, Case{"de_DE", "18:00"}}) {
        const QLocale saved;
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        {
            Page page;
            page.settings.keepAwakeUntilMinute.set(1080);
            page.settings.keepAwakeDuration.set(KeepAwakeDuration::UntilTime);
            QCoreApplication::processEvents(); // the rows follow
            auto* until = page.content.keepAwakeGroup()->findChild<QTimeEdit*>();
            ASSERT_NE(until, nullptr);
            EXPECT_EQ(until->text(), QString::fromLatin1(c.shown)) << c.locale;
            until->setTime(QTime(23, 59));
            EXPECT_EQ(page.settings.keepAwakeUntilMinute(), 1439) << c.locale;
        }
        QLocale::setDefault(saved);
    }
}

// In a Wayland session the desktop holds the Keep Awake and Quit All shortcuts: their rows say how, and on
// GNOME each has its own switch to add it to the desktop's shortcuts; until then it works only while an X11
// window has the keyboard.
TEST(ExtrasSettingsPage, TheShortcutRowsSayHowTheDesktopHoldsThem)
{
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    settings.quitAllEnabled.set(true);
    settings.keepAwakeShortcutEnabled.set(true);
    KeepAwakeController keepAwake;
    QuitAllService quitAll;
    AltTabSettings switcher{*defaults};
    test::FakeDesktopShortcut keepAwakeDesktop(DesktopShortcut::Way::GnomeKeybinding);
    test::FakeDesktopShortcut quitAllDesktop(DesktopShortcut::Way::GnomeKeybinding);
    test::FakeDesktopShortcut swayLine(DesktopShortcut::Way::SwayLine);
    // Rows the page lets go of are deleted later: before the settings they follow.
    struct DeferredDeletes {
        ~DeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    } deferredDeletes;
    ExtrasSettingsContent content(
        settings, keepAwake, quitAll, switcher.conflictReader(),
        new AltTabSettingsSection(switcher, settings, nullptr, AltTabSettingsSection::Desktop::current()),
        nullptr, {&keepAwakeDesktop, &quitAllDesktop});
    QCoreApplication::processEvents();
    const auto rowOf = [](QWidget* group, const QString& title) -> SettingsRow* {
        for (SettingsRow* row : group->findChildren<SettingsRow*>())
            if (row->title() == title && !row->isHidden())
                return row;
        return nullptr;
    };
    for (QWidget* group :
         {static_cast<QWidget*>(content.keepAwakeGroup()), static_cast<QWidget*>(content.quitAllGroup())}) {
        const bool quit = group == content.quitAllGroup();
        SCOPED_TRACE(quit ? "Quit All" : "Keep Awake");
        SettingsRow* keys = rowOf(group, quit ? QStringLiteral("Shortcut") : QStringLiteral("Keys"));
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->subtitle(),
                  QStringLiteral("Works only while an X11 window has the keyboard, until it is "
                                 "added to GNOME’s shortcuts"));
        auto* added = qobject_cast<SettingsToggleRow*>(
            rowOf(group, QStringLiteral("Add to GNOME’s keyboard shortcuts")));
        ASSERT_NE(added, nullptr);
        EXPECT_TRUE(added->subtitle().contains(quit ? QStringLiteral("runs lumrik --quit-all")
                                                    : QStringLiteral("runs lumrik --toggle-keep-awake")));
        added->toggle()->click();
        EXPECT_TRUE(quit ? settings.quitAllDesktopShortcutAdded() : settings.keepAwakeDesktopShortcutAdded());
        EXPECT_FALSE(quit
                         ? settings.keepAwakeDesktopShortcutAdded() && !settings.quitAllDesktopShortcutAdded()
                         : settings.quitAllDesktopShortcutAdded())
            << "each shortcut is agreed to on its own";
        (quit ? quitAllDesktop : keepAwakeDesktop).answer(DesktopShortcut::Status::Held);
        EXPECT_EQ(keys->subtitle(),
                  QStringLiteral("GNOME holds it as one of its custom keyboard shortcuts, in every window"));
    }

    // On sway, the line to add for each.
    QuitAllSettingsGroup onSway(settings, quitAll, switcher.conflictReader(), &swayLine);
    QCoreApplication::processEvents();
    SettingsRow* line = rowOf(&onSway, QStringLiteral("Desktop shortcut"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->subtitle().startsWith(QStringLiteral("bindsym ")));
    EXPECT_EQ(rowOf(&onSway, QStringLiteral("Add to GNOME’s keyboard shortcuts")), nullptr);
    // In an X11 session, no desktop rows at all.
    EXPECT_EQ(rowOf(content.switcherSection(), QStringLiteral("Desktop shortcut")), nullptr);
}

TEST(ExtrasSettingsPage, StatusLinesAndTheTrayMenu)
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    const KeepAwakeSession hour{start, start.addSecs(3600), KeepAwakeDuration::OneHour};
    EXPECT_EQ(KeepAwakeSettingsGroup::statusLine(std::nullopt, start),
              QStringLiteral("Keep your computer from falling asleep on its own"));
    EXPECT_EQ(KeepAwakeSettingsGroup::statusLine(KeepAwakeSession{start, std::nullopt}, start),
              QStringLiteral("On until you turn it off"));
    EXPECT_EQ(KeepAwakeSettingsGroup::statusLine(hour, start.addSecs(-3600)),
              QStringLiteral("On · 2 hours left"));
    EXPECT_EQ(KeepAwakeMenu::title(std::nullopt, start), QStringLiteral("Keep Awake"));
    EXPECT_EQ(KeepAwakeMenu::title(hour, start.addSecs(15 * 60)), QStringLiteral("Keep Awake · 45m left"));
    EXPECT_EQ(KeepAwakeMenu::title(KeepAwakeSession{start, std::nullopt}, start),
              QStringLiteral("Keep Awake · On"));

    Page page;
    QWidget parent;
    QMenu* off = KeepAwakeMenu::make(page.keepAwake, page.settings, start, &parent);
    ASSERT_EQ(off->actions().size(), 5);
    EXPECT_EQ(off->actions().first()->text(), QStringLiteral("For 15 Minutes"));
    EXPECT_TRUE(off->actions()[3]->text().startsWith(QStringLiteral("Until ")));
    EXPECT_EQ(off->actions()[4]->text(), QStringLiteral("Until Turned Off"));
    for (QAction* item : off->actions())
        EXPECT_FALSE(item->isChecked());
    page.keepAwake.setSession(hour);
    QMenu* on = KeepAwakeMenu::make(page.keepAwake, page.settings, start, &parent);
    ASSERT_EQ(on->actions().size(), 7);
    EXPECT_EQ(on->actions()[0]->text(), QStringLiteral("Turn Off"));
    EXPECT_TRUE(on->actions()[1]->isSeparator());
    EXPECT_TRUE(on->actions()[3]->isChecked()) << "For 1 Hour";
    on->actions()[0]->trigger();
    EXPECT_FALSE(page.keepAwake.isActive());
}
