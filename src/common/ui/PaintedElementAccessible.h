#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

// Something a widget paints rather than makes of child widgets (a tile, a card, a dot), as assistive
// technologies read it: an element of its own under the widget's interface, described by the functions it is
// given and read afresh at every question. Pressing it runs the description's press.
class PaintedElementAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    struct Description {
        QAccessible::Role role = QAccessible::Button;
        std::function<bool()> exists; // false once the element is no longer drawn
        std::function<QString()> name;
        std::function<QString()> value; // none when unset
        std::function<QString()> help;  // the hint: what pressing it does
        std::function<QRect()> rect;    // in the owner's coordinates
        std::function<bool()> selected; // selectable only when set
        std::function<void()> press;    // the default action, when set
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

private:
    QPointer<QWidget> m_owner;
    Description m_description;
};

// The interface of a widget whose one painted element stands for it to assistive technologies (a card over a
// page): the widget's own interface with that element as its only child while the element is drawn.
class SinglePaintedElementOwner : public QAccessibleWidget {
public:
    SinglePaintedElementOwner(QWidget* owner, QAccessible::Role role,
                              PaintedElementAccessible::Description element);
    ~SinglePaintedElementOwner() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    bool shown() const;
    PaintedElementAccessible::Description m_element;
    mutable std::optional<QAccessible::Id> m_child;
};

} // namespace lumrik
