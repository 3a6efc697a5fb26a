// A file manager's window for the journeys: a grey square at the given place that drags the given file,
// offering Copy, Move and Link with Move proposed, as file managers do for a drag within one disk. When the
// drop target answers Move, it moves the file away as a file manager would (into FILE.moved). It prints
// "ready" once shown and the answer ("copy", "move", "link" or "ignore") when the drag ends.
//   drag_source FILE X Y
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {
class DragSource : public QWidget {
public:
    explicit DragSource(QString path) : m_path(std::move(path))
    {
        setWindowTitle(QStringLiteral("drag-source"));
        setFixedSize(120, 120);
        setStyleSheet(QStringLiteral("background: #606060"));
    }

protected:
    void showEvent(QShowEvent*) override
    {
        std::puts("ready");
        std::fflush(stdout);
    }
    void mousePressEvent(QMouseEvent* event) override { m_pressedAt = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || m_dragged ||
            (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        m_dragged = true;
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(m_path)});
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction answer =
            drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::MoveAction);
        if (answer == Qt::MoveAction)
            QFile::rename(m_path, m_path + QStringLiteral(".moved"));
        const char* name = answer == Qt::CopyAction   ? "copy"
                           : answer == Qt::MoveAction ? "move"
                           : answer == Qt::LinkAction ? "link"
                                                      : "ignore";
        std::printf("%s\n", name);
        std::fflush(stdout);
    }

private:
    QString m_path;
    QPoint m_pressedAt;
    bool m_dragged = false;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fputs("usage: drag_source FILE X Y\n", stderr);
        return 2;
    }
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.move(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
    source.show();
    return QApplication::exec();
}
