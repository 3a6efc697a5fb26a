/*
 * Keeps the animated values that painting reads in step with the page's state. followLooks() is
 * the central step: it compares the current day, pointer, focus and scroll offset with what is
 * shown, then either eases each value to its new target or, for a new list, sets it at once. It
 * also starts the card's change of face through followCardFace(), which takes the picture that
 * paintCard() saved as the face that leaves. followListHeight() brings the focus back into view
 * when the scrolling box changes. The short getters hand the running values out.
 */
#include "calendar/ui/CalendarAgendaPage.h"

#include "calendar/CalendarPageGeometry.h"
#include "calendar/ui/CalendarAgendaLayout.h"
#include "calendar/ui/CalendarPainting.h"
#include "calendar/ui/CalendarPressEffect.h"
#include "calendar/ui/CalendarRowMotion.h"
#include "common/ImageBlur.h"
#include "common/Spring.h"
#include "common/ui/DetailMotion.h"

#include <iterator>
#include <utility>

namespace lumrik {

// How the page's looks move: its buttons' presses, the day's slide, the list's scroll and edges, the
// pointer's looks and the card's faces.

namespace {

using namespace CalendarPainting;
using namespace CalendarAgendaLayout;
namespace Geometry = CalendarPageGeometry;

// The list scrolls to its target on a spring, and the looks of the pointer and the list's edges ease out.
constexpr double kHoverSeconds = 0.15;

} // namespace

// m_pressStart can outlast the press, so it counts only while the press effect still reports one.
std::optional<CalendarAgendaPage::ButtonID> CalendarAgendaPage::pressedButton() const
{
    return m_press->pressed() ? m_pressStart : std::nullopt;
}

double CalendarAgendaPage::buttonScale(ButtonID button) const
{
    return m_press->scale(pressKey(button));
}

double CalendarAgendaPage::buttonOpacity(ButtonID button) const
{
    return m_press->opacity(pressKey(button));
}

double CalendarAgendaPage::listOffset() const
{
    return m_offset->value();
}

double CalendarAgendaPage::cardFaceProgress() const
{
    return m_faceChange->value();
}

void CalendarAgendaPage::followCardFace()
{
    const Day current = day();
    QString face;
    if (content(current) == Content::Card) {
        const CalendarEventItem& event =
            current.focused ? *current.focused : current.agenda.upcomingToday.front();
        // The key joins the card's form and the event's id, so one event going from next-up to
        // focused ("false-7" to "true-7") counts as a change of face. An empty key means no card.
        face = (current.focused ? QStringLiteral("true-") : QStringLiteral("false-")) + event.id;
    }
    if (face == m_cardFace)
        return;
    // A new day brings its card in with the day's slide.
    const bool replaces =
        !m_cardFace.isEmpty() && !face.isEmpty() && isVisible() && !m_lastFace.isNull() && !isSliding();
    m_cardFace = face;
    // Progress 1 with no leaving picture is the resting state, in which paintCard() draws the
    // current face alone.
    if (!replaces) {
        m_leavingFace = QImage();
        m_faceChange->jumpTo(1);
        return;
    }
    // The old face blurs and fades as the new one comes out of a blur, on the page's step (a plain
    // cross-fade with reduced motion).
    m_leavingFace = m_lastFace;
    m_faceChange->jumpTo(0);
    // Dropping the picture sends paintCard() back to its resting path, and the update paints the
    // card sharp once more.
    const auto done = [this] {
        m_leavingFace = QImage();
        update();
    };
    using Motion = CalendarRowMotion;
    if (reduceMotion()) {
        m_faceChange->animateTo(1, Motion::kStepEaseSeconds, easeInOutTiming(Motion::kStepEaseSeconds), done);
    } else {
        const Spring step{Motion::kStepResponse, Motion::kStepDamping};
        m_faceChange->animateTo(
            1, step.settleTime(), [step](double t) { return step.progress(t); }, done);
    }
}

double CalendarAgendaPage::slideProgress() const
{
    return m_slide->value();
}

bool CalendarAgendaPage::isSliding() const
{
    return m_slide->isRunning();
}

double CalendarAgendaPage::topFade() const
{
    return m_topFade->value();
}

double CalendarAgendaPage::bottomFade() const
{
    return m_bottomFade->value();
}

double CalendarAgendaPage::cardHover() const
{
    return m_cardHover->value();
}

double CalendarAgendaPage::rowHover(const QString& eventID) const
{
    return m_rowMotion->hover(eventID);
}

double CalendarAgendaPage::rowSelection(const QString& eventID) const
{
    return m_rowMotion->selection(eventID);
}

// The row is fractional while the selection travels: 1.5 is halfway between rows 1 and 2. Nothing
// is returned when no selection glides.
std::optional<double> CalendarAgendaPage::selectionGlideRow() const
{
    const auto glide = m_rowMotion->glide();
    return glide ? std::optional(glide->row) : std::nullopt;
}

double CalendarAgendaPage::slotPillOpacity() const
{
    return m_slotPill->value();
}

void CalendarAgendaPage::followLooks(bool newList)
{
    // The face and the texts follow first, ahead of the looks that depend on the pointer and the
    // scroll offset.
    followCardFace();
    followTexts();
    const Day current = day();
    const Content shown = content(current);
    const bool listed = shown == Content::Card || shown == Content::TomorrowOnly;
    const auto rows = listed ? entries(current) : std::vector<CalendarListLayout::Entry>{};
    const QRectF list = listRect(current);

    // The edges fade while rows lie beyond them; a list that only now scrolls shows its fades at once.
    const double contentHeight = static_cast<double>(rows.size()) * CalendarListLayout::kRowHeight;
    const bool scrolls = listed && CalendarListLayout::scrolls(contentHeight, list.height());
    const auto fades = CalendarListLayout::fades(contentHeight, list.height(), m_offset->value());
    for (const auto& [fader, on] : {std::pair{m_topFade.get(), scrolls && fades.top},
                                    std::pair{m_bottomFade.get(), scrolls && fades.bottom}}) {
        // Easing is kept for a list that scrolled before and still does. m_listScrolls holds the
        // earlier answer here, so it may be updated only after this loop.
        if (newList || !m_listScrolls || !scrolls)
            fader->jumpTo(on ? 1 : 0);
        else
            fader->animateTo(on ? 1 : 0, kHoverSeconds, easeOutTiming(kHoverSeconds));
    }
    m_listScrolls = scrolls;

    // The pointer's looks: the card, each row, the slot's pill (which the keyboard's ring shows too).
    const QRectF card = cardRect(current);
    const bool onCard = !card.isNull() && card.contains(m_pointer);
    if (newList)
        m_cardHover->jumpTo(onCard ? 1 : 0);
    else
        m_cardHover->animateTo(onCard ? 1 : 0, kHoverSeconds, easeOutTiming(kHoverSeconds));
    const QRectF slot = slotRect(current);
    // The ring and the pointer lead to the same pill, so moving from one to the other does not
    // make it flicker.
    const bool pill = !slot.isNull() && (m_slotRinged || slot.contains(m_pointer));
    if (newList)
        m_slotPill->jumpTo(pill ? 1 : 0);
    else
        m_slotPill->animateTo(pill ? 1 : 0, kHoverSeconds, easeOutTiming(kHoverSeconds));
    std::vector<CalendarRowMotion::Row> looks;
    // Rows partly scrolled out reach beyond the list, so the pointer must be inside the list as
    // well as inside the row.
    const bool inList = list.contains(m_pointer);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Headings have no looks of their own, yet i goes on counting them, because rowRect()
        // expects the row's place among all entries.
        if (rows[i].kind != CalendarListLayout::Entry::Kind::Event)
            continue;
        const CalendarEventItem& event = rows[i].event;
        looks.push_back({event.id, inList && rowRect(current, static_cast<int>(i)).contains(m_pointer),
                         m_focus.selectedID == event.id, eventColor(event.color)});
    }
    m_rowMotion->follow(looks, reduceMotion(), newList);
}

void CalendarAgendaPage::followListHeight(bool targetChanged)
{
    const Day current = day();
    const double contentHeight =
        static_cast<double>(entries(current).size()) * CalendarListLayout::kRowHeight;
    const Content shown = content(current);
    const bool listed = shown == Content::Card || shown == Content::TomorrowOnly;
    const double height = listRect(current).height();
    // Holds the box's height only while the list scrolls. Going from 120 to 90 reveals the focus
    // again; a list that fits before and after compares as empty with empty and returns, unless
    // the target changed. Without a box there is nothing to scroll, so no reveal is asked for.
    const std::optional<double> box =
        listed && CalendarListLayout::scrolls(contentHeight, height) ? std::optional(height) : std::nullopt;
    if (box == m_listHeight && !targetChanged)
        return;
    m_listHeight = box;
    if (box)
        revealFocus();
}

} // namespace lumrik
