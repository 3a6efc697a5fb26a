#pragma once

#include <QVariant>
#include <QWidget>

namespace lumrik {

// Which of the elements a widget paints (a dot of a strip) has the keyboard's focus ring of a window that
// draws its own (the open notch's), as an index among the widget's accessible children: the interface of
// an element that is not a PaintedElementAccessible reads it to say it is focused. -1: none.
inline void setKeyboardRingElement(QWidget* owner, int element)
{
    if (owner)
        owner->setProperty("lumrikKeyboardRingElement", element < 0 ? QVariant() : QVariant(element));
}

inline int keyboardRingElement(const QWidget* owner)
{
    const QVariant element = owner ? owner->property("lumrikKeyboardRingElement") : QVariant();
    return element.isValid() ? element.toInt() : -1;
}

} // namespace lumrik
