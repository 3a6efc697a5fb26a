#pragma once

#include "common/FrameTween.h"
#include "platform/DesktopAccessibility.h"
#include "settings/SettingsSection.h"

#include <QWidget>

#include <functional>
#include <optional>

class QKeyEvent;

namespace lumrik {

class Clock;
class SidebarItem;

// The settings window's sidebar: one entry per section in the four section groups, 12 points apart,
// and one selection highlight that glides from the old entry to the new one (a short ease-out while the
// desktop reduces motion). A click asks select for the entry's section. To the keyboard it is a list: one
// Tab stop (the selected entry), where Up, Down, Home and End move to another entry and choose it, and
// Return chooses as Space does.
class SettingsSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 236;

    // The highlight glides on clock and scheduler.
    SettingsSidebar(Clock& clock, Scheduler& scheduler, std::function<void(SettingsSection)> select,
                    QWidget* parent = nullptr);

    // Shows section as the selected one; animated moves the highlight there.
    void setSelection(SettingsSection section, bool animated);
    SettingsSection selection() const { return m_selection; }
    SidebarItem* item(SettingsSection section) const;
    QRectF highlight() const { return m_highlight; }
    bool isGliding() const { return m_glide.isRunning(); }

    // The desktop settings it follows (the desktop's own unless set).
    void setAccessibility(std::function<DesktopAccessibility()> accessibility)
    {
        m_accessibility = std::move(accessibility);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The keys of an entry with the keyboard; true when the sidebar took the key.
    bool handleKey(SidebarItem* entry, const QKeyEvent& key);
    QRectF targetRect() const;
    // Leaves the hover band only on the entry under the pointer (none when it is elsewhere): a pointer
    // that leaves fast may cross an entry's edge between two of its positions without the entry being told.
    void followPointer(std::optional<QPoint> position);

    std::function<void(SettingsSection)> m_select;
    QList<SidebarItem*> m_items;
    SettingsSection m_selection = SettingsSection::General;
    QRectF m_highlight;
    std::function<DesktopAccessibility()> m_accessibility = &DesktopAccessibility::current;
    FrameTween m_glide;
};

} // namespace lumrik
