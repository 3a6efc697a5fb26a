/*
 * Turns the list of RepeatChoice values into checkable menu rows and keeps the button's text, icon
 * name and ticks in step with the choice its owner holds. Nothing is stored here but the icon
 * name: a pick goes out through the select callback, and showSelection then reads the result back
 * through the selection callback.
 */
#include "markets/alerts/ui/AlertRepeatMenu.h"

#include <QActionGroup>
#include <QMenu>

namespace lumrik {

AlertRepeatMenu::AlertRepeatMenu(std::function<RepeatChoice()> selection,
                                 std::function<void(const RepeatChoice&)> select, QWidget* parent)
    : QToolButton(parent), m_selection(std::move(selection)), m_select(std::move(select))
{
    setObjectName(QStringLiteral("alertRepeatMenu"));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Tab reaches it, ringed while it has the keyboard (Space opens the menu); a click leaves the keyboard
    // where it was.
    setFocusPolicy(Qt::TabFocus);
    setToolTip(tr("How often this alert can notify you"));
    setStyleSheet(
        QStringLiteral("QToolButton { color: white; background: rgba(255,255,255,26); border: none; "
                       "border-radius: 6px; padding: 3px 8px; }"
                       "QToolButton:focus { border: 1px solid rgba(255,255,255,128); }"
                       "QToolButton::menu-indicator { image: none; width: 0; }"));
    auto* menu = new QMenu(this);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const std::vector<RepeatChoice> choices = RepeatChoice::allChoices();
    // The row number doubles as the index into allChoices(), here and in choose and showSelection,
    // so the list must keep the same order and length on every call.
    for (size_t i = 0; i < choices.size(); ++i) {
        QAction* action = menu->addAction(choices[i].title());
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, i] { choose(static_cast<int>(i)); });
    }
    setMenu(menu);
    m_observer.follow([this] { showSelection(); });
}

QStringList AlertRepeatMenu::rowTexts() const
{
    QStringList texts;
    for (const QAction* action : menu()->actions())
        texts << action->text();
    return texts;
}

int AlertRepeatMenu::checkedRow() const
{
    const QList<QAction*> actions = menu()->actions();
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

void AlertRepeatMenu::choose(int index)
{
    const std::vector<RepeatChoice> choices = RepeatChoice::allChoices();
    // An index outside the list, such as −1, is dropped before it is converted for the lookup.
    if (index < 0 || static_cast<size_t>(index) >= choices.size())
        return;
    if (m_select)
        m_select(choices[static_cast<size_t>(index)]);
    // Reads the choice back instead of trusting the click: if the owner kept its old value, the
    // tick returns to that row.
    showSelection();
}

void AlertRepeatMenu::showSelection()
{
    const RepeatChoice current = m_selection();
    m_iconName = current.isOnce() ? QStringLiteral("bell") : QStringLiteral("repeat");
    setText(current.shortTitle());
    const std::vector<RepeatChoice> choices = RepeatChoice::allChoices();
    const QList<QAction*> actions = menu()->actions();
    QActionGroup* group = actions.isEmpty() ? nullptr : actions.first()->actionGroup();
    // With exclusivity off each tick is set by itself, so a choice that matches no row leaves
    // every row unchecked and checkedRow gives −1. setChecked does not emit triggered, so this
    // never leads back into choose.
    if (group)
        group->setExclusive(false);
    for (qsizetype i = 0; i < actions.size(); ++i)
        actions[i]->setChecked(choices[static_cast<size_t>(i)] == current);
    if (group)
        group->setExclusive(true);
}

} // namespace lumrik
