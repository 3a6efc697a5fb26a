#pragma once

#include "platform/Observation.h"
#include "settings/SettingsSection.h"

#include <QList>
#include <QWidget>

#include <functional>

class QListWidget;
class QStackedWidget;

namespace lumrik {

class SettingsRouter;

// The pages of the settings window's sidebar, in their order: the pages the router opens, and the
// Notifications page, which is only reached from the sidebar.
enum class SettingsPage { General, Notifications, Crypto, Alerts, LockScreen, Intelligence, Extras, About };

// The settings window's content: a sidebar of pages and the selected page. Follows the router's pending
// page: whenever one is set, it is shown and the request cleared (the router's last page stays).
class SettingsWindowView : public QWidget {
    Q_OBJECT
public:
    // Builds the body of a page (the groups under its heading).
    using PageFactory = std::function<QWidget*(SettingsPage, QWidget* parent)>;

    SettingsWindowView(SettingsSection section, SettingsRouter& router, PageFactory pages = {},
                       QWidget* parent = nullptr);

    static QList<SettingsPage> pages();
    static QString title(SettingsPage page);
    static SettingsPage pageOf(SettingsSection section);
    // The program's pages with the settings groups there are so far.
    static QWidget* makePage(SettingsPage page, QWidget* parent);

    SettingsPage currentPage() const;
    void select(SettingsPage page);
    QListWidget* sidebar() const { return m_sidebar; }
    QWidget* pageWidget(SettingsPage page) const;

private:
    SettingsRouter& m_router;
    QListWidget* m_sidebar = nullptr;
    QStackedWidget* m_stack = nullptr;
    Observer m_routerObserver;
};

} // namespace lumrik
