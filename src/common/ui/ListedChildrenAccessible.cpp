#include "common/ui/ListedChildrenAccessible.h"

#include <QWidget>

namespace lumrik {

namespace {

constexpr auto kLeftOut = "lumrikLeftOutOfAccessibility";

} // namespace

void setLeftOutOfAccessibility(QWidget* widget, bool leftOut)
{
    if (!widget || widget->property(kLeftOut).toBool() == leftOut)
        return;
    widget->setProperty(kLeftOut, leftOut);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(widget, leftOut ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

QList<QAccessibleInterface*> accessibleChildWidgets(const QAccessibleWidget& parent)
{
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < parent.QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* child = parent.QAccessibleWidget::child(i);
        if (child && !(child->object() && child->object()->property(kLeftOut).toBool()))
            children.append(child);
    }
    return children;
}

ListedChildrenAccessible::ListedChildrenAccessible(QWidget* widget, Children children)
    : QAccessibleWidget(widget), m_children(std::move(children))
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
    return static_cast<int>(listed().indexOf(child));
}

QAccessibleInterface* ListedChildrenAccessible::childAt(int x, int y) const
{
    for (QAccessibleInterface* child : listed())
        if (!child->state().invisible && child->rect().contains(x, y))
            return child;
    return nullptr;
}

} // namespace lumrik
