#pragma once

#include "notch/DroppedFiles.h"

#include <QList>
#include <QMap>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

// The file tray page of the open notch, in its first form: the tray's files by name, newest first; a
// double click opens a file, the cross at the end of a row removes it, "Clear" empties the tray, and
// files dropped on the page are handed to addFiles. The tray's thumbnails, selection, Quick Look, drag
// out and media conversion come with the tray's own views.
class ExpandedFileTrayContent : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(bool)> isHoveringList; // the pointer is over the list
        std::function<void(const QUrl&)> openFile;
        std::function<void(const QUrl&)> removeFile;
        std::function<void()> clearAll;
        std::function<bool(const QList<DroppedItem>&)> addFiles;
    };

    static constexpr double kRowHeight = 24;
    static constexpr double kHeaderHeight = 22;

    ExpandedFileTrayContent(QList<QUrl> trayFiles, QMap<QString, QString> trayPreferredNames,
                            bool isKeyboardActive, Actions actions, QWidget* parent = nullptr);

    void setFiles(QList<QUrl> trayFiles, QMap<QString, QString> trayPreferredNames);
    void setKeyboardActive(bool active) { m_keyboardActive = active; }
    bool isKeyboardActive() const { return m_keyboardActive; }
    const QList<QUrl>& files() const { return m_files; }
    // The name a row shows: the preferred name for its path, else the file name.
    QString displayName(const QUrl& url) const;
    // Row geometry, in this widget's coordinates.
    QRectF rowRect(int index) const;
    QRectF removeButtonRect(int index) const;
    QRectF clearButtonRect() const;
    // The row at a point, or nothing.
    std::optional<int> rowAt(const QPointF& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QList<QUrl> m_files;
    QMap<QString, QString> m_names;
    bool m_keyboardActive;
    Actions m_actions;
};

} // namespace lumrik
