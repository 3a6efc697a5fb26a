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

// The one settings window ("lumrik.window.settings"), an ordinary decorated window that takes the
// keyboard when the user opens it. Each opening after a close builds fresh content on the section the
// router gives. The first opening centres it on the usable area of the display under the pointer; later
// openings leave it where it was last. Closing only hides it: the content goes shortly after, the window
// stays for the next opening.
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

    // Opens the window: keeps the content while it is visible or minimised, else builds it anew. The first
    // time, with a usable area, sizes the window to fit it and centres it there; then shows it and brings it
    // forward. Without a usable area, nothing is shown.
    void present(std::optional<QRect> visibleFrame);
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
