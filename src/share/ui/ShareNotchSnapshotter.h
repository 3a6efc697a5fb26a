#pragma once

#include "notch/ui/NotchView.h"
#include "share/ShareNotchSnapshots.h"

#include <functional>

namespace lumrik {

class NotchViewModel;

// Readies what the notch's page of a mode shows before a picture's notch opens on it (the crypto page loads
// its chart whole), then calls ready, at once or later; answers what cancels it (may be empty).
using ShareNotchPreparation =
    std::function<std::function<void()>(NotchMode mode, std::function<void()> ready)>;

// Takes the share card's pictures of the notch: for each one a notch of its own (a geometry model for the
// "lumrik.share-card" display and the ordinary notch view, never shown on screen) opened on the page over
// the given view model and fed the sample content, drawn once it has settled (ShareSnapshotSettle), the
// top-centre part where the open notch hangs, at 2 pixels per point. The user's notch panels are never
// touched. Everything it builds for a picture is freed when the picture is taken or cancelled.
class ShareNotchSnapshotter final : public ShareNotchSnapshots {
public:
    // The picture's scale and the notch view's size (the open panel's).
    static constexpr double scale = 2;
    static constexpr double viewWidth = 680;
    static constexpr double viewHeight = 340;
    // The picture's width when the notch reports no open width.
    static constexpr double fallbackWidth = 540;
    static constexpr double extraHeight = 12;

    // viewModel is kept for every picture (with its announcements off); services are the notch view's, whose
    // scheduler also times the waits; prepare readies each picture's page (none: the notch opens at once).
    ShareNotchSnapshotter(NotchViewModel& viewModel, NotchView::Services services,
                          ShareNotchPreparation prepare = {});
    std::unique_ptr<Job> render(ShareCardPage page, const NotchSamples& samples, Done done) override;

    // The fixed metrics of the picture's notch: a 185-point housing, 32 points high.
    static NotchScreenMetrics metrics();
    // The part of a notch view that a picture takes, and its pixels (null when the size is empty).
    static QRectF pictureRect(double fullWidth, double width, double height);
    static QImage draw(QWidget& view, const QRectF& rect);

private:
    NotchViewModel& m_viewModel;
    NotchView::Services m_services;
    ShareNotchPreparation m_prepare;
};

} // namespace lumrik
