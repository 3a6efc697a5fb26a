#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

class QKeyEvent;

namespace lumrik {

// The open notch with the keyboard: Tab and Shift+Tab go through the controls it shows now, in the order
// of the roots given (the navigation bar, then the page) and, inside each, in the order assistive
// technologies read them: child widgets and the elements a widget paints (rows, pins, chart ranges) alike.
// The focused control gets a ring; Space or Return presses it as a click does, and the arrow keys move a
// slider with the ring (its increase and decrease actions). A spin box (a time stepped with the arrow keys)
// is a stop too, its arrows its owner's. A text field takes the real keyboard focus instead, so that typing
// reaches it. The chain is read afresh at every step, so a
// control that appears or goes with the page's state is found or skipped. While a layer that holds the ring
// shows over the page (a sheet: setHoldsKeyboardRing), Tab goes round its controls alone, as in a modal
// dialog, and the ring goes back to the control that opened it once it has gone. A control that a scroll area
// holds is reached scrolled out of sight too, and the ring scrolls it into view. The arrow keys move the ring
// inside a group of painted choices (setKeyboardRingGroup), which is one Tab stop, and Up and Down along a
// list (setKeyboardRingList) and from the field that leads it. GUI thread only.
class NotchKeyboardFocus final : public QObject {
public:
    // One control of the chain: a widget, or the element at an index of a widget's accessible children.
    struct Stop {
        QPointer<QWidget> widget;
        int element = -1; // -1: the widget itself
        bool operator==(const Stop& other) const
        {
            return widget == other.widget && element == other.element;
        }
    };

    explicit NotchKeyboardFocus(std::function<QList<QWidget*>()> roots, QObject* parent = nullptr);
    ~NotchKeyboardFocus() override;

    // The controls Tab reaches now, in order.
    QList<Stop> chain() const;
    // The focused control (none before the first Tab, or once it is gone).
    std::optional<Stop> focused() const;
    // Moves the focus to the next (previous) control, round the end of the chain; false when there is none.
    bool step(bool forward);
    // The keyboard has come to the notch (its shortcut): the ring goes at once to the icon of the page shown,
    // or to the first control when no icon is selected; false when there is no control.
    bool enter();
    // Presses the focused control; false when nothing is focused or it takes typing.
    bool pressFocused();
    // Takes the ring away (the notch gives the keyboard back).
    void clear();
    // Tab, Shift+Tab, the arrows, Space and Return while the notch holds the keyboard; true when taken.
    bool handleKey(const QKeyEvent& key);
    // Where the ring is drawn: the focused control in its widget's coordinates.
    std::optional<QRect> focusedRect() const;

    // A control's accessible interface (nothing once it is gone).
    static QAccessibleInterface* accessible(const Stop& stop);
    // Takes the ring along to another of the elements owner paints (element: its index among owner's
    // accessible children), when the ring is on one of owner's elements now: the arrow keys that move a
    // choice or a list's focus move the ring with it. Nothing happens while the ring is elsewhere, or when
    // that element is no control the ring stops on.
    static void moveRingWithin(QWidget* owner, int element);
    // Hands the ring from a control that is going (the alert it deletes) to the one that takes its place,
    // when the ring is on from now: the keyboard goes on from there rather than from where the control
    // stood. Nothing happens while the ring is elsewhere (a click), or when to is no control of the chain.
    static void handRingOn(QWidget* from, QWidget* to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focus(const std::optional<Stop>& stop);
    // An arrow key on a slider with the ring moves its value; false for any other key or control.
    bool adjustFocused(const QKeyEvent& key);
    // A control pressed with the ring, as it was before the press.
    struct Pressed {
        QAccessible::Id control = 0;
        QString name;
        bool checked = false;
    };
    // Keeps the ring on the control pressed where the press moved it among its owner's elements, and tells
    // what it says now when that changed.
    void followPressed(Pressed& pressed);
    // Puts the ring on the control at a place of the chain (the last one past its end); false when the
    // chain is empty.
    bool focusAt(int index);
    // Puts the ring on a control of the chain.
    void moveTo(const Stop& stop);
    // An arrow key inside a group or along a list; true when taken.
    bool moveAlong(int key);
    void paintRing(QWidget& widget);
    // The layer over the page that holds the ring now (a sheet), if any.
    QWidget* holdingLayer() const;
    // Notes a sheet that came, with the control that had the ring then, and gives the ring back to that
    // control once the sheet has gone.
    void followHoldingLayer();
    // Tells the painted element that had the ring that it has gone, and control that it has it now.
    void tellPaintedElement(QAccessibleInterface* control);

    std::function<QList<QWidget*>()> m_roots;
    std::optional<Stop> m_focused;
    // Where the focused control stood in the chain: the next step goes on from there when it has gone.
    int m_index = -1;
    QPointer<QWidget> m_layer;
    std::optional<Stop> m_opener;
    // The painted element last told that it has the ring (0: none).
    QAccessible::Id m_toldElement = 0;
    // The interface of the control with the ring (0: none).
    QAccessible::Id m_focusedId = 0;
};

} // namespace lumrik
