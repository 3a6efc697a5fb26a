#pragma once

namespace lumrik {

// The calendar page to assistive technologies and the notch's keyboard ring: its widget (with the composer)
// and, after it, an element for each place of the page's parts (CalendarAgendaPage::accessiblePart), read
// afresh at every question: the date and its all-day chips as texts, the days of the week as page tabs (the
// shown day selected), the week's buttons, the card (a button while a click on it opens the calendar
// program, else its details as a text) with its close, Calendar and Join buttons, each row of the list as a
// list item (the focused event selected; a row with a meeting offers "Join … meeting" as a second action)
// or a heading, with its join button, and the new-event slot.
namespace CalendarAgendaPageAccessible {
// Installs the factory once.
void install();
} // namespace CalendarAgendaPageAccessible

} // namespace lumrik
