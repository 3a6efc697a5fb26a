#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace lumrik {

// A group of a settings page: an optional heading in capitals, its rows on one glass card, an optional
// footer that wraps onto as many lines as it needs. The group adds no spacing between rows: the page puts
// a SettingsDivider between two rows.
class SettingsGroup : public QWidget {
    Q_OBJECT
public:
    explicit SettingsGroup(const std::optional<QString>& title = std::nullopt,
                           const std::optional<QString>& footer = std::nullopt, QWidget* parent = nullptr);

    // Appends a row (or a divider) to the card; the group takes it over.
    void addRow(QWidget* row);
    int rowCount() const;
    QWidget* row(int index) const;
    QWidget* card() const { return m_card; }

    // The title as given (it is shown in capitals), or the empty string.
    QString title() const;
    QString footer() const;
    void setFooter(const std::optional<QString>& footer);

private:
    QString m_titleText;
    QLabel* m_title = nullptr;
    QLabel* m_footer = nullptr;
    QWidget* m_card = nullptr;
    QVBoxLayout* m_rows = nullptr;
};

} // namespace lumrik
