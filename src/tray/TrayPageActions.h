#pragma once

#include "tray/TrayDragOut.h"
#include "tray/TraySelection.h"

#include <QList>
#include <QMap>
#include <QUrl>

#include <functional>

namespace lumrik {

class TrayQuickLook;

// A pointer event of a tray tile, as the tile reads it.
struct TrayPointerEvent {
    enum class Kind { Press, Click, DoubleClick, SecondaryPress };
    Kind kind = Kind::Press;
    TraySelection::Modifiers modifiers;
};

// What the tray page does with its keyboard commands, its tiles' pointer events and their actions: which
// files an action takes, how the selection follows, and the preview kept in step with it. It never changes
// the tray's list itself: that goes through the closures. GUI thread.
class TrayPageActions {
public:
    struct Closures {
        std::function<void(const QUrl&)> openFile;
        std::function<void(const QUrl&)> removeFile;
        std::function<void()> clearAll;
        std::function<void(const QList<QUrl>&)> reveal;
        std::function<void(const QList<QUrl>&)> copy;
    };

    TrayPageActions(Closures closures, TrayQuickLook& quickLook);
    ~TrayPageActions();

    // The tray's files and shown names (the page hands them over on every change).
    void setFiles(const QList<QUrl>& files, const QMap<QString, QString>& names);
    const QList<QUrl>& workingFiles() const { return m_files; }
    QStringList workingPaths() const { return trayPaths(m_files); }
    const TraySelection& selection() const { return m_selection; }
    void setSelection(const TraySelection& selection);
    // Runs after every change of the selection.
    std::function<void()> selectionChanged;

    QList<QUrl> selectedFiles() const { return m_selection.urls(m_files); }
    std::optional<QUrl> cursorFile() const;
    // The selection when the file is part of it, else the file alone.
    QList<QUrl> actionTargets(const QUrl& file) const;
    QString displayName(const QUrl& file) const;

    // A keyboard command; true when it did something (the key is then used up).
    bool handleCommand(const TrayCommand& command);
    void handlePointer(const TrayPointerEvent& event, const QUrl& file);
    // The files a drag started on the file carries: it first, then the rest of its group in tray order.
    QList<TrayDragFile> dragFiles(const QUrl& file) const;

    void open(const QList<QUrl>& files);
    void reveal(const QList<QUrl>& files);
    void copy(const QList<QUrl>& files);
    void remove(const QList<QUrl>& files);
    void clearAll();

private:
    void prune();
    void syncQuickLook();

    Closures m_closures;
    TrayQuickLook& m_quickLook;
    QList<QUrl> m_files;
    QMap<QString, QString> m_names;
    TraySelection m_selection;
};

} // namespace lumrik
