#pragma once

#include <QAccessibleWidget>
#include <QList>

#include <functional>

class QWidget;

namespace lumrik {

// Leaves widget out of its parent's children as assistive technologies read them (a layer on its way out,
// still drawn as it fades but no longer there to use), or puts it back; they are told it has gone or come.
// Parents whose interfaces take their child widgets from accessibleChildWidgets honour it
// (ListedChildrenAccessible, PaintedElementsOwner).
void setLeftOutOfAccessibility(QWidget* widget, bool leftOut);
// The interfaces of the child widgets of parent's widget, in stacking order, without those left out.
QList<QAccessibleInterface*> accessibleChildWidgets(const QAccessibleWidget& parent);

// Which of children (interfaces of the child widgets of parent's widget) a screen reader finds at a point on
// the screen: the one seen there, the top of those that stack over it. Those that let clicks through only
// when no other is there.
QAccessibleInterface* accessibleChildWidgetAt(const QAccessibleWidget& parent,
                                              const QList<QAccessibleInterface*>& children, int x, int y);
// The same of those that take clicks only (nothing when none of them is there).
QAccessibleInterface* clickableChildWidgetAt(const QAccessibleWidget& parent,
                                             const QList<QAccessibleInterface*>& children, int x, int y);

// A widget to assistive technologies whose children are the ones a function lists, in its order, rather
// than its child widgets in the order they stack: a container that reads its parts as they stand on screen,
// or leaves out a child that only pictures another. The function is given the widget's own children (its
// child widgets' interfaces, in stacking order) to pick from.
class ListedChildrenAccessible final : public QAccessibleWidget {
public:
    using Children = std::function<QList<QAccessibleInterface*>(QList<QAccessibleInterface*> own)>;

    ListedChildrenAccessible(QWidget* widget, Children children,
                             QAccessible::Role role = QAccessible::Client);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QList<QAccessibleInterface*> listed() const;

    Children m_children;
};

} // namespace lumrik
