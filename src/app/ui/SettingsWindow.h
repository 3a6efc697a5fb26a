#pragma once

#include "app/ui/SettingsWindowView.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

class QMenuBar;

namespace lumrik {

class SettingsRouter;

// The one settings window ("lumrik.window.settings"). Each opening after a close builds fresh content on
// the page the router gives; every opening centres the window on the main display's usable area. Closing
// only hides it: the content goes shortly after, the window stays for the next opening.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    struct Options {
        SettingsWindowView::PageFactory pages;
        // Called just before the window is shown (the program's dock-presence rule).
        std::function<void()> willShow;
    };

    static constexpr QSize kContentSize{920, 660};
    static constexpr QSize kMinimumSize{820, 640};

    explicit SettingsWindow(SettingsRouter& router, Options options = {}, QWidget* parent = nullptr);

    // The program's window, created on first opening and kept.
    static SettingsWindow& shared();
    static bool hasShared();

    // Opens the window: keeps the content while it is visible or minimised, else builds it anew. With a
    // usable area of the main display, sizes the window to fit it, centres it there and brings it forward;
    // without one, nothing is shown.
    void present(std::optional<QRect> mainVisibleFrame);
    static std::optional<QRect> mainVisibleFrame();
    // The frame of the given size, made no larger than the area and centred on it.
    static QRect centredFrame(QSize size, const QRect& visibleFrame);

    SettingsWindowView* view() const { return m_view; }
    QMenuBar* menuBar() const { return m_menuBar; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildContent();

    SettingsRouter& m_router;
    Options m_options;
    QMenuBar* m_menuBar = nullptr;
    QPointer<SettingsWindowView> m_view;
};

} // namespace lumrik
