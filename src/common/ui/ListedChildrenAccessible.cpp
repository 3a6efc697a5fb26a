/*
 * Chooses which child widgets an accessible parent reports, in what order, and which of them lies
 * at a screen point. accessibleChildWidgets() gathers Qt's own children minus those marked as left
 * out. ListedChildrenAccessible passes that list through its function, and its child queries all
 * answer from the result. Nothing is cached, so an index holds good just as long as the function
 * returns the same list.
 */
#include "common/ui/ListedChildrenAccessible.h"

#include <QWidget>

namespace lumrik {

namespace {

constexpr auto kLeftOut = "lumrikLeftOutOfAccessibility";

// The top of children at a point: siblings stack in the order of their parent's children, the last on top.
QAccessibleInterface* topChildAt(const QAccessibleWidget& parent,
                                 const QList<QAccessibleInterface*>& children, int x, int y,
                                 bool clickableOnly)
{
    const QObjectList& stack = parent.object()->children();
    QAccessibleInterface* top = nullptr;
    qsizetype topPlace = -1;
    for (QAccessibleInterface* child : children) {
        // Null entries are skipped, so a listing function may return them.
        if (!child || child->state().invisible || !child->rect().contains(x, y))
            continue;
        const auto* widget = qobject_cast<const QWidget*>(child->object());
        if (clickableOnly && widget && widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        // The place comes from the parent's object children, not from the list: of two overlapping
        // children at places 2 and 0, the one at 2 wins whichever is listed first. A child not
        // found there gets -1 and wins only if no other child matches, or if it was the first of
        // several such.
        const qsizetype place = stack.indexOf(child->object());
        if (!top || place > topPlace) {
            top = child;
            topPlace = place;
        }
    }
    return top;
}

} // namespace

void setLeftOutOfAccessibility(QWidget* widget, bool leftOut)
{
    // An unset property reads as false, so putting back a widget that was never left out sends no
    // event.
    if (!widget || widget->property(kLeftOut).toBool() == leftOut)
        return;
    // Set before the event, so a client that reads the children in response sees the new list.
    widget->setProperty(kLeftOut, leftOut);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(widget, leftOut ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

QList<QAccessibleInterface*> accessibleChildWidgets(const QAccessibleWidget& parent)
{
    QList<QAccessibleInterface*> children;
    // The qualified calls bypass overrides. A virtual call on a ListedChildrenAccessible would go
    // through listed() back into this function without end.
    for (int i = 0; i < parent.QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* child = parent.QAccessibleWidget::child(i);
        if (child && !(child->object() && child->object()->property(kLeftOut).toBool()))
            children.append(child);
    }
    return children;
}

QAccessibleInterface* accessibleChildWidgetAt(const QAccessibleWidget& parent,
                                              const QList<QAccessibleInterface*>& children, int x, int y)
{
    // Two passes: a click-through layer over a button yields the button, and the layer itself is
    // found where nothing clickable lies.
    if (QAccessibleInterface* clickable = topChildAt(parent, children, x, y, true))
        return clickable;
    return topChildAt(parent, children, x, y, false);
}

QAccessibleInterface* clickableChildWidgetAt(const QAccessibleWidget& parent,
                                             const QList<QAccessibleInterface*>& children, int x, int y)
{
    return topChildAt(parent, children, x, y, true);
}

ListedChildrenAccessible::ListedChildrenAccessible(QWidget* widget, Children children, QAccessible::Role role)
    : QAccessibleWidget(widget, role), m_children(std::move(children))
{}

QList<QAccessibleInterface*> ListedChildrenAccessible::listed() const
{
    return m_children(accessibleChildWidgets(*this));
}

int ListedChildrenAccessible::childCount() const
{
    return static_cast<int>(listed().size());
}

QAccessibleInterface* ListedChildrenAccessible::child(int index) const
{
    const QList<QAccessibleInterface*> children = listed();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

int ListedChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Gives -1 for a child the function left out.
    return static_cast<int>(listed().indexOf(child));
}

QAccessibleInterface* ListedChildrenAccessible::childAt(int x, int y) const
{
    return accessibleChildWidgetAt(*this, listed(), x, y);
}

} // namespace lumrik
