#pragma once

#include "common/ui/DetailMotion.h"
#include "common/ui/NavigationSymbol.h"
#include "notch/JiggleMotion.h"
#include "platform/Scheduler.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;

// One icon of the open notch's navigation bar: a symbol in a 26-point circle that brightens when
// selected, fades in a faint disc and grows to 108 % under the pointer (both over 0.15 s, eased in and
// out), and, in rearrange mode, wobbles (JiggleMotion, on the clock and scheduler it is given) or shows an
// outline ring. To assistive technologies a page's icon is a page tab, selected while its page shows, and
// one that acts (settings, the eyedropper) a button.
class NavigationIcon : public QWidget {
    Q_OBJECT
public:
    using Weight = NavigationSymbol::Weight;
    struct Look {
        double pointSize;
        Weight weight;
        double opacity; // of the white symbol
        bool operator==(const Look&) const = default;
    };
    // Accessory icons 12 points, "doc.on.clipboard" 11.5, others 13; weight: accessory medium, selected
    // semibold, listed symbols medium, else regular; white when selected, 40 % for an accessory, else 50 %.
    static Look look(const QString& icon, bool isSelected, bool isAccessory);

    static constexpr int kSize = 26;
    // Room around a lifted icon for its shadow (black at 0.5, blurred 6, 3 points down).
    static constexpr int kShadowRoom = 12;

    // The hover, outline and lift ease on clock and scheduler; the wobble reads the clock's time and draws
    // its frames on the scheduler.
    NavigationIcon(const QString& icon, bool isSelected, bool isAccessory, Clock& clock, Scheduler& scheduler,
                   QWidget* parent = nullptr);

    QString icon() const { return m_icon; }
    void setIcon(const QString& icon);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isAccessory() const { return m_accessory; }
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);
    double hoverScale() const { return 1 + 0.08 * m_hover.value(); }
    // The hover disc's opacity now (white at 0.08 while hovered and not selected).
    double hoverDiscOpacity() const { return m_selected ? 0 : 0.08 * m_hover.value(); }
    // Whether the icon draws the selection disc behind its symbol while selected (the bar carries the disc
    // itself while it glides from the icon selected before).
    void setSelectionDiscShown(bool shown);
    bool showsSelectionDisc() const { return m_selected && m_selectionDisc; }
    // What choosing the icon does (the bar takes its clicks; assistive technologies press the icon itself).
    // opensPage false: an accessory that acts (picking a colour) rather than showing a page.
    void setPress(std::function<void()> press, bool opensPage)
    {
        m_press = std::move(press);
        m_opensPage = opensPage;
    }
    bool opensPage() const { return m_opensPage; }
    void press() const
    {
        if (m_press)
            m_press();
    }

    // Rearrange mode: the wobble (nothing: standing still; frames are drawn only with a motion) and the
    // outline ring with its 92 % scale, which comes and goes over 0.15 s (eased out).
    void setEditLook(const std::optional<JiggleMotion>& motion, bool outlined);
    bool isJiggling() const { return m_jiggleFrame.isPending(); }
    double outlineAmount() const { return m_outline.value(); }
    // Extra scale (a lifted or settling icon: 1.1).
    void setLiftScale(double scale);
    double liftScale() const { return m_liftScale; }
    // The lifted icon's shadow, 0 (none) to 1 (black at 0.5, blurred 6 points, 3 points down). The icon
    // needs the room for it (setShadowRoom).
    void setLiftShadow(double amount);
    double liftShadow() const { return m_shadow; }
    // Makes the widget kShadowRoom larger on every side, the icon still at its centre.
    void setShadowRoom();

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Paints the icon (discs, symbol, ring) centred at the painter's origin, with the given scale.
    void paintFace(QPainter& painter, double scale) const;
    void scheduleJiggleFrame();

    Clock& m_clock;
    Scheduler& m_scheduler;
    QString m_icon;
    std::function<void()> m_press;
    bool m_opensPage = false;
    bool m_selected = false;
    bool m_selectionDisc = true;
    bool m_accessory = false;
    bool m_hovered = false;
    double m_liftScale = 1.0;
    double m_shadow = 0;
    std::optional<JiggleMotion> m_motion;
    Fader m_hover;
    Fader m_outline;
    ScheduledTask m_jiggleFrame;
};

} // namespace lumrik
