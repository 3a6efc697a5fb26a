#pragma once

#include "app/ui/SettingsWindowView.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

class QMenuBar;

namespace lumrik {

class DesktopWindows;
class SettingsRouter;

// What the settings window is made with.
struct SettingsWindowOptions {
    SettingsWindowView::PageFactory pages;
    // Called just before the window is shown (the program's dock-presence rule).
    std::function<void()> willShow;
    // The window manager that brings the window forward for a request from outside the program (a later
    // start); none: Qt's own request.
    DesktopWindows* windows = nullptr;
};

// The one settings window ("lumrik.window.settings"), an ordinary decorated window that takes the
// keyboard when the user opens it. Each opening after a close builds fresh content on the section the
// router gives. The first opening centres it on the usable area of the display under the pointer; later
// openings leave it where it was last. Closing only hides it: the content goes shortly after, the window
// stays for the next opening.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    using Options = SettingsWindowOptions;

    static constexpr QSize kContentSize{920, 660};
    static constexpr QSize kMinimumSize{820, 640};

    explicit SettingsWindow(SettingsRouter& router, Options options = {}, QWidget* parent = nullptr);

    // The program's window, created on first opening and kept.
    static SettingsWindow& shared();
    static bool hasShared();

    // Opens the window: keeps the content while it is visible or minimised, else builds it anew. The first
    // time, with a usable area, sizes the window to fit it and centres it there; then shows it and brings it
    // forward. Without a usable area, nothing is shown. requestTime: the desktop's time of a request from
    // outside the program that asked for the window (the user's action the program saw no event of), which
    // the request to bring it forward carries, so that a desktop that prevents focus stealing weighs that
    // action, not the last event the program saw, against the user's last action elsewhere.
    void present(std::optional<QRect> visibleFrame, std::optional<quint32> requestTime = std::nullopt);
    // The usable area of the display under the pointer (else the primary display).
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
    bool m_placed = false;
};

} // namespace lumrik
