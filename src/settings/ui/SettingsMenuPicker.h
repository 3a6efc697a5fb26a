#pragma once

#include "platform/Observation.h"

#include <QComboBox>
#include <QVariant>

#include <functional>

namespace lumrik {

// A menu-style picker over a bound value: each option carries its value; the picker shows the option whose
// value equals what selection reads (observed) and hands a chosen value to select. The title is the
// picker's accessible label; it is not shown.
class SettingsMenuPicker : public QComboBox {
    Q_OBJECT
public:
    SettingsMenuPicker(const QString& title, std::function<QVariant()> selection,
                       std::function<void(const QVariant&)> select, QWidget* parent = nullptr);

    void addOption(const QString& text, const QVariant& value);
    void addDivider();
    QString title() const { return m_title; }
    QVariant selectedValue() const { return currentData(); }

private:
    void showSelection();

    QString m_title;
    std::function<QVariant()> m_selection;
    std::function<void(const QVariant&)> m_select;
    QVariant m_current;
    Observer m_observer;
};

} // namespace lumrik
