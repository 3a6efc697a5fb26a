#pragma once

#include "onboarding/GuidedTourMotion.h"
#include "onboarding/GuidedTourPlacement.h"

#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <optional>

namespace lumrik {

class Clock;
class CompositorWatch;
class DesktopWindows;
class GuidedTourCard;
class GuidedTourModel;
class GuidedTourSpotlightView;
class InputShape;
class Scheduler;

// The tour's overlay over one display: a frameless, see-through, top-most tool window as large as the
// display, kept off task bars. It dims the display; on the tour's display (made with the tour's model) it
// also cuts the spotlight and carries the card. The lit holes around the notch and the spotlight are holes
// in the window's input shape, so a click there reaches the window beneath; a click on the dim does
// nothing. Where no compositor runs, only the holes' outlines and the card are part of the window.
//
// The tour's overlay takes the keyboard when it first shows (the user asked for the tour; once the window is
// on screen, however long the window that had the keyboard takes to go away), and again when
// the user clicks into it after a click through a hole gave it away. While it holds it, Tab and Shift+Tab
// go through the card's buttons (the main one focused first) and Return, Enter or Space presses the one
// reached; without one, Return, Enter and Right ask for the next stop (the end on the last stop), Left for
// the one before (swallowed on the first stop), and Escape always ends the tour. The window that had the
// keyboard before gets it back when the overlay gives it up (returnKeyboard: the tour ends). The card's
// buttons say the same through the same signals. The overlay changes nothing itself: whoever runs the tour
// moves the model and applies the next placement. GUI thread only.
class GuidedTourOverlay : public QWidget {
    Q_OBJECT
public:
    struct Services {
        Clock& clock;
        Scheduler& scheduler;
        InputShape& shape;
        DesktopWindows& windows;
        // Followed while the overlay lives, when given: the dim comes and goes with the compositor.
        CompositorWatch* compositor = nullptr;
    };

    // model: the tour's model on the tour's display (it must outlive the overlay), none on the others.
    GuidedTourOverlay(QScreen* screen, GuidedTourModel* model, const Services& services);
    ~GuidedTourOverlay() override;

    QScreen* screen() const { return m_screen; }
    bool isTourDisplay() const { return m_model != nullptr; }

    // Shows the overlay over its display; on the tour's display the card makes its entrance and the
    // overlay takes the keyboard (noting who had it).
    void showOverlay();
    // Hides it and stops every animation; nothing runs for it afterwards. The keyboard goes back first.
    void hideOverlay();
    // When the overlay took the keyboard and still holds it: hands it back to the window that had it
    // before. Clicking into the overlay again takes it again.
    void returnKeyboard();
    bool holdsKeyboard() const { return m_holdsKeyboard; }

    // Moves the spotlight and the card to a placement (overlay coordinates: the display's top-left is the
    // origin), and shows the model's current stop on the card. The first placement is shown at once.
    void apply(const std::optional<GuidedTourPlacement>& placement, const GuidedTourTransition& transition);
    void setReduceMotion(bool reduceMotion);
    void setSpring(const Spring& spring);

    // The part of the window that takes clicks, and the part that is drawn where nothing is see-through
    // (none: all of it), both in window coordinates.
    QRegion inputRegion() const { return m_inputRegion; }
    std::optional<QRegion> visibleRegion() const { return m_visibleRegion; }
    // While true every click passes through the overlay (it fades out at the end of the tour).
    void setIgnoresClicks(bool ignores);
    bool ignoresClicks() const { return m_ignoresClicks; }
    // Tells the overlay whether a compositor runs now (it draws the dim only then).
    void setShowsTransparency(bool shows);

    GuidedTourSpotlightView* spotlightView() const { return m_spotlight; }
    // Where the display's top-left corner lies in the window. A window manager may keep the overlay out of
    // its panels' space (xfwm4 moves it below a top panel): the spotlight and the card then stay where they
    // belong on the display, whatever the window's place.
    QPoint displayOrigin() const { return m_origin; }
    GuidedTourCard* card() const { return m_card; }

Q_SIGNALS:
    void nextRequested();
    void backRequested();
    void closeRequested();
    void settingsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void updateRegions();
    // Lays the spotlight and the card out over the display from where the window is now.
    void followPlace();
    void refreshCard();
    // Asks for the keyboard for a click into the overlay (Qt saw the press: its time goes with it).
    void takeKeyboard();
    // Asks for the keyboard the tour was shown with, once its window is on screen.
    void takeKeyboardAsked();
    // Notes who has the keyboard, unless the overlay holds it already, and lets the window take it.
    void noteKeyboard();
    void setAcceptsFocus(bool accepts);

    QPointer<QScreen> m_screen;
    GuidedTourModel* m_model;
    Services m_services;
    GuidedTourSpotlightView* m_spotlight = nullptr;
    GuidedTourCard* m_card = nullptr;
    QRegion m_inputRegion;
    std::optional<QRegion> m_visibleRegion;
    QPoint m_origin;
    std::optional<QPointF> m_cardPlace; // the card's top-left corner on the display
    bool m_showsTransparency = true;
    bool m_entered = false;
    bool m_ignoresClicks = false;
    bool m_holdsKeyboard = false;
    // Shown for the tour and not yet on screen: the keyboard is asked for once it is.
    bool m_keyboardWanted = false;
    // The overlay has had the keyboard since it asked for it last.
    bool m_hadKeyboard = false;
    // The window that had the keyboard when a click gave it to the overlay.
    std::optional<quint64> m_previousActiveWindow;
};

} // namespace lumrik
