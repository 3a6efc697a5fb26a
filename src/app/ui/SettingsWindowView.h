#pragma once

#include "platform/DesktopAccessibility.h"
#include "platform/Observation.h"
#include "settings/SettingsSection.h"
#include "settings/ui/SettingsDetail.h"

#include <QWidget>

namespace lumrik {

class GlassBackdrop;
class SettingsRouter;
class SettingsSidebar;

// The settings window's content: the glass backdrop, the sidebar of sections, a hairline and the detail
// pane of the selected section. Follows the router: a pending section is selected at once and the request
// cleared; every selection is remembered as the router's last section. A keyboard on the page that a new
// section takes away goes to the sidebar's new entry. Return presses the button with the keyboard as Space
// does (a switch, a check box or a segment keeps Space alone, as Qt's own do).
class SettingsWindowView : public QWidget {
    Q_OBJECT
public:
    using PageFactory = SettingsDetail::PageFactory;

    SettingsWindowView(SettingsSection section, SettingsRouter& router, PageFactory pages = {},
                       QWidget* parent = nullptr);

    SettingsSection currentSection() const { return m_detail->section(); }
    // Selects section as a click on its sidebar entry does.
    void select(SettingsSection section);
    SettingsSidebar* sidebar() const { return m_sidebar; }
    SettingsDetail* detail() const { return m_detail; }
    GlassBackdrop* backdrop() const { return m_backdrop; }
    // The desktop settings the window follows (the desktop's own unless set).
    void setAccessibility(const DesktopAccessibility& accessibility);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showSection(SettingsSection section, bool animated);

    SettingsRouter& m_router;
    GlassBackdrop* m_backdrop = nullptr;
    SettingsSidebar* m_sidebar = nullptr;
    SettingsDetail* m_detail = nullptr;
    Observer m_routerObserver;
};

} // namespace lumrik
