/*
 * Paints the page from the current day and the animated values. At rest paintEvent() draws the
 * header buttons, the date column, the day strip and the day area; during a slide it draws the old
 * day from m_oldLayer and the new one live beside it. paintDayArea() chooses among card and list,
 * tomorrow's list and the empty state by content(). The card's face and the list are first drawn
 * into pictures of their own, so that they can be blurred or masked without touching what lies
 * behind. paintCard() also leaves its resting picture in m_lastFace, from which followCardFace()
 * starts the next change.
 */
#include "calendar/ui/CalendarAgendaPage.h"

#include "calendar/CalendarPageGeometry.h"
#include "calendar/CalendarService.h"
#include "calendar/ui/CalendarAgendaLayout.h"
#include "calendar/ui/CalendarPainting.h"
#include "calendar/ui/CalendarPillButtonStyle.h"
#include "calendar/ui/CalendarPressEffect.h"
#include "calendar/ui/CalendarRowMotion.h"
#include "common/AppLanguage.h"
#include "common/ImageBlur.h"
#include "common/OutsideText.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/RollingText.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <tuple>

namespace lumrik {

// Painting.

namespace {

using namespace CalendarPainting;
using namespace CalendarAgendaLayout;
namespace Geometry = CalendarPageGeometry;

constexpr double kCardRadius = 12;
// How soft a card face is at the height of its replacement (points).
constexpr double kFaceBlur = 6;

// A Join that did not open the meeting says so in amber.
const QColor kJoinFailureColor(255, 184, 77);

// A selected row's background: white at 6 % under the event's colour at 16 %, drawn as far as it shows.
void paintRowSelection(QPainter& painter, const QRectF& row, QColor color, double shown)
{
    // The clamp keeps the opacities valid when a spring overshoots. At 0.5 the row gets white at 3
    // % and the event's colour at 8 %.
    const double amount = std::clamp(shown, 0.0, 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(0.06 * amount));
    painter.drawRoundedRect(row, 7, 7);
    // color was passed by value, so changing its opacity leaves the caller's colour alone.
    color.setAlphaF(static_cast<float>(0.16 * amount));
    painter.setBrush(color);
    painter.drawRoundedRect(row, 7, 7);
}

// While it lives, the painter draws the page's button with its press feedback.
struct PressedLook : CalendarPressEffect::Look {
    PressedLook(QPainter& painter, const CalendarPressEffect& press, CalendarAgendaPage::ButtonID button,
                const QRectF& bounds)
        : Look(painter, press, pressKey(button), bounds)
    {}
};

} // namespace

void CalendarAgendaPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Day current = day();
    // Drawn before the branch and outside the sliding areas, so the buttons stay in place while
    // the day moves.
    paintHeaderButtons(painter, current);
    const double progress = m_slide->value();
    // Without a picture of the old day there is nothing to slide from, so the current day is
    // painted directly even if the slide has not ended.
    if (progress >= 1 || m_oldLayer.isNull()) {
        paintDateColumn(painter, current);
        paintDayStrip(painter, current);
        paintDayArea(painter, current);
        return;
    }
    const bool reduce = reduceMotion();
    // Both days use one function, a whole page apart: at progress 0.25 the old day is at 0.25 and
    // the new one at -0.75. At 1 the new day reaches 0, its resting place.
    const auto oldSlide = CalendarPageGeometry::pageSlide(progress, m_isBackward, reduce);
    const auto newSlide = CalendarPageGeometry::pageSlide(progress - 1, m_isBackward, reduce);
    const QRectF strip(headerRect().left(), headerRect().top(), Geometry::kDayStripWidth,
                       Geometry::kHeaderHeight);
    // The date stays where it is, its texts rolling; the chips under it slide with the day.
    paintDateBlock(painter, current);
    const QRectF column = dateColumnRect();
    const QRectF chips = column.adjusted(0, Geometry::kDateBlockHeight, 0, 0);
    // Each area moves by a fraction of its own width, so the narrow chips travel fewer points than
    // the day area in the same time.
    for (const QRectF& area : {chips, strip, dayRect()}) {
        painter.save();
        painter.setClipRect(area);
        painter.setOpacity(oldSlide.opacity);
        const qreal ratio = m_oldLayer.devicePixelRatio();
        // The layer is a picture of the whole page, and the clip leaves just this area of it. The
        // source rectangle is in the picture's pixels: at ratio 2 a page 600 wide is read as 1200.
        painter.drawImage(QPointF(oldSlide.offset * area.width(), 0), m_oldLayer,
                          QRectF(0, 0, width() * ratio, height() * ratio));
        painter.setOpacity(newSlide.opacity);
        // Moves the painter only after the old picture is drawn, as that one carries its own
        // offset. restore() undoes it before the next area.
        painter.translate(newSlide.offset * area.width(), 0);
        if (area == chips)
            paintAllDayChips(painter, current);
        else if (area == strip)
            paintDayStrip(painter, current);
        else
            paintDayArea(painter, current);
        painter.restore();
    }
}

// Pictures the day as paintEvent() would show it at rest, without the header buttons, which are
// painted live during a slide. The day area is left out while an event is composed.
QImage CalendarAgendaPage::renderLayer(const Day& day)
{
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that the paint methods can go on using the widget's
    // coordinates on a picture of more pixels.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, so it has to be cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDateColumn(painter, day);
    paintDayStrip(painter, day);
    if (!m_composing)
        paintDayArea(painter, day);
    return image;
}

namespace {

// The date column's texts: the wide weekday in upper case (tracked by a point), the day number, and the
// month (with the year).
QFont weekdayFont()
{
    QFont font = typeface(11, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return font;
}
QFont dayNumberFont()
{
    return typeface(34, QFont::DemiBold);
}
QFont monthFont()
{
    return typeface(12, QFont::Medium);
}
QFont countdownFont()
{
    return typeface(12, QFont::DemiBold);
}

// Draws the rolling text in line when it shows text now, else text plainly (a paint ahead of the page's
// next turn).
void drawRolling(QPainter& painter, const RollingText& rolling, const QRectF& line, const QString& text,
                 const QFont& font, const QColor& color, Qt::Alignment horizontal, DigitWidths digits)
{
    if (rolling.text() != text) {
        drawText(painter, line, text, font, color, horizontal);
        return;
    }
    painter.setFont(font);
    painter.setPen(color);
    rolling.paint(painter, line, horizontal, digits);
}

} // namespace

CalendarAgendaPage::DateTexts CalendarAgendaPage::dateTexts(const Day& day) const
{
    const QLocale locale;
    // Names of days and months come from this locale, while numbers are written by the default
    // one.
    const QLocale words = AppLanguageSettings::wordsLocale();
    // The day is a moment in time, so it is turned into the calendar's time zone before its date
    // is taken. Midnight in a zone two hours ahead of UTC would otherwise read as the day before
    // in UTC.
    const QDate date = day.shownDay.toTimeZone(m_services.calendarSystem().zone).date();
    QString month = words.standaloneMonthName(date.month(), QLocale::LongFormat);
    if (day.showsYear)
        month += QLatin1Char(' ') + locale.toString(date.year()).remove(locale.groupSeparator());
    const double width = dateColumnRect().width();
    // The texts are shortened here and not while drawing, because drawRolling() compares them with
    // the text that the rolling line holds.
    const auto fitted = [width](const QString& text, const QFont& font) {
        return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
    };
    return {fitted(words.toUpper(words.dayName(date.dayOfWeek(), QLocale::LongFormat)), weekdayFont()),
            fitted(locale.toString(date.day()), dayNumberFont()), fitted(month, monthFont())};
}

void CalendarAgendaPage::paintDateColumn(QPainter& painter, const Day& day)
{
    paintDateBlock(painter, day);
    paintAllDayChips(painter, day);
}

// Three lines stacked without gaps: the weekday takes 15 points, the number 41 from there, and the
// month 17 from 56, so the block ends at 73. The number alone uses tabular digits.
void CalendarAgendaPage::paintDateBlock(QPainter& painter, const Day& day)
{
    const QRectF column = dateColumnRect();
    const DateTexts texts = dateTexts(day);
    drawRolling(painter, *m_weekdayText, QRectF(column.left(), column.top(), column.width(), 15),
                texts.weekday, weekdayFont(), white(0.55), Qt::AlignLeft, DigitWidths::proportional);
    drawRolling(painter, *m_dayNumberText, QRectF(column.left(), column.top() + 15, column.width(), 41),
                texts.dayNumber, dayNumberFont(), Qt::white, Qt::AlignLeft, DigitWidths::tabular);
    drawRolling(painter, *m_monthText, QRectF(column.left(), column.top() + 56, column.width(), 17),
                texts.month, monthFont(), white(0.6), Qt::AlignLeft, DigitWidths::proportional);
}

void CalendarAgendaPage::paintAllDayChips(QPainter& painter, const Day& day)
{
    const QRectF column = dateColumnRect();
    const std::vector<Chip> chips = allDayChips(day);
    if (chips.empty())
        return;
    painter.save();
    painter.setClipRect(QRectF(column.left(), column.top() + Geometry::kDateBlockHeight, column.width(),
                               column.height() - Geometry::kDateBlockHeight));
    const QFont chipFont = typeface(10.5, QFont::Medium);
    for (const Chip& chip : chips) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(white(0.08));
        painter.drawRoundedRect(chip.rect, 10, 10);
        // The insets match those in allDayChips(): 8 at either side and, with a dot, 6 for the dot
        // and 5 for the gap. Change them in both places, or the text no longer fits its chip.
        double x = chip.rect.left() + 8;
        if (chip.dot) {
            drawDot(painter, QPointF(x + 3, chip.rect.center().y()), 6, *chip.dot);
            x += 11;
        }
        drawText(painter, QRectF(x, chip.rect.top(), chip.rect.right() - 8 - x, chip.rect.height()),
                 chip.text, chipFont, white(0.8));
    }
    painter.restore();
}

// Lays the chips out from under the date block downwards. The column's height decides how many
// events get a chip of their own; the rest share one last chip that gives their number.
std::vector<CalendarAgendaPage::Chip> CalendarAgendaPage::allDayChips(const Day& day) const
{
    std::vector<Chip> chips;
    const auto& allDay = day.agenda.allDayToday;
    if (allDay.empty())
        return chips;
    const QRectF column = dateColumnRect();
    const auto counts = Geometry::allDayChips(column.height(), static_cast<int>(allDay.size()));
    double y = column.top() + Geometry::kDateBlockHeight + Geometry::kChipsTopInset;
    const QFont chipFont = typeface(10.5, QFont::Medium);
    const auto add = [&](const std::optional<QColor>& dot, const QString& text, const QString& spoken) {
        // A chip is as wide as its text but at most as wide as the column. In a column of 120 a
        // dotted chip has room for 93: a title of 60 makes a chip of 87, a title of 200 one of the
        // full 120.
        const double textRoom = column.width() - 16 - (dot ? 11 : 0);
        const double width = std::min(textWidth(text, chipFont), textRoom) + 16 + (dot ? 11 : 0);
        chips.push_back({QRectF(column.left(), y, width, Geometry::kChipHeight), dot, text, spoken});
        y += Geometry::kChipHeight + Geometry::kChipSpacing;
    };
    // The indexing is unchecked, so the number of chips must not exceed the number of events it
    // was worked out from.
    for (int i = 0; i < counts.chips; ++i) {
        const CalendarEventItem& event = allDay[static_cast<std::size_t>(i)];
        add(eventColor(event.color), event.title,
            QCoreApplication::translate("CalendarAgendaPage", "All day: %1").arg(event.title));
    }
    // The summary has no dot, as it stands for several events. With three events left over it
    // reads "+3 more" or "3 all-day", depending on the form chosen with the counts.
    if (counts.summarised > 0) {
        const QString summary =
            counts.plusForm
                ? QCoreApplication::translate("CalendarAgendaPage", "+%1 more").arg(counts.summarised)
                : QCoreApplication::translate("CalendarAgendaPage", "%1 all-day").arg(counts.summarised);
        add(std::nullopt, summary, summary);
    }
    return chips;
}

void CalendarAgendaPage::paintDayStrip(QPainter& painter, const Day& day)
{
    const QLocale locale;
    const QLocale words = AppLanguageSettings::wordsLocale();
    const auto header = headerLayout(headerRect(), static_cast<int>(day.weekDays.size()), !day.isToday);
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        const QRectF cell = header.cells[i];
        // Lives until the end of the loop's turn, so the letter, disc, number and dot of this day
        // share one press effect and the next day starts without it.
        const PressedLook look(painter, *m_press, {Button::DayCell, static_cast<int>(i)}, cell);
        const QDateTime& date = day.weekDays[i];
        // These are comparisons of moments, not of dates: they hold because the week's entries,
        // the shown day and today mark a day by the same moment. busyDays is looked up in the same
        // way below.
        const bool selected = date == day.shownDay;
        const bool isToday = date == day.today;
        const QDate local = date.toTimeZone(m_services.calendarSystem().zone).date();
        // Some locales (C among them) name weekdays narrowly by number: their short name's initial reads
        // better.
        QString initial = words.dayName(local.dayOfWeek(), QLocale::NarrowFormat);
        if (initial.isEmpty() || initial.front().isDigit())
            initial = words.dayName(local.dayOfWeek(), QLocale::ShortFormat).left(1);
        drawText(painter, QRectF(cell.left(), cell.top(), cell.width(), 10), initial,
                 typeface(9, QFont::DemiBold), white(0.45), Qt::AlignHCenter);
        // The letter takes the cell's top 10 points and the disc those from 11 to 31; the busy dot
        // is centred 2.5 under the disc, at 33.5.
        const QRectF disc(cell.center().x() - 10, cell.top() + 11, 20, 20);
        painter.setPen(Qt::NoPen);
        if (selected) {
            painter.setBrush(isToday ? QColor(255, 69, 58) : QColor(Qt::white));
            painter.drawEllipse(disc);
        } else if (cell.contains(m_pointer)) {
            painter.setBrush(white(0.1));
            painter.drawEllipse(disc);
        }
        // Four cases: today selected is white on the red disc, another selected day black on
        // white, today unselected a red number without a disc, and the remaining days a soft
        // white.
        const QColor number = selected ? (isToday ? QColor(Qt::white) : QColor(Qt::black))
                                       : (isToday ? QColor(255, 69, 58) : white(0.85));
        drawText(painter, disc, locale.toString(local.day()),
                 typeface(11.5, selected || isToday ? QFont::Bold : QFont::Medium), number, Qt::AlignHCenter);
        if (day.busyDays.contains(date))
            drawDot(painter, QPointF(cell.center().x(), disc.bottom() + 2.5), 3, white(0.5));
    }
}

void CalendarAgendaPage::paintHeaderButtons(QPainter& painter, const Day& day)
{
    // The same layout call as in buttonAt(), so a press lands on the button where it is drawn. On
    // today's page there is no Today button and its rectangle is null.
    const auto header = headerLayout(headerRect(), static_cast<int>(day.weekDays.size()), !day.isToday);
    if (!header.todayButton.isNull()) {
        const PressedLook look(painter, *m_press, {Button::Today}, header.todayButton);
        painter.setPen(Qt::NoPen);
        painter.setBrush(white(header.todayButton.contains(m_pointer) ? 0.18 : 0.12));
        painter.drawRoundedRect(header.todayButton, 11, 11);
        drawText(painter, header.todayButton, QCoreApplication::translate("CalendarAgendaPage", "Today"),
                 typeface(11, QFont::DemiBold), white(0.9), Qt::AlignHCenter);
    }
    for (const auto& [rect, glyph, button] :
         {std::tuple{header.previousWeek, Glyph::ChevronBack, Button::PreviousWeek},
          std::tuple{header.nextWeek, Glyph::ChevronForward, Button::NextWeek}}) {
        const PressedLook look(painter, *m_press, {button}, rect);
        const bool hovered = rect.contains(m_pointer);
        drawGlyph(painter, rect, glyph, white(hovered ? 0.9 : 0.55),
                  hovered ? white(0.1) : QColor(Qt::transparent));
    }
}

void CalendarAgendaPage::paintDayArea(QPainter& painter, const Day& day)
{
    const QRectF area = dayRect();
    painter.save();
    painter.setClipRect(area);
    switch (content(day)) {
    // Neither kind has anything to paint here, so the area stays as it is.
    case Content::Composer:
    case Content::Blank:
        break;
    case Content::Card: {
        const CalendarEventItem& event = day.focused ? *day.focused : day.agenda.upcomingToday.front();
        paintCard(painter, day, event, cardRect(day));
        paintList(painter, day, entries(day), listRect(day), listOffset());
        // Under the pointer, or reached with the keyboard; it fades in and out.
        if (const QRectF slot = slotRect(day); !slot.isNull() && m_slotPill->value() > 0) {
            painter.save();
            // Multiplied into the opacity already set, because setOpacity() replaces it. With the
            // day sliding in at 0.5 and the pill at 0.5, the pill must show at 0.25.
            painter.setOpacity(painter.opacity() * std::clamp(m_slotPill->value(), 0.0, 1.0));
            paintSlot(painter, slot, *day.newEventStart);
            painter.restore();
        }
        break;
    }
    case Content::TomorrowOnly:
        drawText(painter, dayTitleRect(day),
                 QCoreApplication::translate("CalendarAgendaPage", "No more events today"),
                 typeface(13, QFont::Medium), white(0.8));
        paintList(painter, day, entries(day), listRect(day), listOffset());
        break;
    case Content::Empty:
        paintEmptyState(painter, day, area);
        break;
    }
    painter.restore();
}

// Paints the card's ground, then its face on top. The ground is no part of the face's picture, so
// it stays steady while one face gives way to another.
void CalendarAgendaPage::paintCard(QPainter& painter, const Day& day, const CalendarEventItem& event,
                                   const QRectF& rect)
{
    const bool focused = day.focused.has_value();
    const QColor color = eventColor(event.color);
    painter.setPen(Qt::NoPen);
    // A hovered next-up card brightens over 0.15 s; a focused one keeps its base.
    painter.setBrush(white(focused ? 0.07 : 0.07 + 0.03 * std::clamp(m_cardHover->value(), 0.0, 1.0)));
    painter.drawRoundedRect(rect, kCardRadius, kCardRadius);
    if (focused) {
        QColor tint = color;
        tint.setAlphaF(0.13f);
        painter.setBrush(tint);
        painter.drawRoundedRect(rect, kCardRadius, kCardRadius);
    }
    const double replaced = std::clamp(m_faceChange->value(), 0.0, 1.0);
    // At rest the face is drawn sharp and kept in m_lastFace. It is not refreshed during a change,
    // so that it never holds a blurred or half-faded picture.
    if (m_leavingFace.isNull() || replaced >= 1) {
        m_lastFace = renderCardFace(day, event, rect, 0);
        painter.drawImage(rect.topLeft(), m_lastFace);
        return;
    }
    const bool blurs = !reduceMotion();
    painter.save();
    // The two faces share the opacity and trade blur. At 0.25 the old one shows at 75 % with a
    // blur of 1.5 points, the new one at 25 % with 4.5.
    painter.setOpacity(painter.opacity() * (1 - replaced));
    if (blurs) {
        // A copy, so that each frame blurs the sharp picture afresh. Blurring m_leavingFace itself
        // would add up from frame to frame.
        QImage leaving = m_leavingFace;
        // The radius is given in points and the picture has device pixels, hence the factor: 3
        // points are 6 pixels at ratio 2.
        blurImage(leaving, kFaceBlur * replaced * leaving.devicePixelRatio());
        painter.drawImage(rect.topLeft(), leaving);
    } else {
        painter.drawImage(rect.topLeft(), m_leavingFace);
    }
    painter.restore();
    painter.save();
    painter.setOpacity(painter.opacity() * replaced);
    painter.drawImage(rect.topLeft(),
                      renderCardFace(day, event, rect, blurs ? kFaceBlur * (1 - replaced) : 0));
    painter.restore();
}

QImage CalendarAgendaPage::renderCardFace(const Day& day, const CalendarEventItem& event, const QRectF& rect,
                                          double blur)
{
    const qreal ratio = devicePixelRatioF();
    // At least one pixel each way, as a painter cannot open on an empty image.
    QImage image((rect.size() * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // This painter ends with its block, before the blur works on the picture's pixels.
        QPainter face(&image);
        face.setRenderHint(QPainter::Antialiasing);
        face.setRenderHint(QPainter::TextAntialiasing);
        // paintCardFace() and the rectangles it asks for use the page's coordinates; the shift
        // brings the card's corner to the picture's.
        face.translate(-rect.topLeft());
        paintCardFace(face, day, event, rect);
    }
    if (blur > 0)
        blurImage(image, blur * ratio);
    return image;
}

// Draws one of two layouts, next-up or focused, and then the buttons they share. Its texts keep
// clear of the buttons by asking the geometry methods for their rectangles first.
void CalendarAgendaPage::paintCardFace(QPainter& painter, const Day& day, const CalendarEventItem& event,
                                       const QRectF& rect)
{
    const bool focused = day.focused.has_value();
    const QColor color = eventColor(event.color);
    // Both the shown day and the event's start must be today. An event that began yesterday and
    // still runs gets no countdown.
    const bool showsCountdown =
        day.isToday && CalendarDays::startOfDay(event.start, m_services.calendarSystem()) == day.today;
    const QString countdown = event.startsInText(day.now);
    auto detail = CalendarListLayout::detailLine(event);
    const std::optional<QString> failure = joinFailure(event);
    // The failure takes the place of the detail line, and makes one where the event has none, so
    // the layouts below count it as a detail.
    if (failure)
        detail = CalendarListLayout::DetailLine{*failure, QStringLiteral("exclamationmark.bubble.fill")};
    const QColor detailColor = failure ? kJoinFailureColor : white(0.45);
    const QFont small = typeface(11, QFont::Medium);
    const QRectF join = joinRect(day);
    if (!focused) {
        // The height of the text block, used to centre it: 18 + 2 + 14 = 34, or 50 with a detail.
        // The lines then start at 0, 20 and 36 from its top.
        const double lines = 18 + 2 + 14 + (detail ? 16 : 0);
        double y = rect.center().y() - lines / 2;
        const double left = rect.left() + 11;
        // The column at the right is as wide as the wider of Join and the countdown, and 0 without
        // either. With a Join of 64 and a countdown of 40 the texts end 83 points from the card's
        // edge: 11 of margin, 64 and a gap of 8.
        const double rightColumn = std::max(
            join.isNull() ? 0.0 : join.width(),
            showsCountdown ? rollingTextWidth(QFontMetricsF(countdownFont()), countdown, DigitWidths::tabular)
                           : 0.0);
        const double textRight = rect.right() - 11 - (rightColumn > 0 ? rightColumn + 8 : 0);
        drawDot(painter, QPointF(left + 3.5, y + 9), 7, color);
        drawText(painter, QRectF(left + 14, y, textRight - left - 14, 18),
                 OutsideText::forOneLine(event.title), typeface(13.5, QFont::DemiBold), Qt::white);
        y += 20;
        drawText(painter, QRectF(left + 14, y, textRight - left - 14, 14), event.timeText(QLocale()), small,
                 white(0.6));
        y += 16;
        if (detail) {
            NotchSymbol::paint(painter, QRectF(left + 14, y, 10, 14), detail->symbol, detailColor, 9.5);
            drawText(painter, QRectF(left + 28, y, textRight - left - 28, 14), detail->text, small,
                     detailColor);
        }
        if (showsCountdown) {
            // The end is exclusive: at the very minute an event ends it no longer counts as live.
            // A live countdown is full white, a waiting one softer.
            const bool live = event.start <= day.now && day.now < event.end;
            const QRectF countdownRect(rect.right() - 11 - rightColumn,
                                       join.isNull() ? rect.center().y() - 8 : join.top() - 21, rightColumn,
                                       16);
            drawRolling(painter, *m_countdownText, countdownRect, countdown, countdownFont(),
                        white(live ? 1.0 : 0.7), Qt::AlignRight, DigitWidths::tabular);
        }
    } else {
        const double left = rect.left() + 11;
        double y = rect.top() + 8;
        const QRectF close = cardCloseRect(day);
        // The title row is filled from the right: the close button, then the calendar's name, and
        // the title gets the room left between them and the dot.
        double titleRight = close.left() - 6;
        if (!event.calendarTitle.isEmpty()) {
            const QFont calendarFont = typeface(10.5, QFont::Medium);
            // A long calendar name gets at most a third of the card, so that it cannot crowd out
            // the title.
            const double width = std::min(textWidth(event.calendarTitle, calendarFont), rect.width() / 3);
            drawText(painter, QRectF(titleRight - width, y, width, 18), event.calendarTitle, calendarFont,
                     white(0.4));
            titleRight -= width + 6;
        }
        drawDot(painter, QPointF(left + 3.5, y + 9), 7, color);
        drawText(painter, QRectF(left + 14, y, titleRight - left - 14, 18),
                 OutsideText::forOneLine(event.title), typeface(13.5, QFont::DemiBold), Qt::white);
        {
            // The inner block ends the press effect here; otherwise the lines drawn after it would
            // shrink and fade with the close button.
            const PressedLook look(painter, *m_press, {Button::CardClose}, close);
            drawCloseButton(painter, close, close.contains(m_pointer));
        }
        y += 22;
        QString timeLine = event.timeText(QLocale());
        // An all-day event has no hour to count down to, so its line keeps the time text alone.
        if (showsCountdown && !event.isAllDay)
            timeLine += QStringLiteral(" · ") + countdown;
        const QRectF open = openCalendarRect(day);
        // One rectangle over whichever buttons exist. A Calendar button of 80 and a Join of 64, 6
        // apart, make 150, and the lines beside them end 171 from the card's edge.
        const QRectF buttons = join.isNull() ? open : open.isNull() ? join : open.united(join);
        const double textRight = rect.right() - 11 - (buttons.isNull() ? 0 : buttons.width() + 10);
        drawText(painter, QRectF(left + 14, y, textRight - left - 14, 13), timeLine, small, white(0.6));
        y += 15;
        if (detail) {
            NotchSymbol::paint(painter, QRectF(left + 14, y, 10, 13), detail->symbol,
                               failure ? kJoinFailureColor : white(0.5), 9);
            drawText(painter, QRectF(left + 28, y, textRight - left - 28, 13), detail->text, small,
                     failure ? kJoinFailureColor : QColor(Qt::white));
            // The step is taken only when a detail was drawn; without one the notes move up into
            // its line.
            y += 15;
        }
        if (event.notes)
            drawText(painter, QRectF(left + 14, y, textRight - left - 14, 13), *event.notes, small,
                     white(0.4));
    }
    if (!join.isNull()) {
        const PressedLook look(painter, *m_press, {Button::Join}, join);
        CalendarPillButtonStyle::paint(
            painter, join, QCoreApplication::translate("CalendarAgendaPage", "Join"), Glyph::Video);
    }
    // Null on a next-up card or without a calendar program, so this button needs no test of the
    // layout here.
    if (const QRectF open = openCalendarRect(day); !open.isNull()) {
        const PressedLook look(painter, *m_press, {Button::OpenCalendar}, open);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(white(open.contains(m_pointer) ? 0.20 : 0.13));
        painter.drawRoundedRect(open, open.height() / 2, open.height() / 2);
        const QFont label = typeface(11.5, QFont::DemiBold);
        const QString text = QCoreApplication::translate("CalendarAgendaPage", "Calendar");
        drawText(painter, QRectF(open.left() + 10, open.top(), textWidth(text, label) + 1, open.height()),
                 text, label, white(0.9));
        // The arrow's box starts 19 points before the button's end, which is 3 after the text for
        // the width that openCalendarRect() reserves.
        drawText(painter, QRectF(open.right() - 10 - 9, open.top(), 10, open.height()),
                 QStringLiteral("\u2197"), typeface(8.5, QFont::Bold), white(0.9));
    }
}

// The rows go into a picture first, because the edge mask works on whatever is already painted: on
// the page itself it would cut through the background too. Rows partly outside are cut off by the
// picture's bounds.
void CalendarAgendaPage::paintList(QPainter& painter, const Day& day,
                                   const std::vector<CalendarListLayout::Entry>& rows, const QRectF& rect,
                                   double offset)
{
    if (rows.empty() || rect.height() <= 0)
        return;
    const double contentHeight = static_cast<double>(rows.size()) * CalendarListLayout::kRowHeight;
    const bool scrolling = CalendarListLayout::scrolls(contentHeight, rect.height());
    // Asked of the painter's device and not of the widget, so that the ratio fits the target in
    // use, be it the page or the picture made by renderLayer().
    const qreal ratio = painter.device()->devicePixelRatioF();
    QImage layer((rect.size() * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter list(&layer);
        list.setRenderHint(QPainter::Antialiasing);
        // A list that fits is drawn from its top, whatever offset the scroll still holds.
        const double scrolled = scrolling ? offset : 0;
        const bool reduce = reduceMotion();
        // The selection background glides from the row selected before to the one selected now.
        if (const auto glide = m_rowMotion->glide()) {
            // Drawn before the rows, so that texts and markers lie on top of the gliding
            // background. The row number may be fractional, which places it between two rows.
            const QRectF row(0, glide->row * CalendarListLayout::kRowHeight - scrolled, rect.width(),
                             CalendarListLayout::kRowHeight);
            paintRowSelection(list, row, glide->color, glide->presence);
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QRectF row(0, static_cast<double>(i) * CalendarListLayout::kRowHeight - scrolled,
                             rect.width(), CalendarListLayout::kRowHeight);
            // Rows out of sight are skipped, but i still counts them, as their positions and
            // button numbers depend on it.
            if (row.bottom() < 0 || row.top() > rect.height())
                continue;
            const auto& entry = rows[i];
            if (entry.kind == CalendarListLayout::Entry::Kind::Header) {
                QFont headerFont = typeface(10, QFont::Bold);
                headerFont.setCapitalization(QFont::AllUppercase);
                headerFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
                drawText(list, row.adjusted(13, 0, 0, 0), entry.title, headerFont, white(0.4));
                continue;
            }
            const CalendarEventItem& event = entry.event;
            const bool selected = m_focus.selectedID == event.id;
            const double chosen = std::clamp(m_rowMotion->selection(event.id), 0.0, 1.0);
            const double hover = std::clamp(m_rowMotion->hover(event.id), 0.0, 1.0);
            const QColor color = eventColor(event.color);
            // Without the glide (reduced motion) each row's selection fades on its own; the pointer's look
            // eases in under the selection's.
            if (reduce && chosen > 0)
                paintRowSelection(list, row, color, chosen);
            // The pointer's shade gives way as the selection comes in: fully hovered and 0.25
            // selected, the row gets 0.75 of the 6 % white, that is 4.5 %.
            if (const double shade = hover * (1 - chosen); shade > 0) {
                list.setPen(Qt::NoPen);
                list.setBrush(white(0.06 * shade));
                list.drawRoundedRect(row, 7, 7);
            }
            // A hovered row's marker and title move up to 2 points to the right and return as the
            // row is selected. The time and Join stay put, as they are placed from the right edge.
            const double nudge = reduce ? 0 : 2 * hover * (1 - chosen);
            const double left = row.left() + 11 + nudge;
            // The marker: a 6-point dot that grows into a 3 by 13 bar as the row is selected.
            const double markerWidth = 6 - 3 * chosen;
            const double markerHeight = 6 + 7 * chosen;
            list.setPen(Qt::NoPen);
            list.setBrush(color);
            // The centre stays 3 points in while the shape changes, so the marker grows in place.
            // Half selected it is 4.5 wide and 9.5 high; the radius of half the width keeps its
            // ends round.
            list.drawRoundedRect(QRectF(left + 3 - markerWidth / 2, row.center().y() - markerHeight / 2,
                                        markerWidth, markerHeight),
                                 markerWidth / 2, markerWidth / 2);
            const QString time = event.isAllDay ? event.timeText(QLocale()) : shortTime(event.start);
            const QFont timeFont = typeface(11, QFont::Medium);
            const double timeWidth = textWidth(time, timeFont);
            // The row is laid out from the right: Join or the margin, then the time at its full
            // width, and the title takes what is left.
            const double right = event.meetingLink ? joinButtonIn(row).left() - 8 : row.right() - 11;
            const double lit = std::max(hover, chosen);
            drawText(list, QRectF(right - timeWidth, row.top(), timeWidth, row.height()), time, timeFont,
                     white(0.5 + 0.25 * lit));
            const bool live = event.start <= day.now && day.now < event.end;
            const double titleBase = live ? 0.95 : 0.78;
            // Hover and selection lift the title's white towards 1 from its base: at 0.78 and half
            // lit it is 0.89. A live event starts at 0.95, so it stands out without either.
            drawText(list, QRectF(left + 14, row.top(), right - timeWidth - 8 - left - 14, row.height()),
                     OutsideText::forOneLine(event.title),
                     typeface(12.5, selected ? QFont::DemiBold : QFont::Medium),
                     white(titleBase + (1 - titleBase) * lit));
            if (event.meetingLink) {
                const QRectF join = joinButtonIn(row);
                // Uses the inner painter, since the row lives in the picture. The button's number
                // is the entry's index with headings counted, the same as buttonAt() returns.
                const PressedLook look(list, *m_press, {Button::RowJoin, static_cast<int>(i)}, join);
                drawGlyph(list, QRectF(join.center().x() - 8, join.center().y() - 8, 16, 16), Glyph::Video,
                          white(0.6));
            }
        }
        if (scrolling) {
            const auto fades = CalendarListLayout::fades(contentHeight, rect.height(), offset);
            // Each edge fades in and out as rows come to lie beyond it.
            const auto edge = [](double fade) {
                // The colour is black throughout and only its opacity matters: a fade of 1 gives
                // 0, so the edge vanishes, and a fade of 0 leaves the rows whole.
                return QColor::fromRgbF(0, 0, 0, static_cast<float>(1 - std::clamp(fade, 0.0, 1.0)));
            };
            QLinearGradient mask(0, 0, 0, rect.height());
            mask.setColorAt(0, edge(m_topFade->value()));
            mask.setColorAt(fades.inner, Qt::black);
            mask.setColorAt(1 - fades.inner, Qt::black);
            mask.setColorAt(1, edge(m_bottomFade->value()));
            // Keeps what is already in the picture, multiplied by the mask's opacity. It must
            // therefore come after the rows; anything painted later in this mode would erase as
            // well.
            list.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            list.fillRect(QRectF(QPointF(0, 0), rect.size()), mask);
        }
    }
    painter.drawImage(rect.topLeft(), layer);
}

void CalendarAgendaPage::paintEmptyState(QPainter& painter, const Day& day, const QRectF& rect)
{
    // The same condition under which slotRect() makes the whole empty area clickable, so the hint
    // and the hover look appear only where a click creates an event.
    const bool creates = day.newEventStart && day.tomorrowList.empty();
    const bool hovered = creates && rect.contains(m_pointer);
    const QRectF title = dayTitleRect(day);
    // Placed from the title's top: the icon's 26 points and a gap of 8 above it, and the hint 26
    // below, after the title's 18 and another 8. dayTitleRect() centres the block with the same
    // sums.
    NotchSymbol::paint(painter, QRectF(rect.left(), title.top() - 34, rect.width(), 26),
                       hovered ? QStringLiteral("calendar.badge.plus") : QStringLiteral("calendar"),
                       white(hovered ? 0.7 : 0.4), 22);
    drawText(painter, title, emptyTitle(day), typeface(13, QFont::Medium), white(0.8), Qt::AlignHCenter);
    if (creates)
        drawText(painter, QRectF(rect.left(), title.top() + 26, rect.width(), 15),
                 QCoreApplication::translate("CalendarAgendaPage", "Click to add an event"),
                 typeface(11, QFont::Medium), white(hovered ? 0.6 : 0.35), Qt::AlignHCenter);
}

void CalendarAgendaPage::paintSlot(QPainter& painter, const QRectF& rect, const QDateTime& start)
{
    // Takes the slot's top row only, as newEventPillRect() does, however much space the slot has
    // below.
    const QRectF pill(rect.left(), rect.top(), rect.width(), CalendarListLayout::kRowHeight);
    QPen dash(white(0.16), 1);
    dash.setDashPattern({3, 3});
    painter.setPen(dash);
    painter.setBrush(Qt::NoBrush);
    // The half-point inset keeps the one-point outline inside the pill, because a pen draws on
    // both sides of its path.
    painter.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    drawGlyph(painter, QRectF(pill.left() + 8, pill.top(), 12, pill.height()), Glyph::Plus, white(0.55));
    const QString time = shortTime(start);
    const QFont timeFont = typeface(11, QFont::Medium);
    const double timeWidth = textWidth(time, timeFont);
    drawText(painter, QRectF(pill.right() - 11 - timeWidth, pill.top(), timeWidth, pill.height()), time,
             timeFont, white(0.55));
    // The title begins 25 in, after the plus, and stops 8 before the time. In a pill of 300 with a
    // time of 40 it is 216 wide and ends at 241; the time starts at 249.
    drawText(painter, QRectF(pill.left() + 25, pill.top(), pill.width() - 25 - timeWidth - 19, pill.height()),
             QCoreApplication::translate("CalendarAgendaPage", "New Event"), typeface(12.5, QFont::Medium),
             white(0.55));
}

} // namespace lumrik
