#include "notch/ui/NotchView.h"

#include "app/AppNotifications.h"
#include "app/NotchModules.h"
#include "colorpicker/ColorPickerController.h"
#include "lockscreen/LockScreenController.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchOutline.h"
#include "notch/ScreenFlag.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "tray/TrayAddRequest.h"

#include <QCursor>
#include <QEnterEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace lumrik {

namespace {
bool lockScreenHidden()
{
    return !LockScreenController::shared().isOnLockScreen();
}
} // namespace

NotchView::NotchView(NotchGeometryModel& geometry, NotchViewModel& viewModel, const Services& services,
                     QWidget* parent)
    : QWidget(parent), m_geometry(geometry), m_viewModel(viewModel), m_services(services),
      m_hover(m_interaction, services.clock, services.scheduler,
              NotchHoverController::View{
                  [this] { return isExpanded(); },
                  [this] { m_viewModel.expand(); },
                  [this] { m_viewModel.collapse(); },
                  [this] { return m_services.settings.hoverOpenDelay(); },
                  [] { return lockScreenHidden(); },
                  [] { return ColorPickerController::shared().isPicking(); },
                  [this] { return m_isFileDragInProgress(); },
                  [] { return false; }, // no drag out of the tray yet
                  [] { return false; }, // full-screen hiding is not followed
                                        // yet: never hidden, never tucked
                  [] { return false; },
                  [] {}, // no haptics on Linux
                  [this] { return std::optional<QRectF>(edgePeekRect()); },
                  [this] { return currentPointer(); },
              }),
      m_closedMode(services.settings, services.clock, services.scheduler,
                   ClosedModeSelection::Host{
                       [this] { return m_viewModel.currentMode(); },
                       [this](NotchMode mode) { m_viewModel.setCurrentMode(mode); },
                       [this] { return isExpanded(); },
                       [this] { return m_music(); },
                       [this] {
                           m_closedMode.syncClosedMode();
                           m_viewModel.updateExpandedFootprint();
                       },
                   })
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    m_stripSink.handler = [this](StripInteraction kind) { m_hover.handleStripInteraction(kind); };

    auto& center = m_services.center;
    center.addObserver(AppNotifications::notchPressChanged(), this, [this](const Notification& n) {
        const auto pressed = screenFlag(n, m_geometry.screenID());
        if (pressed && !*pressed && m_interaction.isPressingInside)
            m_hover.handleStripInteraction(StripInteraction::PressEnded);
    });
    center.addObserver(AppNotifications::clipboardRevealRequested(), this, [this](const Notification& n) {
        // The object names the display, when it names one.
        const QString named = n.object.toString();
        if (n.object.isValid() && !named.isEmpty() && named != m_geometry.screenID().value_or(QString()))
            return;
        revealPage(NotchMode::Clipboard);
    });
    center.addObserver(TrayAddRequest::notificationName(), this, [this](const Notification& n) {
        if (!n.object.canConvert<TrayAddRequest>())
            return;
        const auto request = n.object.value<TrayAddRequest>();
        if (request.screenID && request.screenID != m_geometry.screenID())
            return;
        if (addTrayFileURLs(request.urls))
            revealPage(NotchMode::Tray);
    });
    for (const QString& name : {colorPickerWillPick(), colorPickerDidReturn()})
        center.addObserver(name, this, [this](const Notification& n) { handleColorPickerEvent(n.name); });
    center.addObserver(AppNotifications::notchFileDragTargetingChanged(), this,
                       [this](const Notification& n) { fileDragNotice(n, true); });
    center.addObserver(AppNotifications::notchFileDragApproachChanged(), this,
                       [this](const Notification& n) { fileDragNotice(n, false); });

    // Opening clears the drag state and re-runs the closed-mode rule.
    m_presentationObserver.follow([this] {
        const bool expanded = isExpanded();
        (void)m_viewModel.currentFootprint();
        if (expanded)
            m_interaction.clearFileDrag();
        updateFootprint();
        updateFileDropInteraction();
        update();
    });
    // The closed-mode rule follows the settings it reads and the player.
    m_modeObserver.follow([this] {
        (void)m_viewModel.isExpanded();
        m_closedMode.syncClosedMode();
        m_viewModel.updateExpandedFootprint();
    });
    m_paintObserver.follow([this] {
        (void)m_geometry.screen();
        (void)m_tray.files();
        (void)m_interaction.isHovering();
        (void)m_interaction.isFileDragTargeted();
        (void)m_interaction.isFileDragApproaching();
        updateFootprint();
        update();
    });
}

NotchView::~NotchView()
{
    m_services.center.removeObservers(this);
    m_statusMessageTask.cancel();
    if (m_isFileDropInteractionActive) {
        QVariantMap info;
        if (const auto& id = m_geometry.screenID())
            info.insert(AppNotifications::screenIDKey(), *id);
        m_services.center.post(AppNotifications::notchFileDropInteractionChanged(), false, info);
    }
}

bool NotchView::isExpanded() const
{
    return m_viewModel.isExpanded();
}

bool NotchView::isClosedFileDragTargeted() const
{
    return !isExpanded() && m_interaction.isFileDragTargeted();
}

QRectF NotchView::closedNotchRect() const
{
    const NotchScreenMetrics& metrics = m_geometry.screen();
    const double w = metrics.closedWidth();
    const double h = metrics.closedHeight();
    return QRectF((width() - w) / 2, metrics.islandTopInset(), w, h);
}

QRectF NotchView::openNotchRect() const
{
    const QSizeF size = m_viewModel.currentFootprint();
    return QRectF((width() - size.width()) / 2, m_geometry.screen().islandTopInset(), size.width(),
                  size.height());
}

void NotchView::updateFootprint()
{
    if (isExpanded()) {
        m_geometry.setClosedNotch(std::nullopt);
        m_geometry.setOpenNotchWidth(openNotchRect().width());
    } else {
        m_geometry.setOpenNotchWidth(std::nullopt);
        m_geometry.setClosedNotch(closedNotchRect().size());
    }
}

NotchHitTesting NotchView::defaultHitTesting() const
{
    const NotchScreenMetrics& metrics = m_geometry.screen();
    NotchHitTesting testing;
    testing.windowSize = size();
    testing.notchHeight = metrics.closedHeightFitting();
    testing.topInset = metrics.islandTopInset();
    testing.verticalOffset = metrics.islandVerticalOffset();
    testing.closedNotchWidth = metrics.closedWidth();
    const NotchFootprint& footprint = m_geometry.footprint();
    testing.drawnClosedSize = footprint.closedNotch;
    testing.drawnOpenWidth = footprint.openNotchWidth;
    return testing;
}

void NotchView::pointerMoved(const QPointF& location)
{
    if (auto watch = m_interaction.colorPickHoverWatch)
        watch->check();
    const NotchHitTesting testing = m_hitTesting ? m_hitTesting() : defaultHitTesting();
    NotchHitTesting::States states;
    states.isNotchExpanded = isExpanded();
    const QPointF flipped(location.x(), testing.windowSize.height() - location.y());
    const bool inside = testing.hitTest(states, flipped, QRectF(QPointF(0, 0), testing.windowSize)).hit;
    if (inside == m_isPointerInside)
        return;
    m_isPointerInside = inside;
    m_hover.handleHover(inside);
}

void NotchView::pointerLeft()
{
    if (!m_isPointerInside)
        return;
    m_isPointerInside = false;
    m_hover.handleHover(false);
}

void NotchView::mouseMoveEvent(QMouseEvent* event)
{
    pointerMoved(event->position());
    QWidget::mouseMoveEvent(event);
}

void NotchView::enterEvent(QEnterEvent* event)
{
    pointerMoved(event->position());
    QWidget::enterEvent(event);
}

void NotchView::leaveEvent(QEvent* event)
{
    pointerLeft();
    QWidget::leaveEvent(event);
}

bool NotchView::isPageEnabled(NotchMode mode) const
{
    const SettingsManager& settings = m_services.settings;
    switch (mode) {
    case NotchMode::Crypto:
        return settings.cryptoEnabled();
    case NotchMode::Music:
        return settings.musicEnabled();
    case NotchMode::Converter:
        return settings.converterEnabled();
    case NotchMode::Tray:
        return true;
    case NotchMode::Clipboard:
        return settings.clipboardEnabled();
    case NotchMode::Calendar:
        return showsCalendarModule(settings);
    case NotchMode::Stocks:
        return notchModules(settings).stocks;
    }
    return false;
}

void NotchView::switchPage(NotchMode mode)
{
    if (m_viewModel.currentMode() == mode)
        return;
    m_viewModel.setCurrentMode(mode);
    m_viewModel.updateExpandedFootprint();
}

void NotchView::revealPage(NotchMode mode)
{
    if (!lockScreenHidden() || m_interaction.isGuidedTourActive() || !isPageEnabled(mode))
        return;
    m_hover.cancelPendingWork();
    switchPage(mode);
    if (!isExpanded() && lockScreenHidden())
        m_viewModel.expand();
}

void NotchView::handleColorPickerEvent(const QString& name)
{
    auto dropWatch = [this] {
        if (m_interaction.colorPickHoverWatch) {
            m_interaction.colorPickHoverWatch->stop();
            m_interaction.colorPickHoverWatch.reset();
        }
    };
    if (name == colorPickerWillPick()) {
        m_hover.cancelPendingWork();
        dropWatch();
        if (isExpanded() || m_interaction.isHovering()) {
            m_interaction.isHovering.set(false);
            if (isExpanded())
                m_viewModel.collapse();
        }
        return;
    }
    dropWatch();
    if (!lockScreenHidden())
        return;
    m_interaction.colorPickHoverWatch =
        std::make_shared<ColorPickHoverWatch>([this] { checkPointerAfterColorPick(currentPointer()); });
    checkPointerAfterColorPick(currentPointer());
}

QPointF NotchView::currentPointer() const
{
    return m_pointerLocation ? m_pointerLocation() : QPointF(mapFromGlobal(QCursor::pos()));
}

QSizeF NotchView::drawnClosedSize() const
{
    const NotchScreenMetrics& metrics = m_geometry.screen();
    return m_geometry.footprint().closedNotch.value_or(
        QSizeF(metrics.closedWidth(), metrics.closedContentHeight()));
}

QRectF NotchView::edgePeekRect() const
{
    const QSizeF closed = drawnClosedSize();
    const double h = m_geometry.screen().islandTopInset() + closed.height() + 4;
    return QRectF((width() - closed.width() - 8) / 2, 0, closed.width() + 8, h);
}

void NotchView::checkPointerAfterColorPick(const QPointF& location)
{
    const QSizeF closed = drawnClosedSize();
    const double h = m_geometry.screen().islandTopInset() + closed.height();
    const QRectF rect((width() - closed.width()) / 2, 0, closed.width(), h);
    if (isExpanded() || m_interaction.isHovering())
        return;
    if (NotchHitTesting::contains(rect, location)) {
        m_isPointerInside = true;
        m_hover.handleHover(true);
    }
}

void NotchView::fileDragNotice(const Notification& notification, bool isTargeting)
{
    const auto flag = screenFlag(notification, m_geometry.screenID());
    if (!flag || isExpanded())
        return;
    const auto cooldown = m_interaction.fileDropCooldownUntil();
    if (*flag && cooldown && m_services.clock.now() < *cooldown)
        return;
    if (isTargeting) {
        if (!*flag && m_isDropSettling)
            return;
        m_interaction.isFileDragTargeted.set(*flag);
        if (!*flag) {
            m_interaction.isTrayDropTargeted.set(false);
            m_interaction.isAirDropTargeted.set(false);
        }
    } else {
        m_interaction.isFileDragApproaching.set(*flag);
    }
    updateFileDropInteraction();
}

void NotchView::updateFileDropInteraction()
{
    const bool active = isClosedFileDragTargeted();
    if (active == m_isFileDropInteractionActive)
        return;
    m_isFileDropInteractionActive = active;
    QVariantMap info;
    if (const auto& id = m_geometry.screenID())
        info.insert(AppNotifications::screenIDKey(), *id);
    m_services.center.post(AppNotifications::notchFileDropInteractionChanged(), active, info);
    if (active) {
        m_hover.cancelPendingWork();
        m_interaction.isHovering.set(false);
    }
}

bool NotchView::handleDrop(const QMimeData* mime)
{
    const QList<DroppedItem> items = droppedFileItems(mime);
    if (!isExpanded())
        return m_interaction.isFileDragTargeted() && handleCompactFileDrop(items);
    return m_viewModel.currentMode() == NotchMode::Tray && addTrayFiles(items);
}

bool NotchView::handleCompactFileDrop(const QList<DroppedItem>& items)
{
    if (isExpanded())
        return false;
    m_isDropSettling = true;
    update();
    if (items.isEmpty()) {
        showFileDropStatus(tr("Could not read dropped files"));
        startSettleTimer();
        return true;
    }
    completeCompactFileDrop(resolveDroppedFiles(items));
    return true;
}

void NotchView::completeCompactFileDrop(const QList<ResolvedDroppedFile>& files)
{
    if (files.isEmpty())
        showFileDropStatus(tr("Could not read dropped files"));
    else
        showFileDropStatus(m_tray.addResolvedFiles(files));
    startSettleTimer();
}

void NotchView::startSettleTimer()
{
    // Not kept: every drop runs its own settle step.
    QPointer<NotchView> self(this);
    m_services.scheduler.schedule(kSettleDelay, [self] {
        if (self)
            self->finishFileDrop();
    });
}

void NotchView::finishFileDrop()
{
    m_isDropSettling = false;
    m_interaction.isFileDragTargeted.set(false);
    m_interaction.clearFileDrag();
    m_interaction.fileDropCooldownUntil.set(
        m_services.clock.now().addMSecs(static_cast<qint64>(kDropCooldown * 1000)));
    m_hover.cancelPendingWork();
    m_interaction.isHovering.set(false);
    updateFileDropInteraction();
    m_services.center.post(AppNotifications::notchFileDragSuppressionRequested(), QVariant(kDropCooldown));
    update();
}

void NotchView::showFileDropStatus(const QString& message)
{
    m_fileDropStatusMessage = message;
    QPointer<NotchView> self(this);
    m_statusMessageTask =
        ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(kStatusLifetime, [self] {
            if (!self)
                return;
            self->m_fileDropStatusMessage.reset();
            self->update();
        }));
    update();
}

bool NotchView::addTrayFiles(const QList<DroppedItem>& items)
{
    if (items.isEmpty())
        return false;
    const QList<ResolvedDroppedFile> kept =
        NotchTrayList::acceptableFiles(resolveDroppedFiles(items), m_trayExportFolder, false);
    if (!kept.isEmpty())
        showFileDropStatus(m_tray.addResolvedFiles(kept));
    return true;
}

bool NotchView::addTrayFileURLs(const QList<QUrl>& urls)
{
    QString status;
    if (!m_tray.addFileURLs(urls, m_trayExportFolder, &status))
        return false;
    showFileDropStatus(status);
    return true;
}

void NotchView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool island = m_geometry.screen().isIsland();
    if (isExpanded()) {
        const QRectF rect = openNotchRect();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(rect, 19, 19);
        // Pages of later features name themselves until they are built; the tray
        // lists its files.
        painter.setPen(Qt::white);
        const NotchMode mode = m_viewModel.currentMode();
        QString text = NotchModes::displayTitle(mode, m_services.settings);
        if (notchModules(m_services.settings) == NotchModules{})
            text = tr("All modules are off") + QLatin1Char('\n') + tr("Turn on a module in Settings.");
        if (mode == NotchMode::Tray) {
            const auto& names = m_tray.preferredNames();
            for (const QUrl& url : m_tray.files())
                text += QLatin1Char('\n') + names.value(url.toLocalFile(), url.fileName());
        }
        painter.drawText(rect.adjusted(24, 40, -24, -16), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         text);
        return;
    }
    QRectF rect = closedNotchRect();
    if (isClosedFileDragTargeted())
        rect = rect.adjusted(-40, 0, 40,
                             60); // grown into a drop target while a file drag is over it
    NotchOutline outline;
    if (island) {
        outline.island = 1;
        outline.islandCornerRadius = std::min(rect.height(), closedNotchRect().height()) / 2;
    } else {
        outline.flareRadius = 6;
        outline.footRadius = std::min(12.0, rect.height() / 2);
    }
    painter.fillPath(outline.path(rect), Qt::black);
    if (isClosedFileDragTargeted()) {
        painter.setPen(Qt::white);
        const QString line = m_fileDropStatusMessage.value_or(
            m_tray.files().isEmpty()
                ? tr("Release to keep in Files Tray")
                : tr("%n file(s) in Files Tray", nullptr, static_cast<int>(m_tray.files().size())));
        painter.drawText(rect.adjusted(8, closedNotchRect().height(), -8, -4),
                         Qt::AlignCenter | Qt::TextWordWrap, line);
    }
}

} // namespace lumrik
