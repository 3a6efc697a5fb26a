#pragma once

#include <QStringList>

namespace lumrik {

// The files of the tray that the preview window shows.
class TrayQuickLook {
public:
    static TrayQuickLook& shared();
    const QStringList& items() const { return m_items; }
    void setItems(QStringList items) { m_items = std::move(items); }

private:
    QStringList m_items;
};

// The folder the tray exports files into when they are dragged out under another name: a private folder in
// the user's cache folder, made on first use (GUI thread); empty when it cannot be made.
QString trayDragExportFolder();
// Removes the folder of drag-out exports through its descriptors, never following a link; failures are
// ignored. A later export makes a new one.
void removeTrayDragExports();

} // namespace lumrik
