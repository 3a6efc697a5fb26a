#pragma once

#include "common/FrameTween.h"
#include "notch/JiggleMotion.h"

#include <QWidget>

#include <functional>
#include <optional>

class QTimer;

namespace lumrik {

class Clock;
class Scheduler;

// One icon of the open notch's navigation bar: a symbol in a 26-point circle that brightens when
// selected, shows a faint disc and grows to 108 % under the pointer, and, in rearrange mode, wobbles
// (JiggleMotion) or shows an outline ring. To assistive technologies a page's icon is a page tab, selected
// while its page shows, and one that acts (settings, the eyedropper) a button.
class NavigationIcon : public QWidget {
    Q_OBJECT
public:
    enum class Weight { Regular, Medium, Semibold };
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

    // The hover's growth eases on clock and scheduler.
    NavigationIcon(const QString& icon, bool isSelected, bool isAccessory, Clock& clock, Scheduler& scheduler,
                   QWidget* parent = nullptr);

    QString icon() const { return m_icon; }
    void setIcon(const QString& icon);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isAccessory() const { return m_accessory; }
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);
    double hoverScale() const { return m_hoverScale; }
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

    // Rearrange mode: the wobble (nothing: standing still; the frame timer runs only with a motion) and
    // the outline ring with its 92 % scale.
    void setEditLook(const std::optional<JiggleMotion>& motion, bool outlined);
    bool isJiggling() const;
    // Extra scale (a lifted or settling icon: 1.1).
    void setLiftScale(double scale);

    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_icon;
    std::function<void()> m_press;
    bool m_opensPage = false;
    bool m_selected = false;
    bool m_accessory = false;
    bool m_hovered = false;
    double m_hoverScale = 1.0;
    double m_liftScale = 1.0;
    std::optional<JiggleMotion> m_motion;
    bool m_outlined = false;
    FrameTween m_hoverTween;
    QTimer* m_frameTimer;
};

} // namespace lumrik
