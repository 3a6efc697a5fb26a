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

// A layer over a page that holds the keyboard while it shows, as a modal dialog does (a sheet, a composer
// card): the ring of a window that draws its own goes round its controls alone, and back to the control
// that opened it once it has gone. A layer that takes no clicks (one leaving) holds nothing.
inline void setHoldsKeyboardRing(QWidget* layer, bool holds = true)
{
    if (layer)
        layer->setProperty("lumrikHoldsKeyboardRing", holds ? QVariant(true) : QVariant());
}

inline bool holdsKeyboardRing(const QWidget* layer)
{
    return layer && layer->property("lumrikHoldsKeyboardRing").toBool() && layer->isVisible() &&
           !layer->testAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace lumrik
