#pragma once

#include "markets/alerts/PriceAlert.h"
#include "platform/Observation.h"

#include <QToolButton>

#include <functional>

namespace lumrik {

// How often an alert may notify: a tool button labelled with the short title of the bound choice that
// opens a menu of every choice (once; every time with a 15 min, 1 h, 4 h or 1 day cool-down). The chosen
// row is checked; a cool-down outside the list checks none.
class AlertRepeatMenu : public QToolButton {
    Q_OBJECT
public:
    AlertRepeatMenu(std::function<RepeatChoice()> selection, std::function<void(const RepeatChoice&)> select,
                    QWidget* parent = nullptr);

    // The row texts, in order, and the index of the checked row (−1 for none).
    QStringList rowTexts() const;
    int checkedRow() const;
    // Picks the row at index, as a click on it does.
    void choose(int index);
    // "bell" for once, "repeat" otherwise.
    QString iconName() const { return m_iconName; }

private:
    void showSelection();

    std::function<RepeatChoice()> m_selection;
    std::function<void(const RepeatChoice&)> m_select;
    QString m_iconName;
    Observer m_observer;
};

} // namespace lumrik
