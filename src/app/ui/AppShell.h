#pragma once

#include <QObject>

class QMenu;
class QSystemTrayIcon;

namespace lumrik {

// The status-bar item (a tray icon) and its menu.
class AppShell : public QObject {
    Q_OBJECT
public:
    static AppShell& shared();

    // Shows the tray icon; once.
    void install();
    bool isInstalled() const { return m_tray != nullptr; }

private:
    QSystemTrayIcon* m_tray = nullptr;
    QMenu* m_menu = nullptr;
};

} // namespace lumrik
