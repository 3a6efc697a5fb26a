/*
 * Builds an off-screen notch for a picture, opens it on the requested page and paints its
 * top-centre part into an image. A job first runs the preparation, if there is one, then opens the
 * view and leaves the repeated drawing to ShareSnapshotSettle, whose result comes back through
 * finish(). The geometry and the view belong to the job, while the view model is shared by the
 * jobs of one snapshotter.
 */
#include "share/ui/ShareNotchSnapshotter.h"

#include "common/ui/LoadingIndicators.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchViewModel.h"
#include "notch/ui/NotchPageStack.h"
#include "share/ShareSnapshotSettle.h"

#include <QPainter>

#include <cmath>

namespace lumrik {

namespace {

const QString kScreenID = QStringLiteral("lumrik.share-card");

// One picture: the notch built for it, drawn until it settles, freed with it.
class SnapshotJob final : public ShareNotchSnapshots::Job {
public:
    // The scheduler comes from the parameter because m_services is declared after m_settle and
    // does not exist yet at that point. The callbacks given to m_settle use later members too,
    // which works because nothing runs before start().
    SnapshotJob(NotchViewModel& viewModel, const NotchView::Services& services,
                const ShareNotchPreparation& prepare, ShareCardPage page, const NotchSamples& samples,
                ShareNotchSnapshots::Done done)
        : m_viewModel(viewModel), m_done(std::move(done)),
          m_geometry(std::make_unique<NotchGeometryModel>(kScreenID, ShareNotchSnapshotter::metrics())),
          m_settle(
              services.scheduler, [this](bool leaveOutLoading) { return drawNow(leaveOutLoading); },
              [this](std::optional<QImage> image) { finish(std::move(image)); },
              [this] { return m_view && !LoadingIndicators::shownIn(*m_view).isEmpty(); }),
          m_samples(samples), m_page(page), m_services(services)
    {
        if (!prepare) {
            open();
            return;
        }
        // The ready callback may run inside this call, before m_cancelPreparation is set; open()
        // does not need it. The callback holds its own share of m_alive, so one that comes after
        // the job is gone reads false and leaves the job alone.
        m_cancelPreparation = prepare(ShareCardPages::notchMode(m_page), [this, alive = m_alive] {
            if (*alive)
                open();
        });
    }
    void open()
    {
        const NotchScreenMetrics metrics = m_geometry->screen();
        // The view model may still be open from an earlier picture, so it is closed and given this
        // notch's collapsed size before a view is built on it.
        m_viewModel.collapse();
        m_viewModel.updateCollapsedFootprint(metrics.closedWidth(), metrics.closedContentHeight());
        m_view = std::make_unique<NotchView>(*m_geometry, m_viewModel, m_services);
        // Has to come before show(): Qt then treats the view as visible without putting a window
        // on the screen.
        m_view->setAttribute(Qt::WA_DontShowOnScreen);
        // The pages read the samples as they are made: before the notch opens.
        m_view->state().shareSamples.set(m_samples);
        m_view->pageStack().setShareSamplesActive(true);
        m_view->resize(static_cast<int>(ShareNotchSnapshotter::viewWidth),
                       static_cast<int>(ShareNotchSnapshotter::viewHeight));
        const NotchMode mode = ShareCardPages::notchMode(m_page);
        m_viewModel.setCurrentMode(mode);
        m_viewModel.expand();
        // Opening moves the page to one whose module is on; the card asked for this one.
        m_viewModel.setCurrentMode(mode);
        m_viewModel.updateExpandedFootprint();
        m_view->show();
        m_settle.start();
    }
    ~SnapshotJob() override
    {
        *m_alive = false;
        // Also runs when the preparation finished long ago, so the function that prepare answers
        // has to bear a late call.
        if (m_cancelPreparation)
            m_cancelPreparation();
        // Stopped before release(), since a drawing reads both the view and the geometry.
        m_settle.cancel();
        release();
    }

private:
    QImage drawNow(bool leaveOutLoading)
    {
        // Read again for each drawing, so m_size matches the latest one, which is the one finish()
        // gets.
        const double width =
            m_geometry->footprint().openNotchWidth.value_or(ShareNotchSnapshotter::fallbackWidth);
        const double height = m_viewModel.currentFootprint().height() + ShareNotchSnapshotter::extraHeight;
        m_size = QSizeF(width, height);
        // A spinner is never part of the card: left out when the chart it stands for never came.
        const QList<QWidget*> hidden =
            leaveOutLoading ? LoadingIndicators::shownIn(*m_view) : QList<QWidget*>();
        for (QWidget* indicator : hidden)
            indicator->hide();
        QImage drawing = ShareNotchSnapshotter::draw(
            *m_view, ShareNotchSnapshotter::pictureRect(m_view->width(), width, height));
        for (QWidget* indicator : hidden)
            indicator->show();
        return drawing;
    }
    void release()
    {
        // The view was built on a reference to the geometry model, so it goes first.
        m_view.reset();
        m_geometry.reset();
    }
    void finish(std::optional<QImage> image)
    {
        // The notch is freed before the callback runs. The callback is moved to a local, so it can
        // destroy this job while running; no member is used after it.
        release();
        std::optional<ShareNotchImage> picture;
        if (image)
            picture = ShareNotchImage{std::move(*image), m_size, ShareNotchSnapshotter::scale};
        ShareNotchSnapshots::Done done = std::move(m_done);
        done(std::move(picture));
    }

    NotchViewModel& m_viewModel;
    ShareNotchSnapshots::Done m_done;
    std::unique_ptr<NotchGeometryModel> m_geometry;
    std::unique_ptr<NotchView> m_view;
    ShareSnapshotSettle m_settle;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::function<void()> m_cancelPreparation;
    const NotchSamples m_samples;
    const ShareCardPage m_page;
    const NotchView::Services m_services;
    QSizeF m_size;
};

} // namespace

ShareNotchSnapshotter::ShareNotchSnapshotter(NotchViewModel& viewModel, NotchView::Services services,
                                             ShareNotchPreparation prepare)
    : m_viewModel(viewModel), m_services(services), m_prepare(std::move(prepare))
{
    m_viewModel.setAnnouncesStateChanges(false);
}

std::unique_ptr<ShareNotchSnapshots::Job>
ShareNotchSnapshotter::render(ShareCardPage page, const NotchSamples& samples, Done done)
{
    return std::make_unique<SnapshotJob>(m_viewModel, m_services, m_prepare, page, samples, std::move(done));
}

NotchScreenMetrics ShareNotchSnapshotter::metrics()
{
    NotchScreenMetrics metrics;
    metrics.housingWidth = 185;
    metrics.notchHeight = 32;
    metrics.style = NotchDisplayStyle::Notch;
    return metrics;
}

QRectF ShareNotchSnapshotter::pictureRect(double fullWidth, double width, double height)
{
    // The left edge is rounded to a whole point: 680 and 540 give 70, 680 and 545 give 68 instead
    // of 67.5. A fractional edge would shift the notch in the picture, because draw() widens the
    // rect to whole points.
    return {std::round((fullWidth - width) / 2), 0, width, height};
}

QImage ShareNotchSnapshotter::draw(QWidget& view, const QRectF& rect)
{
    const QSize pixels(static_cast<int>(std::lround(rect.width() * scale)),
                       static_cast<int>(std::lround(rect.height() * scale)));
    if (pixels.isEmpty())
        return {};
    // The size is in pixels (540 by 200 points become 1080 by 400), while the device pixel ratio
    // lets the view paint in points. A new QImage has undefined contents, so it is cleared first;
    // DrawChildren alone leaves out the window background, and what the widgets do not paint stays
    // transparent.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(rect.toAlignedRect()), QWidget::DrawChildren);
    return image;
}

} // namespace lumrik
