#pragma once

#include "common/FrameTween.h"
#include "notch/NotchPageMotion.h"
#include "tray/ConversionTarget.h"
#include "tray/TrayDragOut.h"
#include "tray/TrayFileDetails.h"

#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace lumrik {

class Clock;
class PressableStyle;
class TrayPageActions;
class TrayThumbnailCache;
struct TrayViewServices;

// One file of the tray page: its thumbnail (or type icon), its name and a details line; hover, press and
// selection looks; a remove button while hovered; a menu (open, show in folder, copy, convert, remove,
// clear). It takes every pointer event itself: presses and clicks go to the page's actions, a move of 3
// pixels drags the file (or the page's selection) out under the names the tray shows. Its details and
// picture are read off the GUI thread once it is shown. Assistive technologies see it as one button named
// after the file, with the details line as its value and open, show in folder and remove as its actions.
// Coming, going, hover and selection move frame by frame on the clock and scheduler, only while they
// move; under reduced motion they jump. GUI thread.
class TrayFileTile : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 86;
    static constexpr int kHeight = 106;
    static constexpr int kThumbnailSide = 56;

    struct Hooks {
        std::function<void(const QList<QUrl>&)> addConverted;
        std::function<void(const std::optional<TrayDragOut::EndPoint>&)> dragOutEnded;
    };

    TrayFileTile(const QUrl& url, TrayPageActions& actions, Hooks hooks, const TrayViewServices& services,
                 QWidget* parent = nullptr);
    ~TrayFileTile() override;

    const QUrl& url() const { return m_url; }
    QString displayName() const;
    bool isSelected() const;
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    bool isConverting() const { return m_converting; }
    const std::optional<TrayFileDetails>& details() const { return m_details; }
    const QImage& thumbnail() const { return m_thumbnail; }
    void setReduceMotion(bool reduce);
    bool reducesMotion() const { return m_reduceMotion; }
    // Where the remove button sits (shown while hovered), in the tile's coordinates.
    static QRectF removeButtonRect();
    // The conversion menu's targets (none: no "Convert to" item) and whether it is enabled.
    QList<ConversionTarget> conversionTargets() const;
    bool isConversionEnabled() const;
    // The tile's menu, as a secondary press shows it (for tests; the caller owns it).
    QMenu* makeMenu();
    // Starts converting the tile's own file (nothing while one runs).
    void convert(ConversionTarget target);
    // Why the last conversion stopped at its budget (shown on the details line, in short, and as the tool
    // tip), until the next one starts; empty when it did not.
    const QString& conversionNotice() const { return m_conversionNotice; }
    static QString conversionNoticeLine(TrayConversionError error);
    static QString conversionNoticeText(TrayConversionError error);
    // Reads the details and the thumbnail again (shown tiles do it on their own).
    void load();

    // The page's selection changed: the highlight follows, and assistive technologies hear of it.
    void selectionChanged();
    // Comes in: grows from 0.6 of its size about its centre while it fades in, along the curve.
    void appear(const PageMotionCurve& curve);
    // Goes: shrinks to 0.6 while it fades out along the curve, then done runs; it takes no more pointer
    // events meanwhile. Under reduced motion done runs at once.
    void disappear(const PageMotionCurve& curve, std::function<void()> done);
    bool isLeaving() const { return m_leaving; }
    // How far the tile is in (0 gone, 1 in; a spring may overshoot), selected and hovered (0 to 1), as drawn.
    double presence() const { return m_presence; }
    double selectionAmount() const { return m_selectionAmount; }
    double hoverAmount() const { return m_hoverAmount; }
    // How much the converting spinner shows, 0 … 1.
    double spinnerAmount() const { return m_spinnerAmount; }
    // Some look of the tile is moving (a frame is due).
    bool isMoving() const;

    // What assistive technologies may do with the tile, each with this file alone: open it (the press
    // action), show it in its folder and, while the tray holds it, remove it from the tray.
    QStringList accessibilityActionNames() const;
    bool triggerAccessibilityAction(const QString& name);

protected:
    // The keyboard's ring coming to the tile selects its file alone, so that the page's keys (Return,
    // Space, Delete) act on the tile the ring is on; leaving it, the ring takes that selection along, so
    // that they go to the control it reached.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setPressed(bool pressed);
    // Moves value to target along the curve, one frame at a time (at once under reduced motion).
    // One turn of the spinner a second, again and again while it shows.
    void turnSpinner();
    void animate(FrameTween& tween, double& value, double target, const PageMotionCurve& curve,
                 std::function<void()> done = {});
    void beginDrag();
    void showMenu(const QPoint& globalPosition);
    void showConversionNotice(TrayConversionError error);

    QUrl m_url;
    TrayPageActions& m_actions;
    Hooks m_hooks;
    TrayThumbnailCache& m_thumbnails;
    TrayDragOut& m_dragOut;
    const Clock& m_conversionClock;
    std::unique_ptr<PressableStyle> m_press;
    FrameTween m_presenceTween;
    FrameTween m_selectionTween;
    FrameTween m_hoverTween;
    // The converting spinner: its fade, and its turning while it shows.
    FrameTween m_spinnerTween;
    FrameTween m_spinTween;
    double m_presence = 1;
    double m_selectionAmount = 0;
    double m_hoverAmount = 0;
    double m_spinnerAmount = 0;
    double m_spinAngle = 0;
    bool m_shownSelected = false;
    bool m_leaving = false;
    // The keyboard's ring was on the tile at the last change of its properties.
    bool m_ringed = false;
    bool m_reduceMotion = false;
    QImage m_thumbnail;
    std::optional<TrayFileDetails> m_details;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_converting = false;
    QString m_conversionNotice;
    TrayConversionError m_conversionError = TrayConversionError::Unsupported;
    bool m_loaded = false;
    bool m_removePressed = false;
    // The press a drag or a click starts from, with its click count and modifiers.
    std::optional<QPointF> m_pressPoint;
    int m_pressClicks = 0;
    Qt::KeyboardModifiers m_pressModifiers;
    int m_pressCount = 0;
};

} // namespace lumrik
