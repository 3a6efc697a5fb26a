/*
 * Describes the page's painted controls as one list that tooltips, the keyboard's ring and
 * assistive technologies share. controls() derives that list afresh from the page's state, and the
 * other methods interpret a control by its kind and its index within that kind. Such an index
 * holds only until the list changes, so keyOf() and placeOf() convert to and from a key that
 * follows a copy when it moves. pressControl() checks a control against the current list and then
 * hands the action to the history, the suggestions or the result panel.
 */
#include "clipboard/ui/ClipboardNotchView.h"

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/ui/ClipboardItemPainter.h"
#include "platform/Clock.h"

#include <QToolTip>
#include <QWheelEvent>

namespace lumrik {

// The page's painted controls: what each is, how it is named and read, and what pressing it does.

ClipboardNotchView::ControlKey ClipboardNotchView::keyOf(const Control& control) const
{
    // The index is left at 0 for rows and pins so that it plays no part in comparing keys: a copy
    // that moves from row 4 to row 0 keeps its key. An index past the list gives a null id.
    if (control.kind == Control::Kind::Row || control.kind == Control::Kind::Pin) {
        const QList<ClipboardItem> items = visibleItems();
        return {control.kind, control.index < items.size() ? items.at(control.index).id : QUuid(), 0};
    }
    return {control.kind, QUuid(), control.index};
}

// The result is a position in controls(), not a row number. With "Clear", the card and 2 chips
// ahead of them, row 0 is at 4, its pin at 5 and row 1 at 6.
std::optional<int> ClipboardNotchView::placeOf(const ControlKey& key) const
{
    const QList<Control> shown = controls();
    // The kind is compared first because keyOf() builds the list of items anew for each row and
    // pin.
    for (int i = 0; i < shown.size(); ++i)
        if (shown.at(i).kind == key.kind && keyOf(shown.at(i)) == key)
            return i;
    return std::nullopt;
}

void ClipboardNotchView::setKeyboardControl(const ControlKey& key, bool focused)
{
    // When the ring moves, the new control may report its gain before the old one reports its
    // loss. The late loss no longer matches the stored key and must not clear it.
    if (focused)
        m_keyboardControl = key;
    else if (m_keyboardControl == key)
        m_keyboardControl.reset();
    else
        return;
    followRowLooks();
    update();
}

std::optional<int> ClipboardNotchView::keyboardRow() const
{
    if (!m_keyboardControl)
        return std::nullopt;
    const std::optional<int> place = placeOf(*m_keyboardControl);
    if (!place)
        return std::nullopt;
    // Turns the position in the list back into a row: in a list where row 1 stands at position 6,
    // this gives 1. A pin gives the row it belongs to.
    const Control control = controls().at(*place);
    if (control.kind != Control::Kind::Row && control.kind != Control::Kind::Pin)
        return std::nullopt;
    return control.index;
}

// The order here is the order in which assistive technologies list the controls, and placeOf()
// counts in it.
QList<ClipboardNotchView::Control> ClipboardNotchView::controls() const
{
    QList<Control> controls;
    if (state() == State::Colors) {
        if (selectedColor())
            controls.append({Control::Kind::Card, 0});
        return controls;
    }
    if (state() != State::Items)
        return controls;
    if (showsClearButton())
        controls.append({Control::Kind::Clear, 0});
    const std::optional<ClipboardItem> item = selectedItem();
    // A tour sample is shown but inert: it gets a row, and no card, chips or pin.
    const bool acts = item && !isSample(item->id);
    // The panel is drawn in place of the preview, so its buttons replace the card as a control.
    if (const auto panel = resultPanel()) {
        // Runs one past the buttons because index 0 is the close button: a panel with 2 buttons
        // gives the indexes 0, 1 and 2, and index i stands for buttons[i - 1].
        for (int i = 0; i <= panel->buttons.size(); ++i)
            controls.append({Control::Kind::PanelButton, i});
    } else if (acts) {
        controls.append({Control::Kind::Card, 0});
    }
    if (acts)
        for (int i = 0; i < chipRects().size(); ++i)
            controls.append({Control::Kind::Chip, i});
    // Rows scrolled out of sight are listed too, so they can still be reached without the pointer.
    const QList<ClipboardItem> items = visibleItems();
    for (int i = 0; i < items.size(); ++i) {
        controls.append({Control::Kind::Row, i});
        if (!isSample(items.at(i).id))
            controls.append({Control::Kind::Pin, i});
    }
    return controls;
}

QString ClipboardNotchView::controlName(const Control& control) const
{
    const QList<ClipboardItem> items = visibleItems();
    switch (control.kind) {
    case Control::Kind::Clear:
        return tr("Clear");
    case Control::Kind::Card:
        // m_colors.text is empty until setRecentColors() provides it, and calling an empty
        // std::function throws.
        if (state() == State::Colors)
            return m_colors.text && selectedColor() ? m_colors.text(selectedColor()->color) : QString();
        return selectedItem()
                   ? selectedItem()->kindLabel() + QStringLiteral(", ") + selectedItem()->rowTitle()
                   : QString();
    case Control::Kind::PanelButton: {
        const auto panel = resultPanel();
        if (!panel)
            return {};
        // Shifted by one for the close button; value() yields a default instead of failing when
        // the index is stale.
        return ClipboardResultPanel::buttonTitle(control.index == 0
                                                     ? ClipboardResultPanel::Button::Close
                                                     : panel->buttons.value(control.index - 1));
    }
    case Control::Kind::Chip:
        return control.index < chipActions().size() ? ClipboardActions::title(chipActions().at(control.index))
                                                    : QString();
    case Control::Kind::Row: {
        if (control.index >= items.size())
            return {};
        // Its kind, its title and its age (the age even while the row says "Copied"), and whether it is
        // pinned.
        const ClipboardItem& item = items.at(control.index);
        QString name =
            QStringList{item.kindLabel(), item.rowTitle(), ClipboardItem::ageText(item.date, m_clock.now())}
                .join(QStringLiteral(", "));
        if (item.isPinned)
            name += tr(", pinned");
        return name;
    }
    case Control::Kind::Pin: {
        // Named with its row, so that a list of pins reads apart.
        if (control.index >= items.size())
            return {};
        const ClipboardItem& item = items.at(control.index);
        return item.isPinned ? tr("Unpin “%1”").arg(item.title()) : tr("Pin “%1”").arg(item.title());
    }
    }
    return {};
}

QString ClipboardNotchView::controlHint(const Control& control) const
{
    // The card of the colour state is a control as well, but it has no hint.
    if (state() != State::Items)
        return {};
    switch (control.kind) {
    case Control::Kind::Card:
    case Control::Kind::Row:
        return tr("Copies it to the clipboard");
    case Control::Kind::Chip:
        // Of the chips, the one that reads text from a picture has a hint; for the others the
        // string is empty, and the tooltip falls back on the title.
        return control.index < chipActions().size() &&
                       chipActions().at(control.index) == ClipboardAction::TextFromImage
                   ? ClipboardItemPainter::textFromImageHint()
                   : QString();
    case Control::Kind::PanelButton: {
        const auto panel = resultPanel();
        if (!panel || control.index == 0)
            return {};
        switch (panel->buttons.value(control.index - 1)) {
        case ClipboardResultPanel::Button::Copy:
            return tr("Copies it to the clipboard as a new item");
        case ClipboardResultPanel::Button::Add:
            return tr("Adds the event to your default calendar");
        default:
            return {};
        }
    }
    default:
        return {};
    }
}

QString ClipboardNotchView::controlValue(const Control& control) const
{
    if (control.kind != Control::Kind::Chip || control.index >= chipActions().size())
        return {};
    // With no action running, busy holds nothing and equals no chip, so the value is empty.
    return chipStates().busy == chipActions().at(control.index) ? tr("In progress") : QString();
}

std::optional<bool> ClipboardNotchView::controlSelected(const Control& control) const
{
    // No value means that the control can never be chosen, which differs from false, a chip that
    // is not chosen now.
    if (control.kind != Control::Kind::Chip)
        return std::nullopt;
    return control.index < chipActions().size() && chipStates().active == chipActions().at(control.index);
}

bool ClipboardNotchView::controlEnabled(const Control& control) const
{
    if (control.kind != Control::Kind::Chip || control.index >= chipActions().size())
        return true;
    // While one action runs the other chips wait; the running one stays as it is.
    const std::optional<ClipboardAction> busy = chipStates().busy;
    // With chip 1 running, chip 1 is enabled while chips 0 and 2 are not; with nothing running,
    // all of them are.
    return !busy || *busy == chipActions().at(control.index);
}

QString ClipboardNotchView::controlToolTip(const Control& control) const
{
    const QList<ClipboardItem> items = visibleItems();
    switch (control.kind) {
    case Control::Kind::Clear:
        return tr("Clear everything but pinned items");
    case Control::Kind::Card:
        return state() == State::Items ? tr("Copy") : QString();
    case Control::Kind::Row:
        return tr("Copy");
    case Control::Kind::Pin:
        if (control.index >= items.size())
            return {};
        return items.at(control.index).isPinned ? tr("Unpin") : tr("Pin to the top");
    case Control::Kind::Chip:
        if (const QString hint = controlHint(control); !hint.isEmpty())
            return hint;
        return controlName(control);
    case Control::Kind::PanelButton:
        // Just the close button has a tooltip among the panel's buttons.
        return control.index == 0 ? controlName(control) : QString();
    }
    return {};
}

std::optional<ClipboardNotchView::Control> ClipboardNotchView::controlAt(const QPointF& point) const
{
    // A pin lies over its row: it is asked first.
    const QList<Control> shown = controls();
    // The order of kinds decides which control wins where rectangles overlap: panel buttons lie
    // inside the card, so the card has to come last.
    for (const Control::Kind kind : {Control::Kind::Pin, Control::Kind::Clear, Control::Kind::PanelButton,
                                     Control::Kind::Chip, Control::Kind::Row, Control::Kind::Card}) {
        for (const Control& control : shown) {
            if (control.kind != kind || !controlRect(control).contains(point))
                continue;
            // A pin shows only on a pinned copy or the row under the pointer.
            if (kind == Control::Kind::Pin) {
                // A pin that is not showing is passed over rather than ending the search, so the
                // point falls through to the row beneath it.
                const QList<ClipboardItem> items = visibleItems();
                if (control.index >= items.size() ||
                    !(items.at(control.index).isPinned || m_hoveredRow == control.index))
                    continue;
            }
            return control;
        }
    }
    return std::nullopt;
}

bool ClipboardNotchView::event(QEvent* event)
{
    // Handled here because the controls are painted and have no widgets of their own to carry a
    // tooltip.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const auto control = controlAt(help->pos());
        const QString tip = control ? controlToolTip(*control) : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // Passing the control's rectangle makes Qt hide the tip once the pointer leaves that
            // control, even while it stays on the page.
            QToolTip::showText(help->globalPos(), tip, this, controlRect(*control).toAlignedRect());
        }
        return true;
    }
    return QWidget::event(event);
}

QRectF ClipboardNotchView::controlRect(const Control& control) const
{
    switch (control.kind) {
    case Control::Kind::Clear:
        return clearButtonRect();
    case Control::Kind::Card:
        return cardRect();
    case Control::Kind::PanelButton: {
        const auto panel = resultPanel();
        if (!panel)
            return {};
        if (control.index == 0)
            return ClipboardResultPanel::closeRect(resultPanelRect());
        // An index past the buttons gives a null rectangle, which contains no point, so
        // controlAt() cannot hit it. Chips below work the same way.
        return ClipboardResultPanel::buttonRects(resultPanelRect(), *panel).value(control.index - 1);
    }
    case Control::Kind::Chip:
        return chipRects().value(control.index);
    case Control::Kind::Row:
        return rowRect(control.index);
    case Control::Kind::Pin:
        return pinRect(control.index);
    }
    return {};
}

void ClipboardNotchView::pressControl(const Control& control)
{
    // Only what the page lists now: a press from a list read before a change does nothing.
    if (!controls().contains(control))
        return;
    // Both are held by value for the whole call, so they stay valid if the action changes the
    // history and the page's list with it.
    const QList<ClipboardItem> items = visibleItems();
    const std::optional<ClipboardItem> item = selectedItem();
    switch (control.kind) {
    case Control::Kind::Clear:
        m_history.clearUnpinned();
        break;
    case Control::Kind::Card:
        if (state() == State::Colors) {
            if (const auto color = selectedColor())
                copyColor(color->color);
        } else if (item) {
            m_history.copy(*item);
        }
        break;
    case Control::Kind::PanelButton:
        // The check against controls() above has already bounded the index, so at() is within
        // range here and in the cases below.
        if (const auto panel = resultPanel())
            pressPanelButton(control.index == 0 ? ClipboardResultPanel::Button::Close
                                                : panel->buttons.at(control.index - 1));
        break;
    case Control::Kind::Chip:
        if (item)
            m_suggestions.perform(*item, chipActions().at(control.index));
        break;
    case Control::Kind::Row:
        // A sample's row is listed, so it passes the check above and has to be turned away here.
        // Pins need no such test, since controls() gives samples none.
        if (!isSample(items.at(control.index).id))
            m_history.copy(items.at(control.index));
        break;
    case Control::Kind::Pin:
        m_history.togglePin(items.at(control.index).id);
        break;
    }
}

} // namespace lumrik
