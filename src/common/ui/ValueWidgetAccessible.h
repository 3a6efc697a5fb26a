#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace lumrik {

// The interface of a widget that also has a value for assistive technologies (a slider, a level): the
// widget's own interface, answering for the value interface as well, whose value text is valueText(). A
// subclass gives the numbers (current, minimum, maximum, step) and what setting one does.
class ValueWidgetAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

protected:
    virtual QString valueText() const = 0;
};

} // namespace lumrik
