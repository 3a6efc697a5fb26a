#pragma once

#include "notch/NotchHitTesting.h"
#include "notch/NotchPointerTracking.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/Scheduler.h"

#include <QRegion>
#include <QWidget>

#include <functional>
#include <optional>

class QMimeData;

namespace lumrik {

class InputShape;
class NotchGeometryModel;
class SettingsManager;

// The frameless panel that carries the notch on one display. It floats above other windows on every
// workspace, skips the task bar, takes the keyboard only while its notch is open, and lets clicks through
// everywhere but where the notch is drawn: its input shape is kept equal to the notch's interactive
// region (on desktops without a compositor the drawn shape too).
class LumrikNotchPanel : public QWidget {
    Q_OBJECT
public:
    struct Services {
        InputShape& shape;
        NotificationCenter& center;
        SettingsManager& settings;
        Clock& clock;
        Scheduler& scheduler;
    };
    LumrikNotchPanel(const QSize& size, const Services& services);
    ~LumrikNotchPanel() override;

    // The display's geometry model (owned by the caller); setting it follows its footprint.
    void setGeometryModel(NotchGeometryModel* model);
    NotchGeometryModel* geometryModel() const { return m_geometry; }

    bool isNotchExpanded() const { return m_isNotchExpanded; }
    bool isPressHeld() const { return m_isPressHeld; }
    bool isFileDropInteractionActive() const { return m_isFileDropInteractionActive; }
    bool isFileDragTargetingCompactNotch() const { return m_isFileDragTargetingCompactNotch; }
    bool isFileDragApproachingNotch() const { return m_isFileDragApproachingNotch; }
    // A file drag is over the panel and not suppressed.
    bool isFileDragging() const { return m_isFileDragInside && !m_requiresMouseUpToRearm; }
    // Who takes the files dropped on the panel: true when they were taken.
    void setDropHandler(std::function<bool(const QMimeData*)> handler) { m_dropHandler = std::move(handler); }
    bool isTrackingPointer() const { return m_isTrackingPointer; }
    bool isStandingAside() const { return m_isStandingAside; }
    bool isAboveLockScreen() const { return m_isAboveLockScreen; }
    bool isClosedForGood() const { return m_isClosedForGood; }
    // The input region last applied: nothing for the whole window.
    const std::optional<QRegion>& inputRegion() const { return m_inputRegion; }
    bool ignoresMouseEvents() const { return m_inputRegion && m_inputRegion->isEmpty(); }

    // The panel takes the keyboard only while its notch is open (or a drop is handled), no tour runs and
    // it does not stand aside.
    bool canBecomeKeyWindow() const;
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

    static constexpr double kDefaultSuppression = 0.5;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void notchStateDidChange(const Notification& notification);
    void fileDropInteractionDidChange(const Notification& notification);
    void fileDragSuppressionRequested(const Notification& notification);
    void applyInputRegion(const std::optional<QRegion>& region);
    void setAcceptsFocus(bool accepts);
    std::optional<QString> screenID() const;
    void postFlag(const QString& name, bool value);
    // Drags are evaluated at most 30 times a second, with one trailing evaluation.
    void dragMoved();

    Services m_services;
    NotchGeometryModel* m_geometry = nullptr;
    bool m_isNotchExpanded = false;
    bool m_isPressHeld = false;
    bool m_isFileDropInteractionActive = false;
    bool m_isFileDragTargetingCompactNotch = false;
    bool m_isFileDragApproachingNotch = false;
    bool m_isFileDragInside = false;
    bool m_isTrackingPointer = false;
    bool m_isReevaluationScheduled = false;
    bool m_isClosedForGood = false;
    bool m_isAboveLockScreen = false;
    bool m_isStandingAside = false;
    std::optional<double> m_fileDragSuppressionUntil;
    bool m_requiresMouseUpToRearm = false;
    std::optional<QRegion> m_inputRegion;
    ScheduledTask m_reevaluation;
    NotchPointerTracking m_pointerTracking;
    ScheduledTask m_trailingDragEvaluation;
    std::function<bool(const QMimeData*)> m_dropHandler;
};

} // namespace lumrik
