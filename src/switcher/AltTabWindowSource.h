#pragma once

#include "platform/DesktopWindows.h"
#include "switcher/AltTabWindow.h"

#include <functional>
#include <set>

namespace lumrik {

// The switcher's windows, judged from the window manager's inventory, and what the switcher does to them.
class AltTabWindowSource {
public:
    // Why a window is listed (the first three) or left out. Rules without an X11 source (twins, untitled
    // extras, Accessibility answers) keep their place but never apply.
    enum class Rule {
        StandardWindow,
        OtherSpace,
        NoAccessibility,
        Duplicate,
        NotRegularApp,
        NotNormalLayer,
        Transparent,
        TooSmall,
        OffDisplays,
        NotStandardWindow,
        UnlistedOnScreen,
        HiddenOnVisibleSpace,
        NoSpace,
        Twin,
        UntitledExtra,
    };
    static bool lists(Rule rule) { return rule <= Rule::NoAccessibility; }

    // What the listing knows of the program itself.
    struct Own {
        qint64 pid = 0;
        QString appName;
        // Its ordinary top-level windows (settings and the like), listed as its own; every other window
        // of it (the notch's panels, the switcher's) is left out.
        std::set<DesktopWindows::WindowId> ordinaryWindows;
        std::set<DesktopWindows::WindowId> allWindows;
    };
    struct Decision {
        DesktopWindows::ClientWindow window;
        Rule rule = Rule::StandardWindow;
        std::optional<int> zIndex;
    };

    // The rules, per window of the inventory in its order; screens are the screens' frames (an empty list
    // switches the off-screen rule off).
    static QList<Decision> decide(const DesktopWindows::WindowInventory& inventory, const Own& own,
                                  const QList<QRect>& screens);
    // The listed windows as switcher records, in switcher order (AltTabOrder::byAppRecency). appName gives
    // the name of an installed desktop entry.
    static QList<AltTabWindow> records(const QList<Decision>& decisions, const Own& own,
                                       const QStringList& appRecency,
                                       const std::function<std::optional<QString>(const QString&)>& appName);

    explicit AltTabWindowSource(DesktopWindows& windows) : m_windows(windows) {}

    // A fresh listing.
    QList<AltTabWindow> snapshot(const Own& own, const QList<QRect>& screens, const QStringList& appRecency);
    // Brings window to the front (switching desktop and restoring it when needed).
    void focus(const AltTabWindow& window, const QWindow* from);
    // Closes the window the user chose.
    bool closeWindow(const AltTabWindow& window);
    // Asks every window of window's application to close, politely, as quitting it would; never a signal.
    // For the program itself only its ordinary windows are asked and it goes on running. The number of
    // windows asked.
    int quitApplication(const AltTabWindow& window, const Own& own);

private:
    DesktopWindows& m_windows;
};

} // namespace lumrik
