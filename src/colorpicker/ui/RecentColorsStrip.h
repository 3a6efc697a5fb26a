#pragma once

#include "colorpicker/ColorHistory.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QWidget>

#include <functional>
#include <optional>

class QMenu;

namespace lumrik {

class SettingsManager;

// The recent colours of the colour picker as a row of dots (pinned first, at most five, 16-point items
// 6 points apart): a click copies a colour again as a fresh pick would (its text in the copy format,
// marked transient; to the front of the history; the peek) and marks its dot with a check mark for a
// second; the pointer over a dot is reported to the host; a right click offers "Pin" or "Unpin". Each dot's
// tooltip is its text in the copy format; its accessible name its hex text.
class RecentColorsStrip final : public QWidget {
    Q_OBJECT
public:
    struct Services {
        ColorHistory* history = nullptr;
        std::function<QString(const PickedColor&)> text;    // the colour as a copy writes it
        std::function<void(const QString&)> writeTransient; // onto the clipboard, marked transient
        std::function<void(const PickedColor&)> showPeek;
        Scheduler* scheduler = nullptr; // the check mark's second
    };

    explicit RecentColorsStrip(Services services, QWidget* parent = nullptr);
    ~RecentColorsStrip() override;
    // Over the shared history, settings, clipboard, controller and timers.
    static Services sharedServices();
    // Whether a host shows the strip: the colour picker is in the notch and the history shows colours.
    static bool isAvailable(const SettingsManager& settings, const ColorHistory& history);

    // Told the colour under the pointer when it enters a dot, nothing when it leaves one.
    std::function<void(std::optional<PickedColor>)> onHover;
    // Told when the check mark moves or goes.
    std::function<void()> onConfirmationChanged;

    QList<RecentColor> colors() const;
    // The items' boxes, in this widget.
    QList<QRectF> itemRects() const;
    std::optional<PickedColor> confirmed() const { return m_confirmed; }
    // The check mark's colour over a dot: black on light colours (luma above 0.6), else white.
    static QColor confirmationColor(const PickedColor& color);
    QString toolTipFor(const PickedColor& color) const;

    void copyAgain(const PickedColor& color);
    void togglePin(const PickedColor& color);
    // The context menu of a dot: "Pin" or "Unpin".
    QMenu* makePinMenu(const RecentColor& entry, QWidget* parent);

    QSize sizeHint() const override;

    static constexpr double kItemSize = 16, kSpacing = 6, kSwatchSize = 14;
    static constexpr double kConfirmationSeconds = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::optional<int> indexAt(const QPointF& point) const;
    void setHovered(std::optional<int> index);
    void setConfirmed(std::optional<PickedColor> color);

    Services m_services;
    QList<RecentColor> m_colors;
    std::optional<int> m_hovered;
    std::optional<int> m_pressed;
    std::optional<PickedColor> m_confirmed;
    ScheduledTask m_confirmTask;
    QStringList m_loggedPlaces;
    Observer m_observer;
};

} // namespace lumrik
