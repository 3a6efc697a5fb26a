#pragma once

#include <QColor>
#include <QWidget>

#include <initializer_list>
#include <optional>

class QLabel;

namespace lumrik {

// One row of a settings group: an optional 30-point symbol tile in the row's colour, a title, an optional
// subtitle that wraps rather than being cut, and a control at the trailing end. A disabled row is drawn at
// 45 % and takes no input.
class SettingsRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHorizontalPadding = 16;
    static constexpr int kIconSide = 30;
    static constexpr int kSpacing = 14;

    // icon is a symbol name (empty: no tile); the row takes over control (which may be null).
    SettingsRow(const QString& icon, const QColor& color, const QString& title,
                const std::optional<QString>& subtitle, QWidget* control, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    // The subtitle shown, or the empty string when there is none.
    QString subtitle() const;
    void setSubtitle(const std::optional<QString>& subtitle);
    QWidget* control() const { return m_control; }
    QColor color() const { return m_color; }
    bool hasIcon() const { return m_icon != nullptr; }
    QString iconName() const { return m_iconName; }
    // Where the title starts, from the row's leading edge.
    int titleOffset() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QColor m_color;
    QString m_iconName;
    QWidget* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QWidget* m_control = nullptr;
};

// Controls side by side, vertically centred, for a row's trailing end (the row takes the stack over).
QWidget* settingsControlStack(std::initializer_list<QWidget*> controls, int spacing = 10);

// Draws a widget at 45 % while it is disabled (Qt already keeps a disabled widget from input); a widget with
// a DimmedUnless of its own is left to it.
void dimWhileDisabled(QWidget* widget);

} // namespace lumrik
