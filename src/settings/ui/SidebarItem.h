#pragma once

#include "settings/SettingsSection.h"
#include "settings/ui/SettingsHoverEase.h"

#include <QAbstractButton>

namespace lumrik {

// One entry of the settings sidebar: the section's symbol on a tile of its colour and its title, in a
// 32-point capsule row. A hovered entry that is not selected gets a faint fill, which eases in and out over
// 0.12 s on the clock of the settings window it is in; the selected entry's
// highlight is drawn by the sidebar, which moves it between entries. Only the selected entry is a Tab stop;
// the sidebar moves the keyboard between entries with the arrows. The focus ring shows while the entry has
// the keyboard, but for an entry chosen with the pointer: that one takes the keyboard along without a ring
// (and keeps none when the window gets the keyboard back) until a key is pressed on it or the keyboard comes
// to it again.
class SidebarItem : public QAbstractButton {
    Q_OBJECT
public:
    SidebarItem(SettingsSection section, QWidget* parent = nullptr);

    SettingsSection section() const { return m_section; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    // The pointer is over the entry or not (its own enter and leave, or the sidebar's word when the pointer
    // left faster than the entry was told).
    void setHovered(bool hovered);
    // How much of the hover fill shows (0 to 1).
    double hoverFill() const { return m_hoverFill.amount(); }
    // The focus ring is drawn.
    bool showsFocusRing() const { return m_ringShown && hasFocus(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SettingsSection m_section;
    bool m_selected = false;
    bool m_hovered = false;
    bool m_ringShown = true;
    SettingsHoverEase m_hoverFill{*this, 0.12, [this] { update(); }};
};

} // namespace lumrik
