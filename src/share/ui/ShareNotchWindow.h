#pragma once

#include "notch/NotchFeatureModels.h"
#include "share/ui/ShareNotchSnapshotter.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

class ClipboardMonitor;
class Clock;
class FullScreenMonitor;
class GuidedTourAnchors;
class NotchNotificationCenter;
class Scheduler;
class SettingsManager;
class ShareNotchModel;
class ShareNotchSnapshotter;
class ShareNotchView;

// The one share window: a fixed-size dark window that floats above normal windows. It
// owns its model, the notch view model its pictures are drawn with and the snapshotter; closing it frees
// them all (a picture being drawn is cancelled), so a reopened window starts afresh.
class ShareNotchWindow final : public QWidget {
    Q_OBJECT
public:
    // What the window's pictures and card are made with, given by the program.
    struct Services {
        SettingsManager& settings;
        Clock& clock;
        Scheduler& scheduler;
        // Whether the player publishes a track, which may then show (observed; unset: never).
        std::function<bool()> hasTrack;
        // What the notch its pictures are drawn with reads of the program's notch.
        NotchNotificationCenter& banners;
        FullScreenMonitor& fullScreen;
        GuidedTourAnchors& tourAnchors;
        // Where Copy Image and Post on X put the card.
        ClipboardMonitor& clipboard;
        // The feature areas' models the notch's pages read.
        NotchFeatureModels features;
        // The notch view model the pictures are drawn with and what readies their pages.
        struct Pages {
            // What the view model reads that nobody else keeps (freed after it).
            std::shared_ptr<void> sources;
            std::unique_ptr<NotchViewModel> viewModel;
            ShareNotchPreparation prepare;
        };
        // Makes them (once per window).
        std::function<Pages()> makePages;
        // The sample content of the card's notch (ShareNotchModel::Services::samples).
        std::function<NotchSamples(const QDateTime& now, bool sampleTrack)> samples;
    };

    explicit ShareNotchWindow(const Services& services);
    ~ShareNotchWindow() override;

    // Opens the window, or brings the open one forward untouched.
    static void present(const Services& services);
    // The open window, if any.
    static ShareNotchWindow* current();

    ShareNotchModel& model() { return *m_model; }
    ShareNotchView* view() const { return m_view; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::shared_ptr<void> m_pageSources;
    std::unique_ptr<NotchViewModel> m_viewModel;
    std::unique_ptr<ShareNotchSnapshotter> m_snapshotter;
    std::unique_ptr<ShareNotchModel> m_model;
    ShareNotchView* m_view = nullptr;
};

} // namespace lumrik
