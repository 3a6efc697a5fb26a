/*
 * Adds a value interface to a widget's accessibility object, with its text taken from valueText().
 */
#include "common/ui/ValueWidgetAccessible.h"

namespace lumrik {

void* ValueWidgetAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must precede the conversion to void*, because the second base has its own address
    // within the object.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ValueWidgetAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return valueText();
    return QAccessibleWidget::text(kind);
}

} // namespace lumrik
