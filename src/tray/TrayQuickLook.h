#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace lumrik {

class DesktopWindows;
class PrivateFolder;

// The preview of the tray's selected files (Space): with one file selected it shows the whole tray from
// that file on, and browsing moves the tray's selection along; with several it shows just those. The
// window that had the keyboard when the preview opened gets it back when it closes. GUI thread.
class TrayQuickLook {
public:
    // The window that shows the items (the tray's preview window; a fake in tests).
    class Panel {
    public:
        virtual ~Panel() = default;
        virtual bool isShown() const = 0;
        virtual void present() = 0;
        virtual void dismiss() = 0;
        virtual int currentIndex() const = 0;
        virtual void setCurrentIndex(int index) = 0;
        // The items changed: show the model's items again.
        virtual void reload() = 0;
    };
    struct Choice {
        QList<QUrl> items;
        int start = 0;
        bool browsesTray = false;
        bool operator==(const Choice&) const = default;
    };
    // Keys of the preview, as the preview window reads them.
    enum class Key { Space, Escape, Left, Right, Up, Down, Other };

    static TrayQuickLook& shared();
    TrayQuickLook() = default;

    // The window to show in and the window manager to hand the keyboard back through (set by the tray page
    // and the program).
    void setPanel(Panel* panel) { m_panel = panel; }
    Panel* panel() const { return m_panel; }
    void setDesktop(DesktopWindows* desktop) { m_desktop = desktop; }

    const QList<QUrl>& items() const { return m_items; }
    bool isBrowsingTray() const { return m_browsingTray; }
    // Told the file the preview moved to while it shows the whole tray (the page then selects it).
    std::function<void(const QUrl&)> onBrowse;

    // What a preview of the selection shows; nothing when no file is selected.
    static std::optional<Choice> previewItems(const QList<QUrl>& selected, const std::optional<QUrl>& current,
                                              const QList<QUrl>& all);
    // The preview shows tray files now.
    bool isShowingTrayItems() const;
    // Space: closes a showing preview or opens one for the selection; true when it did either.
    bool toggle(const QList<QUrl>& selected, const std::optional<QUrl>& current, const QList<QUrl>& all);
    // Follows a new selection while the preview shows tray files.
    void refresh(const QList<QUrl>& selected, const std::optional<QUrl>& current, const QList<QUrl>& all);
    // Moves by step (the ends do not wrap).
    void browse(int step);
    // A key in the preview window (no modifiers); true when it was used.
    bool handleKey(Key key, bool isRightToLeft);
    // Closes the preview and hands the keyboard back.
    void close();

private:
    void endPreview();

    Panel* m_panel = nullptr;
    DesktopWindows* m_desktop = nullptr;
    QList<QUrl> m_items;
    bool m_browsingTray = false;
    std::optional<quint64> m_previousWindow;
};

// The folder the tray exports files into when they are dragged out under another name: a private folder in
// the user's cache folder, made on first use (GUI thread); empty when it cannot be made.
QString trayDragExportFolder();
PrivateFolder* trayDragExportPrivateFolder();
// Removes what earlier runs left behind when they ended without cleaning up (a crash, a kill): their
// drag-out export folders and conversion staging folders, never one a running copy still holds. The number
// of folders removed. Disk work: not on the GUI thread.
int removeTrayLeftovers();
// Removes the folder of drag-out exports through its descriptors, never following a link; failures are
// ignored. A later export makes a new one.
void removeTrayDragExports();

} // namespace lumrik
