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

// Deletes the tray's folder of drag-out exports; failures are ignored.
void removeTrayDragExports();
// The folder of drag-out exports, once the tray has made one.
QString trayDragExportFolder();
void setTrayDragExportFolder(const QString& folder);

} // namespace lumrik
