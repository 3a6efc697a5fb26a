#pragma once

#include "common/NotchAnimation.h"
#include "notch/ClosedModeSelection.h"
#include "notch/DroppedFiles.h"
#include "notch/FrameScheduler.h"
#include "notch/FullScreenTuck.h"
#include "notch/NotchAnimator.h"
#include "notch/NotchBannerFrameReporter.h"
#include "notch/NotchController.h"
#include "notch/NotchGeometrySync.h"
#include "notch/NotchHitTesting.h"
#include "notch/NotchHoverController.h"
#include "notch/NotchHoverShape.h"
#include "notch/NotchInteractionController.h"
#include "notch/NotchNotification.h"
#include "notch/NotchPlacementMotion.h"
#include "notch/NotchTrayList.h"
#include "notch/NotchViewModel.h"
#include "notch/NotchViewState.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchNudgeEffect.h"
#include "notch/ui/NotchOverlay.h"
#include "notch/ui/NotchShadowLayer.h"
#include "notch/ui/NotchShell.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <QRegion>
#include <QUuid>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;

namespace lumrik {

class Clock;
class FullScreenMonitor;
class GuidedTourAnchors;
class NotchGeometryModel;
class NotchMotionFrames;
class NotchPageStack;
class NotchNotificationBannerView;
class NotchNotificationCenter;
class SettingsManager;

// The root view of one display's notch, filling its panel: the notch column (the drawn notch with the
// page stack inside) over the banner slot, whose banner passes behind the notch. Every size, flag and
// animation is derived from the observed models on each render; the drawn geometry animates from where
// it is to the new values, and what is drawn is reported to the geometry model's footprint, which the
// panel's hit test reads. Also: hover open and close, presses on strips, the closed-mode rule, and files
// dropped on the closed notch collected in the notch's tray list. GUI thread only.
class NotchView : public QWidget {
    Q_OBJECT
public:
    struct Services {
        SettingsManager& settings;
        Clock& clock;
        Scheduler& scheduler;
        NotchNotificationCenter& banners;
        // The displays an application is worked on full screen (the notch hides away there).
        FullScreenMonitor& fullScreen;
        // What the guided tour points at: the notch's outline and its navigation bar.
        GuidedTourAnchors& tourAnchors;
        // The feature areas' models for their views: every one the areas' links read (for the music page's
        // volume control and output picker, none: not shown).
        NotchFeatureModels features;
        // Asks for the settings window (the navigation bar's settings button); empty: nothing opens.
        std::function<void()> openSettings = {};
        // What the window says of the pointer over it (observed values); empty: no press, no file drag.
        NotchController::WindowPointer window = {};
    };
    // Runs a model change inside an animation: the drawn geometry moves to the result along it.
    using Animate = std::function<void(const NotchAnimation&, const std::function<void()>&)>;

    NotchView(NotchGeometryModel& geometry, NotchViewModel& viewModel, const Services& services,
              QWidget* parent = nullptr);
    ~NotchView() override;

    NotchInteractionController& interaction() { return m_interaction; }
    NotchHoverController& hover() { return m_controller.hover(); }
    NotchController& controller() { return m_controller; }
    NotchTrayList& tray() { return m_tray; }
    NotchViewState& state() { return m_state; }
    NotchPageStack& pageStack() { return *m_pageStack; }
    NotchViewModel& viewModel() { return m_viewModel; }
    NotchShell& shell() { return *m_shell; }
    // The lock-screen feature's picture in the drawn notch (nothing when none is registered).
    NotchLockLayer* lockLayer() const { return m_lockLayer; }
    NotchAnimator& animator() { return m_animator; }
    const NotchMotionFrames& motionFrames() const { return *m_motionFrames; }
    // The album cover flying between the closed row and the open music page.
    // The banner on screen (sliding in or out), if any.
    NotchNotificationBannerView* banner() const { return m_banner; }
    // Runs change inside animation (what the actions use for opening and closing).
    void animate(const NotchAnimation& animation, const std::function<void()>& change);
    StripInteractionSink& stripInteraction() { return m_stripSink; }
    const std::optional<QString>& fileDropStatusMessage() const
    {
        return m_state.fileDropStatusMessage.peek();
    }
    bool isDropSettling() const { return m_state.dropSettleDestination.peek().has_value(); }
    bool isExpanded() const;
    bool isClosedFileDragTargeted() const;

    // How the panel tests the pointer; hover follows the same answer. By default
    // built from the geometry.
    void setHitTesting(std::function<NotchHitTesting()> hitTesting) { m_hitTesting = std::move(hitTesting); }
    // The folder the tray exports its own files into; files from it are never
    // taken back.
    void setTrayExportFolder(const QString& folder) { m_trayExportFolder = folder; }
    // Answers whether a file drag is under way anywhere (the panel knows).
    void setFileDragInProgress(std::function<bool()> query) { m_isFileDragInProgress = std::move(query); }
    // The number of files the drag over the panel carries (0 when they cannot be counted).
    void setDragFileCount(std::function<int()> query) { m_dragFileCount = std::move(query); }

    // The notch as drawn this frame, with the banner under it (this view's coordinates), reported on
    // every frame that changes it: the panel's drawn shape where transparent pixels show black.
    void setDrawnRegionHandler(std::function<void(const QRegion&)> handler);
    QRegion drawnRegion() const;
    // Whether the desktop shows this view's pixels around the notch as drawn (a compositor draws
    // transparency; without one the window is cut to the drawn shape). Where it does not, the shadow,
    // which lies around the outline and is black within it, is neither painted nor composed in motion.
    void setShowsAroundOutline(bool shows);

    // The pointer at a point of this view (top-left coordinates), or gone from
    // it.
    void pointerMoved(const QPointF& location);
    void pointerLeft();

    // A drop on the panel: files dropped on the targeted closed notch go to the
    // tray, and so do files dropped on the open tray page. True when the drop was
    // taken.
    bool handleDrop(const QMimeData* mime);
    bool handleCompactFileDrop(const QList<DroppedItem>& items);
    void completeCompactFileDrop(const QList<ResolvedDroppedFile>& files);
    bool addTrayFiles(const QList<DroppedItem>& items);
    bool addTrayFileURLs(const QList<QUrl>& urls);
    void showFileDropStatus(const QString& message);
    void finishFileDrop();

    // Brings the notch forward on a page (nothing while locked, during the tour or when the page is off).
    void revealPage(NotchMode mode);
    bool isPageEnabled(NotchMode mode) const;

    // A colour pick hides the notch: before it the notch closes at once, after it a pointer found on the
    // closed notch counts as a hover.
    void colorPickStarting();
    void colorPickReturned();
    void checkPointerAfterColorPick(const QPointF& location);
    // Where the pointer is, in this view's coordinates (the real pointer unless a test says otherwise).
    void setPointerLocation(std::function<QPointF()> location) { m_pointerLocation = std::move(location); }

    // The closed notch and the open notch as laid out, at rest (top-left coordinates).
    QRectF closedNotchRect() const;
    QRectF openNotchRect() const;
    // The notch as drawn this frame (mid-animation too).
    QRectF drawnNotchRect() const;
    // Where the banner rests: its top edge below the drawn notch.
    double bannerTopInset() const;

    static constexpr double kMaxRootHeight = 320;
    // How far an arriving or leaving banner is pulled up towards the notch.
    static constexpr double kBannerTuck = 18;
    // The least room left between a banner and either side of the window.
    static constexpr int kBannerSideMargin = 12;

    static constexpr double kSettleDelay = 0.95;
    static constexpr double kDropCooldown = 1.2;
    static constexpr double kStatusLifetime = 2.0;

Q_SIGNALS:
    // A drop has landed: the window ignores file drags for that long (and until the button is released).
    void fileDragSuppressionRequested(double seconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dropColorPickHoverWatch();
    // Everything one render derives from the models.
    struct Frame {
        bool expanded = false;
        bool island = false;
        QRectF notch; // the drawn shape at rest, tuck not applied
        NotchShell::Look look;
        QColor shadowColor;
        double shadowRadius = 0;
        double shadowOffset = 0;
        NotchPlacementMotion motion;
        FullScreenTuck tuck;
        NotchGeometrySync::Inputs sync;
        bool pricesOnScreen = false;
        bool stocksOnScreen = false;
        std::optional<NotchNotification> banner;
        // False while the guided tour runs: the banner shows but the pointer passes through it.
        bool bannerTakesPointer = true;
        double housingWidth = 0;
        double wingContentWidth = 0;
        ClosedLabelFrame labelFrame;
        ClosedWingFit wingFit = ClosedWingFit::Full;
        ClosedNotchLayout closedLayout;
        bool reduceMotion = false;
        NotchOverlayInputs overlay;
        NotchLockLayerInputs lock;
    };
    Frame derive() const;
    void renderState();
    void apply(const Frame& frame);
    void placeShell();
    void placeLockLayer();
    // The widgets take the place of the frame drawn last, when it was held back from them.
    void placeWidgets();
    void placeBanner();
    void showBanner(const std::optional<NotchNotification>& notification);
    NotchHitTesting defaultHitTesting() const;
    QPointF currentPointer() const;
    // The closed notch as last drawn, else as measured.
    QSizeF drawnClosedSize() const;
    QRectF edgePeekRect() const;
    NotchController::Host controllerHost();
    void startSettleTimer();
    void reportDrawnRegion();
    // Repaints where the shadowed outline was and where it is now (the shell repaints itself).
    void updateShadowArea();
    NotchShadowLayer::Style shadowStyle() const;
    // The shadow layer shows: around the outline where the desktop shows it, or a look that lets it
    // through within.
    bool showsShadow() const;
    // Everything the view shows now is drawn by paintMotionFrame.
    bool composesMotion() const;
    // The view's frame from the pictures it keeps, over painter's device with the view at origin.
    void paintMotionFrame(QPainter& painter, const QPoint& origin);

    NotchGeometryModel& m_geometry;
    NotchViewModel& m_viewModel;
    Services m_services;
    NotchNotificationCenter& m_banners;
    NotchViewState m_state;
    NotchInteractionController& m_interaction;
    NotchTrayList& m_tray;
    // Every animation of this notch ticks on its frames: one paint per frame.
    FrameScheduler m_frames;
    NotchAnimator m_animator;
    NotchShell* m_shell = nullptr;
    NotchShadowLayer m_shadow;
    // The shadowed outline as last asked to be painted.
    struct ShadowState {
        QRect area;
        NotchOutline outline;
        NotchShadowLayer::Style style;
        double opacity = 0;
        bool moving = false;
        bool operator==(const ShadowState&) const;
    };
    ShadowState m_shadowState;
    NotchNotificationBannerView* m_banner = nullptr;
    std::optional<QUuid> m_bannerId;
    std::optional<NotchAnimation> m_transaction;
    std::optional<Frame> m_frame;
    QSizeF m_lastClosedSize;
    ObservationHandle m_renderTracking;
    bool m_isRendering = false;
    bool m_renderAgain = false;
    StripInteractionSink m_stripSink;
    NotchPageStack* m_pageStack = nullptr;
    NotchOverlay* m_overlay = nullptr;
    // The lock-screen picture over the drawn notch while the lock-screen phase is not hidden.
    NotchLockLayer* m_lockLayer = nullptr;
    NotchNudgeEffect* m_nudgeEffect = nullptr;
    NotchMotionFrames* m_motionFrames = nullptr;
    QRect m_lockRect; // where the lock-screen picture stands in the shell
    // The window whose repaints bring the widgets to the frame drawn last.
    QPointer<QWidget> m_repaintWindow;
    QTransform m_nudgeTransform; // the nudge playing now (identity at rest)
    std::function<NotchHitTesting()> m_hitTesting;
    std::function<bool()> m_isFileDragInProgress = [] { return false; };
    std::function<int()> m_dragFileCount = [] { return 0; };
    std::function<QPointF()> m_pointerLocation;
    QString m_trayExportFolder;
    int m_trayDragOutListener = 0;
    bool m_isPointerInside = false;
    // The window whose pointer events this view follows (they reach the pages under the pointer too).
    QPointer<QWindow> m_pointerWindow;
    std::function<void(const QRegion&)> m_drawnRegionHandler;
    bool m_showsAroundOutline = true;
    QRegion m_lastDrawnRegion;
    struct BannerRegion {
        QSize size;
        QRegion region;
    };
    mutable BannerRegion m_bannerRegion; // the banner's capsule at its size, at the origin
    NotchController m_controller;
    NotchGeometrySync m_geometrySync;
    // What follows this notch on the features' side (the markets' price and stock feeds, ...).
    std::vector<std::unique_ptr<NotchFollower>> m_followers;
    NotchBannerFrameReporter m_bannerReporter;
};

} // namespace lumrik
