#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

// Something a widget paints rather than makes of child widgets (a tile, a card, a dot), as assistive
// technologies read it: an element of its own under the widget's interface, described by the functions it is
// given and read afresh at every question. Pressing it runs the description's press.
class PaintedElementAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    struct Description {
        QAccessible::Role role = QAccessible::Button;
        std::function<bool()> exists; // false once the element is no longer drawn
        // False while the element is not drawn but keeps its place among the owner's children (as a hidden
        // child widget does): it reads as invisible, and the elements after it keep their indices.
        std::function<bool()> shown;
        std::function<QString()> name;
        std::function<QString()> value; // none when unset
        std::function<QString()> help;  // the hint: what pressing it does
        std::function<QRect()> rect;    // in the owner's coordinates
        std::function<bool()> selected; // selectable only when set
        std::function<bool()> checked;  // checkable (a switch, one of a row of choices) only when set
        std::function<bool()> enabled;  // reads as disabled while this answers false
        std::function<void()> press;    // the default action, when set
        // Further actions under their own names (a row's "Join Zoom meeting"), after the default one; one
        // whose name is empty now is not offered.
        struct NamedAction {
            std::function<QString()> name;
            std::function<void()> run;
        };
        std::vector<NamedAction> actions;
        // Told when a keyboard's focus ring comes to the element (true) and leaves it (false), so that
        // the owner can draw it as it does under the pointer.
        std::function<void(bool)> keyboardFocus;
    };

    PaintedElementAccessible(QWidget* owner, Description description);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return m_description.role; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Tells a painted element that the keyboard's focus ring is on it or has left it; false when the
    // control is not a painted element.
    static bool setKeyboardFocus(QAccessibleInterface& control, bool focused);

private:
    QPointer<QWidget> m_owner;
    Description m_description;
    bool m_keyboardFocus = false;
};

// The interface of a widget whose painted elements stand for what it shows to assistive technologies (the
// buttons of a row it draws, the rows of a list): the widget's own interface with its child widgets and then
// those elements that are drawn now as its children. A list whose length changes gives the count and the
// element at an index (read afresh at every question); a fixed set gives its elements.
class PaintedElementsOwner : public QAccessibleWidget {
public:
    using Element = PaintedElementAccessible::Description;
    PaintedElementsOwner(QWidget* owner, QAccessible::Role role, std::function<int()> count,
                         std::function<Element(int)> element);
    PaintedElementsOwner(QWidget* owner, QAccessible::Role role, std::vector<Element> elements);
    ~PaintedElementsOwner() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Tells assistive technologies that what the element at index (of the owner's list) says has changed
    // (kind: NameChanged, DescriptionChanged ...), when the element is drawn now and they listen.
    static void tellChanged(QWidget* owner, int index, QAccessible::Event kind);

private:
    // The indices of the elements drawn now.
    std::vector<int> shown() const;
    const Element& description(int index) const;
    QAccessibleInterface* element(int index) const;

    std::function<int()> m_count;
    std::function<Element(int)> m_make;
    mutable std::vector<Element> m_elements;
    mutable std::vector<std::optional<QAccessible::Id>> m_children;
};

// The interface of a widget that draws itself as a button (a capsule, a plus): a push button under its
// accessible name whose press runs what a click runs, while the widget is enabled. Given whether it is on, it
// is a check box (a choice that a click turns on or off), or the checkable role given (a radio button: one of
// a few), whose toggle runs the click.
class SelfDrawnButtonAccessible final : public QAccessibleWidget {
public:
    SelfDrawnButtonAccessible(QWidget* button, std::function<void()> press,
                              std::function<bool()> checked = {},
                              QAccessible::Role checkedRole = QAccessible::CheckBox);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    std::function<void()> m_press;
    std::function<bool()> m_checked;
};

// For a widget that draws itself and is read by its accessible name, with no factory of its class: call from
// its constructor, before anything asks for its interface. announceAsButton: a push button whose press runs
// press while the widget is enabled (SelfDrawnButtonAccessible). announceAsText: a label that reads as the
// text it shows. announceAsWindow: a top-level window of the program's own that reads as a frame, as a
// main window does (a plain widget reads as a filler), active while it has the keyboard.
// announceAsLayers: a widget in its role (a plain widget's, a dialog's) whose child widgets stack over one
// another (a sheet over a page, a backdrop under the content). The window and the layers read their children
// in stacking order and answer what is at a point with the layer seen there (ListedChildrenAccessible), where
// a plain widget answers with the first child in its list that covers the point, the lowest.
void announceAsButton(QWidget* widget, std::function<void()> press);
void announceAsText(QWidget* widget);
void announceAsWindow(QWidget* window);
void announceAsLayers(QWidget* widget, QAccessible::Role role = QAccessible::Client);

// The keyboard's focus ring of a window that draws its own (the open notch walks its controls with a ring
// while Qt's focus stays put): the widget that has the ring reads as focused, and focusable, to assistive
// technologies, as a widget with Qt's focus does. The interfaces of such widgets apply it to their state.
void setKeyboardRing(QWidget* widget, bool on);
bool hasKeyboardRing(const QWidget* widget);
void applyKeyboardRing(const QWidget* widget, QAccessible::State& state);

// A widget whose one painted element stands for it (a card over a page).
class SinglePaintedElementOwner final : public PaintedElementsOwner {
public:
    SinglePaintedElementOwner(QWidget* owner, QAccessible::Role role,
                              PaintedElementAccessible::Description element)
        : PaintedElementsOwner(owner, role, {std::move(element)})
    {}
};

} // namespace lumrik
