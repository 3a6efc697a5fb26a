/*
 * Gives registered button classes their own accessible interface. Registering a class stores its
 * name, and the factory installed with the first registration answers Qt's lookups from that set
 * of names. The interface then reads role, name and state live from the button, and turns actions
 * into clicks.
 */
#include "common/ui/CheckableButtonAccessible.h"

#include "common/ui/PaintedElementAccessible.h"

#include <QCheckBox>
#include <QSet>

namespace lumrik {

namespace {

QSet<QString>& servedClasses()
{
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface* checkableAccessible(const QString& className, QObject* object)
{
    // Qt asks with the object's own class name first and then with those of its base classes,
    // which is how subclasses of a served class match. Null leaves the object to other factories.
    if (!object || !object->isWidgetType() || !servedClasses().contains(className))
        return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(object);
    return button ? new CheckableButtonAccessible(button) : nullptr;
}

} // namespace

CheckableButtonAccessible::CheckableButtonAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::CheckBox)
{}

void CheckableButtonAccessible::serve(const QMetaObject& buttonClass)
{
    // The static initialiser runs once, so serving several classes still installs a single
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(&checkableAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    servedClasses().insert(QString::fromLatin1(buttonClass.className()));
}

QAccessible::Role CheckableButtonAccessible::role() const
{
    return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
}

QString CheckableButtonAccessible::text(QAccessible::Text kind) const
{
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) {
        // A check box says what it is for in its text; '&&' stands for a literal '&'.
        text = button()->text();
        // The doubled ampersand is parked as a control character while single ones, the shortcut
        // marks, are removed: "Save && &Quit" becomes "Save & Quit".
        text.replace(QLatin1String("&&"), QStringLiteral("\u0001"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\u0001'), QLatin1Char('&'));
    }
    return text;
}

QAccessible::State CheckableButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    applyKeyboardRing(button(), state);
    state.checkable = true;
    state.pressed = button()->isDown();
    // isChecked() is also true for a partially checked box, so the mixed state is tested first.
    const auto* box = qobject_cast<const QCheckBox*>(button());
    if (box && box->checkState() == Qt::PartiallyChecked)
        state.checkStateMixed = true;
    else
        state.checked = button()->isChecked();
    return state;
}

QStringList CheckableButtonAccessible::actionNames() const
{
    QStringList names;
    if (button()->isEnabled())
        names << toggleAction();
    names << QAccessibleWidget::actionNames();
    return names;
}

void CheckableButtonAccessible::doAction(const QString& name)
{
    if (name == toggleAction() || name == pressAction()) {
        // click() does nothing while the control is disabled, as the pointer would.
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(name);
}

} // namespace lumrik
