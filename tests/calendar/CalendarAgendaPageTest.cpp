#include "calendar/ui/CalendarAgendaPage.h"
#include "calendar/CalendarEventItem.h"
#include "calendar/CalendarListLayout.h"
#include "calendar/CalendarService.h"
#include "calendar/ui/CalendarNewEventComposer.h"
#include "calendar/ui/CalendarNotchView.h"
#include "calendar/ui/CalendarPainting.h"
#include "calendar/ui/CalendarPillButtonStyle.h"
#include "calendar/ui/CalendarRowMotion.h"
#include "common/Spring.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/RollingText.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchTestModels.h"
#include "notch/NotchTourSamples.h"
#include "notch/ui/NotchKeyboardFocus.h"
#include "platform/Clock.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace lumrik {
namespace {

class RecordingAnnouncer final : public AccessibilityAnnouncer {
public:
    void announce(const QString& text) override { said.append(text); }
    QStringList said;
};

// A page over a real calendar service reading a vdir folder, on a manual clock at Monday 2 March 2026, 09:50
// UTC, with the week starting on Monday.
class CalendarAgendaPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("work")));
        defaults->set(QStringLiteral("calendar.folders"), QStringList{root.path()});
        service.setCalendarSystem([] { return calendar(); });
    }

    static CalendarSystem calendar() { return {QTimeZone::utc(), Qt::Monday}; }
    static QDateTime at(int day, int hour, int minute)
    {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());
    }
    QString collection() const { return root.filePath(QStringLiteral("work")); }

    void writeEvent(const QString& uid, const QDateTime& start, const QDateTime& end,
                    const QString& extra = {})
    {
        const auto stamp = [](const QDateTime& time) {
            return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        };
        QFile file(collection() + QLatin1Char('/') + uid + QStringLiteral(".ics"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:%1\r\nSUMMARY:%1\r\n"
                                  "DTSTART:%2\r\nDTEND:%3\r\n%4END:VEVENT\r\nEND:VCALENDAR\r\n")
                       .arg(uid, stamp(start), stamp(end), extra)
                       .toUtf8());
    }
    void writeAllDay(const QString& uid, const QDate& day)
    {
        QFile file(collection() + QLatin1Char('/') + uid + QStringLiteral(".ics"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:%1\r\nSUMMARY:%1\r\n"
                                  "DTSTART;VALUE=DATE:%2\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
                       .arg(uid, day.toString(QStringLiteral("yyyyMMdd")))
                       .toUtf8());
    }

    // Starts the service, shows the page and waits for today's read and the weeks around this one.
    void showPage()
    {
        QSignalSpy applied(&service, &CalendarService::readApplied);
        // The meeting apps the tests install (none unless a test names them), never the machine's.
        service.setSchemeHandlerQuery([this](const QString& scheme, std::function<void(bool)> answer) {
            answer(handledSchemes.contains(scheme));
        });
        // The calendar program the tests install, never the one of the machine running them.
        service.setCalendarAppHooks([this] { return calendarApp; },
                                    [this](const QString& id) {
                                        launched << id;
                                        return true;
                                    });
        service.start();
        ASSERT_TRUE(applied.count() > 0 || applied.wait(10000));
        page = std::make_unique<CalendarNotchView>(
            600, 190,
            CalendarNotchView::Services{service, *defaults, clock, scheduler, announcer, tour, nullptr,
                                        &calendar, [this] { return reduceMotion; }});
        paintBlack();
        page->show();
        ASSERT_TRUE(test::waitUntil([&] { return service.weeks().size() >= 3; }, 10000));
    }
    CalendarAgendaPage& agenda() { return *page->agenda(); }
    // The notch is black behind its pages.
    void paintBlack()
    {
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, Qt::black);
        page->setPalette(palette);
        page->setAutoFillBackground(true);
    }

    // The accessible children of a widget that are drawn now, as a screen reader walks them (hidden ones
    // left out), and the first of them with a name.
    static std::vector<QAccessibleInterface*> shownElements(QWidget* owner)
    {
        std::vector<QAccessibleInterface*> shown;
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(owner);
        for (int i = 0; read && i < read->childCount(); ++i)
            if (QAccessibleInterface* child = read->child(i); child && !child->state().invisible)
                shown.push_back(child);
        return shown;
    }
    static QAccessibleInterface* named(QWidget* owner, const QString& name)
    {
        for (QAccessibleInterface* child : shownElements(owner))
            if (child->text(QAccessible::Name) == name)
                return child;
        return nullptr;
    }
    // The name of the control the ring is on, if any.
    static QString ringedName(const NotchKeyboardFocus& ring)
    {
        const auto stop = ring.focused();
        QAccessibleInterface* control = stop ? NotchKeyboardFocus::accessible(*stop) : nullptr;
        return control ? control->text(QAccessible::Name) : QString();
    }
    // Tabs the ring on (at most 40 stops) until its control's name starts so.
    static bool ringTo(NotchKeyboardFocus& ring, const QString& start)
    {
        for (int i = 0; i < 40; ++i) {
            if (ringedName(ring).startsWith(start))
                return true;
            ring.step(true);
        }
        return false;
    }
    // A key as the notch window gets it while the ring is on a painted control (no widget has Qt's focus).
    void pressKey(Qt::Key key)
    {
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        QTest::keyClick(page.get(), key);
    }

    // The mean brightness of a rectangle of the page's picture.
    double brightness(const QRectF& rect)
    {
        const QImage image = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
        double sum = 0;
        int count = 0;
        for (int y = static_cast<int>(rect.top()); y < static_cast<int>(rect.bottom()); ++y)
            for (int x = static_cast<int>(rect.left()); x < static_cast<int>(rect.right()); ++x, ++count)
                sum += qGray(image.pixel(x, y));
        return count ? sum / count : 0;
    }

    QTemporaryDir root;
    test::TempDefaults defaults;
    ManualClock clock{at(2, 9, 50)};
    ManualScheduler scheduler{clock};
    test::SilentSoundPlayer sounds;
    RecordingAnnouncer announcer;
    NotchNotificationCenter center{scheduler, sounds, [] { return NotchNotificationSoundChoice::Glass; },
                                   announcer};
    CalendarService service{clock, scheduler, *defaults, center};
    NotchTourSamples tour;
    std::unique_ptr<CalendarNotchView> page;
    const QString zoom = QStringLiteral("URL:https://acme.zoom.us/j/42\r\n");
    std::optional<QString> calendarApp;
    QStringList launched;
    QSet<QString> handledSchemes;
    bool reduceMotion = false;
};

// The pill is as wide as its padding, glyph and text; the text is black on white and stays out of the
// padding; the plus keeps its own small size.
TEST(CalendarPillButtonStyleTest, BlackLabelOnAWhiteCapsule)
{
    using CalendarPainting::Glyph;
    const QFont font = CalendarPillButtonStyle::font();
    EXPECT_DOUBLE_EQ(font.pointSizeF(), CalendarPainting::typeface(11.5, QFont::DemiBold).pointSizeF());
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    const double text = CalendarPainting::textWidth(QStringLiteral("Add"), font);
    EXPECT_DOUBLE_EQ(CalendarPillButtonStyle::width(QStringLiteral("Add")), 11 + text + 11);
    EXPECT_DOUBLE_EQ(CalendarPillButtonStyle::width(QStringLiteral("Add"), Glyph::Plus),
                     11 + 9.5 + 4 + text + 11);

    const double width = CalendarPillButtonStyle::width(QStringLiteral("Add"), Glyph::Plus);
    QImage image(static_cast<int>(std::ceil(width)) + 20, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        CalendarPillButtonStyle::paint(painter, QRectF(10, 0, width, 24), QStringLiteral("Add"), Glyph::Plus);
    }
    int dark = 0;
    for (int x = 10 + 11; x < 10 + static_cast<int>(width) - 11; ++x)
        for (int y = 4; y < 20; ++y)
            dark += qGray(image.pixel(x, y)) < 80;
    EXPECT_GT(dark, 20); // the glyph and the text, in black
    for (const int x : {10 + 8, 10 + static_cast<int>(width) - 8})
        EXPECT_EQ(image.pixel(x, 12), qRgb(255, 255, 255)) << x; // the padding is plain white
    EXPECT_EQ(image.pixel(3, 12), qRgb(0, 0, 0));                // outside the capsule
}

TEST_F(CalendarAgendaPageTest, TodayShowsTheMeetingCardOverTheListAndTheSlot)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30), zoom);
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0));
    writeEvent(QStringLiteral("Lunch"), at(2, 12, 30), at(2, 13, 0));
    writeAllDay(QStringLiteral("Holiday"), QDate(2026, 3, 2));
    showPage();
    ASSERT_TRUE(page->showsAgenda());
    const auto day = agenda().day();
    EXPECT_EQ(agenda().content(day), CalendarAgendaPage::Content::Card);
    ASSERT_EQ(day.listEvents.size(), 2u);
    EXPECT_EQ(agenda().cardRect(day).height(), 60);
    EXPECT_EQ(day.agenda.allDayToday.size(), 1u);
    EXPECT_EQ(day.newEventStart, at(2, 13, 0));
    EXPECT_EQ(day.busyDays.size(), 1);

    // The card is a lighter panel with the white Join pill; the list rows and the slot lie below it.
    const QRectF card = agenda().cardRect(day);
    const QRectF join = agenda().joinRect(day);
    EXPECT_GT(brightness(card.adjusted(2, 2, -card.width() / 2, -card.height() + 6)), 8);
    EXPECT_GT(brightness(QRectF(join.left() + 2, join.top() + 8, 3, 8)), 240);
    EXPECT_GT(agenda().slotRect(day).top(), agenda().rowRect(day, 1).bottom());
    EXPECT_GT(brightness(agenda().rowRect(day, 0)), 3);

    // The minute tick runs while the page shows, and not once it is hidden.
    EXPECT_TRUE(agenda().isMinuteTickArmed());
    page->hide();
    EXPECT_FALSE(agenda().isMinuteTickArmed());
    EXPECT_FALSE(agenda().isSliding());
}

// With a calendar program installed, a click on the next-up face and the focused face's "Calendar" button
// start it; without one the button is not there and the face does nothing.
TEST_F(CalendarAgendaPageTest, TheCardOpensTheCalendarProgram)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30), zoom);
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0));
    calendarApp = QStringLiteral("org.gnome.Calendar");
    showPage();
    auto day = agenda().day();
    const QRectF card = agenda().cardRect(day);
    QTest::mouseClick(&agenda(), Qt::LeftButton, {},
                      QPoint(qRound(card.left()) + 20, qRound(card.center().y())));
    EXPECT_EQ(launched, QStringList{QStringLiteral("org.gnome.Calendar")});

    QTest::mouseClick(&agenda(), Qt::LeftButton, {}, agenda().rowRect(day, 0).center().toPoint());
    day = agenda().day();
    ASSERT_TRUE(day.focused);
    const QRectF open = agenda().openCalendarRect(day);
    ASSERT_FALSE(open.isNull());
    EXPECT_TRUE(agenda().cardRect(day).contains(open));
    EXPECT_TRUE(agenda().joinRect(day).isNull() || open.right() < agenda().joinRect(day).left());
    EXPECT_GT(brightness(open.adjusted(2, 4, -2, -4)), 20) << "the button is drawn";
    QTest::mouseClick(&agenda(), Qt::LeftButton, {}, open.center().toPoint());
    EXPECT_EQ(launched.size(), 2);

    calendarApp.reset();
    service.refreshCalendarApp();
    EXPECT_TRUE(agenda().openCalendarRect(day).isNull());
    QTest::mouseClick(&agenda(), Qt::LeftButton, {}, open.center().toPoint());
    EXPECT_EQ(launched.size(), 2);
}

// The next-up face is one element for assistive technologies, labelled with all it shows and pressed to open
// the calendar program; under the pointer it says "Open Calendar".
TEST_F(CalendarAgendaPageTest, TheCardIsOneAccessibleElementWithItsTooltip)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30),
               zoom + QStringLiteral("LOCATION:Room 4\r\n"));
    calendarApp = QStringLiteral("org.gnome.Calendar");
    showPage();
    QAccessibleInterface* pageElement = QAccessible::queryAccessibleInterface(&agenda());
    ASSERT_NE(pageElement, nullptr);
    QAccessibleInterface* card = nullptr;
    for (int i = 0; i < pageElement->childCount(); ++i)
        if (QAccessibleInterface* child = pageElement->child(i);
            child && child->text(QAccessible::Name).startsWith(QStringLiteral("Standup")))
            card = child;
    ASSERT_NE(card, nullptr);
    const QString name = card->text(QAccessible::Name);
    EXPECT_TRUE(name.contains(QStringLiteral("Room 4"))) << name.toStdString();
    EXPECT_TRUE(name.contains(QStringLiteral("in 10 min"))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(", has video call"))) << name.toStdString();
    EXPECT_EQ(card->text(QAccessible::Help), QStringLiteral("Opens Calendar"));
    EXPECT_EQ(card->role(), QAccessible::Button);
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(launched, QStringList{QStringLiteral("org.gnome.Calendar")});

    const QRectF face = agenda().cardRect(agenda().day());
    const QPoint inside(qRound(face.left()) + 20, qRound(face.center().y()));
    QHelpEvent help(QEvent::ToolTip, inside, agenda().mapToGlobal(inside));
    QCoreApplication::sendEvent(&agenda(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Open Calendar"));
}

// Everything the page draws is read, each part with its role: the date and the all-day chip as texts, the
// seven days as page tabs (the shown one selected), the week's buttons, the card, each event of the list
// with its title and start (a list item; one with a meeting offers "Join Zoom meeting" as a second action,
// as its own button does), the slot.
TEST_F(CalendarAgendaPageTest, EveryPartOfTheDayIsReadWithItsRole)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30));
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0), zoom);
    writeEvent(QStringLiteral("Lunch"), at(2, 12, 30), at(2, 13, 0));
    writeAllDay(QStringLiteral("Holiday"), QDate(2026, 3, 2));
    showPage();
    const QString review = QStringLiteral("Review, ") +
                           CalendarEventItem::shortTimeText(at(2, 11, 0), QLocale()) +
                           QStringLiteral(", has video call");
    const QString lunch =
        QStringLiteral("Lunch, ") + CalendarEventItem::shortTimeText(at(2, 12, 30), QLocale());
    const struct {
        QAccessible::Role role;
        QString name;
    } parts[] = {
        {QAccessible::StaticText, QStringLiteral("All day: Holiday")},
        {QAccessible::Button, QStringLiteral("Previous week")},
        {QAccessible::Button, QStringLiteral("Next week")},
        {QAccessible::ListItem, review},
        {QAccessible::Button, QStringLiteral("Join Zoom meeting")},
        {QAccessible::ListItem, lunch},
        {QAccessible::Button, *agenda().newEventSlotName()},
    };
    for (const auto& part : parts) {
        QAccessibleInterface* read = named(&agenda(), part.name);
        ASSERT_NE(read, nullptr) << part.name.toStdString();
        EXPECT_EQ(read->role(), part.role) << part.name.toStdString();
    }
    EXPECT_EQ(named(&agenda(), QStringLiteral("Today")), nullptr) << "no Today button on today";
    QStringList days;
    QStringList selected;
    QStringList dates;
    for (QAccessibleInterface* element : shownElements(&agenda())) {
        if (element->role() == QAccessible::PageTab) {
            days << element->text(QAccessible::Name);
            if (element->state().selected)
                selected << days.back();
        }
        if (element->role() == QAccessible::StaticText && element->text(QAccessible::Name).contains(u"2026"))
            dates << element->text(QAccessible::Name);
    }
    EXPECT_EQ(days.size(), 7) << days.join(u'|').toStdString();
    ASSERT_EQ(selected.size(), 1) << days.join(u'|').toStdString();
    EXPECT_TRUE(selected.front().startsWith(u"Monday") && selected.front().endsWith(u", today, has events"))
        << selected.front().toStdString();
    EXPECT_EQ(dates.size(), 1) << "the date column's day, with its year";
    EXPECT_TRUE(named(&agenda(), review)->state().selectable);
    EXPECT_EQ(named(&agenda(), review)->actionInterface()->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(), QStringLiteral("Join Zoom meeting")}));
    EXPECT_EQ(named(&agenda(), lunch)->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    // A screen reader's press on a row shows it on the card, and the row reads as selected.
    named(&agenda(), lunch)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(agenda().day().focused);
    EXPECT_EQ(agenda().day().focused->title, QStringLiteral("Lunch"));
    EXPECT_TRUE(named(&agenda(), lunch)->state().selected);
    EXPECT_NE(named(&agenda(), QStringLiteral("Back to Next Up")), nullptr);
}

// The notch's ring on the week strip and the list, with the arrow keys: Right and Left show the day after
// and before, the ring going along to the day shown; Down and Up walk the list's events, the ring going along
// (the first Down, onto the row it is on, is announced); Back to Next Up takes the ring back to the row.
TEST_F(CalendarAgendaPageTest, TheRingGoesAlongWithTheArrowKeys)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30));
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0));
    writeEvent(QStringLiteral("Lunch"), at(2, 12, 30), at(2, 13, 0));
    showPage();
    NotchKeyboardFocus ring([this] { return QList<QWidget*>{&agenda()}; });
    ASSERT_TRUE(ringTo(ring, QStringLiteral("Monday")));
    EXPECT_TRUE(ringedName(ring).endsWith(u", today, has events"));
    pressKey(Qt::Key_Right);
    EXPECT_EQ(agenda().selection(), at(3, 0, 0));
    EXPECT_TRUE(ringedName(ring).startsWith(u"Tuesday")) << ringedName(ring).toStdString();
    EXPECT_TRUE(NotchKeyboardFocus::accessible(*ring.focused())->state().selected);
    pressKey(Qt::Key_Left);
    EXPECT_EQ(agenda().selection(), std::nullopt);
    EXPECT_TRUE(ringedName(ring).startsWith(u"Monday")) << ringedName(ring).toStdString();
    // The first event of the list is the one under the ring: Down shows it, and says so.
    ASSERT_TRUE(ringTo(ring, QStringLiteral("Review, ")));
    pressKey(Qt::Key_Down);
    ASSERT_TRUE(agenda().day().focused);
    EXPECT_EQ(agenda().day().focused->title, QStringLiteral("Review"));
    EXPECT_TRUE(announcer.said.back().startsWith(u"Showing Review")) << announcer.said.back().toStdString();
    const qsizetype said = announcer.said.size();
    pressKey(Qt::Key_Down);
    EXPECT_EQ(agenda().day().focused->title, QStringLiteral("Lunch"));
    EXPECT_TRUE(ringedName(ring).startsWith(u"Lunch, ")) << ringedName(ring).toStdString();
    EXPECT_TRUE(NotchKeyboardFocus::accessible(*ring.focused())->state().selected);
    EXPECT_EQ(announcer.said.size(), said) << "the ring's focus is heard, not announced again";
    pressKey(Qt::Key_Up);
    EXPECT_TRUE(ringedName(ring).startsWith(u"Review, ")) << ringedName(ring).toStdString();
    ASSERT_TRUE(ringTo(ring, QStringLiteral("Back to Next Up")));
    ASSERT_TRUE(ring.pressFocused());
    EXPECT_FALSE(agenda().day().focused);
    EXPECT_TRUE(ringedName(ring).startsWith(u"Review, ")) << ringedName(ring).toStdString();
}

// A list longer than its box: Tab reaches every row, each scrolled into view as the ring comes to it.
TEST_F(CalendarAgendaPageTest, TabReachesEveryRowOfALongList)
{
    for (int hour = 10; hour < 19; ++hour)
        writeEvent(QStringLiteral("Event %1").arg(hour), at(2, hour, 0), at(2, hour, 30));
    reduceMotion = true;
    showPage();
    const auto day = agenda().day();
    ASSERT_EQ(day.listEvents.size(), 8u);
    ASSERT_GT(agenda().rowRect(day, 7).top(), agenda().listRect(day).bottom())
        << "the last rows start hidden";
    NotchKeyboardFocus ring([this] { return QList<QWidget*>{&agenda()}; });
    QStringList reached;
    for (int i = 0; i < 40 && reached.size() < 8; ++i) {
        ring.step(true);
        if (const QString name = ringedName(ring); name.startsWith(u"Event ") && !reached.contains(name)) {
            reached << name;
            const QRectF row = agenda().rowRect(agenda().day(), static_cast<int>(reached.size()) - 1);
            EXPECT_TRUE(agenda().listRect(agenda().day()).contains(row.center())) << name.toStdString();
        }
    }
    EXPECT_EQ(reached.size(), 8) << reached.join(u'|').toStdString();
}

// Each control of the page says what it does under the pointer: the days their date, Today, the chevrons,
// the focused card's close and Calendar buttons, and both Join buttons their meeting.
TEST_F(CalendarAgendaPageTest, ControlsHaveTooltips)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30), zoom);
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0), zoom);
    calendarApp = QStringLiteral("org.gnome.Calendar");
    showPage();
    const auto tipAt = [this](const QRectF& rect) {
        QToolTip::hideText();
        const QPoint centre = rect.center().toPoint();
        QHelpEvent help(QEvent::ToolTip, centre, agenda().mapToGlobal(centre));
        QCoreApplication::sendEvent(&agenda(), &help);
        return QToolTip::text();
    };
    auto day = agenda().day();
    EXPECT_EQ(tipAt(agenda().joinRect(day)), QStringLiteral("Join Zoom meeting"));
    EXPECT_EQ(tipAt(agenda().rowJoinRect(day, 0)), QStringLiteral("Join Zoom meeting"));
    EXPECT_EQ(tipAt(agenda().previousWeekRect()), QStringLiteral("Previous week"));
    EXPECT_EQ(tipAt(agenda().nextWeekRect()), QStringLiteral("Next week"));
    EXPECT_TRUE(tipAt(agenda().dayCellRect(1)).startsWith(u"Tuesday")) << QToolTip::text().toStdString();
    agenda().toggleFocus(day.listEvents.front().id);
    day = agenda().day();
    EXPECT_EQ(tipAt(agenda().cardCloseRect(day)), QStringLiteral("Back to Next Up"));
    EXPECT_EQ(tipAt(agenda().openCalendarRect(day)), QStringLiteral("Open in Calendar"));
    agenda().select(at(3, 0, 0));
    EXPECT_EQ(tipAt(agenda().todayButtonRect()), QStringLiteral("Go to today"));
}

// A row's video button opens the row's meeting and leaves the focus alone; a link that is not a web
// address shows the button but is never handed to the desktop; the rest of the row focuses the event.
TEST_F(CalendarAgendaPageTest, ARowsJoinButtonOpensItsMeeting)
{
    QList<QUrl> opened;
    service.setUrlOpener([&opened](const QUrl& url) { opened.append(url); });
    defaults->set(QStringLiteral("calendar.openMeetingsInApps"), false);
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30));
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0), zoom);
    // Links that are no web address: offered only to a meeting app the desktop has a handler for.
    handledSchemes = {QStringLiteral("zoommtg")};
    writeEvent(QStringLiteral("Lunch"), at(2, 12, 30), at(2, 13, 0),
               QStringLiteral("URL:zoommtg://zoom.us/join?confno=7\r\n"));
    writeEvent(QStringLiteral("Call"), at(2, 13, 30), at(2, 14, 0),
               QStringLiteral("URL:msteams:/l/meetup-join/19%3ameeting\r\n"));
    writeEvent(QStringLiteral("Dial"), at(2, 14, 30), at(2, 15, 0), QStringLiteral("URL:tel:+15550100\r\n"));
    showPage();
    const auto day = agenda().day();
    ASSERT_EQ(day.listEvents.size(), 4u);
    const QRectF review = agenda().rowJoinRect(day, 0);
    const QRectF lunch = agenda().rowJoinRect(day, 1);
    ASSERT_FALSE(review.isNull());
    ASSERT_FALSE(lunch.isNull());
    EXPECT_TRUE(agenda().rowJoinRect(day, 2).isNull()) << "no handler for msteams: here, no Join";
    EXPECT_TRUE(agenda().rowJoinRect(day, 3).isNull()) << "a telephone number is no meeting to join";
    EXPECT_EQ(review.size(), QSizeF(20, 22));
    EXPECT_GT(brightness(review.adjusted(4, 5, -4, -5)), 10) << "the video symbol is drawn";

    QTest::mouseClick(&agenda(), Qt::LeftButton, {}, review.center().toPoint());
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://acme.zoom.us/j/42"))});
    EXPECT_FALSE(agenda().day().focused);
    QTest::mouseClick(&agenda(), Qt::LeftButton, {}, lunch.center().toPoint());
    ASSERT_EQ(opened.size(), 2) << "the Zoom app's own link goes to the Zoom app";
    EXPECT_EQ(opened.back(), QUrl(QStringLiteral("zoommtg://zoom.us/join?confno=7")));

    QTest::mouseClick(&agenda(), Qt::LeftButton, {}, agenda().rowRect(day, 0).center().toPoint());
    ASSERT_TRUE(agenda().day().focused);
    EXPECT_EQ(agenda().day().focused->title, QStringLiteral("Review"));
}

// A Join whose meeting did not open says so on the card, once: what failed and what to do, in place of the
// meeting line, and to assistive technologies. A row's event comes up in the card to say it; the next Join
// and hiding the page take the line away.
TEST_F(CalendarAgendaPageTest, AJoinThatDidNotOpenSaysSoOnTheCard)
{
    std::vector<std::function<void(AddressOpener::Outcome)>> pending;
    service.setUrlOpener(
        CalendarService::UrlOpener([&pending](const QUrl&, std::function<void(AddressOpener::Outcome)> done) {
            pending.push_back(done);
        }));
    defaults->set(QStringLiteral("calendar.openMeetingsInApps"), false);
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30), zoom);
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0), zoom);
    showPage();
    const auto standup = [&] { return agenda().day().agenda.upcomingToday.front(); };
    ASSERT_EQ(standup().title, QStringLiteral("Standup"));
    const QRectF card = agenda().cardRect(agenda().day());
    const auto amber = [&] {
        const QImage picture = agenda().grab().toImage();
        int count = 0;
        for (int y = qRound(card.top()); y < qRound(card.bottom()); ++y)
            for (int x = qRound(card.left()); x < qRound(card.right()); ++x) {
                const QColor c = picture.pixelColor(x, y);
                count += c.red() > 180 && c.green() > 120 && c.green() < 210 && c.blue() < 110;
            }
        return count;
    };
    EXPECT_EQ(amber(), 0);

    QTest::mouseClick(&agenda(), Qt::LeftButton, {}, agenda().joinRect(agenda().day()).center().toPoint());
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_FALSE(agenda().joinFailure(standup())) << "nothing is said before the opener has answered";
    pending.back()(AddressOpener::Outcome::failed);
    EXPECT_EQ(agenda().joinFailure(standup()), QStringLiteral("Set a default browser to join"));
    const QString sentence =
        QStringLiteral("Didn’t open: choose a default web browser in your desktop’s settings");
    EXPECT_EQ(announcer.said.back(), sentence);
    EXPECT_GT(amber(), 20) << "the line shows on the card";
    const QPoint onCard(qRound(card.left()) + 20, qRound(card.center().y()));
    QHelpEvent help(QEvent::ToolTip, onCard, agenda().mapToGlobal(onCard));
    QCoreApplication::sendEvent(&agenda(), &help);
    EXPECT_EQ(QToolTip::text(), sentence) << "the whole sentence under the pointer";

    // A row's Join that did not start an opener: its event comes up in the card with the line.
    const QRectF review = agenda().rowJoinRect(agenda().day(), 0);
    ASSERT_FALSE(review.isNull());
    QTest::mouseClick(&agenda(), Qt::LeftButton, {}, review.center().toPoint());
    EXPECT_FALSE(agenda().joinFailure(standup())) << "a new Join clears the old line";
    pending.back()(AddressOpener::Outcome::didNotStart);
    ASSERT_TRUE(agenda().day().focused);
    EXPECT_EQ(agenda().day().focused->title, QStringLiteral("Review"));
    EXPECT_EQ(agenda().joinFailure(*agenda().day().focused), QStringLiteral("Install xdg-utils to join"));
    EXPECT_EQ(announcer.said.back(), QStringLiteral("Didn’t open: xdg-open is missing. Install xdg-utils"));

    // The meeting app that took the link did not start: the words name the app, not the browser.
    defaults->set(QStringLiteral("calendar.openMeetingsInApps"), true);
    handledSchemes = {QStringLiteral("zoommtg")};
    QTest::mouseClick(&agenda(), Qt::LeftButton, {}, agenda().joinRect(agenda().day()).center().toPoint());
    pending.back()(AddressOpener::Outcome::failed);
    EXPECT_EQ(agenda().joinFailure(*agenda().day().focused), QStringLiteral("The meeting app didn’t open"));
    EXPECT_EQ(announcer.said.back(),
              QStringLiteral("Didn’t open: the meeting app didn’t start. Check that it is installed"));
    const qsizetype said = announcer.said.size();

    // One that opened says nothing; a hidden page keeps nothing.
    QTest::mouseClick(&agenda(), Qt::LeftButton, {}, agenda().joinRect(agenda().day()).center().toPoint());
    pending.back()(AddressOpener::Outcome::opened);
    EXPECT_FALSE(agenda().joinFailure(*agenda().day().focused));
    EXPECT_EQ(announcer.said.size(), said);
    QTest::mouseClick(&agenda(), Qt::LeftButton, {}, agenda().joinRect(agenda().day()).center().toPoint());
    pending.back()(AddressOpener::Outcome::failed);
    ASSERT_TRUE(agenda().joinFailure(*agenda().day().focused));
    const CalendarEventItem focused = *agenda().day().focused;
    agenda().hide();
    EXPECT_FALSE(agenda().joinFailure(focused));
}

// Every button of the page answers a press where it is drawn; the list rows and the card face are no
// buttons.
TEST_F(CalendarAgendaPageTest, ButtonsAreFoundWhereTheyAreDrawn)
{
    using Button = CalendarAgendaPage::Button;
    using ID = CalendarAgendaPage::ButtonID;
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30), zoom);
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0), zoom);
    writeEvent(QStringLiteral("Lunch"), at(2, 12, 30), at(2, 13, 0));
    calendarApp = QStringLiteral("org.gnome.Calendar");
    showPage();
    auto day = agenda().day();
    const auto check = [&](const QRectF& rect, std::optional<ID> expected) {
        ASSERT_FALSE(rect.isNull());
        EXPECT_EQ(agenda().buttonAt(day, rect.center()), expected);
    };
    check(agenda().dayCellRect(3), ID{Button::DayCell, 3});
    check(agenda().previousWeekRect(), ID{Button::PreviousWeek});
    check(agenda().nextWeekRect(), ID{Button::NextWeek});
    check(agenda().joinRect(day), ID{Button::Join});
    check(agenda().rowJoinRect(day, 0), ID{Button::RowJoin, 0});
    check(agenda().rowRect(day, 1), std::nullopt);
    check(agenda().cardRect(day).adjusted(0, 0, -agenda().cardRect(day).width() / 2, 0), std::nullopt);

    agenda().toggleFocus(day.listEvents[0].id);
    day = agenda().day();
    ASSERT_TRUE(day.focused);
    check(agenda().cardCloseRect(day), ID{Button::CardClose});
    check(agenda().openCalendarRect(day), ID{Button::OpenCalendar});
    check(agenda().joinRect(day), ID{Button::Join});

    agenda().stepDays(1);
    day = agenda().day();
    check(agenda().todayButtonRect(), ID{Button::Today});
}

// A pressed button springs to 95 % and 0.8 opacity and back once let go; a release on it acts, a release
// elsewhere only lets it go, and a release on a button pressed elsewhere does nothing.
TEST_F(CalendarAgendaPageTest, APressSpringsAndActsOnlyOnReleaseOverTheSameButton)
{
    using Button = CalendarAgendaPage::Button;
    using ID = CalendarAgendaPage::ButtonID;
    showPage();
    const ID next{Button::NextWeek};
    const QPoint nextPoint = agenda().nextWeekRect().center().toPoint();
    QTest::mousePress(&agenda(), Qt::LeftButton, {}, nextPoint);
    EXPECT_EQ(agenda().pressedButton(), next);
    EXPECT_EQ(agenda().buttonScale(next), 1);
    scheduler.advance(0.05);
    EXPECT_GT(agenda().buttonScale(next), 0.95);
    EXPECT_LT(agenda().buttonScale(next), 1);
    EXPECT_GT(agenda().buttonOpacity(next), 0.8);
    EXPECT_LT(agenda().buttonOpacity(next), 1);
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(agenda().buttonScale(next), 0.95);
    EXPECT_DOUBLE_EQ(agenda().buttonOpacity(next), 0.8);
    EXPECT_EQ(agenda().buttonScale(ID{Button::PreviousWeek}), 1);
    EXPECT_FALSE(agenda().selection()) << "nothing happens before the release";

    QTest::mouseRelease(&agenda(), Qt::LeftButton, {}, nextPoint);
    EXPECT_EQ(agenda().selection(), at(9, 0, 0));
    EXPECT_FALSE(agenda().pressedButton());
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(agenda().buttonScale(next), 1);
    EXPECT_DOUBLE_EQ(agenda().buttonOpacity(next), 1);

    // Pressed, then let go over the day area: it springs back and the page stays on its day.
    const QRectF today = agenda().todayButtonRect();
    ASSERT_FALSE(today.isNull());
    QTest::mousePress(&agenda(), Qt::LeftButton, {}, today.center().toPoint());
    EXPECT_EQ(agenda().pressedButton(), ID{Button::Today});
    QTest::mouseRelease(&agenda(), Qt::LeftButton, {}, agenda().dayRect().center().toPoint());
    EXPECT_FALSE(agenda().pressedButton());
    EXPECT_EQ(agenda().selection(), at(9, 0, 0));
    // Pressed beside the buttons, let go on one.
    QTest::mousePress(&agenda(), Qt::LeftButton, {}, agenda().dateColumnRect().center().toPoint());
    EXPECT_FALSE(agenda().pressedButton());
    QTest::mouseRelease(&agenda(), Qt::LeftButton, {}, agenda().previousWeekRect().center().toPoint());
    EXPECT_EQ(agenda().selection(), at(9, 0, 0));
}

// The press shows in the picture: with reduced motion the white Join pill dims to 0.8 at once and keeps
// its size; without it the pill also shrinks away from its edges.
TEST_F(CalendarAgendaPageTest, APressedPillDimsAndShrinksUnlessMotionIsReduced)
{
    using ID = CalendarAgendaPage::ButtonID;
    QList<QUrl> opened;
    service.setUrlOpener([&opened](const QUrl& url) { opened.append(url); });
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30), zoom);
    showPage();
    const QRectF join = agenda().joinRect(agenda().day());
    ASSERT_FALSE(join.isNull());
    const ID pill{CalendarAgendaPage::Button::Join};
    // A spot of white right of the label.
    const QRectF inside(join.right() - 7, join.center().y() - 2, 2, 4);
    // Where the pill's left end is drawn across its middle, to a fraction of a pixel: the columns from
    // left of it into its padding, each counted as the share of the pill's own brightness (the spot's) it
    // shows. The pill's width follows its label's font, so its ends lie anywhere within a pixel.
    const auto leftEnd = [&] {
        const QImage image = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto level = [&image](int x, int y) { return static_cast<double>(qGray(image.pixel(x, y))); };
        const int top = static_cast<int>(inside.top());
        const int from = static_cast<int>(std::floor(join.left())) - 3;
        const int to = static_cast<int>(std::floor(join.left())) + 6; // short of the glyph after the padding
        double white = 0;
        double covered = 0;
        for (int y = top; y < top + 4; ++y) {
            white += level(static_cast<int>(inside.left()), y) / 4;
            for (int x = from; x < to; ++x)
                covered += level(x, y) / 4;
        }
        return to - covered / white;
    };
    EXPECT_GT(brightness(inside), 240);
    const double restingLeft = leftEnd();
    EXPECT_NEAR(restingLeft, join.left(), 0.5);

    reduceMotion = true;
    QTest::mousePress(&agenda(), Qt::LeftButton, {}, join.center().toPoint());
    EXPECT_EQ(agenda().buttonScale(pill), 1);
    EXPECT_DOUBLE_EQ(agenda().buttonOpacity(pill), 0.8);
    EXPECT_NEAR(brightness(inside), 0.8 * 255, 8);
    EXPECT_NEAR(leftEnd(), restingLeft, 0.25) << "the pill keeps its size";
    QTest::mouseRelease(&agenda(), Qt::LeftButton, {}, agenda().dateColumnRect().center().toPoint());
    EXPECT_DOUBLE_EQ(agenda().buttonOpacity(pill), 1);
    EXPECT_GT(brightness(inside), 240);

    reduceMotion = false;
    QTest::mousePress(&agenda(), Qt::LeftButton, {}, join.center().toPoint());
    scheduler.advance(1);
    const double scale = agenda().buttonScale(pill);
    EXPECT_LT(scale, 0.97);
    EXPECT_NEAR(brightness(inside), 0.8 * 255, 8);
    EXPECT_NEAR(leftEnd() - restingLeft, join.width() * (1 - scale) / 2, 0.5)
        << "the pill shrinks towards its centre, away from its left end";
    QTest::mouseRelease(&agenda(), Qt::LeftButton, {}, agenda().dateColumnRect().center().toPoint());
    scheduler.advance(1);
    EXPECT_NEAR(leftEnd(), restingLeft, 0.25);
    EXPECT_TRUE(opened.isEmpty()) << "released elsewhere, the pill did not open the meeting";
}

// The composer's time steps and "Add" answer a press as the page's buttons do.
TEST_F(CalendarAgendaPageTest, ComposerButtonsActOnReleaseOverThePressedButton)
{
    using Button = CalendarNewEventComposer::Button;
    showPage();
    agenda().startComposing(at(2, 13, 0));
    CalendarNewEventComposer* composer = agenda().composer();
    ASSERT_TRUE(composer->isVisible());
    const QPoint later = composer->laterRect().center().toPoint();
    QTest::mousePress(composer, Qt::LeftButton, {}, later);
    EXPECT_EQ(composer->pressedButton(), Button::Later);
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(composer->buttonScale(Button::Later), 0.95);
    EXPECT_DOUBLE_EQ(composer->buttonOpacity(Button::Later), 0.8);
    QTest::mouseRelease(composer, Qt::LeftButton, {}, later);
    EXPECT_EQ(agenda().composing()->start, at(2, 13, 15));

    // "Add" let go over the earlier step adds nothing and steps nothing.
    QTest::mousePress(composer, Qt::LeftButton, {}, composer->addRect().center().toPoint());
    EXPECT_EQ(composer->pressedButton(), Button::Add);
    QTest::mouseRelease(composer, Qt::LeftButton, {}, composer->earlierRect().center().toPoint());
    ASSERT_TRUE(agenda().composing());
    EXPECT_EQ(agenda().composing()->start, at(2, 13, 15));
    EXPECT_FALSE(composer->pressedButton());

    reduceMotion = true;
    QTest::mousePress(composer, Qt::LeftButton, {}, composer->earlierRect().center().toPoint());
    EXPECT_EQ(composer->buttonScale(Button::Earlier), 1);
    EXPECT_DOUBLE_EQ(composer->buttonOpacity(Button::Earlier), 0.8);
    QTest::mouseRelease(composer, Qt::LeftButton, {}, composer->earlierRect().center().toPoint());
    EXPECT_EQ(agenda().composing()->start, at(2, 13, 0));
    EXPECT_DOUBLE_EQ(composer->buttonOpacity(Button::Earlier), 1);
}

// The slot under the list and the composer's painted buttons are buttons to assistive technologies and to
// the notch's keyboard ring, named as their tooltips say, and pressed as a click presses them; the
// composer's time is a spin box.
TEST_F(CalendarAgendaPageTest, NewEventSlotAndComposerButtonsAreReadPressedAndReachedWithTheKeyboard)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30));
    showPage();
    const auto start = agenda().day().newEventStart;
    ASSERT_TRUE(start);
    ASSERT_FALSE(agenda().newEventPillRect().isNull());
    const QString slotName =
        QStringLiteral("New event at ") + CalendarEventItem::shortTimeText(*start, QLocale());
    // Read while the pointer is elsewhere too: the pill need not show.
    QAccessibleInterface* slot = named(&agenda(), slotName);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->role(), QAccessible::Button);
    const QPoint onPill = agenda().newEventPillRect().center().toPoint();
    QHelpEvent slotHelp(QEvent::ToolTip, onPill, agenda().mapToGlobal(onPill));
    QCoreApplication::sendEvent(&agenda(), &slotHelp);
    EXPECT_EQ(QToolTip::text(), slotName);

    // The ring reaches the slot after the card; Return on it opens the composer at its time.
    NotchKeyboardFocus ring([this] { return QList<QWidget*>{&agenda()}; });
    const auto ringOn = [&ring](const QString& name) {
        for (int i = 0; i < 20; ++i) {
            const auto stop = ring.focused();
            if (QAccessibleInterface* control = stop ? NotchKeyboardFocus::accessible(*stop) : nullptr;
                control && control->text(QAccessible::Name) == name)
                return true;
            ring.step(true);
        }
        return false;
    };
    ASSERT_TRUE(ringOn(slotName));
    ASSERT_TRUE(ring.pressFocused());
    ASSERT_TRUE(agenda().composing());
    EXPECT_EQ(agenda().composing()->start, *start);
    EXPECT_EQ(named(&agenda(), slotName), nullptr) << "no slot behind the composer";

    CalendarNewEventComposer* composer = agenda().composer();
    const struct {
        const char* name;
        const char* help;
        QRectF rect;
    } buttons[] = {
        {"Cancel", "Cancel", composer->closeRect()},
        {"15 minutes earlier", "15 minutes earlier", composer->earlierRect()},
        {"15 minutes later", "15 minutes later", composer->laterRect()},
        {"Add", "Adds the event to your default calendar", composer->addRect()},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.name);
        QAccessibleInterface* element = named(composer, QLatin1String(button.name));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->role(), QAccessible::Button);
        EXPECT_EQ(element->text(QAccessible::Help), QLatin1String(button.help));
        EXPECT_EQ(element->rect(), QRect(composer->mapToGlobal(button.rect.toAlignedRect().topLeft()),
                                         button.rect.toAlignedRect().size()));
        const QPoint centre = button.rect.center().toPoint();
        QHelpEvent help(QEvent::ToolTip, centre, composer->mapToGlobal(centre));
        QCoreApplication::sendEvent(composer, &help);
        EXPECT_EQ(QToolTip::text(), QLatin1String(button.help));
    }
    // Between the steps, the time: a spin box that reads its span, stepped by its increase and decrease
    // actions and, with the ring on it, by Up and Down; each step is heard.
    QAccessibleInterface* time = named(composer, QStringLiteral("Time"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->role(), QAccessible::SpinBox);
    EXPECT_EQ(time->text(QAccessible::Description), composer->spanText());
    time->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(agenda().composing()->start, start->addSecs(15 * 60));
    EXPECT_EQ(time->text(QAccessible::Description), composer->spanText());
    EXPECT_EQ(announcer.said.back(), composer->spanText());
    ASSERT_TRUE(ringOn(QStringLiteral("Time")));
    pressKey(Qt::Key_Up);
    EXPECT_EQ(agenda().composing()->start, start->addSecs(30 * 60));
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(agenda().composing()->start, *start);
    // Tab goes from the title field through the buttons; each press does what a click does.
    ASSERT_TRUE(ringOn(QStringLiteral("15 minutes later")));
    ASSERT_TRUE(ring.pressFocused());
    ASSERT_TRUE(ring.pressFocused());
    EXPECT_EQ(agenda().composing()->start, start->addSecs(30 * 60));
    named(composer, QStringLiteral("15 minutes earlier"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(agenda().composing()->start, start->addSecs(15 * 60));
    ASSERT_TRUE(ringOn(QStringLiteral("Cancel")));
    ASSERT_TRUE(ring.pressFocused());
    EXPECT_EQ(agenda().composing(), std::nullopt);
    // The slot is back, under the ring again.
    EXPECT_TRUE(ringOn(slotName));
}

// A focus change replaces the card's face: the old face blurs and fades out as the new one comes in on the
// page's step spring (a 0.2 s cross-fade with reduced motion); a day change brings its card with the slide.
TEST_F(CalendarAgendaPageTest, ANewCardFaceReplacesTheOldOne)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30));
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0), QStringLiteral("LOCATION:Room 4\r\n"));
    writeEvent(QStringLiteral("Lunch"), at(2, 12, 30), at(2, 13, 0));
    writeEvent(QStringLiteral("Planning"), at(4, 10, 0), at(4, 11, 0));
    showPage();
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(agenda().cardFaceProgress(), 1);
    const QRectF card = agenda().cardRect(agenda().day());
    // Lit text pixels in the card: a blurred face has few of them.
    const auto sharpPixels = [this](const QRectF& rect) {
        const QImage image = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int lit = 0;
        for (int y = static_cast<int>(rect.top()); y < static_cast<int>(rect.bottom()); ++y)
            for (int x = static_cast<int>(rect.left()); x < static_cast<int>(rect.right()); ++x)
                lit += qGray(image.pixel(x, y)) > 200;
        return lit;
    };
    const int before = sharpPixels(card);
    ASSERT_GT(before, 20);

    ASSERT_TRUE(agenda().handleKey(CalendarKey::Down));
    EXPECT_DOUBLE_EQ(agenda().cardFaceProgress(), 0);
    const Spring step{CalendarRowMotion::kStepResponse, CalendarRowMotion::kStepDamping};
    scheduler.advance(0.1);
    const double midway = agenda().cardFaceProgress();
    EXPECT_GT(midway, 0.1);
    EXPECT_LT(midway, 0.9);
    EXPECT_LT(sharpPixels(agenda().cardRect(agenda().day())), before / 3) << "both faces soft and faded";
    scheduler.advance(step.settleTime());
    EXPECT_DOUBLE_EQ(agenda().cardFaceProgress(), 1);
    EXPECT_GT(sharpPixels(agenda().cardRect(agenda().day())), 20);

    reduceMotion = true;
    ASSERT_TRUE(agenda().handleKey(CalendarKey::Escape));
    EXPECT_DOUBLE_EQ(agenda().cardFaceProgress(), 0);
    scheduler.advance(0.23);
    EXPECT_DOUBLE_EQ(agenda().cardFaceProgress(), 1);

    agenda().select(at(4, 9, 0));
    EXPECT_DOUBLE_EQ(agenda().cardFaceProgress(), 1) << "the day's slide brings the new card";
}

TEST_F(CalendarAgendaPageTest, KeysWalkTheFocusAndAnnounceIt)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30));
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0), QStringLiteral("LOCATION:Room 4\r\n"));
    writeEvent(QStringLiteral("Lunch"), at(2, 12, 30), at(2, 13, 0));
    showPage();
    const QString review = agenda().day().listEvents.front().id;

    EXPECT_FALSE(agenda().handleKey(CalendarKey::Escape));
    EXPECT_TRUE(agenda().handleKey(CalendarKey::Down));
    EXPECT_EQ(agenda().focus().selectedID, review);
    auto day = agenda().day();
    EXPECT_EQ(agenda().cardRect(day).height(), 66);
    EXPECT_EQ(announcer.said.back().left(14), QStringLiteral("Showing Review"));
    EXPECT_TRUE(agenda().handleKey(CalendarKey::Down));
    const int said = static_cast<int>(announcer.said.size());
    EXPECT_TRUE(agenda().handleKey(CalendarKey::Down));
    EXPECT_EQ(announcer.said.size(), said) << "down on the last row says nothing";
    EXPECT_TRUE(agenda().handleKey(CalendarKey::Up));
    EXPECT_TRUE(agenda().handleKey(CalendarKey::Up));
    EXPECT_EQ(agenda().focus().selectedID, std::nullopt);
    EXPECT_EQ(announcer.said.back(), QStringLiteral("Showing next up"));

    // The focused event ends and drops out of the list: the focus clears without a word.
    agenda().toggleFocus(review);
    const int before = static_cast<int>(announcer.said.size());
    clock.setNow(at(2, 12, 1));
    scheduler.advance(0);
    QSignalSpy applied(&service, &CalendarService::readApplied);
    service.refresh();
    ASSERT_TRUE(applied.wait(10000));
    EXPECT_EQ(agenda().focus().selectedID, std::nullopt);
    EXPECT_EQ(announcer.said.size(), before);
}

TEST_F(CalendarAgendaPageTest, EmptyAndTomorrowStatesByDay)
{
    writeEvent(QStringLiteral("Early"), at(2, 8, 0), at(2, 9, 0));
    writeEvent(QStringLiteral("Tomorrow call"), at(3, 10, 0), at(3, 11, 0));
    writeAllDay(QStringLiteral("Trip"), QDate(2026, 3, 4));
    showPage();
    auto day = agenda().day();
    EXPECT_EQ(agenda().content(day), CalendarAgendaPage::Content::Empty);
    EXPECT_EQ(agenda().emptyTitle(day), QStringLiteral("No more events today"));

    defaults->set(QStringLiteral("calendar.range"), QStringLiteral("todayAndTomorrow"));
    day = agenda().day();
    EXPECT_EQ(agenda().content(day), CalendarAgendaPage::Content::TomorrowOnly);
    EXPECT_TRUE(agenda().slotRect(day).isNull());
    EXPECT_EQ(day.listEvents.size(), 1u);
    agenda().toggleFocus(day.listEvents.front().id);
    EXPECT_EQ(agenda().content(agenda().day()), CalendarAgendaPage::Content::Card);

    struct Case {
        int day;
        QString title;
    };
    for (const Case& c : {Case{4, QStringLiteral("No timed events")}, Case{5, QStringLiteral("No events")}}) {
        agenda().select(at(c.day, 0, 0));
        day = agenda().day();
        EXPECT_EQ(agenda().content(day), CalendarAgendaPage::Content::Empty);
        EXPECT_EQ(agenda().emptyTitle(day), c.title);
    }
    // Three weeks on, nothing is read yet: the day stays blank.
    agenda().stepWeeks(3);
    day = agenda().day();
    EXPECT_FALSE(day.loaded);
    EXPECT_EQ(agenda().content(day), CalendarAgendaPage::Content::Blank);
    scheduler.advance(1);
    EXPECT_LT(brightness(agenda().dayRect()), 0.5);
}

TEST_F(CalendarAgendaPageTest, DaySelectionAndSteps)
{
    showPage();
    agenda().select(at(4, 15, 0));
    EXPECT_EQ(agenda().selection(), at(4, 0, 0));
    EXPECT_FALSE(agenda().isBackward());
    EXPECT_TRUE(agenda().isSliding());
    // A week step from a picked Wednesday lands on Wednesdays; the same day again changes nothing.
    agenda().stepWeeks(-1);
    EXPECT_EQ(agenda().selection(), at(4, 0, 0).addDays(-7));
    EXPECT_TRUE(agenda().isBackward());
    agenda().select(at(4, 0, 0).addDays(-7));
    EXPECT_TRUE(agenda().isBackward());
    // Today stores no selection; the page follows today across midnight.
    agenda().select(at(2, 23, 0));
    EXPECT_EQ(agenda().selection(), std::nullopt);
    clock.setNow(at(3, 0, 1));
    EXPECT_EQ(agenda().day().shownDay, at(3, 0, 0));
    scheduler.advance(1);
    EXPECT_FALSE(agenda().isSliding());
}

// A new day comes on a spring of response 0.36 s and damping 0.9; under reduced motion it fades over 0.2 s
// with an ease-in-out.
TEST_F(CalendarAgendaPageTest, ADayChangeMovesOnItsSpringOrFades)
{
    showPage();
    const Spring spring{0.36, 0.9};
    agenda().select(at(4, 15, 0));
    scheduler.advance(0.1);
    // (The slide starts on the first frame after the choice.)
    EXPECT_GT(agenda().slideProgress(), spring.progress(0.07));
    EXPECT_LT(agenda().slideProgress(), spring.progress(0.1) + 0.01);
    scheduler.advance(0.3);
    EXPECT_TRUE(agenda().isSliding()) << "the spring settles later than a 0.35 s ease";
    scheduler.advance(spring.settleTime());
    EXPECT_FALSE(agenda().isSliding());
    EXPECT_DOUBLE_EQ(agenda().slideProgress(), 1);

    reduceMotion = true;
    agenda().select(at(5, 15, 0));
    scheduler.advance(0.1);
    EXPECT_GT(agenda().slideProgress(), 0.25) << "about half way through the ease-in-out";
    EXPECT_LT(agenda().slideProgress(), 0.75);
    scheduler.advance(0.13);
    EXPECT_FALSE(agenda().isSliding());
}

// The date's texts roll to the new day where they stand (down to an earlier day, up to a later one, a fade
// in place with reduced motion) while the day's content slides; the card's countdown counts up as the
// minutes pass.
TEST_F(CalendarAgendaPageTest, TheDateAndTheCountdownRollToTheirNewValues)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 30), at(2, 11, 0));
    showPage();
    const CalendarAgendaPage& shown = agenda();
    EXPECT_EQ(shown.dayNumberText().text(), QStringLiteral("2"));
    EXPECT_FALSE(shown.dayNumberText().isRolling()) << "the first day is simply there";
    const QRectF number = shown.dateColumnRect().adjusted(0, 15, 0, -shown.dateColumnRect().height() + 56);
    // The left edge of the lit pixels in a part of the page.
    const auto inkLeft = [this](const QRectF& rect) {
        const QImage image = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint origin = agenda().mapTo(page.get(), QPoint(0, 0));
        for (int x = static_cast<int>(rect.left()); x < static_cast<int>(rect.right()); ++x)
            for (int y = static_cast<int>(rect.top()); y < static_cast<int>(rect.bottom()); ++y)
                if (qGray(image.pixel(origin + QPoint(x, y))) > 60)
                    return x;
        return -1;
    };
    const int atRest = inkLeft(number);
    ASSERT_GE(atRest, 0);

    struct Step {
        int days;
        bool reduced;
        QString dayNumber;
        RollDirection way;
    };
    for (const Step& step : {Step{2, false, QStringLiteral("4"), RollDirection::up},
                             Step{-1, false, QStringLiteral("3"), RollDirection::down},
                             Step{1, true, QStringLiteral("4"), RollDirection::inPlace}}) {
        SCOPED_TRACE(step.dayNumber.toStdString());
        reduceMotion = step.reduced;
        const QString before = shown.dayNumberText().text();
        const QString weekday = shown.weekdayText().text();
        agenda().stepDays(step.days);
        scheduler.advance(0.08);
        ASSERT_TRUE(agenda().isSliding());
        ASSERT_TRUE(shown.dayNumberText().isRolling());
        EXPECT_EQ(shown.dayNumberText().text(), step.dayNumber);
        EXPECT_EQ(shown.dayNumberText().previous(), before);
        EXPECT_EQ(shown.dayNumberText().direction(), step.way);
        EXPECT_NE(shown.weekdayText().text(), weekday);
        EXPECT_EQ(shown.weekdayText().direction(), step.way);
        EXPECT_GT(shown.dayNumberText().progress(), 0);
        EXPECT_LT(shown.dayNumberText().progress(), 1);
        EXPECT_NEAR(inkLeft(number), atRest, 2) << "the date stays in place while the day slides";
        scheduler.advance(1);
        EXPECT_FALSE(shown.dayNumberText().isRolling());
    }

    // Back on today the card counts down to the standup; each minute's new text rolls up.
    reduceMotion = false;
    agenda().select(at(2, 12, 0));
    scheduler.advance(1);
    const QString countdown = shown.countdownText().text();
    ASSERT_FALSE(countdown.isEmpty());
    EXPECT_FALSE(shown.countdownText().isRolling());
    // (The minute tick comes within a minute; a step of a quarter second lands inside the roll.)
    for (int step = 0; step < 300 && shown.countdownText().text() == countdown; ++step)
        scheduler.advance(0.25);
    ASSERT_TRUE(shown.countdownText().isRolling());
    EXPECT_EQ(shown.countdownText().previous(), countdown);
    EXPECT_NE(shown.countdownText().text(), countdown);
    EXPECT_EQ(shown.countdownText().direction(), RollDirection::up);
    scheduler.advance(1);
    EXPECT_FALSE(shown.countdownText().isRolling());

    // Another day's card has no countdown.
    agenda().stepDays(1);
    EXPECT_TRUE(shown.countdownText().text().isEmpty());
}

TEST_F(CalendarAgendaPageTest, ComposerHidesTheCardAndAddsIntoTheCollection)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30));
    showPage();
    auto day = agenda().day();
    const QRectF card = agenda().cardRect(day);
    const double cardLight = brightness(card.adjusted(4, 4, -4, -4));
    agenda().startComposing(*day.newEventStart);
    EXPECT_EQ(agenda().content(agenda().day()), CalendarAgendaPage::Content::Composer);
    ASSERT_TRUE(agenda().composer()->isVisible());
    EXPECT_LT(brightness(QRectF(card.right() - 60, card.top() + 36, 50, 6)), cardLight);
    // The arrows belong to the composer's field; Escape closes it.
    EXPECT_FALSE(agenda().handleKey(CalendarKey::Down));

    agenda().composer()->titleField()->setText(QStringLiteral("<b>Design</b> review"));
    Q_EMIT agenda().composer()->titleField()->textEdited(agenda().composer()->titleField()->text());
    QSignalSpy applied(&service, &CalendarService::readApplied);
    agenda().addComposedEvent();
    EXPECT_EQ(agenda().composing(), std::nullopt);
    EXPECT_EQ(announcer.said.back(), QStringLiteral("Event added"));
    const QStringList files = QDir(collection()).entryList({QStringLiteral("*.ics")});
    EXPECT_EQ(files.size(), 2);
    ASSERT_TRUE(applied.count() > 0 || applied.wait(10000));
    day = agenda().day();
    ASSERT_EQ(day.listEvents.size(), 1u);
    EXPECT_EQ(day.listEvents.front().title, QStringLiteral("<b>Design</b> review"));
    EXPECT_EQ(day.listEvents.front().start, at(2, 10, 30));
}

TEST_F(CalendarAgendaPageTest, FailedAddKeepsTheTitleAndStart)
{
    // A chosen root without any collection can be read but not written into.
    QTemporaryDir bare;
    defaults->set(QStringLiteral("calendar.folders"), QStringList{bare.path()});
    showPage();
    ASSERT_EQ(service.access(), CalendarAccess::Granted);
    agenda().startComposing(at(2, 14, 0));
    agenda().composer()->titleField()->setText(QStringLiteral("Retro"));
    Q_EMIT agenda().composer()->titleField()->textEdited(QStringLiteral("Retro"));
    agenda().addComposedEvent();
    ASSERT_TRUE(agenda().composing());
    EXPECT_EQ(agenda().composing()->title, QStringLiteral("Retro"));
    EXPECT_EQ(agenda().composing()->start, at(2, 14, 0));
    EXPECT_EQ(agenda().composeMessage(), QStringLiteral("Couldn’t add the event."));
    EXPECT_EQ(agenda().composer()->titleField()->text(), QStringLiteral("Retro"));
    EXPECT_TRUE(agenda().handleKey(CalendarKey::Escape));
    EXPECT_EQ(agenda().composing(), std::nullopt);
}

TEST_F(CalendarAgendaPageTest, DeniedAddKeepsTheComposerAndThePromptFollowsItsClose)
{
    showPage();
    struct Close {
        const char* way;
        std::function<void()> close;
    };
    const Close closes[] = {
        {"Escape", [&] { EXPECT_TRUE(agenda().handleKey(CalendarKey::Escape)); }},
        {"the notch closing and opening again",
         [&] {
             page->hide();
             page->show();
         }},
    };
    for (const Close& c : closes) {
        SCOPED_TRACE(c.way);
        auto chosen = std::make_unique<QTemporaryDir>();
        defaults->set(QStringLiteral("calendar.folders"), QStringList{chosen->path()});
        ASSERT_EQ(service.access(), CalendarAccess::Granted);
        ASSERT_TRUE(agenda().isVisible());
        agenda().startComposing(at(2, 23, 45));
        agenda().composer()->titleField()->setText(QStringLiteral("Retro"));
        Q_EMIT agenda().composer()->titleField()->textEdited(QStringLiteral("Retro"));
        // The folder goes away behind the open page: the add finds it can no longer be read.
        chosen.reset();
        agenda().addComposedEvent();
        EXPECT_EQ(service.access(), CalendarAccess::Denied);
        ASSERT_TRUE(agenda().composing());
        EXPECT_EQ(agenda().composing()->title, QStringLiteral("Retro"));
        EXPECT_EQ(agenda().composing()->start, at(2, 23, 45));
        EXPECT_EQ(
            agenda().composeMessage(),
            QStringLiteral("Choose a calendar folder Lumrik can write to in Settings, then try again."));
        EXPECT_TRUE(page->showsAgenda());
        ASSERT_TRUE(agenda().composer()->isVisible());
        EXPECT_EQ(agenda().composer()->titleField()->text(), QStringLiteral("Retro"));
        EXPECT_TRUE(page->promptButtonRect().isNull());
        // The message is drawn in the soft red under the form, once it has faded in.
        scheduler.advance(1);
        const QImage form = agenda().composer()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int reddish = 0;
        for (int y = 0; y < form.height(); ++y)
            for (int x = 0; x < form.width(); ++x) {
                const QColor pixel = form.pixelColor(x, y);
                reddish += pixel.red() > 150 && pixel.green() < pixel.red() * 0.75;
            }
        EXPECT_GT(reddish, 20);
        // A second try while the folder is still missing changes nothing.
        agenda().addComposedEvent();
        EXPECT_EQ(agenda().composing()->title, QStringLiteral("Retro"));

        // Once the composer closes, the prompt takes the page.
        c.close();
        EXPECT_EQ(agenda().composing(), std::nullopt);
        EXPECT_FALSE(page->showsAgenda());
        EXPECT_FALSE(agenda().isVisible());
        EXPECT_FALSE(agenda().isMinuteTickArmed());
        EXPECT_EQ(CalendarNotchView::buttonTitle(service.access()), QStringLiteral("Open Settings"));
        EXPECT_FALSE(page->promptButtonRect().isNull());
    }
}

TEST_F(CalendarAgendaPageTest, WithoutFoldersThePromptOffersToChooseThem)
{
    defaults->remove(QStringLiteral("calendar.folders"));
    page = std::make_unique<CalendarNotchView>(
        600, 190,
        CalendarNotchView::Services{service, *defaults, clock, scheduler, announcer, tour, nullptr, &calendar,
                                    [this] { return reduceMotion; }});
    paintBlack();
    page->show();
    service.updateAccess();
    EXPECT_FALSE(page->showsAgenda());
    EXPECT_FALSE(agenda().isVisible());
    EXPECT_FALSE(agenda().isMinuteTickArmed());
    const QRectF button = page->promptButtonRect();
    ASSERT_FALSE(button.isNull());
    EXPECT_GT(brightness(QRectF(button.left() + 3, button.top() + 8, 3, 8)), 240);
    QSignalSpy asked(&service, &CalendarService::accessRequested);
    // Held down it dims (at once under reduced motion); let go beside it, it asks nothing.
    reduceMotion = true;
    QTest::mousePress(page.get(), Qt::LeftButton, {}, button.center().toPoint());
    EXPECT_TRUE(page->isPromptButtonPressed());
    EXPECT_DOUBLE_EQ(page->promptButtonOpacity(), 0.8);
    EXPECT_NEAR(brightness(QRectF(button.left() + 3, button.top() + 8, 3, 8)), 0.8 * 255, 8);
    QTest::mouseRelease(page.get(), Qt::LeftButton, {}, button.topLeft().toPoint() - QPoint(4, 4));
    EXPECT_FALSE(page->isPromptButtonPressed());
    EXPECT_DOUBLE_EQ(page->promptButtonOpacity(), 1);
    EXPECT_EQ(asked.count(), 0);
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, button.center().toPoint());
    EXPECT_EQ(asked.count(), 1);
}

// The pointer as the window system moves it over a widget, and out of it.
void movePointer(QWidget& widget, const QPointF& at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}
void leave(QWidget& widget)
{
    QEvent left(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &left);
}
void scrollList(QWidget& widget, const QPointF& at, int pixels)
{
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(0, -pixels), QPoint(0, -pixels * 4), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &wheel);
}
// Whether a value moved on the notch's frames stands on curve t seconds after its start: at its value at t,
// or at the frame before (the frames run every 1/60 s).
::testing::AssertionResult onCurve(double value, const std::function<double(double)>& curve, double t)
{
    const double a = curve(t - 1.0 / 60);
    const double b = curve(t);
    if (value >= std::min(a, b) - 0.01 && value <= std::max(a, b) + 0.01)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << value << " is not between " << a << " and " << b << " at " << t << " s";
}
std::function<double(double)> springCurve(Spring spring)
{
    return [spring](double t) { return spring.progress(t); };
}
std::function<double(double)> falling(std::function<double(double)> curve)
{
    return [curve](double t) { return 1 - curve(t); };
}

// The focused row is scrolled to on a critically damped spring of 0.3 s, and kept in view when the list's
// box changes height under it (the page grows shorter), not only when the focus moves.
TEST_F(CalendarAgendaPageTest, TheFocusedRowStaysInViewOnASpringAsTheBoxChangesHeight)
{
    for (int hour = 10; hour < 19; ++hour)
        writeEvent(QStringLiteral("Event %1").arg(hour), at(2, hour, 0), at(2, hour, 30));
    showPage();
    auto day = agenda().day();
    ASSERT_EQ(day.listEvents.size(), 8u);
    const auto inView = [this](int row) {
        const auto shown = agenda().day();
        const QRectF list = agenda().listRect(shown);
        const QRectF rect = agenda().rowRect(shown, row);
        const double top = list.top() + (agenda().listOffset() > 1 ? CalendarListLayout::kFade : 0);
        return rect.top() >= top - 0.01 && rect.bottom() <= list.bottom() - CalendarListLayout::kFade + 0.01;
    };
    ASSERT_FALSE(inView(5));
    agenda().toggleFocus(day.listEvents[5].id);
    scheduler.advance(0.1);
    const double early = agenda().listOffset();
    scheduler.advance(2);
    const double target = agenda().listOffset();
    ASSERT_GT(target, 0);
    EXPECT_TRUE(onCurve(early / target, springCurve({0.3, 1.0}), 0.1));
    EXPECT_TRUE(inView(5));

    // Shorter by half a row, the box leaves the row under its bottom fade at the offset it had.
    page->resize(page->width(), page->height() - 12);
    const double box = agenda().listRect(agenda().day()).height();
    ASSERT_TRUE(CalendarListLayout::revealOffset(8 * CalendarListLayout::kRowHeight, box, target, 5));
    scheduler.advance(2);
    EXPECT_TRUE(inView(5)) << agenda().listOffset() << " from " << target;
}

// Each edge of a long list fades in and out over a 0.15 s ease-out as rows come to lie beyond it.
TEST_F(CalendarAgendaPageTest, TheListsEdgesFadeInAndOutAsItScrolls)
{
    for (int hour = 10; hour < 19; ++hour)
        writeEvent(QStringLiteral("Event %1").arg(hour), at(2, hour, 0), at(2, hour, 30));
    showPage();
    const QPointF inList = agenda().listRect(agenda().day()).center();
    EXPECT_EQ(agenda().topFade(), 0);
    EXPECT_EQ(agenda().bottomFade(), 1) << "a list that shows its rows hidden below at once";

    scrollList(agenda(), inList, 30);
    ASSERT_GT(agenda().listOffset(), 1);
    scheduler.advance(0.075);
    EXPECT_TRUE(onCurve(agenda().topFade(), easeOutTiming(0.15), 0.075));
    EXPECT_EQ(agenda().bottomFade(), 1);
    scheduler.advance(0.2);
    EXPECT_EQ(agenda().topFade(), 1);

    scrollList(agenda(), inList, 1000);
    scheduler.advance(0.075);
    EXPECT_TRUE(onCurve(agenda().bottomFade(), falling(easeOutTiming(0.15)), 0.075));
    scheduler.advance(0.2);
    EXPECT_EQ(agenda().bottomFade(), 0);
    EXPECT_EQ(agenda().topFade(), 1);
}

// Under the pointer the next-up card brightens over a 0.15 s ease-out; a row on a spring of 0.2 s with a
// damping of 0.85, or on the same ease with reduced motion; each goes back as the pointer leaves.
TEST_F(CalendarAgendaPageTest, CardAndRowHoversMove)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30), zoom);
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0));
    showPage();
    const auto day = agenda().day();
    const QString review = day.listEvents.front().id;
    const QRectF card = agenda().cardRect(day);
    const double cardLight = brightness(card.adjusted(4, 4, -card.width() / 2, -4));
    movePointer(agenda(), card.center());
    EXPECT_EQ(agenda().cardHover(), 0);
    scheduler.advance(0.075);
    EXPECT_TRUE(onCurve(agenda().cardHover(), easeOutTiming(0.15), 0.075));
    scheduler.advance(0.2);
    EXPECT_EQ(agenda().cardHover(), 1);
    EXPECT_GT(brightness(card.adjusted(4, 4, -card.width() / 2, -4)), cardLight + 3);

    for (const bool reduce : {false, true}) {
        reduceMotion = reduce;
        movePointer(agenda(), agenda().rowRect(day, 0).center());
        scheduler.advance(0.05);
        EXPECT_TRUE(
            onCurve(agenda().rowHover(review), reduce ? easeOutTiming(0.15) : springCurve({0.2, 0.85}), 0.05))
            << reduce;
        scheduler.advance(1);
        EXPECT_NEAR(agenda().rowHover(review), 1, 1e-3) << reduce;
        leave(agenda());
        scheduler.advance(1);
        EXPECT_NEAR(agenda().rowHover(review), 0, 1e-3) << reduce;
    }
    EXPECT_EQ(agenda().cardHover(), 0);
}

// The one selection background glides from the row selected before to the one selected now on the page's
// spring (0.38 s, damping 0.86); with reduced motion each row's own background fades over 0.2 s instead.
TEST_F(CalendarAgendaPageTest, TheSelectionGlidesFromRowToRow)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30));
    writeEvent(QStringLiteral("Review"), at(2, 11, 0), at(2, 12, 0));
    writeEvent(QStringLiteral("Lunch"), at(2, 12, 30), at(2, 13, 0));
    showPage();
    const auto day = agenda().day();
    ASSERT_EQ(day.listEvents.size(), 2u);
    const QString review = day.listEvents[0].id;
    const QString lunch = day.listEvents[1].id;
    agenda().toggleFocus(review);
    scheduler.advance(2);
    EXPECT_EQ(agenda().selectionGlideRow(), 0);
    agenda().toggleFocus(lunch);
    scheduler.advance(0.1);
    ASSERT_TRUE(agenda().selectionGlideRow());
    EXPECT_TRUE(onCurve(*agenda().selectionGlideRow(), springCurve({0.38, 0.86}), 0.1));
    scheduler.advance(2);
    EXPECT_NEAR(*agenda().selectionGlideRow(), 1, 1e-3);

    reduceMotion = true;
    agenda().toggleFocus(review);
    EXPECT_EQ(agenda().selectionGlideRow(), std::nullopt);
    scheduler.advance(0.1);
    EXPECT_TRUE(onCurve(agenda().rowSelection(review), easeInOutTiming(0.2), 0.1));
    EXPECT_TRUE(onCurve(agenda().rowSelection(lunch), falling(easeInOutTiming(0.2)), 0.1));
}

// The new-event slot's dashed pill fades in over a 0.15 s ease-out under the pointer, and out as it leaves.
TEST_F(CalendarAgendaPageTest, TheNewEventPillFadesInAndOut)
{
    writeEvent(QStringLiteral("Standup"), at(2, 10, 0), at(2, 10, 30));
    showPage();
    const QRectF pill = agenda().newEventPillRect();
    ASSERT_FALSE(pill.isNull());
    const double dark = brightness(pill);
    movePointer(agenda(), pill.center());
    EXPECT_EQ(agenda().slotPillOpacity(), 0);
    scheduler.advance(0.075);
    EXPECT_TRUE(onCurve(agenda().slotPillOpacity(), easeOutTiming(0.15), 0.075));
    scheduler.advance(0.2);
    EXPECT_EQ(agenda().slotPillOpacity(), 1);
    EXPECT_GT(brightness(pill), dark + 3);
    leave(agenda());
    scheduler.advance(0.075);
    EXPECT_TRUE(onCurve(agenda().slotPillOpacity(), falling(easeOutTiming(0.15)), 0.075));
    scheduler.advance(0.2);
    EXPECT_EQ(agenda().slotPillOpacity(), 0);
    EXPECT_NEAR(brightness(pill), dark, 0.5);
}

// The form's header shows the calendar with a plus; a step rolls the span's digits on a spring of 0.2 s with
// a damping of 0.85 (at once with reduced motion); the message fades in on a critically damped spring of
// 0.2 s, and out again.
TEST_F(CalendarAgendaPageTest, TheComposersStepsRollAndItsMessageFades)
{
    // A chosen root without any collection can be read but not written into: Add fails with a message.
    QTemporaryDir bare;
    defaults->set(QStringLiteral("calendar.folders"), QStringList{bare.path()});
    showPage();
    agenda().startComposing(at(2, 14, 0));
    CalendarNewEventComposer* composer = agenda().composer();
    ASSERT_TRUE(composer->isVisible());

    const auto header = [](const QString& symbol) {
        QImage image(14, 18, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        NotchSymbol::paint(painter, QRectF(0, 0, 14, 18), symbol, CalendarPainting::white(0.5), 10.5);
        return image;
    };
    const QImage drawn = page->grab(QRect(composer->mapTo(page.get(), QPoint(0, 0)), QSize(14, 18)))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn, header(QStringLiteral("calendar.badge.plus")));
    EXPECT_NE(drawn, header(QStringLiteral("calendar")));

    const QPoint later = composer->laterRect().center().toPoint();
    QTest::mouseClick(composer, Qt::LeftButton, {}, later);
    EXPECT_EQ(agenda().composing()->start, at(2, 14, 15));
    scheduler.advance(0.05);
    EXPECT_TRUE(onCurve(composer->spanRoll(), springCurve({0.2, 0.85}), 0.05));
    scheduler.advance(1);
    EXPECT_EQ(composer->spanRoll(), 1);
    reduceMotion = true;
    QTest::mouseClick(composer, Qt::LeftButton, {}, later);
    EXPECT_EQ(composer->spanRoll(), 1);
    reduceMotion = false;

    EXPECT_EQ(composer->messageOpacity(), 0);
    agenda().addComposedEvent();
    ASSERT_EQ(agenda().composeMessage(), QStringLiteral("Couldn’t add the event."));
    scheduler.advance(0.05);
    EXPECT_TRUE(onCurve(composer->messageOpacity(), springCurve({0.2, 1.0}), 0.05));
    scheduler.advance(1);
    EXPECT_NEAR(composer->messageOpacity(), 1, 1e-3);
    // The page takes its message back (as it does when the desktop asks for access): the line fades out.
    composer->show(*agenda().composing(), std::nullopt);
    scheduler.advance(0.05);
    EXPECT_TRUE(onCurve(composer->messageOpacity(), falling(springCurve({0.2, 1.0})), 0.05));
    scheduler.advance(1);
    EXPECT_NEAR(composer->messageOpacity(), 0, 1e-3);
}

} // namespace
} // namespace lumrik
