#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace lumrik {

class Clock;
class FrameTween;
class Scheduler;

// The look and feel every round button of the music page shares. It watches its button's pointer events:
// only the circle inscribed in the button counts (a press in a corner of the square goes to the widget
// behind). Over the circle a faint white disc eases in (0.08), brighter while pressed (0.14); a press
// shrinks the face to 0.86 and dims it to 0.7, springing back with a slight overshoot (with reduce motion
// on it only dims, over a short ease-out). A release inside the circle clicks. A button may be on: its
// tint then fills the circle at 0.18 and colours the symbol at 0.95, fading in and out with a short
// spring. A new symbol replaces the old one: the old shrinks and fades away as the new one grows in
// (a plain cross-fade with reduce motion on). Without timing every change shows at once; frames run only
// while something moves. To assistive technologies its button is a push button under the button's name, or
// a check box, checked while on, when it switches a mode (shuffle, repeat), or a push button with a value
// when it stands for a level (the volume).
class MusicButtonFace : public QObject {
    Q_OBJECT
public:
    MusicButtonFace(QWidget& button, std::function<void()> clicked);
    ~MusicButtonFace() override;

    void setTiming(Clock& clock, Scheduler& scheduler);
    void setReduceMotion(bool reduce);
    // A button that takes no pointer (an output whose volume is fixed) shows no highlight and never clicks.
    void setInteractive(bool interactive);
    bool isInteractive() const { return m_interactive; }
    // Clicks as a release inside the circle does (assistive technologies press the button this way).
    void click();

    // Whether a point (button coordinates) lies on the round face.
    bool hits(const QPointF& point) const;
    bool isHovering() const { return m_hovering; }
    bool isPressed() const { return m_pressed; }
    void setOn(bool on);
    bool isOn() const { return m_on; }
    // Whether its button switches a mode: read as a check box whose checked state is the on state. Set it
    // before anything asks for the button's accessible interface.
    void setSwitchesMode(bool switches) { m_switchesMode = switches; }
    bool switchesMode() const { return m_switchesMode; }
    // A button that also stands for a level (the volume): still a push button, whose accessible value is
    // the level (value, 0 … 1) read as text, and whose increase and decrease actions run step(+1) and
    // step(-1). Set it before anything asks for the button's accessible interface.
    struct AccessibleLevel {
        std::function<double()> value;
        std::function<QString()> text;
        std::function<void(int direction)> step;
    };
    void setAccessibleLevel(AccessibleLevel level) { m_level = std::move(level); }
    const AccessibleLevel& accessibleLevel() const { return m_level; }
    void setTint(const QColor& tint);

    // The face now: its scale and opacity (0.86 and 0.7 once a press has settled), the white highlight's
    // opacity, and how far the on state has come (1: on).
    double pressScale() const;
    double pressOpacity() const;
    double highlight() const;
    double onAmount() const { return m_onAmount; }
    bool isMoving() const;

    // The button's symbol changed: the old one gives way to the new one on the on state's spring. The
    // circle and its tint stay as they are.
    void replaceSymbol();
    struct SymbolLook {
        double scale = 1;
        double opacity = 1;
    };
    // The leaving symbol (opacity 0 once the swap has settled) and the arriving one.
    SymbolLook outgoingSymbol() const;
    SymbolLook incomingSymbol() const;
    // Draws the leaving symbol, while one shows, then the arriving one, each scaled about box's centre and
    // faded; draw paints one of them in box (outgoing: the old symbol).
    void paintSymbols(QPainter& painter, const QRectF& box,
                      const std::function<void(QPainter& painter, bool outgoing)>& draw) const;

    // The symbol's colour: the tint at 0.95 when on, white at offOpacity when off.
    QColor symbolColor(double offOpacity) const;
    // Scales and dims the painter for the face and draws the tint's disc and the highlight under the
    // symbol; returns the face's box (button coordinates) to draw the symbol in.
    QRectF paintBackdrop(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovering(bool hovering);
    void setPressed(bool pressed);

    QWidget& m_button;
    std::function<void()> m_clicked;
    bool m_interactive = true;
    bool m_reduceMotion = false;
    bool m_hovering = false;
    bool m_pressed = false;
    bool m_on = false;
    bool m_switchesMode = false;
    AccessibleLevel m_level;
    QColor m_tint = Qt::white;
    double m_hover = 0;    // 0 away, 1 over the circle
    double m_press = 0;    // 0 at rest, 1 pressed (a spring back overshoots a little below 0)
    double m_onAmount = 0; // 0 off, 1 on
    double m_swap = 1;     // 0 as a symbol swap starts, 1 once the new symbol stands alone
    std::unique_ptr<FrameTween> m_hoverTween;
    std::unique_ptr<FrameTween> m_pressTween;
    std::unique_ptr<FrameTween> m_onTween;
    std::unique_ptr<FrameTween> m_swapTween;
};

} // namespace lumrik
