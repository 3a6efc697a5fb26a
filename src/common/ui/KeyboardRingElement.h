#pragma once

#include <QPointer>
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

// A widget whose painted elements are one group of choices for the ring, as radio buttons side by side are
// (a strip of currencies): Tab stops at one of them, the checked one (else the first), the arrow keys move
// the ring along them, also to those scrolled out of sight, which the widget brings into view when it is
// told that the ring has come (PaintedElementAccessible::Description::keyboardFocus), and Tab leaves it.
inline void setKeyboardRingGroup(QWidget* owner, bool group = true)
{
    if (owner)
        owner->setProperty("lumrikKeyboardRingGroup", group ? QVariant(true) : QVariant());
}

inline bool isKeyboardRingGroup(const QWidget* owner)
{
    return owner && owner->property("lumrikKeyboardRingGroup").toBool();
}

// A scroll area whose controls are a list for the ring (the results of a search): Up and Down move the ring
// along them. With a leader (the field the list answers), Down in the field moves the ring to the list's
// first control, and Up on that one gives the field the keyboard back.
inline void setKeyboardRingList(QWidget* list, QWidget* leader = nullptr)
{
    if (list)
        list->setProperty("lumrikKeyboardRingList", QVariant::fromValue(QPointer<QWidget>(leader)));
}

inline bool isKeyboardRingList(const QWidget* list)
{
    return list && list->property("lumrikKeyboardRingList").isValid();
}

inline QWidget* keyboardRingLeader(const QWidget* list)
{
    return list ? list->property("lumrikKeyboardRingList").value<QPointer<QWidget>>().data() : nullptr;
}

} // namespace lumrik
