#pragma once

#include "platform/Observation.h"

#include <QComboBox>
#include <QVariant>

#include <functional>

namespace lumrik {

// A menu-style picker over a bound value: each option carries its value; the picker shows the option whose
// value equals what selection reads (observed) and hands a chosen value to select. The title is the
// picker's accessible label; it is not shown. Its menu is drawn in the window's own colours, with a check
// mark before the current choice.
class SettingsMenuPicker : public QComboBox {
    Q_OBJECT
public:
    SettingsMenuPicker(const QString& title, std::function<QVariant()> selection,
                       std::function<void(const QVariant&)> select, QWidget* parent = nullptr);

    void addOption(const QString& text, const QVariant& value);
    void addDivider();
    QString title() const { return m_title; }
    QVariant selectedValue() const { return currentData(); }

    void showPopup() override;
    void hidePopup() override;
    // As wide as the widest option, as a combo box adjusting to its contents is, but with the texts measured
    // once for the program: a list of currencies with flags took tens of milliseconds at each measure.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The menu's colours, taken from the palette of the window the picker sits in.
    struct MenuColors {
        QColor background;
        QColor border;
        QColor text;
        QColor hover;
        QColor hoverText;
        QColor divider;
    };
    static MenuColors menuColors(const QPalette& window);
    // Height of one option in the menu and the width of the check mark's column before the texts.
    static constexpr int kRowHeight = 26;
    static constexpr int kCheckColumn = 24;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void showSelection();
    void logPlace() const;

    QString m_title;
    std::function<QVariant()> m_selection;
    std::function<void(const QVariant&)> m_select;
    QVariant m_current;
    mutable QSize m_sizeHint;
    Observer m_observer;
};

} // namespace lumrik
