#pragma once

#include "common/FrameTween.h"
#include "notch/NotchController.h"
#include "notch/NotchHitTesting.h"
#include "notch/NotchPointerHearing.h"
#include "notch/NotchPointerTracking.h"
#include "platform/Clock.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <optional>

class QKeyEvent;
class QMimeData;

namespace lumrik {

class DesktopWindows;
class HotKeys;
class CompositorPointer;
class CompositorWatch;
class InputShape;
class NotchGeometryModel;
class NotchStateChanges;
class NotchView;
class ScreenParameterWatcher;
class SettingsManager;

// The frameless panel that carries the notch on one display. It floats above other windows on every
// workspace, stays off task bars, pagers and window switchers, and lets clicks through everywhere but
// where the notch is drawn: its input shape is kept equal to the notch's interactive region, and on
// desktops without a compositor its drawn shape follows the notch as drawn, frame by frame. It never takes
// the keyboard on its own: only a press inside the open notch on something that needs keys, or the open-notch
// shortcut, does, and the keyboard goes back to the window that had it when the notch closes. While it
// holds the keyboard, Tab goes through the open notch's controls and Escape closes the notch.
class NotchKeyboardFocus;

class LumrikNotchPanel : public QWidget {
    Q_OBJECT
public:
    struct Services {
        InputShape& shape;
        // The notches opening and closing (the panel's own display's notch, or one naming no display).
        NotchStateChanges& notchStates;
        SettingsManager& settings;
        Clock& clock;
        Scheduler& scheduler;
        // The displays changing: the panel measures its display again.
        ScreenParameterWatcher& displays;
        // Empty: the desktop's own window manager.
        DesktopWindows* windows = nullptr;
        // Empty: the desktop's own compositor watch (a compositor starting or ending re-shapes at once).
        CompositorWatch* compositor = nullptr;
        // Empty: the desktop's own hot keys (the open-notch shortcut's press time goes with its request
        // for the keyboard).
        HotKeys* hotKeys = nullptr;
        // Empty: the compositor's own word on the pointer, followed while the notch is open.
        CompositorPointer* pointer = nullptr;
    };
    LumrikNotchPanel(const QSize& size, const Services& services);
    ~LumrikNotchPanel() override;

    // The display's geometry model (owned by the caller); setting it follows its footprint.
    void setGeometryModel(NotchGeometryModel* model);
    NotchGeometryModel* geometryModel() const { return m_geometry; }

    bool isNotchExpanded() const { return m_isNotchExpanded; }
    // Observed: a press held inside the notch, a file drag over the closed notch and one coming near it.
    bool isPressHeld() const { return m_isPressHeld.get(); }
    bool isFileDropInteractionActive() const { return m_isFileDropInteractionActive; }
    bool isFileDragTargetingCompactNotch() const { return m_isFileDragTargetingCompactNotch.get(); }
    bool isFileDragApproachingNotch() const { return m_isFileDragApproachingNotch.get(); }
    // Follows the notch view it carries: its drop interaction and the drag suppression after a drop.
    void followContent(NotchView* view);
    // Follows whether the notch's drop interaction runs (an observed value): the panel may take the
    // keyboard for it.
    void followFileDropInteraction(std::function<bool()> shown);
    // Ignores file drags for that long after a drop, and until the button is released.
    void suppressFileDrag(double seconds);
    // The three above, as the notch's controller follows them.
    NotchController::WindowPointer windowPointer() const;
    // A file drag is over the panel and not suppressed.
    bool isFileDragging() const { return m_isFileDragInside && !m_requiresMouseUpToRearm; }
    // The local files the drag over the panel carries.
    int dragFileCount() const { return m_dragFileCount; }
    // Who takes the files dropped on the panel: true when they were taken.
    void setDropHandler(std::function<bool(const QMimeData*)> handler) { m_dropHandler = std::move(handler); }
    bool isTrackingPointer() const { return m_isTrackingPointer; }
    bool isStandingAside() const { return m_isStandingAside; }
    bool isAboveLockScreen() const { return m_isAboveLockScreen; }
    bool isClosedForGood() const { return m_isClosedForGood; }
    // The compositor is asked where the pointer is (while the notch is open).
    bool isFollowingCompositorPointer() const { return m_isFollowingCompositorPointer; }
    // What the window's X server has said of the pointer, against the compositor's word; the compositor's
    // word waits to be weighed against it (for a turn of the event loop).
    const NotchPointerHearing& pointerHearing() const { return m_hearing; }
    bool isWeighingCompositorWord() const { return m_unheardCheck.isPending(); }
    // X tells of the pointer over the open notch while the compositor's last word has it elsewhere: unless
    // the compositor says otherwise within this long, X's word came late and the compositor's stands.
    static constexpr double kCompositorWordStands = 1.0;
    // The input region last applied: nothing for the whole window.
    const std::optional<QRegion>& inputRegion() const { return m_inputRegion; }
    bool ignoresMouseEvents() const { return m_inputRegion && m_inputRegion->isEmpty(); }
    // The notch as drawn this frame (panel coordinates): the window's drawn shape where the desktop
    // cannot show transparent pixels.
    void setDrawnRegion(const QRegion& region);
    // The drawn shape last applied: nothing for the whole window.
    const std::optional<QRegion>& visibleRegion() const { return m_visibleRegion; }
    // The notch as last drawn (panel coordinates); nothing before its first frame.
    const std::optional<QRegion>& drawnRegion() const { return m_drawnRegion; }
    // The panel holds the keyboard (a press inside the open notch or the shortcut asked for it).
    bool holdsKeyboard() const { return m_holdsKeyboard; }
    // Tab's way through the open notch's controls (the navigation bar, then the page).
    NotchKeyboardFocus& keyboardFocus() const { return *m_keyboardFocus; }

    // The panel may take the keyboard only while its notch is open (or a drop is handled), no tour runs
    // and it does not stand aside; it does so only for a press on something that needs keys.
    bool canBecomeKeyWindow() const;
    // A press at a point of the panel: takes the keyboard when the widget there (or one of its parents
    // inside the panel) takes focus by click. True when it did.
    bool takeKeyboardForPress(const QPoint& position);
    // Takes the keyboard for target (a widget inside the panel that needs keys) while the notch is open.
    bool takeKeyboard(QWidget* target);
    // Puts the keyboard's ring on the page shown, asking again while it has no control yet (tries times).
    void enterKeyboardRing(int tries = 20);
    NotchHitTesting hitTesting() const;

    void setPressHeld(bool held);
    void setFileDragTargetingCompactNotch(bool targeting);
    void setFileDragApproachingNotch(bool approaching);
    void startPointerTracking();
    void stopPointerTracking();
    // Coalesces any number of calls into one evaluation on the next turn of the event loop.
    void scheduleReevaluation();
    void reevaluateMouseHandling();
    void refreshScreenMetrics();
    void updateLockScreenPlacement();
    // Hides the panel while the colour picker samples the screen, and brings it back.
    void standAside();
    void rejoin();
    // Closes the panel for good: no tracking, no lock-screen moves, no content.
    void closeForGood();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void notchStateDidChange(const std::optional<QString>& display, bool open);
    CompositorPointer& compositorPointer() const;
    // Follows the compositor's word on the pointer exactly while the notch is open: where the X server no
    // longer hears of the pointer once it has gone onto a native Wayland window, the window is told of no
    // leave, and the compositor's word is the leave: KWin's place off the window, or input that GNOME says
    // came and the window did not hear.
    void followCompositorPointer();
    // Once shown: asks the compositor again to leave its shadow out, until it listens (a few seconds).
    void keepCompositorShadowOff(int attempt);
    void compositorPointerMoved(const QPoint& position);
    // Over the window's input region (a point of the desktop), where the window hears the pointer itself.
    bool isOverInputRegion(const QPoint& position) const;
    void compositorInputEnded(double secondsAgo);
    // The compositor's word may close the notch now: no menu of its own, held button or drag keeps the
    // pointer's events with the program.
    bool mayLeaveByCompositor() const;
    // The pointer left without X telling the window: the place X keeps counts for nothing.
    void pointerLeftUnheard();
    void applyInputRegion(const std::optional<QRegion>& region);
    void setAcceptsFocus(bool accepts);
    void rememberActiveWindow();
    // Gives the keyboard back to the window that had it before the panel took it.
    void returnKeyboard();
    DesktopWindows& desktop() const;
    // again: sent even when the window should have it (a window shown anew may be a new one).
    void applyVisibleRegion(bool again = false);
    // The window has an alpha channel exactly where a compositor shows it (made anew when that changes).
    void followTransparency();
    std::optional<QString> screenID() const;
    // Drags are evaluated at most 30 times a second, with one trailing evaluation.
    void dragMoved();
    // Tells the pointer hearing of an input event of the window: false for one at a place X keeps for a
    // pointer that has left, to be dropped.
    bool hear(const QEvent& event);
    // A key while the panel holds the keyboard: Tab's walk, and Escape with no field focused closes the
    // notch. True when taken.
    bool handleKey(QKeyEvent& key);

    Services m_services;
    Observer m_activity; // the pointer is followed only while somebody looks
    Observer m_lockScreenPlacement;
    NotchGeometryModel* m_geometry = nullptr;
    bool m_isNotchExpanded = false;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isPressHeld{m_registrar, false};
    bool m_isFileDropInteractionActive = false;
    Observer m_fileDropInteraction;
    Observed<bool> m_isFileDragTargetingCompactNotch{m_registrar, false};
    Observed<bool> m_isFileDragApproachingNotch{m_registrar, false};
    bool m_isFileDragInside = false;
    int m_dragFileCount = 0;
    bool m_isTrackingPointer = false;
    bool m_isReevaluationScheduled = false;
    bool m_isClosedForGood = false;
    bool m_isFollowingCompositorPointer = false;
    NotchPointerHearing m_hearing;
    ScheduledTask m_unheardCheck;
    // Where the compositor last said the pointer is, while it is followed.
    std::optional<QPoint> m_compositorPlace;
    ScheduledTask m_compositorRecheck;
    bool m_isAboveLockScreen = false;
    bool m_isStandingAside = false;
    std::optional<double> m_fileDragSuppressionUntil;
    bool m_requiresMouseUpToRearm = false;
    std::optional<QRegion> m_inputRegion;
    std::optional<QRegion> m_drawnRegion;
    std::optional<QRegion> m_visibleRegion;
    // The outline as it was when the shape was last looked at (a shape ahead of a growing outline).
    std::optional<QRegion> m_shapedOutline;
    static constexpr int kShapeAheadFrames = 4;
    static constexpr int kSettlingOvershoot = 4; // pixels
    QPointer<QWindow> m_filteredWindow;
    // The window the top panels follow: where the window manager stacks it decides where it hangs.
    quint64 m_hungWindow = 0;
    bool m_isExposed = false; // the window is mapped and shown, as the window system last told
    bool m_holdsKeyboard = false;
    // A keyboard request that came while the notch was still opening: taken once it is open.
    bool m_keyboardWantedOnOpen = false;
    // The keyboard was taken for the notch itself (its shortcut), not for a field: a field that gives it up
    // leaves it with the notch, which gives it back as it closes.
    bool m_keyboardForNotch = false;
    QPointer<NotchView> m_content;
    NotchKeyboardFocus* m_keyboardFocus = nullptr;
    std::optional<quint64> m_previousActiveWindow;
    ScheduledTask m_pressRelease;
    ScheduledTask m_ringEntry;
    ScheduledTask m_reevaluation;
    NotchPointerTracking m_pointerTracking;
    ScheduledTask m_trailingDragEvaluation;
    ScheduledTask m_shadowAsk;
    std::function<bool(const QMimeData*)> m_dropHandler;
    Observer m_closedSizeFollower;
    // Back in from standing aside: the window fades in.
    FrameTween m_rejoinFade{m_services.clock, m_services.scheduler};
};

} // namespace lumrik
