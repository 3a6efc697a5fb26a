#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class QLabel;

namespace lumrik {

// One row of a settings group: an optional icon in the row's colour, a title, an optional subtitle under
// it, and a control at the trailing end.
class SettingsRow : public QWidget {
    Q_OBJECT
public:
    // icon is a theme icon name (empty: no icon); the row takes over control (which may be null).
    SettingsRow(const QString& icon, const QColor& color, const QString& title,
                const std::optional<QString>& subtitle, QWidget* control, QWidget* parent = nullptr);

    QString title() const;
    // The subtitle shown, or the empty string when there is none.
    QString subtitle() const;
    void setSubtitle(const std::optional<QString>& subtitle);
    QWidget* control() const { return m_control; }
    QColor color() const { return m_color; }
    bool hasIcon() const { return m_icon != nullptr; }

private:
    QColor m_color;
    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QWidget* m_control = nullptr;
};

} // namespace lumrik
