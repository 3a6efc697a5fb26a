#pragma once

#include "common/FrameTween.h"
#include "notch/ClosedActivity.h"
#include "notch/ClosedModeSelection.h"
#include "notch/ClosedNotchContent.h"
#include "notch/ClosedNotchLayout.h"
#include "notch/DroppedFiles.h"
#include "notch/NotchFeatureModels.h"
#include "notch/NotchPageMotion.h"
#include "notch/OpenNotchPage.h"
#include "notch/ui/HousingShade.h"
#include "notch/ui/NotchContentRegistry.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QGraphicsOpacityEffect;

namespace lumrik {

class Clock;
class GuidedTourAnchors;
class NotchViewModel;
class NotchNudge;
class NotchSamples;
class NotchInteractionController;
class NotchTrayList;
class PageMotionLayer;
class SettingsManager;
class StripInteractionSink;
class TopNavigationBar;

// Everything inside one display's notch outline. The pages, labels and activity views come from the
// feature areas through NotchContentRegistry; the stack knows their kinds, not their types. Collapsed, it
// shows the closed content in the wings beside the camera housing: the label of the closed page (the track,
// the coin ticker, the converter) with the most urgent live activity over it. Expanded, it shows the
// navigation bar across the top and below it the page of the view model's current mode, swapped with the page
// motion when the mode changes. It also runs the closed-mode rule on the events that can change the closed
// mode.
//
// The root view sizes the stack to the notch's content frame and hands it its plain values through the
// setters; everything else it follows by observation. GUI thread only.
class NotchPageStack : public QWidget {
    Q_OBJECT
public:
    struct Services {
        SettingsManager& settings;
        NotchTrayList& tray;
        Clock& clock;
        Scheduler& scheduler;
        // The feature areas' models for their own views; an area decides what a missing one means.
        const NotchFeatureModels& features;
        // What the guided tour points at (the navigation row and its settings button).
        GuidedTourAnchors& tourAnchors;
    };
    // What the notch view does for the stack; an empty member does nothing.
    struct Callbacks {
        std::function<void(const QUrl&)> openTrayFile;
        std::function<void(const QUrl&)> removeTrayFile;
        std::function<void()> clearTrayFiles;
        // Files dropped on the open tray page; true when taken.
        std::function<bool(const QList<DroppedItem>&)> addTrayFiles;
        std::function<void(const QList<QUrl>&)> addConvertedTrayFiles;
        std::function<void(bool)> onCompactMusicArtworkHoverChanged;
        std::function<void(bool)> onCompactMusicPlaybackControlHoverChanged;
        std::function<void()> onCompactMusicPlaybackToggle;
        std::function<void()> onCompactTimerToggle;
        // The navigation bar's gear and eyedropper: close the notch, then the settings window or a pick.
        std::function<void()> collapse;
        std::function<void()> openSettingsWindow;
        std::function<void()> pickColor;
    };

    NotchPageStack(NotchViewModel& viewModel, NotchInteractionController& interaction,
                   const Services& services, Callbacks callbacks, QWidget* parent = nullptr);
    ~NotchPageStack() override;

    // Plain values of the root view.
    void setHousingWidth(double width);
    void setClosedContentWidth(double width);
    void setClosedLabelFrame(const ClosedLabelFrame& frame);
    void setClosedWingFit(ClosedWingFit fit);
    void setClosedLayout(const ClosedNotchLayout& layout);
    void setIsland(bool isIsland);
    void setTucked(bool tucked);
    void setReduceMotion(bool reduceMotion);
    // While the share card renders the notch with sample content the closed mode never changes.
    void setShareSamplesActive(bool active);
    // What the shown page publishes for the backdrop registered for its mode (empty: nothing): the stack
    // lays the backdrop and, while the page publishes something on the notch style with a housing, the
    // housing shade behind the open page. Showing a page of another mode withdraws it.
    void setBackdropSource(std::any source);
    const std::any& backdropSource() const { return m_backdropSource; }
    // What the views share with the notch view: its feature models, its nudge and the share card's
    // samples (none while the notch view goes).
    struct ViewLinks {
        const NotchFeatureModels* features = nullptr;
        NotchNudge* nudge = nullptr;
        std::function<const NotchSamples*()> shareSamples;
    };
    void setViewLinks(ViewLinks links);
    QWidget* backdrop() const { return m_backdrop; }
    HousingShade* housingShade() const { return m_shade; }
    // The curve of the notch's opening and closing, for the parts of the motion that follow it.
    void setPresentationCurve(const PageMotionCurve& curve);
    void setStripInteractionSink(StripInteractionSink* sink) { m_stripSink = sink; }
    StripInteractionSink* stripInteractionSink() const { return m_stripSink; }
    // The signals of the live activities (read under observation; none by default).
    void setClosedSignals(std::function<ClosedNotchSignals()> signals);
    // What the closed-mode rule reads of the player (read under observation). By default a published
    // track counts as playing, as the player model has no play state yet.
    void setMusicState(std::function<NotchMusicState()> music);

    // What the content factories read.
    const Services& services() const { return m_services; }
    const Callbacks& callbacks() const { return m_callbacks; }
    NotchViewModel& viewModel() const { return m_viewModel; }
    NotchInteractionController& interaction() const { return m_interaction; }
    const ViewLinks& viewLinks() const { return m_viewLinks; }
    const ClosedNotchLayout& closedLayout() const { return m_closedLayout; }
    bool isExpanded() const;
    bool shareSamplesActive() const { return m_shareSamples; }
    // State a feature keeps for its views as long as the stack lives (made by the feature on first use).
    std::shared_ptr<void>& featureState(const QString& key) { return m_featureState[key]; }

    double housingWidth() const { return m_housingWidth; }
    double closedContentWidth() const { return m_closedContentWidth; }
    const ClosedLabelFrame& closedLabelFrame() const { return m_labelFrame; }
    ClosedWingFit closedWingFit() const { return m_wingFit; }
    bool isIsland() const { return m_isIsland; }
    bool isTucked() const { return m_tucked; }
    bool reduceMotion() const { return m_reduceMotion; }

    // What is shown now.
    ClosedContentInputs closedInputs() const;
    ClosedContentPlan closedPlan() const { return closedContentPlan(closedInputs()); }
    QWidget* closedContent() const { return m_closed; }
    // The label the closed content shows (none while the notch is open, even one kept for its closing).
    QWidget* closedLabel() const { return m_labelKept ? nullptr : m_label.data(); }
    QWidget* closedActivityView() const { return m_activity; }
    QWidget* openContainer() const { return m_open; }
    QWidget* currentPage() const { return m_page; }
    std::optional<OpenPageKind> currentPageKind() const { return m_pageKind; }
    TopNavigationBar* navigationBar() const { return m_navigationBar; }
    // The page the open notch shows for the current state.
    OpenPageKind expectedPageKind() const;
    // The id of the work the shown page runs (the coin detail's chart load), if one runs.
    std::optional<QString> chartTaskID() const { return m_chartTaskID; }

    // Layout of the open container, in this widget's coordinates.
    QRectF pageRect() const;
    QRectF navigationBarRect() const;
    QRectF closedContentRect() const;

    // Motion.
    PageMotionLayer* motion() const { return m_motion; }
    bool isAnimating() const;
    void finishAnimations();

    // The closed-mode rule, animated as a page swap (nothing while share samples show).
    void resyncClosedMode();
    ClosedModeSelection& closedMode() { return m_closedMode; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct PageKey {
        NotchMode mode;
        OpenPageKind kind;
        QString coinId;
        bool operator==(const PageKey&) const = default;
    };

    PageKey pageKey() const;
    void followOpenSide();
    void applyPresentation(bool expanded, bool animated);
    void refreshClosed();
    void buildOpen();
    void removeOpen();
    void keepPage();
    QWidget* takeKeptPage(const PageKey& key);
    void dropKeptPage();
    void showPage(const PageKey& key, bool animated);
    QWidget* makePage(const PageKey& key);
    QWidget* makeLabel(ClosedLabelContent label);
    QWidget* makeActivity(ClosedActivity activity);
    void updateContent(NotchContentChange change);
    void rebuildNavigationBar();
    void placeBackdrop();
    void layoutChildren();
    void fadeLabel(QGraphicsOpacityEffect* effect, double opacity, bool animated);
    void updatePageWork(const PageKey& key);
    void followClosedModeHooks();
    void scheduleResync();
    PageMotionCurve presentationCurve() const;

    NotchViewModel& m_viewModel;
    NotchInteractionController& m_interaction;
    Services m_services;
    Callbacks m_callbacks;
    ClosedModeSelection m_closedMode;
    std::function<ClosedNotchSignals()> m_closedSignals;
    std::function<NotchMusicState()> m_musicState;
    StripInteractionSink* m_stripSink = nullptr;

    double m_housingWidth = 0;
    double m_closedContentWidth = 0;
    ClosedLabelFrame m_labelFrame;
    ClosedWingFit m_wingFit = ClosedWingFit::Full;
    ClosedNotchLayout m_closedLayout;
    bool m_isIsland = false;
    bool m_tucked = false;
    bool m_reduceMotion = false;
    bool m_shareSamples = false;
    std::optional<PageMotionCurve> m_presentationCurve;

    QWidget* m_closed;
    QPointer<QWidget> m_label;
    std::optional<ClosedLabelContent> m_labelKind;
    bool m_labelKept = false; // the label waits hidden for the notch's closing
    QPointer<QWidget> m_activity;
    std::optional<ClosedActivity> m_activityKind;
    std::optional<QUuid> m_activityAccessory; // a new accessory event builds a new view
    QPointer<QWidget> m_open;
    QPointer<QWidget> m_page;
    // The last page, hidden while the notch is closed, and what it was built for.
    QPointer<QWidget> m_keptPage;
    std::optional<PageKey> m_keptKey;
    QString m_keptBuild;
    ViewLinks m_viewLinks;
    std::optional<OpenPageKind> m_pageKind;
    std::optional<PageKey> m_shownKey;
    TopNavigationBar* m_navigationBar = nullptr;
    std::any m_backdropSource;
    QPointer<QWidget> m_backdrop;
    QPointer<HousingShade> m_shade;
    PageMotionLayer* m_motion;
    // The label fading under an activity that comes or goes.
    FrameTween m_labelOpacityTween;
    double m_labelOpacityTarget = 1;
    std::optional<bool> m_appliedExpanded;

    struct HookMemory;
    std::unique_ptr<HookMemory> m_hooks;
    std::map<QString, std::shared_ptr<void>> m_featureState;
    bool m_closedBuilt = false;

    std::function<void()> m_cancelPageWork;
    std::optional<QString> m_chartTaskID;
    ScheduledTask m_pageWorkStart;
    ScheduledTask m_resyncTask;

    Observer m_closedObserver;
    Observer m_pageObserver;
    Observer m_trayObserver;
    Observer m_editingObserver;
    Observer m_settingsHook;
    Observer m_musicHook;
    Observer m_collapseHook;
};

} // namespace lumrik
