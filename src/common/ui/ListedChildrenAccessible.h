#pragma once

#include <QAccessibleWidget>
#include <QList>

#include <functional>

namespace lumrik {

// A widget to assistive technologies whose children are the ones a function lists, in its order, rather
// than its child widgets in the order they stack: a container that reads its parts as they stand on screen,
// or leaves out a child that only pictures another. The function is given the widget's own children (its
// child widgets' interfaces, in stacking order) to pick from.
class ListedChildrenAccessible final : public QAccessibleWidget {
public:
    using Children = std::function<QList<QAccessibleInterface*>(QList<QAccessibleInterface*> own)>;

    ListedChildrenAccessible(QWidget* widget, Children children);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QList<QAccessibleInterface*> listed() const;

    Children m_children;
};

} // namespace lumrik
