// A file manager's window for the journeys: a grey square at the given place that drags the given file,
// offering Copy, Move and Link with Move proposed, as file managers do for a drag within one disk. When the
// drop target answers Move, it moves the file away as a file manager would (into FILE.moved). It prints
// "ready" once shown and the answer ("copy", "move", "link" or "ignore") when the drag ends. Files after the
// place are dragged along with the first.
//   drag_source FILE X Y [FILE...]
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
    DragSource(QString path, QStringList more) : m_path(std::move(path)), m_more(std::move(more))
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
        auto* mime = new QMimeData;
        QList<QUrl> urls{QUrl::fromLocalFile(m_path)};
        for (const QString& other : m_more)
            urls.push_back(QUrl::fromLocalFile(other));
        mime->setUrls(urls);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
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
    QStringList m_more;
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
    QStringList more;
    for (int i = 4; i < argc; ++i)
        more.push_back(QString::fromLocal8Bit(argv[i]));
    DragSource source(QString::fromLocal8Bit(argv[1]), more);
    source.move(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
    source.show();
    return QApplication::exec();
}
