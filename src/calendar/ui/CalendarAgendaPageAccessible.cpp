/*
 * Exposes the agenda page to assistive technologies as a pane with numbered places, one painted
 * element for each. The factory installed by install() answers for the page's class and gives the
 * owner two callbacks: how many places there are, and what a place holds. placeElement() fixes the
 * role when it runs, while its other readings ask the page again at each call. The closures hold
 * the page by QPointer, so they outlive it harmlessly and answer with an empty part.
 */
#include "calendar/ui/CalendarAgendaPageAccessible.h"

#include "calendar/ui/CalendarAgendaPage.h"
#include "common/ui/PaintedElementAccessible.h"

#include <QAccessible>
#include <QPointer>

namespace lumrik {

namespace {

using Part = CalendarAgendaPage::Part;

bool isControl(QAccessible::Role role)
{
    return role == QAccessible::Button || role == QAccessible::PageTab || role == QAccessible::ListItem;
}

// Needs a live page, as it is read at once; pageAccessible() checks that before calling.
PaintedElementAccessible::Description placeElement(const QPointer<CalendarAgendaPage>& page, int place)
{
    // The role is the one the place has now; the owner reads it again and makes the element anew when the
    // place comes to hold another kind of part (a row where a heading was, on another day).
    const CalendarAgendaPage::AccessiblePart now = page->accessiblePart(place);
    const auto read = [page, place] {
        return page ? page->accessiblePart(place) : CalendarAgendaPage::AccessiblePart{};
    };
    PaintedElementAccessible::Description element;
    element.role = now.role;
    element.exists = [page] { return !page.isNull(); };
    element.shown = [read] { return read().shown; };
    element.name = [read] { return read().name; };
    element.help = [read] { return read().help; };
    element.rect = [read] { return read().rect.toAlignedRect(); };
    // Set only for a part that has a selected state, so that a plain text does not report itself
    // as unselected.
    if (now.selected)
        element.selected = [read] { return read().selected.value_or(false); };
    if (!isControl(now.role))
        return element;
    element.press = [page, place] {
        if (page)
            page->pressPart(place);
    };
    element.keyboardFocus = [page, place](bool ringed) {
        if (page)
            page->setPartRinged(place, ringed);
    };
    if (page->partAt(place).part == Part::Row)
        element.actions = {{[read] { return read().joinAction; },
                            [page, place] {
                                if (page)
                                    page->joinFromRow(place);
                            }}};
    return element;
}

QAccessibleInterface* pageAccessible(const QString& className, QObject* object)
{
    // Null leaves the object to other factories; Qt asks with the class name, which must match
    // with its namespace.
    if (className != QLatin1String("lumrik::CalendarAgendaPage") || !object || !object->isWidgetType())
        return nullptr;
    QPointer<CalendarAgendaPage> page(static_cast<CalendarAgendaPage*>(object));
    return new PaintedElementsOwner(
        page, QAccessible::Pane, [page] { return page ? page->accessiblePlaces() : 0; },
        [page](int place) {
            return page ? placeElement(page, place) : PaintedElementAccessible::Description{};
        });
}

} // namespace

void CalendarAgendaPageAccessible::install()
{
    // A function-local static runs its initialiser once, so repeated calls do not register the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&pageAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace lumrik
