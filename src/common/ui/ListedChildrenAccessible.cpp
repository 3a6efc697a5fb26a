#include "common/ui/ListedChildrenAccessible.h"

namespace lumrik {

ListedChildrenAccessible::ListedChildrenAccessible(QWidget* widget, Children children)
    : QAccessibleWidget(widget), m_children(std::move(children))
{}

QList<QAccessibleInterface*> ListedChildrenAccessible::listed() const
{
    QList<QAccessibleInterface*> own;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
        if (QAccessibleInterface* child = QAccessibleWidget::child(i))
            own.append(child);
    return m_children(std::move(own));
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
