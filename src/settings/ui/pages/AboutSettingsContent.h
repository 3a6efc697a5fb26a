#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace lumrik {

class SettingsLinkRow;

// The About page: the program's icon, name and version, its website, the two tours, the share card,
// support and the legal links. The website row and the legal links show only when the maker's site is
// configured.
class AboutSettingsContent : public QWidget {
    Q_OBJECT
public:
    explicit AboutSettingsContent(QWidget* parent = nullptr);

    QLabel* versionLabel() const { return m_version; }
    SettingsLinkRow* websiteRow() const { return m_website; }
    QWidget* legalLinks() const { return m_legal; }
    QPushButton* welcomeTourButton() const { return m_welcome; }
    QPushButton* notchTourButton() const { return m_tour; }
    QPushButton* shareButton() const { return m_share; }

private:
    QLabel* m_version = nullptr;
    SettingsLinkRow* m_website = nullptr;
    QWidget* m_legal = nullptr;
    QPushButton* m_welcome = nullptr;
    QPushButton* m_tour = nullptr;
    QPushButton* m_share = nullptr;
};

} // namespace lumrik
