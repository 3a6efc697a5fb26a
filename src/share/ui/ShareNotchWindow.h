#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

namespace lumrik {

class CryptoViewModel;
class FullScreenMonitor;
class GuidedTourAnchors;
class NotchNotificationCenter;
class ShareNotchModel;
class ShareNotchSnapshotter;
class ShareNotchView;

// The one share window: a fixed-size dark window that floats above normal windows. It
// owns its model, the notch view model its pictures are drawn with and the snapshotter; closing it frees
// them all (a picture being drawn is cancelled), so a reopened window starts afresh.
class ShareNotchWindow final : public QWidget {
    Q_OBJECT
public:
    // What the notch its pictures are drawn with reads of the program's notch.
    struct NotchHost {
        NotchNotificationCenter& banners;
        FullScreenMonitor& fullScreen;
        GuidedTourAnchors& tourAnchors;
    };

    explicit ShareNotchWindow(const NotchHost& notch);
    ~ShareNotchWindow() override;

    // Opens the window, or brings the open one forward untouched.
    static void present(const NotchHost& notch);
    // The open window, if any.
    static ShareNotchWindow* current();
    // Makes the tray menu's and the About page's share entries open this window.
    static void registerPresenter(const NotchHost& notch);

    ShareNotchModel& model() { return *m_model; }
    ShareNotchView* view() const { return m_view; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<CryptoViewModel> m_viewModel;
    std::unique_ptr<ShareNotchSnapshotter> m_snapshotter;
    std::unique_ptr<ShareNotchModel> m_model;
    ShareNotchView* m_view = nullptr;
};

} // namespace lumrik
