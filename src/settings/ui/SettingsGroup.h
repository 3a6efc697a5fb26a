#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace lumrik {

// A titled group of the settings window: an optional heading, its rows on one card, an optional footer.
class SettingsGroup : public QWidget {
    Q_OBJECT
public:
    explicit SettingsGroup(const std::optional<QString>& title = std::nullopt,
                           const std::optional<QString>& footer = std::nullopt, QWidget* parent = nullptr);

    // Appends a row (or a divider) to the card; the group takes it over.
    void addRow(QWidget* row);
    int rowCount() const;
    QWidget* row(int index) const;

    QString title() const;
    QString footer() const;

private:
    QLabel* m_title = nullptr;
    QLabel* m_footer = nullptr;
    QWidget* m_card = nullptr;
    QVBoxLayout* m_rows = nullptr;
};

} // namespace lumrik
