#pragma once

#include "notch/ClosedModeSelection.h"
#include "notch/DroppedFiles.h"
#include "notch/NotchHitTesting.h"
#include "notch/NotchHoverController.h"
#include "notch/NotchInteractionController.h"
#include "notch/NotchTrayList.h"
#include "notch/NotchViewModel.h"
#include "platform/NotificationCenter.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QMimeData;

namespace lumrik {

class Clock;
class NotchGeometryModel;
class SettingsManager;

// The root view of one display's notch: the closed notch, and while open the
// page stack, with hover open and close, presses on strips, the closed-mode
// rule, and files dropped on the closed notch collected in the notch's tray
// list. Lives inside the display's notch panel and fills it. GUI thread only.
class NotchView : public QWidget {
    Q_OBJECT
public:
    struct Services {
        SettingsManager& settings;
        NotificationCenter& center;
        Clock& clock;
        Scheduler& scheduler;
    };
    NotchView(NotchGeometryModel& geometry, NotchViewModel& viewModel, const Services& services,
              QWidget* parent = nullptr);
    ~NotchView() override;

    NotchInteractionController& interaction() { return m_interaction; }
    NotchHoverController& hover() { return m_hover; }
    NotchTrayList& tray() { return m_tray; }
    ClosedModeSelection& closedMode() { return m_closedMode; }
    NotchViewModel& viewModel() { return m_viewModel; }
    StripInteractionSink& stripInteraction() { return m_stripSink; }
    const std::optional<QString>& fileDropStatusMessage() const { return m_fileDropStatusMessage; }
    bool isDropSettling() const { return m_isDropSettling; }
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
    // What the closed-mode rule reads of the music player (nothing plays by default).
    void setMusicState(std::function<NotchMusicState()> music) { m_music = std::move(music); }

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
    void switchPage(NotchMode mode);
    bool isPageEnabled(NotchMode mode) const;

    // A colour pick hides the notch: before it the notch closes at once, after it a pointer found on the
    // closed notch counts as a hover.
    void handleColorPickerEvent(const QString& name);
    void checkPointerAfterColorPick(const QPointF& location);
    // Where the pointer is, in this view's coordinates (the real pointer unless a test says otherwise).
    void setPointerLocation(std::function<QPointF()> location) { m_pointerLocation = std::move(location); }

    static QString colorPickerWillPick() { return QStringLiteral("ColorPickerWillPick"); }
    static QString colorPickerDidReturn() { return QStringLiteral("ColorPickerDidReturn"); }

    // The closed notch and the open notch as drawn (top-left coordinates).
    QRectF closedNotchRect() const;
    QRectF openNotchRect() const;

    static constexpr double kSettleDelay = 0.95;
    static constexpr double kDropCooldown = 1.2;
    static constexpr double kStatusLifetime = 2.0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    NotchHitTesting defaultHitTesting() const;
    QPointF currentPointer() const;
    // The closed notch as last drawn, else as measured.
    QSizeF drawnClosedSize() const;
    QRectF edgePeekRect() const;
    void fileDragNotice(const Notification& notification, bool isTargeting);
    void updateFileDropInteraction();
    void updateFootprint();
    void startSettleTimer();

    NotchGeometryModel& m_geometry;
    NotchViewModel& m_viewModel;
    Services m_services;
    NotchInteractionController m_interaction;
    NotchHoverController m_hover;
    NotchTrayList m_tray;
    ClosedModeSelection m_closedMode;
    StripInteractionSink m_stripSink;
    std::function<NotchHitTesting()> m_hitTesting;
    std::function<bool()> m_isFileDragInProgress = [] { return false; };
    std::function<NotchMusicState()> m_music = [] { return NotchMusicState{}; };
    std::function<QPointF()> m_pointerLocation;
    QString m_trayExportFolder;
    std::optional<QString> m_fileDropStatusMessage;
    ScheduledTask m_statusMessageTask;
    bool m_isDropSettling = false;
    bool m_isFileDropInteractionActive = false;
    bool m_isPointerInside = false;
    Observer m_presentationObserver;
    Observer m_modeObserver;
    Observer m_paintObserver;
};

} // namespace lumrik
