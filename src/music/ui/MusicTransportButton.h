#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace lumrik {

class Clock;
class MusicButtonFace;
class Scheduler;

// A round button of the music page showing one symbol, with the page's shared face (MusicButtonFace):
// a highlight over the circle, the press feel, and an on state in a tint. Only the circle takes the
// mouse. A click (release inside the circle) runs its action. Never takes the keyboard focus.
class MusicTransportButton : public QWidget {
    Q_OBJECT
public:
    // offOpacity: the white symbol's opacity while the button is off.
    MusicTransportButton(double symbolSize, double offOpacity, std::function<void()> action,
                         QWidget* parent = nullptr);

    // A new name swaps the symbols (the old one shrinks away as the new one grows in). The accessible name
    // is the tooltip too, unless one of its own is set.
    void setSymbol(const QString& name, const QString& accessibleName);
    // A tooltip that says more than the name (a mode button's "Shuffle On"); empty: the name. It is shown
    // under the pointer only: assistive technologies read the state from the button's state or description,
    // not from a tooltip.
    void setToolTipText(const QString& text);
    QString toolTipText() const;
    const QString& symbol() const { return m_symbol; }
    // On: the symbol in the tint at 0.95 over a disc of the tint (white by default).
    void setOn(bool on);
    bool isOn() const;
    // A button that switches a mode (shuffle, repeat) reads as a check box, checked while on.
    void setSwitchesMode(bool switches);
    void setTint(const QColor& tint);
    void setOffOpacity(double opacity);
    // The symbol's colour now.
    QColor symbolColor() const;
    void click();
    // Where the hover, the press and the on state ease (none: they change at once).
    void setTiming(Clock& clock, Scheduler& scheduler);
    void setReduceMotion(bool reduce);
    const MusicButtonFace& face() const { return *m_face; }
    bool isPressed() const;
    double pressScale() const;
    double pressOpacity() const;
    bool hitsFace(const QPointF& point) const;

    ~MusicTransportButton() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    double m_symbolSize;
    QString m_toolTipText;
    double m_offOpacity;
    std::function<void()> m_action;
    QString m_symbol;
    QString m_previousSymbol; // the one a swap shows leaving
    MusicButtonFace* m_face;
};

} // namespace lumrik
