#pragma once

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace lumrik {

// What assistive technologies see of an on/off control made of a QAbstractButton (the settings' switch, a
// check box): a check box (a radio button when it is one of an exclusive few), checked while on, whose
// Toggle and Press actions click it as the pointer and Space do. So whatever follows the control's clicks
// (writing the autostart entry, storing a setting) follows a screen reader's press too: Qt's own interface
// only flips the state, which nothing that waits for a click hears.
class CheckableButtonAccessible final : public QAccessibleWidget {
public:
    explicit CheckableButtonAccessible(QAbstractButton* button);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

    // Makes the controls of a class (and of the classes made from it) read through this interface. Call
    // before the first of them is made: an interface made before stays as it was.
    static void serve(const QMetaObject& buttonClass);

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

} // namespace lumrik
