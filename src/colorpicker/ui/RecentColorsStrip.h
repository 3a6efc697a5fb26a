#pragma once

#include "colorpicker/ColorHistory.h"
#include "common/FrameTween.h"
#include "notch/NotchPageMotion.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace lumrik {

class Clock;
class SettingsManager;

// The recent colours of the colour picker as a row of dots (pinned first, at most five, 16-point items
// 6 points apart): a click copies a colour again as a fresh pick would (its text in the copy format,
// marked transient; to the front of the history; the peek) and marks its dot with a check mark for a
// second; the pointer over a dot is reported to the host; a right click offers "Pin" or "Unpin". Each dot's
// tooltip is its text in the copy format. For assistive technologies the strip is a group of buttons, each
// named by its colour's hex text and described by its text in the copy format; pressing one copies the
// colour again, and each offers "Pin" or "Unpin". While shown, a change of the list moves the dots to
// their new places on a quick spring, new dots fading in and dropped ones out (a fade alone under reduced
// motion); frames run only while they move.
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
    // "Pin" or "Unpin", for the menu and for assistive technologies.
    static QString pinActionName(bool isPinned);

    QSize sizeHint() const override;

    // The clock and frames that move the dots, and whether motion is reduced; without them the dots
    // change places at once.
    void setMotion(Clock& clock, Scheduler& frames, bool reduceMotion);
    // One dot as drawn now: its box in this widget (possibly outside it while it leaves) and opacity.
    struct DrawnDot {
        PickedColor color;
        QRectF rect;
        double opacity = 1;
        bool operator==(const DrawnDot&) const = default;
    };
    QList<DrawnDot> drawnDots() const;
    bool isMoving() const
    {
        return (m_tween && m_tween->isRunning()) || (m_markTween && m_markTween->isRunning());
    }
    // How far the check mark over a dot shows, 0 … 1 (it grows in and fades in, shrinks away and fades
    // out on a spring; a fade alone under reduced motion; at once without motion).
    double markAmount(const PickedColor& color) const;
    // The motion of a change of the list.
    static PageMotionCurve reorderCurve(bool reduceMotion);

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
    void listChanged(const QList<RecentColor>& colors);
    double slotLeft(qsizetype index) const;

    Services m_services;
    QList<RecentColor> m_colors;
    // A change of the list under way: where each dot came from (in the parent's coordinates, so that the
    // host moving the strip as it grows or shrinks does not move the dots) and how far it is.
    struct Move {
        RecentColor entry;
        std::optional<double> fromLeft; // nothing: it comes in
        bool leaves = false;
    };
    QList<Move> m_moves;
    double m_progress = 1;
    std::unique_ptr<FrameTween> m_tween;
    bool m_reduceMotion = false;
    std::optional<int> m_hovered;
    std::optional<int> m_pressed;
    std::optional<PickedColor> m_confirmed;
    ScheduledTask m_confirmTask;
    // The check mark's coming (over m_confirmed) and the leaving one's going.
    struct Mark {
        PickedColor color;
        double from = 0;
    };
    std::optional<Mark> m_leavingMark;
    double m_markFrom = 0;
    double m_markProgress = 1;
    std::unique_ptr<FrameTween> m_markTween;
    QStringList m_loggedPlaces;
    Observer m_observer;
};

} // namespace lumrik
