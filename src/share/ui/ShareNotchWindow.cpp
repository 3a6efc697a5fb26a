#include "share/ui/ShareNotchWindow.h"

#include "common/BrandAssets.h"
#include "markets/crypto/CryptoChartDiskCache.h"
#include "markets/crypto/CryptoViewModel.h"
#include "music/MusicPlayerManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Scheduler.h"
#include "settings/LumrikVersion.h"
#include "settings/SettingsManager.h"
#include "share/ShareNotchController.h"
#include "share/ShareNotchModel.h"
#include "share/ui/ShareNotchSnapshotter.h"
#include "share/ui/ShareNotchView.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace lumrik {

namespace {

QPointer<ShareNotchWindow>& openWindow()
{
    static QPointer<ShareNotchWindow> window;
    return window;
}

} // namespace

ShareNotchWindow::ShareNotchWindow(const NotchHost& notch)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ShareNotchWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Share Your Notch"));
    setWindowIcon(BrandAssets::windowIcon());
    SettingsManager& settings = SettingsManager::shared();
    m_viewModel = CryptoViewModel::makeShared(std::nullopt, CryptoChartDiskCache::standard());
    NotchView::Services services{settings,
                                 NotificationCenter::defaultCenter(),
                                 SystemClock::shared(),
                                 TimerScheduler::shared(),
                                 notch.banners,
                                 notch.fullScreen,
                                 notch.tourAnchors};
    m_snapshotter = std::make_unique<ShareNotchSnapshotter>(*m_viewModel, services);
    m_model = std::make_unique<ShareNotchModel>(ShareNotchModel::Services{settings,
                                                                          *m_snapshotter,
                                                                          SystemClock::shared(),
                                                                          TimerScheduler::shared(),
                                                                          &MusicPlayerManager::shared(),
                                                                          {},
                                                                          VendorSite::siteURL()});
    m_view = new ShareNotchView(
        *m_model, &MusicPlayerManager::shared(), [this] { close(); }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFixedSize(sizeHint());
}

ShareNotchWindow::~ShareNotchWindow()
{
    // The model's render goes first: it holds the snapshotter's picture, which holds the view model.
    m_model.reset();
    m_snapshotter.reset();
}

void ShareNotchWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Return is the window's default action, as long as there is a card to post.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        m_view->postButton()->isEnabled()) {
        m_view->postButton()->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

ShareNotchWindow* ShareNotchWindow::current()
{
    return openWindow().data();
}

void ShareNotchWindow::present(const NotchHost& notch)
{
    QPointer<ShareNotchWindow>& window = openWindow();
    if (!window) {
        window = new ShareNotchWindow(notch);
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame(QPoint(), window->size());
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
        qCDebug(log::app) << "Share window opened";
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void ShareNotchWindow::registerPresenter(const NotchHost& notch)
{
    ShareNotchController::shared().setPresenter([notch] { ShareNotchWindow::present(notch); });
}

} // namespace lumrik
