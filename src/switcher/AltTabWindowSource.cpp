/*
 * Turns the window manager's inventory into the switcher's listing and carries out what the user
 * does to a listed window. For a listing, snapshot reads the inventory afresh, decide gives each
 * entry one rule, and records drops the entries whose rule does not list and has the rest sorted.
 * Those two steps are static and work from their arguments alone, while the actions go through
 * m_windows. Quitting reads the client list again instead of relying on an earlier listing.
 */
#include "switcher/AltTabWindowSource.h"

#include "platform/DesktopEntries.h"

#include <algorithm>

namespace lumrik {

namespace {

using Kind = DesktopWindows::Kind;

bool onOtherDesktop(const DesktopWindows::ClientWindow& window, const std::optional<quint32>& current)
{
    // An unknown desktop on either side counts as not being elsewhere, so without a current
    // desktop no window gets OtherSpace.
    return window.desktop && current && *window.desktop != DesktopWindows::kAllDesktops &&
           *window.desktop != *current;
}

} // namespace

QList<AltTabWindowSource::Decision>
AltTabWindowSource::decide(const DesktopWindows::WindowInventory& inventory, const Own& own,
                           const QList<QRect>& screens)
{
    QList<Decision> decisions;
    std::set<DesktopWindows::WindowId> seen;
    // Only listed windows in view are counted, so zIndex has no gaps: a shown window, a dock and
    // another shown window get 0, none and 1. The inventory has to come front-most first for 0 to
    // mean the front.
    int shown = 0;
    for (const DesktopWindows::ClientWindow& window : inventory.windows) {
        Decision decision{window, Rule::StandardWindow, std::nullopt};
        // Either the id or the stated process id makes a window the program's own; one with
        // own.pid that is not in ordinaryWindows is left out below.
        const bool isOwn = own.allWindows.count(window.id) > 0 || (window.pid && *window.pid == own.pid);
        const bool standard = window.kind == Kind::Normal || window.kind == Kind::Dialog;
        // The first entry with an id is the one judged; a later one is a duplicate even when the
        // first was left out.
        if (!seen.insert(window.id).second) {
            decision.rule = Rule::Duplicate;
            decisions.push_back(decision);
            continue;
        }
        // The first test that matches names the rule, so a transparent dock is NotRegularApp, not
        // Transparent. Own windows are judged by ordinaryWindows instead of the dock and taskbar
        // tests, but still go through the tests that follow.
        if (isOwn ? own.ordinaryWindows.count(window.id) == 0
                  : window.kind == Kind::Dock || window.skipsTaskbar)
            decision.rule = Rule::NotRegularApp;
        else if (window.kind == Kind::Desktop)
            decision.rule = Rule::NotNormalLayer;
        else if (window.opacity <= 0.01)
            decision.rule = Rule::Transparent;
        else if (window.frame.width() < 80 || window.frame.height() < 50)
            decision.rule = Rule::TooSmall;
        else if (!screens.isEmpty() && std::none_of(screens.begin(), screens.end(), [&](const QRect& screen) {
                     // Partial overlap with one screen is enough to stay listed.
                     return screen.intersects(window.frame);
                 }))
            decision.rule = Rule::OffDisplays;
        else if (!standard)
            decision.rule = Rule::NotStandardWindow;
        else if (onOtherDesktop(window, inventory.currentDesktop))
            decision.rule = Rule::OtherSpace;
        // The stacking order of the listed windows the current desktop shows.
        if (lists(decision.rule) && window.isViewable && !window.isHidden &&
            !onOtherDesktop(window, inventory.currentDesktop))
            decision.zIndex = shown++;
        decisions.push_back(decision);
    }
    return decisions;
}

QList<AltTabWindow>
AltTabWindowSource::records(const QList<Decision>& decisions, const Own& own, const QStringList& appRecency,
                            const std::function<std::optional<QString>(const QString&)>& appName)
{
    QList<AltTabWindow> listed;
    // Own windows are handed over after the others, so they come later wherever the sort falls
    // back to the listing order.
    QList<AltTabWindow> ownListed;
    for (const Decision& decision : decisions) {
        if (!lists(decision.rule))
            continue;
        const DesktopWindows::ClientWindow& w = decision.window;
        AltTabWindow record;
        record.id = w.id;
        record.isOwn = own.ordinaryWindows.count(w.id) > 0;
        // An own window gets the program's process id even if it states none, so that
        // sameApplication groups the own windows together.
        record.pid = record.isOwn ? std::optional<qint64>(own.pid) : w.pid;
        record.appID = w.appID();
        // The name comes from the desktop entry if appName is set and finds one, else from the
        // window's class, else from its instance name.
        if (record.isOwn)
            record.appName = own.appName;
        else if (const std::optional<QString> name = appName ? appName(record.appID) : std::nullopt)
            record.appName = *name;
        else
            record.appName = w.className.isEmpty() ? w.instanceName : w.className;
        record.title = w.title;
        // A hidden window is still listed, as minimized, and has no zIndex because decide numbers
        // only windows in view.
        record.isMinimized = w.isHidden;
        record.zIndex = decision.zIndex;
        record.frame = QRectF(w.frame);
        record.isOnOtherDesktop = decision.rule == Rule::OtherSpace;
        record.desktop = w.desktop;
        (record.isOwn ? ownListed : listed).push_back(record);
    }
    return AltTabOrder::byAppRecency(listed + ownListed, appRecency);
}

QList<AltTabWindow> AltTabWindowSource::snapshot(const Own& own, const QList<QRect>& screens,
                                                 const QStringList& appRecency)
{
    return records(decide(m_windows.windowInventory(), own, screens), own, appRecency,
                   [](const QString& id) { return DesktopEntries::displayName(id); });
}

void AltTabWindowSource::focus(const AltTabWindow& window, const QWindow* from)
{
    // A window on another desktop: that desktop first, as a pager does (not every window manager follows an
    // activation there by itself).
    if (window.isOnOtherDesktop && window.desktop)
        m_windows.showDesktop(*window.desktop);
    m_windows.activate(window.id, from);
}

bool AltTabWindowSource::closeWindow(const AltTabWindow& window)
{
    return m_windows.closeWindow(window.id);
}

int AltTabWindowSource::quitApplication(const AltTabWindow& window, const Own& own)
{
    if (window.isOwn) {
        int closed = 0;
        // Requests that askToClose reports as failed are not counted.
        for (DesktopWindows::WindowId id : own.ordinaryWindows)
            closed += m_windows.askToClose(id) ? 1 : 0;
        return closed;
    }
    // The windows of the application as the window manager lists them now, asked one by one: a process id
    // is only what the window says of itself, so no process is ever signalled.
    int asked = 0;
    for (const DesktopWindows::ClientWindow& client : m_windows.clientWindows()) {
        // Only the two fields that sameApplication reads are filled in. If the chosen window has
        // process id 40, a client that states none does not match, even with the same appID.
        AltTabWindow other;
        other.pid = client.pid;
        other.appID = client.appID();
        const bool isOwn = own.allWindows.count(client.id) > 0 || (client.pid && *client.pid == own.pid);
        // The request comes last in the condition, so only matching windows that are not the
        // program's own are asked.
        if (!isOwn && other.sameApplication(window) && m_windows.askToClose(client.id))
            ++asked;
    }
    return asked;
}

} // namespace lumrik
