#pragma once

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QWidget>

namespace lumrik::test {

// A window that starts a drag of one file when pressed.
class FileDragSource : public QWidget {
public:
    explicit FileDragSource(QUrl file) : m_file(std::move(file)) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(40, 120, 220)); }
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setUrls({m_file});
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }

private:
    QUrl m_file;
};

} // namespace lumrik::test
