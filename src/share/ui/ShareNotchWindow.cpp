#include "share/ui/ShareNotchWindow.h"

#include "common/BrandAssets.h"
#include "notch/NotchViewModel.h"
#include "platform/Log.h"
#include "settings/LumrikVersion.h"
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

ShareNotchWindow::ShareNotchWindow(const Services& services)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ShareNotchWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Share Your Notch"));
    setWindowIcon(BrandAssets::windowIcon());
    Services::Pages pages = services.makePages();
    m_pageSources = std::move(pages.sources);
    m_viewModel = std::move(pages.viewModel);
    NotchView::Services notch{services.settings,   services.clock,       services.scheduler, services.banners,
                              services.fullScreen, services.tourAnchors, services.features};
    m_snapshotter = std::make_unique<ShareNotchSnapshotter>(*m_viewModel, notch, std::move(pages.prepare));
    m_model = std::make_unique<ShareNotchModel>(ShareNotchModel::Services{services.settings,
                                                                          *m_snapshotter,
                                                                          services.clock,
                                                                          services.scheduler,
                                                                          services.clipboard,
                                                                          services.hasTrack,
                                                                          {},
                                                                          VendorSite::siteURL(),
                                                                          services.samples});
    m_view = new ShareNotchView(
        *m_model, [this] { close(); }, this);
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

void ShareNotchWindow::present(const Services& services)
{
    QPointer<ShareNotchWindow>& window = openWindow();
    if (!window) {
        window = new ShareNotchWindow(services);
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

} // namespace lumrik
